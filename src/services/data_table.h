#pragma once
// The small UTF-8 tables compiled into the services library: one row per line, cells
// separated by tabs, lines starting with '#' ignored, "\r" in a cell a carriage return.
#include <QList>
#include <QStringList>

namespace velmo::services {

using DataTable = QList<QStringList>;

// The table of that name (e.g. "dos_errors.tsv"); every row has at least `columns` cells.
const DataTable &data_table(const QString &name, int columns);

// A table of the same layout at a resource path of another library (":/prefix/name.tsv"); that
// library initialises its resources before asking.
const DataTable &resource_table(const QString &path, int columns);

} // namespace velmo::services
