#pragma once
// The screen texts are data: one UTF-8 table per window, compiled in as resources
// (tables/<table>.tsv), and one run table (tables/run.tsv) that gives the order in which a
// language run applies them. This reader knows only the file formats; the applier in texts/ui
// sets the rows on the windows.
//
// A window table is a table in columns (texts/text_columns.h) of kind "screen": one column per
// language (nl, en, de), the key names the control and property:
//   control.property[.n] <TAB> screen <TAB> nl values <TAB> en values <TAB> de values
// An empty control (".Caption"), or the window's own name, is the window itself; ".n" (2, 3, ...)
// numbers a control's further rows of that property. A language runs the rows that have a value
// in its column, in the table's order: a later row of a control overwrites an earlier one, a
// copy reads what the rows before it set, and a row that one language lacks ("\-") is skipped
// in that language. Several values are the entries of a list (Items). A value that starts with
// '$' names a source the applier resolves ("$B_close_caption", a colour setting, a generated
// list, "$copy:control.Property"); "$$" starts a literal '$'. A copied text that is not a list is
// followed by the row's further values, so a label can extend another's; a text followed by one
// shared button text ("Grafik \|$B_print_caption") is joined to it, and a text may hold a copy
// between texts of its own ("knop [\|$copy:form/control.Caption\|]").
//
// The run table: one step per line:
//   block <TAB> window <TAB> table   the rows of tables/<table>.tsv on that window
//   buttons                          the shared button texts of the language
//   help                             the help viewer prepared for the language
//   step                             one step of the loading splash
//
// The shared table (tables/shared.tsv, kind "screen"): the name as key, one text per language,
// for the twelve shared button texts and the loading splash's three titles.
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

// The column of a language in the tables: "nl", "en", "de"; empty for a language without screen
// texts (the name is from when each language had a folder of tables).
QString language_folder(int language);

// The rows of the language `folder` in a table of columns of that kind.
ScreenTextTable parse_screen_text_table(const QString &text, const QString &folder,
                                        const QString &kind = QStringLiteral("screen"));
// The rows of the language `folder` in tables/<table>.tsv of the resources; a missing table is
// one error.
ScreenTextTable screen_text_table(const QString &folder, const QString &table);

// lists/<table>.tsv from the resources (kind "list"): the wording of a window's fixed choice
// lists, one row per item with the key control.item position. Not part of the run: the window
// that fills the lists puts these texts on the items it has, so no position changes meaning.
ScreenTextTable list_text_table(const QString &folder, const QString &table);

// The run order; errors of the run table go to `errors` when given.
QList<RunStep> screen_text_run(QStringList *errors = nullptr);

// name -> text of the language `folder` in tables/shared.tsv.
QList<QPair<QString, QString>> shared_texts(const QString &folder);

// The names of all window tables, without ".tsv".
QStringList table_names();

} // namespace velmo::texts
