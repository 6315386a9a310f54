#include "files/older/line_conversions.h"

#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>
#include <cmath>
#include <limits>

namespace velmo::files {

std::int32_t leading_whole(QStringView text)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    while (end < text.size() && text[end].isDigit())
        ++end;
    bool ok = false;
    const std::int32_t value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

bool leading_whole_within(QStringView text, std::int32_t& value)
{
    text = text.trimmed();
    qsizetype end = text.startsWith(u'-') || text.startsWith(u'+') ? 1 : 0;
    const qsizetype digits = end;
    while (end < text.size() && text[end].isDigit())
        ++end;
    if (end == digits) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = text.left(end).toInt(&ok);
    return ok;
}

bool leading_real(QStringView text, double& value)
{
    text = text.trimmed();
    qsizetype end = 0;
    const auto digits = [&] {
        const qsizetype from = end;
        while (end < text.size() && text[end].isDigit())
            ++end;
        return end > from;
    };
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    bool any = digits();
    if (end < text.size() && text[end] == u'.') {
        ++end;
        any = digits() || any;
    }
    if (!any) {
        value = 0;
        return true;
    }
    // An exponent only when digits follow it.
    if (end < text.size() && (text[end] == u'e' || text[end] == u'E')) {
        qsizetype at = end + 1;
        if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
            ++at;
        if (at < text.size() && text[at].isDigit()) {
            end = at;
            digits();
        }
    }
    bool ok = false;
    value = text.left(end).toDouble(&ok);
    return ok && std::isfinite(value);
}

std::int32_t fire_resistance_minutes(QStringView text)
{
    const QString upper = text.toString().toUpper();
    return upper == u"TRUE" ? 60 : upper == u"FALSE" ? 0 : leading_whole(text);
}

bool whole_from_real(QStringView text, void* element)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    const double rounded = std::nearbyint(value);
    if (!ok || !(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        return false;
    *static_cast<std::int32_t*>(element) = static_cast<std::int32_t>(rounded);
    return true;
}

void grouping_correction_off(void* record)
{
    static_cast<model::lijst2*>(record)->naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
}

void limiting_setting_from_code(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.limiterend >= 2 && device.limiterend_instelling <= 0.001) {
        device.limiterend_instelling = device.limiterend;
        device.limiterend = 2;
    }
}

}  // namespace velmo::files
