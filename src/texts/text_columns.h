#pragma once
// The layout of the screen-text, list and hint tables: one UTF-8 table per window, list set or
// hint group, in the catalogue's column layout. Lines starting with '#' and empty lines are
// ignored; the first other line is the header, the rest one row each, cells separated by tabs:
//   key <TAB> kind <TAB> nl <TAB> en <TAB> de [<TAB> fr <TAB> es <TAB> it]
// The header names the language columns; a language without a column has no texts in the table.
// kind : screen (a window's rows and the shared button texts), list (a list's wording) or hint.
// A language cell holds the row's values separated by "\|" (the entries of a list, or a text
// and what follows it); escapes \\ \r \n \t \|. An empty cell is one empty value (it empties the
// control), and a cell of only "\-" means that language has no such row: the rows of each
// language are the rows that have a value in its column, in the table's order. Keys are unique.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace velmo::texts {

struct TextColumnsRow {
    QString key;
    int line = 0;                                // line in its table, for messages
    QList<std::optional<QStringList>> cells;     // per language column; nullopt: no such row
};

struct TextColumns {
    QStringList languages;                       // the language columns of the header
    QList<TextColumnsRow> rows;
    QStringList errors;                          // "line N: what is wrong"; such a row is left out

    // The values of a row in a language, nullopt where that language has no such row.
    std::optional<QStringList> values(const TextColumnsRow &row, const QString &language) const;
};

// The data lines of a table with their line numbers: '#' lines and empty lines left out, a
// carriage return before a line end dropped.
QList<QPair<int, QString>> table_data_lines(const QString &text);

// `kind` is the kind every row of the table must have.
TextColumns parse_text_columns(const QString &text, const QString &kind);

} // namespace velmo::texts
