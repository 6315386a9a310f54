#include "zuded/result_text.h"

#include "services/catalogue.h"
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

std::optional<QString> in_interface_language(QStringView key, const QStringList &arguments)
{
    if (services::taal < 0 || services::taal > 2)
        return std::nullopt;
    return services::catalogue_text(key, services::taal, arguments);
}

} // namespace velmo::zuded
