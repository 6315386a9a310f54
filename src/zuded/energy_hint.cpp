#include "zuded/energy_hint.h"

#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "zuded/result_text.h"

#include <QStringList>
#include <cmath>

namespace velmo::zuded {

namespace {

QString waarde(double value) { return getal(value, {false, false, 0, 0}); }

} // namespace

std::optional<QString> co2_hint(double watt, double uren, double jaren, double prijs, double co2_kg_per_kwh)
{
    if (services::taal < 0 || services::taal > 2)
        return std::nullopt;
    const QString co2 = QStringLiteral(" CO") + services::sub2();
    const QString ton_co2 = QStringLiteral(" ton CO") + services::sub2();
    const QString jaren_tekst = QString::number(std::nearbyint(jaren), 'f', 0);
    const double kwh_per_jaar = watt / 1000 * uren;
    // Its lines are separated by carriage returns in the row.
    return in_interface_language(u"zuded.energy_hint.co2",
                    {waarde(std::nearbyint(uren)), jaren_tekst, co2, waarde(kwh_per_jaar * co2_kg_per_kwh / 1000),
                     ton_co2, waarde(kwh_per_jaar), waarde(kwh_per_jaar * jaren * co2_kg_per_kwh / 1000 / prijs),
                     waarde(kwh_per_jaar * jaren / prijs)});
}

std::optional<QString> co2_hint_zonder_prijs()
{
    return in_interface_language(u"zuded.energy_hint.price_unknown");
}

} // namespace velmo::zuded
