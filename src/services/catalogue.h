#pragma once
// The program's one text catalogue: every message and result text the program shows outside the
// screen-text tables, kept as rows of tab-separated tables (one compiled-in resource per area,
// ":/messages/<area>.tsv") and looked up by key. A key's area is the part before its first dot.
//
// Row format, first line of each table the header:
//   key  kind  box  focus  nl  en  de  fr  es  l6
// kind : message (one OK button), notice (second button "niet meer tonen", the do-not-show-again
//        convention), question (buttons that carry answers), text (a result or value text), hint.
// box  : the message box kind (info, warning, error, question, tip, action, tipday) or empty when
//        the caller gives it; focus: the button with the focus (0..3), empty for texts.
// The language cells are the six language positions of the message box (the sixth holds the
// Italian lines and the Russian captions). A message cell holds up to five fields separated by
// "\|": line 1, line 2, caption 1, 2, 3. Escapes: \\ \t \n \r \|. A cell of only "\-" is a
// language that has no text by design (it reads empty). Arguments are numbered placeholders
// %1 %2 ...; "%%" is a literal percent sign where a digit follows.
#include "services/boodschap.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <functional>

namespace velmo::services {

enum class TextKind { message, notice, question, text, hint };

inline constexpr int catalogue_languages = 6;
inline constexpr int catalogue_fields = 5; // line 1, line 2, caption 1, 2, 3

struct CatalogueRow {
    QString key;
    TextKind kind = TextKind::message;
    int box = 0;    // 0 = given by the caller
    int focus = 1;
    std::array<std::array<QString, catalogue_fields>, catalogue_languages> cells;
    std::array<bool, catalogue_languages> without{}; // no text in this language by design
};

// The row of a key, or nullptr for an unknown key. The tables are read once, at the first lookup.
const CatalogueRow *catalogue_row(QStringView key);

// The text of a key in a language (0..5) with its placeholders filled in; for a message its first
// line. An unknown key gives the key itself, so a missing row shows and never crashes.
QString catalogue_text(QStringView key, int language, const QStringList &arguments = {});

// The text of a key in the interface language; a language other than Dutch and German reads
// the English text.
QString interface_text(QStringView key, const QStringList &arguments = {});

// Fills the numbered placeholders %1..%99 in one pass (an argument's own "%1" stays as it is).
QString fill_placeholders(const QString &text, const QStringList &arguments);

// The message of a key as the record the message box takes.
Boodschap catalogue_message(QStringView key, const QStringList &arguments = {},
                            const QString &context = QString());

// The same with the kind and the focused button chosen by the caller.
Boodschap catalogue_message(QStringView key, const QStringList &arguments, const QString &context, int kind,
                            int focus);

// The message of a key whose arguments are words of each language: `arguments_of(language)`
// gives the arguments of language 0..5 (Dutch, English, German, ...).
Boodschap catalogue_message_per_language(QStringView key, const std::function<QStringList(int)> &arguments_of,
                                         const QString &context = QString());

// Shows the message of a key with its arguments and returns the pressed button (1, 7 or 2).
int toon_bericht(QStringView key, const QStringList &arguments = {}, const QString &context = QString());

// Reading and checking the tables (for the catalogue test and the tools).
struct CatalogueTable {
    QString name;
    QList<CatalogueRow> rows;
    QStringList faults; // malformed rows, one sentence each
};
CatalogueTable parse_catalogue_table(const QString &name, const QString &content);
QList<CatalogueTable> catalogue_tables();
// Faults across the whole catalogue: duplicate keys, two keys with the same texts in every
// language, two areas' keys of one kind that read the same in Dutch, English and German (value
// lists aside), placeholders that differ between languages, a notice without its flag caption.
QStringList catalogue_faults(const QList<CatalogueTable> &tables);

} // namespace velmo::services
