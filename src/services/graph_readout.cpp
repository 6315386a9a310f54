#include "services/catalogue.h"
#include "services/graph_readout.h"

#include "services/language.h"
#include "services/number_text.h"

#include <cmath>

namespace velmo::services {

QString grafiek_aflezing(double x, double y)
{
    constexpr double decades = 6;
    const double offx = -std::log10(0.1) * 90 / decades;
    const double offy = -std::log10(0.01) * 90 / decades;
    double current = std::pow(10.0, (x - 10 - offx) * decades / 90);
    double time = std::pow(10.0, (y - 10 - offy) * decades / 90);

    QString current_unit = QStringLiteral(" A   ");
    if (current > 1999) {
        current /= 1000;
        current_unit = QStringLiteral(" kA   ");
    } else if (current < 1) {
        current *= 1000;
        current_unit = QStringLiteral(" mA   ");
    }

    // The unit in Dutch, English or German; the other languages show the number alone.
    QStringView unit_key = u"services.graph_readout.seconds";
    if (time > 100) {
        time /= 60;
        unit_key = u"services.graph_readout.minutes";
    } else if (time < 0.19) {
        time *= 1000;
        unit_key = u"services.graph_readout.milliseconds";
    }
    const QString time_unit = catalogue_text(unit_key, taal);
    return double_to_label(current, false, false, 0, 0) + current_unit
           + double_to_label(time, false, false, 0, 0) + time_unit + QStringLiteral("   ");
}

} // namespace velmo::services
