#include "zuded/ui/hint_table.h"

#include "services/data_table.h"
#include "services/language.h"

#include <QDebug>

namespace velmo::zuded {

namespace {

QString hint_language_folder()
{
    switch (services::taal) {
    case 0: return QStringLiteral("nl");
    case 1: return QStringLiteral("en");
    case 2: return QStringLiteral("de");
    default: return {};
    }
}

} // namespace

bool has_hint_texts() { return !hint_language_folder().isEmpty(); }

QString hint_text(const QString &table, const QString &key)
{
    const QString folder = hint_language_folder();
    if (folder.isEmpty())
        return {};
    const services::DataTable &rows =
        services::resource_table(QStringLiteral(":/zuded/hints/") + folder + QLatin1Char('/') + table + QStringLiteral(".tsv"), 2);
    for (const QStringList &row : rows) {
        if (row[0] == key)
            return row[1];
    }
    qWarning() << "hint text missing:" << folder << table << key;
    return {};
}

} // namespace velmo::zuded
