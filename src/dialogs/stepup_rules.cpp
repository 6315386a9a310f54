#include "dialogs/stepup_rules.h"

#include "model/lijst5.h"
#include "services/number_text.h"

namespace velmo::dialogs {

double stepup_overzet(bool isolation, double primary_V, double secondary_V, bool primary_3, bool secondary_3)
{
    if (isolation || secondary_V <= 0 || primary_V <= 0)
        return 1;
    const double ratio = primary_V / secondary_V;
    if (primary_3 == secondary_3)
        return ratio;
    return primary_3 ? ratio / stepup_wortel3 : ratio * stepup_wortel3;
}

std::optional<StepupFout> stepup_invoerfout(const model::lijst510 &su)
{
    const auto value = [](double v) { return services::double_to_label(v, false, false, 0, 0); };
    if (su.keuze_RX_berekenen_uitUK) {
        if (su.uk < 1 || su.uk > 40) {
            const QString v = value(su.uk) + QStringLiteral(" %.");
            return StepupFout{
                QStringLiteral("De Uk voor de stepup transformator is niet juist kozen, het moet liggen tussen vanaf 1 t/m 40, maar opgegeven is ") + v,
                QStringLiteral("The Uk for the step-up transformer has not been chosen correctly, it must be from 1 to 40, but specified is ") + v,
                QStringLiteral("Das Uk für den Aufwärtstransformator wurde nicht richtig gewählt, es muss sein von 1 bis 40, aber angegeben ist ") + v};
        }
        if (su.kortsluitverlies < 1 || su.kortsluitverlies > 1000000) {
            const QString v = value(su.kortsluitverlies) + QStringLiteral(" W.");
            return StepupFout{
                QStringLiteral("Het kortsluitverlies voor de stepup transformator is niet juist kozen, het moet liggen tussen vanaf 1 W t/m 1 MW, maar opgegeven is ") + v,
                QStringLiteral("The short circuit loss for the step-up transformer has not been chosen correctly, it must be from 1 W to 1 MW, but specified is ") + v,
                QStringLiteral("Der Kurzschlussverlust für den Aufwärtstransformator wurde nicht richtig gewählt, es muss sein von 1 W bis 1 MW, aber angegeben ist ") + v};
        }
    }
    if (su.keuze_RX_opgegeven && su.R_stepup < 0.000001 && su.X_stepup < 0.000001)
        return StepupFout{QStringLiteral("De opgegeven waarden voor weerstand R of X zijn te laag."),
                          QStringLiteral("The specified values for resistance R or X are too low."),
                          QStringLiteral("Die angegebenen Werte für den Widerstand R oder X sind zu niedrig.")};
    return std::nullopt;
}

ShownValue verlies_getoond(double watt)
{
    if (watt < 7999)
        return {watt, QStringLiteral("W"), 1};
    return {watt / 1000, QStringLiteral("kW"), 1000};
}

ShownValue impedantie_getoond(double r_ohm, double ohm)
{
    if (r_ohm < 0.09)
        return {ohm * 1000, QStringLiteral("mΩ"), 0.001};
    return {ohm, QStringLiteral("Ω"), 1};
}

} // namespace velmo::dialogs
