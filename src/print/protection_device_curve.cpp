// The lines of the device's curve type (trip class, time shift, inverse-time curve), earth-
// leakage detection, internal resistance, parallel cables under one device, the neutral, DC and
// frequency suitability of breakers and the short-circuit times.
#include "engineering/protection_texts.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "print/protection_device_lines.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "sizing/current_limiting.h"

namespace velmo::print::protection {

namespace {

const LanguageTexts l_trip_class{u"print.protection_device_curve.l_trip_class"};
const LanguageTexts l_time_shift{u"print.protection_device_curve.l_time_shift"};
const LanguageTexts l_switch_off_6in{u"print.protection_device_curve.l_switch_off_6in"};
const LanguageTexts l_inverse_type{u"print.protection_device_curve.l_inverse_type"};
const LanguageTexts l_time_multiplier{u"print.protection_device_curve.l_time_multiplier"};
const LanguageTexts l_constant_k{u"print.protection_device_curve.l_constant_k"};
const LanguageTexts l_earth_leakage{u"print.protection_device_curve.l_earth_leakage"};
const LanguageTexts l_earth_leakage_upstream{u"print.protection_device_curve.l_earth_leakage_upstream"};
const LanguageTexts l_resistance{u"print.protection_device_curve.l_resistance"};
const LanguageTexts l_resistance_sum{u"print.protection_device_curve.l_resistance_sum"};
const LanguageTexts l_parallel_cables{u"print.protection_device_curve.l_parallel_cables"};
const LanguageTexts v_together_yes{u"services.word.ja"};
const LanguageTexts v_together_no{u"print.protection_device_curve.v_together_no"};
const LanguageTexts l_neutral_half{u"print.protection_device_curve.l_neutral_half"};
const LanguageTexts l_dc{u"print.protection_device_curve.l_dc"};
const LanguageTexts l_frequency{u"print.protection_device_curve.l_frequency"};
// The French line has its own layout: the label runs into the value column.
const LanguageTexts l_frequency_fr{u"print.protection_device_curve.l_frequency_fr"};
const LanguageTexts l_upstream_limit{u"print.protection_device_curve.l_upstream_limit"};
const LanguageTexts l_max_time{u"print.protection_device_curve.l_max_time"};
const LanguageTexts l_allowed_time{u"print.protection_device_curve.l_allowed_time"};

// The curve names exist in Dutch, English and German only.
QString inverse_curve_name(int code)
{
    return services::taal <= 2 ? engineering::maak_string_van_inverse_veiligheidtype(code) : QString();
}

} // namespace

void print_curve_and_suitability_lines(const Call &call)
{
    const model::lijst5 &d = call.device;
    const model::lijst1 &b = call.base;
    const int m = call.module, c = call.context;
    const QString &o = call.origin;
    const bool trip_class = model::automaat_is_tripclass(m, c, o, d);
    const bool inverse = model::automaat_is_invers(m, c, o, d);
    if (trip_class)
        row(l_trip_class, services::int_to_label(d.Tripclass, value_width, 0));
    // Only a device whose type has a time shift prints one: every record holds the New's 0.1 s.
    if (!inverse && d.Tr_timeshift > 0 && model::automaat_heeft_tijdverschuiving(d))
        row(l_time_shift, number(d.Tr_timeshift, value_width), seconds_unit());
    if (trip_class && d.Tr_timeshift > 0)
        row(l_switch_off_6in, number(d.Tripclass + d.Tr_timeshift, value_width), seconds_unit());
    if (inverse) {
        row(l_inverse_type, inverse_curve_name(d.inversetimetype));
        row(l_time_multiplier, number(d.Tr_timeshift, value_width), QStringLiteral("   x"));
        if (model::automaat_invers_heeft_K({m, c, o}, d))
            row(l_constant_k, number(d.inverse_k_waarde, value_width));
    }
    if (call.flags.is_voorbeveiliging)
        row(l_earth_leakage_upstream, not_applicable());
    else
        row(l_earth_leakage, yes_no(model::automaat_is_met_aardlek(m, c, o, d, true)));

    if (call.flags.print_instellingen) {
        const double r = 2 * sizing::bereken_weerstand_automaat(m, c, o, b, d, false);
        const bool several = d.fuse_parallel_ingesteld_door_gebruiker >= 2 || d.fuse_parallel_ivm_met_fuse_out_of_range >= 2;
        row(several ? l_resistance_sum : l_resistance, QStringLiteral("~") + number(r * 1000),
            QStringLiteral("   [mΩ]"));
    }
    if (call.zuded.parallel >= 2 && !call.flags.is_voorbeveiliging)
        row(l_parallel_cables, text_of(d.parallel_gezamenlijk_beveiligd ? v_together_yes : v_together_no));

    const bool breaker = model::is_automaat(d);
    if (breaker && (call.zuded.nul == 2 || d.InN50prcnt))
        row(l_neutral_half, yes_no(d.InN50prcnt));
    if (!b.acdc_is_ac && breaker)
        row(l_dc, yes_no(d.automaat_is_DC_geschikt));
    const model::ProgramState &g = model::program_state();
    if (b.acdc_is_ac && breaker && (b.freq < g.ondergrens_5060Hz || b.freq > g.bovengrens_5060Hz)) {
        if (services::taal == 3)
            section_line(column, text_of(l_frequency_fr) + yes_no(d.automaat_is_n50Hz_geschikt));
        else
            row(l_frequency, yes_no(d.automaat_is_n50Hz_geschikt));
    }
    if (m == 1 && call.flags.is_voorbeveiliging)
        row(l_upstream_limit, yes_no(g.voorbev_meetellen_in_kortsluitlengte_afgaand));
    if (d.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_max_time, number(d.afwijkende_max_kortsluittijd_doorgebruikeringesteld, value_width), seconds_unit());
    if (b.kortsluitingmaglangerduren)
        row(l_allowed_time, services::int_to_label(int(b.kortsluitingmaglangerduren_tijd), value_width, 0),
            seconds_unit());
}

} // namespace velmo::print::protection
