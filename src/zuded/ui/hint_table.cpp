#include "zuded/ui/hint_table.h"

#include "texts/text_columns.h"

#include <QFile>

#include <QHash>
#include <map>

namespace velmo::zuded {

namespace {

const char *const language_codes[] = {"nl", "en", "de", "fr", "es", "it"};

// Read once per table and language; tables are few and small.
const QHash<QString, QString> &table(const QString &group, int language)
{
    static std::map<QPair<QString, int>, QHash<QString, QString>> tables;
    const auto found = tables.find({group, language});
    if (found != tables.end())
        return found->second;
    QHash<QString, QString> texts;
    QFile file(QStringLiteral(":/hints/%1.tsv").arg(group));
    if (file.open(QIODevice::ReadOnly)) {
        const texts::TextColumns columns = texts::parse_text_columns(QString::fromUtf8(file.readAll()), QStringLiteral("hint"));
        for (const texts::TextColumnsRow &row : columns.rows)
            if (const std::optional<QStringList> values = columns.values(row, QLatin1String(language_codes[language])))
                texts.insert(row.key, values->join(QString()));
    }
    return tables.emplace(QPair<QString, int>{group, language}, std::move(texts)).first->second;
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
