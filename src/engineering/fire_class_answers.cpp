#include "engineering/fire_class.h"
#include "engineering/fire_class_table.h"

#include "services/data_table.h"

#include <QHash>
#include <QList>

// Outside any namespace, as the resource initialiser requires.
static void init_fire_class_answers() { Q_INIT_RESOURCE(fire_class_answers); }

namespace velmo::engineering {

namespace {

struct CprItem {
    std::array<QString, 3> text;  // Dutch, English, German
    QString rule;
};

const QHash<QString, QList<CprItem>> &answer_lists()
{
    static const QHash<QString, QList<CprItem>> lists = [] {
        init_fire_class_answers();
        QHash<QString, QList<CprItem>> rows;
        for (const QStringList &row : services::resource_table(QStringLiteral(":/engineering/fire_class_answers.tsv"), 5)) {
            CprItem item;
            item.text = {row[1], row[2].isEmpty() ? row[1] : row[2], row[3].isEmpty() ? row[1] : row[3]};
            item.rule = row[4];
            rows[row[0]].append(item);
        }
        return rows;
    }();
    return lists;
}

const QList<CprItem> &items_of(const QString &list)
{
    static const QList<CprItem> none;
    const auto found = answer_lists().constFind(list);
    return found == answer_lists().constEnd() ? none : *found;
}

} // namespace

QStringList cpr_antwoorden(const QString &list, int language)
{
    const int column = language >= 0 && language <= 2 ? language : 1;
    QStringList texts;
    for (const CprItem &item : items_of(list))
        texts << item.text[std::size_t(column)];
    return texts;
}

int cpr_antwoorden_aantal(const QString &list) { return int(items_of(list).size()); }

QString cpr_antwoord(const QString &list, int index, int language)
{
    const QStringList texts = cpr_antwoorden(list, language);
    return index >= 0 && index < texts.size() ? texts[index] : QString();
}

QString cpr_vrijstelling_woord(int vrijgesteld)
{
    const QString word = cpr_antwoord(QStringLiteral("NL.vrijgesteld_woord"), vrijgesteld, 0);
    return word.isEmpty() ? cpr_antwoord(QStringLiteral("NL.RG_vrijgesteld"), vrijgesteld, 0) : word;
}

QStringList cpr_regelcellen(const QString &list, int index)
{
    const QList<CprItem> &items = items_of(list);
    if (index < 0 || index >= items.size())
        return {};
    return items[index].rule.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

void cpr_binnen_lijst_of_nul(int &answer, const QString &list)
{
    if (answer < 0 || answer >= cpr_antwoorden_aantal(list))
        answer = 0;
}

void cpr_hoogstens_laatste(int &answer, const QString &list)
{
    const int n = cpr_antwoorden_aantal(list);
    if (n > 0 && answer >= n)
        answer = n - 1;
}

} // namespace velmo::engineering
