#pragma once
// The cells of the zuded list as its commands and lookups read and write them: the project's
// table, or a copy of it that a run hands them. Rows 1..2000, columns 0..27; row 0 the titles.
#include "model/list_table.h"

#include <QString>
#include <array>

namespace velmo::list {

// The columns the commands name.
inline constexpr int kolom_tag = 0;
inline constexpr int kolom_omschrijving = 1;
inline constexpr int kolom_kw = 4;
inline constexpr int kolom_l123 = 5;
inline constexpr int kolom_spanning = 6;
inline constexpr int kolom_fasen = 7;
inline constexpr int kolom_cos = 8;
inline constexpr int kolom_kast = 9;
inline constexpr int kolom_typical = 10;
inline constexpr int kolom_beveiliging = 11;
inline constexpr int kolom_magnetic = 13;
inline constexpr int kolom_lengte = 14;
inline constexpr int kolom_param = 15;
inline constexpr int kolom_opties = 21;
inline constexpr int kolom_belasting = 24;
inline constexpr int kolom_gelijktijdigheid = 25;

using ListRow = std::array<QString, model::list_columns>;
using CellGrid = decltype(model::ListTable::cells);

class ListCells {
public:
    explicit ListCells(CellGrid &cells) : cells_(&cells) {}

    const QString &cell(int row, int column) const { return (*cells_)[row][column]; }
    void set_cell(int row, int column, const QString &text) { (*cells_)[row][column] = text; }
    ListRow row(int r) const;
    void set_row(int r, const ListRow &cells);
    bool row_empty(int r) const;
    // Rows `from`..1999 one down; the former row 2000 is dropped, row `from` keeps its cells.
    void move_down(int from);
    // Row `r` taken out: the rows below move up and row 2000 becomes empty.
    void move_up(int r);

private:
    CellGrid *cells_;
};

// The cells of the project's list table.
ListCells project_cells();

} // namespace velmo::list
