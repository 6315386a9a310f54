#include "zuded/result_sentences.h"

#include "services/data_table.h"
#include "services/language.h"

#include <QHash>

// Outside any namespace, as the resource initialiser requires.
static void init_zuded_result_texts() { Q_INIT_RESOURCE(zuded_result_texts); }

namespace velmo::zuded {

namespace {

constexpr int result_text_languages = 6;

const QHash<QString, QStringList> &result_text_index()
{
    static const QHash<QString, QStringList> index = [] {
        init_zuded_result_texts();
        QHash<QString, QStringList> rows;
        for (const QStringList &row :
             services::resource_table(QStringLiteral(":/zuded/result_texts.tsv"), 1 + result_text_languages))
            rows.insert(row[0], row.mid(1, result_text_languages));
        return rows;
    }();
    return index;
}

} // namespace

QString result_text(const QString &key, int language)
{
    if (language < 0 || language >= result_text_languages)
        return QString();
    const auto found = result_text_index().constFind(key);
    return found == result_text_index().constEnd() ? QString() : found->at(language);
}

QString result_text(const QString &key) { return result_text(key, services::taal); }

} // namespace velmo::zuded
