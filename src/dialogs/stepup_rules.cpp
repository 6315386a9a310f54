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
        if (su.uk < 1 || su.uk > 40)
            return StepupFout{QStringLiteral("dialogs.stepup.uk_out_of_range"), {value(su.uk)}};
        if (su.kortsluitverlies < 1 || su.kortsluitverlies > 1000000)
            return StepupFout{QStringLiteral("dialogs.stepup.short_circuit_loss_out_of_range"), {value(su.kortsluitverlies)}};
    }
    if (su.keuze_RX_opgegeven && su.R_stepup < 0.000001 && su.X_stepup < 0.000001)
        return StepupFout{QStringLiteral("dialogs.stepup.resistance_too_low"), {}};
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
