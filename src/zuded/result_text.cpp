#include "zuded/result_text.h"

#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"

#include <cmath>

namespace velmo::zuded {

QString getal(double value, Formaat f)
{
    return services::double_to_label(value, f.exponent, f.afronden, f.breedte, f.spaties);
}

QString str_vast(double value, int width, int decimals)
{
    if (!std::isfinite(value))
        return services::StringLinksAanvullen(QStringLiteral("∞"), width);
    return services::StringLinksAanvullen(QString::number(value, 'f', decimals), width);
}

std::optional<QString> nl_en_de(const QString &nl, const QString &en, const QString &de)
{
    switch (services::taal) {
    case 0: return nl;
    case 1: return en;
    case 2: return de;
    default: return std::nullopt;
    }
}

} // namespace velmo::zuded
