#include "services/data_table.h"

#include <QFile>
#include <map>
#include <mutex>

// Outside any namespace, as the resource initialiser requires.
static void init_services_resources() { Q_INIT_RESOURCE(services); }

namespace velmo::services {

const DataTable &data_table(const QString &name, int columns)
{
    init_services_resources();
    return resource_table(QStringLiteral(":/services/") + name, columns);
}

const DataTable &resource_table(const QString &path, int columns)
{
    // Node-based, so a table handed out stays in place when later tables are added. The
    // calculation reads tables on pool threads too.
    static std::map<QString, DataTable> tables;
    static std::mutex lock;
    const std::lock_guard guard(lock);
    const auto found = tables.find(path);
    if (found != tables.end())
        return found->second;

    DataTable table;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QString text = QString::fromUtf8(file.readAll());
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
                continue;
            QStringList cells = line.split(QLatin1Char('\t'));
            for (QString &cell : cells)
                cell.replace(QLatin1String("\\r"), QLatin1String("\r"));
            while (cells.size() < columns)
                cells.append(QString());
            table.append(cells);
        }
    }
    return tables.emplace(path, std::move(table)).first->second;
}

} // namespace velmo::services
