// The rows of the zuded list table as the list's commands see them: which rows are complete,
// how many rows the list uses, and the parameter set a row names.
#pragma once

#include <QString>

namespace velmo::model {

struct ListTable;

// The class of a row by its cells: 0 complete (tag, power or trunk link, and switchboard), 1 a
// tag without power or switchboard, 2 power and switchboard without a tag, 3 power only, 5 a
// description only, -1 an empty row.
// The leading whole number of a cell, as the list reads its number cells (0 when it has none).
int lijst_geheel_getal(const QString& text);

int regel_u5_is_ingevuld(int row);
// The same over a given table (a copy of the list that a calculation walks).
int regel_u5_is_ingevuld(const ListTable& table, int row);

// The rows in use: the list ends at the last complete row before the first five rows in a row
// that are not complete. Sets and returns `stringgrid_regels_aantal`.
int bepaal_aantal_regels_in_de_tabel();

// The parameter set a row names in its "Param" cell: the whole number it holds (blanks around
// it allowed), 0 when it holds none.
int paramset_nr_van_regel(int row);

// Every cell of the row is empty.
bool regel_is_leeg(int row);

}  // namespace velmo::model
