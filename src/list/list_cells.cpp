#include "list/list_cells.h"

#include <utility>

namespace velmo::list {

ListRow ListCells::row(int r) const
{
    ListRow out;
    for (int c = 0; c < model::list_columns; ++c)
        out[std::size_t(c)] = cell(r, c);
    return out;
}

void ListCells::set_row(int r, const ListRow &cells)
{
    for (int c = 0; c < model::list_columns; ++c)
        set_cell(r, c, cells[std::size_t(c)]);
}

bool ListCells::row_empty(int r) const
{
    for (int c = 0; c < model::list_columns; ++c)
        if (!cell(r, c).isEmpty())
            return false;
    return true;
}

void ListCells::move_down(int from)
{
    // Swapping moves each text once instead of copying it.
    for (int r = model::list_rows - 1; r >= from; --r)
        for (int c = 0; c < model::list_columns; ++c)
            std::swap((*cells_)[r + 1][c], (*cells_)[r][c]);
    if (from <= model::list_rows - 1)
        for (int c = 0; c < model::list_columns; ++c)
            (*cells_)[from][c] = (*cells_)[from + 1][c];
}

void ListCells::move_up(int r)
{
    for (int row = r; row < model::list_rows; ++row)
        for (int c = 0; c < model::list_columns; ++c)
            std::swap((*cells_)[row][c], (*cells_)[row + 1][c]);
    for (int c = 0; c < model::list_columns; ++c)
        (*cells_)[model::list_rows][c].clear();
}

ListCells project_cells() { return ListCells(model::list_table().cells); }

} // namespace velmo::list
