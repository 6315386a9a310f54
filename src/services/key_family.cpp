#include "services/key_family.h"

#include <algorithm>

namespace velmo::services {

namespace {

bool listed(std::span<const std::u16string_view> values, QStringView value)
{
    return std::any_of(values.begin(), values.end(), [value](std::u16string_view v) { return QStringView(v.data(), qsizetype(v.size())) == value; });
}

QString filled(std::u16string_view pattern, QStringView a, QStringView b)
{
    QString key = QString::fromUtf16(pattern.data(), qsizetype(pattern.size()));
    key.replace(QLatin1String("%1"), a.toString());
    if (!b.isNull())
        key.replace(QLatin1String("%2"), b.toString());
    return key;
}

} // namespace

QString KeyFamily::key(QStringView a, QStringView b) const
{
    if (!listed(first, a) || (!second.empty() && !listed(second, b)))
        return QString();
    return filled(pattern, a, second.empty() ? QStringView() : b);
}

QString KeyFamily::key(int a) const { return key(QString::number(a)); }
QString KeyFamily::key(QStringView a, int b) const { return key(a, QString::number(b)); }
QString KeyFamily::key(int a, int b) const { return key(QString::number(a), QString::number(b)); }

QStringList KeyFamily::keys() const
{
    QStringList result;
    for (std::u16string_view a : first) {
        if (second.empty())
            result.append(filled(pattern, a, QStringView()));
        for (std::u16string_view b : second)
            result.append(filled(pattern, a, b));
    }
    return result;
}

} // namespace velmo::services
