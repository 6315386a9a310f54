#pragma once
// The lines of the list report's overviews: one calculated zuded's voltage drop and short-circuit
// currents from the export table, and one zuded's type, cross-section and length, each with its
// loop over a board's rows or the whole list.
#include "list/list_cells.h"
#include "list/list_export_table.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>

namespace velmo::list {

// The product of the derating factors of export fields 20 to 29 that are numbers (a decimal
// comma read as a point) above 0.1; 1 when none is.
double deratings_product(const ExportRij &rij);

// One line from export row `row`: tag, then drop, largest and smallest short-circuit current,
// earth-fault current and the current for 0.4 s, then the derating product.
void printen_spanningsverlies_en_kortsluitstroom_overzicht_print(const ListExportTable &table, int row);
// An empty line, the rows 3 and up of `board` (every row with `all`), two empty lines.
void printen_spanningsverlies_en_kortsluitstroom_overzicht_loop(const ListExportTable &table, const QString &board,
                                                               bool all);

// One line: the name (the row's tag, or `text` for row 0: a transformer, generator or supply
// zuded), the zuded type, the cross-section and the length of both routes. An undefined
// cross-section sets `stop` and leaves the row's tag as the search word.
void printen_velmo_in_velmooverzicht_print(const ListCells &cells, const QString &text, int row, const model::lijst1 &B,
                                           const model::lijst2 &K, const model::lijst2 &K2, const model::lijst5 &S,
                                           bool &stop);
// An empty line, the complete rows of `board` (every complete row with `all`), two empty lines.
void printen_velmo_in_velmooverzicht_loop(const ListCells &cells, const QString &board, bool all, bool &stop);

}  // namespace velmo::list
