#include "zuded/ui/hint_table.h"

#include "services/data_table.h"

#include <QHash>
#include <map>

namespace velmo::zuded {

namespace {

const char *const language_codes[] = {"nl", "en", "de", "fr", "es", "it"};

// Indexed once per table; tables are few and small.
const QHash<QString, QString> &table(const QString &group, int language)
{
    static std::map<QString, QHash<QString, QString>> tables;
    const QString path = QStringLiteral(":/hints/%1/%2.tsv").arg(QLatin1String(language_codes[language]), group);
    const auto found = tables.find(path);
    if (found != tables.end())
        return found->second;
    QHash<QString, QString> texts;
    for (const QStringList &row : services::resource_table(path, 2))
        texts.insert(row[0], row[1]);
    return tables.emplace(path, std::move(texts)).first->second;
}

} // namespace

QString hint_text(const QString &group, const QString &key, int language)
{
    if (language < 0 || language >= int(std::size(language_codes)))
        return QString();
    const QHash<QString, QString> &texts = table(group, language);
    const auto found = texts.constFind(key);
    return found == texts.constEnd() ? QString() : *found;
}

} // namespace velmo::zuded
