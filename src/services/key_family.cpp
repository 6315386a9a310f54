#include "services/key_family.h"

#include <algorithm>
#include <charconv>

namespace velmo::services {

namespace {

bool listed(std::span<const std::u16string_view> values, QStringView value)
{
    return std::any_of(values.begin(), values.end(), [value](std::u16string_view v) { return QStringView(v.data(), qsizetype(v.size())) == value; });
}

QString filled(std::u16string_view pattern, QStringView a, QStringView b)
{
    static constexpr QChar one[] = {u'%', u'1'};
    static constexpr QChar two[] = {u'%', u'2'};
    QString key = QString::fromUtf16(pattern.data(), qsizetype(pattern.size()));
    key.replace(one, 2, a.data(), a.size());
    if (!b.isNull())
        key.replace(two, 2, b.data(), b.size());
    return key;
}

// A number's decimal text in a buffer of the caller's, for a key built from it.
QStringView decimal(int value, char16_t (&buffer)[12])
{
    char digits[12];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::copy(digits, end, buffer);
    return QStringView(buffer, qsizetype(end - digits));
}

} // namespace

QString KeyFamily::key(QStringView a, QStringView b) const
{
    if (!listed(first, a) || (!second.empty() && !listed(second, b)))
        return QString();
    return filled(pattern, a, second.empty() ? QStringView() : b);
}

QString KeyFamily::key(int a) const
{
    char16_t buffer[12];
    return key(decimal(a, buffer));
}

QString KeyFamily::key(QStringView a, int b) const
{
    char16_t buffer[12];
    return key(a, decimal(b, buffer));
}

QString KeyFamily::key(int a, int b) const
{
    char16_t first_buffer[12], second_buffer[12];
    return key(decimal(a, first_buffer), decimal(b, second_buffer));
}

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
