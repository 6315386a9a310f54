#include "list/cells/list_cells.h"

#include "model/shared_text.h"
#include "platform/worker_scope.h"

#include <algorithm>
#include <utility>

namespace velmo::list {

ListCells::ListCells() : table_(&model::list_table()) {}

ListCells::ListCells(model::ListTable &table) : table_(&table) {}

void ListCells::set_text(int row, int column, const QString &value)
{
    // A pool thread reads the table that the other threads read too: a correction it would
    // make is refused, and the row is done again on the calculation's own thread.
    if (platform::in_pool_worker() && platform::refuse_on_worker())
        return;
    QString &cell = table_->cells[row][column];
    if (cell == value)
        return;
    cell = value;
    if (observer_)
        observer_(row, column);
}

ListRow ListCells::row(int r) const
{
    ListRow out;
    for (int c = 0; c < model::list_columns; ++c)
        out[std::size_t(c)] = text(r, c);
    return out;
}

void ListCells::row_into(int r, ListRow &into) const
{
    for (int c = 0; c < model::list_columns; ++c)
        model::assign_keeping_shared(into[std::size_t(c)], text(r, c));
}

void ListCells::set_row(int r, const ListRow &cells)
{
    for (int c = 0; c < model::list_columns; ++c)
        set_text(r, c, cells[std::size_t(c)]);
}

bool ListCells::row_empty(int r) const
{
    for (int c = 0; c < model::list_columns; ++c)
        if (!text(r, c).isEmpty())
            return false;
    return true;
}

namespace {

// The last row from `from` on with a cell that holds a text (an empty one too), or from - 1 when
// there is none: the rows after it are all null, and moving them among themselves changes
// nothing, so a move stops there instead of going through every row of the table.
int last_row_holding_text(const model::ListTable &table, int from)
{
    for (int r = model::list_rows; r >= from; --r)
        for (int c = 0; c < model::list_columns; ++c)
            if (!table.cells[r][c].isNull())
                return r;
    return from - 1;
}

}  // namespace

void ListCells::move_down(int from)
{
    auto &cells = table_->cells;
    // Swapping moves each text once instead of copying it.
    const int last = last_row_holding_text(*table_, from);
    for (int r = std::min(model::list_rows - 1, last); r >= from; --r)
        for (int c = 0; c < model::list_columns; ++c)
            std::swap(cells[r + 1][c], cells[r][c]);
    if (from <= model::list_rows - 1)
        for (int c = 0; c < model::list_columns; ++c)
            cells[from][c] = cells[from + 1][c];
}

void ListCells::move_up(int r)
{
    auto &cells = table_->cells;
    // Row `r` goes down to just after the last row in use and is emptied there.
    const int end = std::min(model::list_rows, last_row_holding_text(*table_, r) + 1);
    for (int row = r; row < end; ++row)
        for (int c = 0; c < model::list_columns; ++c)
            std::swap(cells[row][c], cells[row + 1][c]);
    for (int c = 0; c < model::list_columns; ++c)
        cells[end][c].clear();
}

ListCells project_cells() { return ListCells(); }

}  // namespace velmo::list
