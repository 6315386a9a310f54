#include "list/list_cells.h"

namespace velmo::list {

ListCells::ListCells() : table_(&model::list_table()) {}

ListCells::ListCells(model::ListTable &table) : table_(&table) {}

const QString &ListCells::text(int row, int column) const { return table_->cells[row][column]; }

void ListCells::set_text(int row, int column, const QString &value)
{
    QString &cell = table_->cells[row][column];
    if (cell == value)
        return;
    cell = value;
    if (observer_)
        observer_(row, column);
}

}  // namespace velmo::list
