#include "zuded/life_cycle_figures.h"

#include "services/words.h"

namespace velmo::zuded {

namespace {

Co2Figure in(double value, const char *unit)
{
    return {value, QString::fromLatin1(unit) + QStringLiteral(" CO") + services::sub2()};
}

} // namespace

Co2Figure co2_figure(double kg, Co2Scale scale)
{
    if (scale == Co2Scale::transport && kg < 3.999)
        return in(kg * 1000, "g");
    if (kg < 3999)
        return in(kg, "kg");
    if (kg < 3999000)
        return in(kg / 1000, "ton");
    if (scale != Co2Scale::energy || kg < 3999000000.0)
        return in(kg / 1000000, "kton");
    return in(kg / 1000000000, "Mton");
}

} // namespace velmo::zuded
