#pragma once
// The screen texts are data: one UTF-8 table per window and language, compiled in as
// resources (tables/<nl|en|de>/<table>.tsv), and one run table (tables/run.tsv) that gives the
// order in which a language run applies them. This reader knows only the file formats; the
// applier in texts/ui sets the rows on the windows.
//
// A window table: one row per line, cells separated by tabs, '#' lines and empty lines ignored:
//   control <TAB> property <TAB> value [<TAB> more values]
// An empty control, or the window's own name, is the window itself. Several values are the
// entries of a list (Items). In a value "\r" is a carriage return and "\\" a backslash; a value
// that starts with '$' names a source the applier resolves ("$B_close_caption", a colour
// setting, a generated list, "$copy:control.Property"); "$$" starts a literal '$'. A copied text
// that is not a list is followed by the row's further values, so a label can extend another's;
// a text followed by one shared button text ("Grafik <TAB> $B_print_caption") is joined to it.
//
// The run table: one step per line:
//   block <TAB> window <TAB> table   the rows of tables/<language>/<table>.tsv on that window
//   buttons                          the shared button texts of the language
//   help                             the help viewer prepared for the language
//   step                             one step of the loading splash
//
// The shared table of a language (tables/<language>/shared.tsv): name <TAB> text, for the
// twelve shared button texts and the loading splash's three titles.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::texts {

struct ScreenTextRow {
    QString control;
    QString property;
    QStringList values;   // unescaped; one entry unless the row fills a list
    int line = 0;         // line in its table, for messages
};

struct ScreenTextTable {
    QList<ScreenTextRow> rows;
    QStringList errors;   // "line N: what is wrong"; a row with an error is left out
};

struct RunStep {
    enum class Kind { Block, Buttons, Help, Step };
    Kind kind = Kind::Step;
    QString window;
    QString table;
};

// The folder of a language's tables: "nl", "en", "de"; empty for a language without screen texts.
QString language_folder(int language);

ScreenTextTable parse_screen_text_table(const QString &text);
// tables/<folder>/<table>.tsv from the resources; a missing table is one error.
ScreenTextTable screen_text_table(const QString &folder, const QString &table);

// lists/<folder>/<table>.tsv from the resources: the wording of a window's fixed choice lists,
// one row per item as control <TAB> item position <TAB> text. Not part of the run: the window
// that fills the lists puts these texts on the items it has, so no position changes meaning.
ScreenTextTable list_text_table(const QString &folder, const QString &table);

// The run order; errors of the run table go to `errors` when given.
QList<RunStep> screen_text_run(QStringList *errors = nullptr);

// name -> text of tables/<folder>/shared.tsv.
QList<QPair<QString, QString>> shared_texts(const QString &folder);

// The names of all tables of a language folder, without ".tsv".
QStringList table_names(const QString &folder);

// "\r" to a carriage return, "\\" to a backslash.
QString unescape_screen_text(const QString &cell);

} // namespace velmo::texts
