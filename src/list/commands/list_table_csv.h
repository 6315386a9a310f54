#pragma once
// The list table as a CSV text: the export of its complete rows (all boards or the boards
// chosen) and the import of such a text over the table or behind its rows. The layout is one
// table row a line, the 28 columns in table order, the title line first; separator, quotes and
// decimal sign are the CSV settings'.
#include "list/cells/list_cells.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace velmo::list {

// The rows the export writes: every complete row, and with a board choice that leaves boards
// out (and a second level) only the rows of the chosen boards. Row 0, the titles, always: the
// import skips the first line, so a file without it would lose its first row.
QString lijst_tabel_naar_csv(const ListCells &cells);

// Where an append starts: behind the first run of five rows that are not complete, one row
// left free (row 1 when there is no such run before row 2000).
int begin_rij_na_huidige_regels(const ListCells &cells);
// Whether some row of the table holds a text: an import into a table without one has nothing
// to overwrite or to follow.
bool tabel_houdt_tekst(const ListCells &cells);

struct LijstCsvImport {
    int eerste_rij = 0;       // the first row the file filled (an append: its name row)
    int laatste_rij = 0;      // the last row the file filled, 0 when none
    int niet_gelezen = 0;     // lines of the file beyond row 2000
    bool geweigerd = false;   // nothing was taken over: the table is as it was
    int rijen_gelezen = 0;    // the rows the file gave (when refused: before its fault)
    QString fout;             // why it was refused, naming the line and column
    // The single-phase or DC rows (tag, or row number) whose parameter set holds a thinner
    // neutral or return: they are calculated with it at the line's size.
    QStringList terugleiders_op_lijnmaat;
};

// Reads `text` (its first line skipped) into the table. Overwrite replaces the whole list (rows
// 1..2000 emptied first); an append writes "[NAME]:" (the file's name without its folder and
// its last four characters, ".csv", in upper case) into the description of its start row and
// the file's rows after it, and
// empties only the rows it fills, so rows further down stay; it is refused when a row it would
// fill holds anything (a list with rows further down, or with no room behind it). A line with fewer than 28 fields
// leaves the rest of its row empty, fields beyond 28 are ignored; every field is stored as
// text (the list's reader checks the cells when it calculates), an apostrophe the export put
// before a formula-like text taken off. The file is read as files::read_csv_rows reads it: in
// UTF-8 or Windows-1252, only as far as the table's rows. The table is left as it was
// (`geweigerd`, with `fout` saying why) for a file that gives no rows, one whose reading ends on
// a fault (a Ctrl-Z, an unclosed quote, a separator that matches nothing) and one with a number
// that no row may hold (list_csv_value_checks.h), naming its line and column.
LijstCsvImport lijst_tabel_van_csv(ListCells &cells, QIODevice &file, bool overschrijven,
                                   const QString &bestandsnaam);
// The same of a text in memory.
LijstCsvImport lijst_tabel_van_csv(ListCells &cells, const QString &text, bool overschrijven,
                                   const QString &bestandsnaam);

} // namespace velmo::list
