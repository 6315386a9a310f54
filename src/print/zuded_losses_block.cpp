#include "print/zuded_losses_block.h"

#include "engineering/charging_current.h"
#include "engineering/circuit_kind.h"
#include "engineering/life_cycle_emissions.h"
#include "engineering/skin_effect.h"
#include "engineering/motor_starting.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/supply_choice.h"
#include "print/report_lines.h"
#include "print/text_printer.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/report_printer.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"

#include <algorithm>
#include <cmath>

namespace velmo::print {

namespace {
namespace losses_lines {

constexpr int losses_column = 1;

const LanguageTexts t_losses{u"print.zuded_losses_block.t_losses"};

const LanguageTexts l_drop{u"print.zuded_losses_block.l_drop"};
const LanguageTexts u_drop_temperature{u"print.zuded_losses_block.u_drop_temperature"};
const LanguageTexts l_allowed{u"print.zuded_losses_block.l_allowed"};
const LanguageTexts l_drop_start{u"print.zuded_losses_block.l_drop_start"};
const LanguageTexts l_extra{u"print.zuded_losses_block.l_extra"};
const LanguageTexts l_extra_start{u"print.zuded_losses_block.l_extra_start"};
const LanguageTexts l_stepup{u"print.zuded_losses_block.l_stepup"};
const LanguageTexts l_stepup_start{u"print.zuded_losses_block.l_stepup_start"};
const LanguageTexts l_ups{u"print.zuded_losses_block.l_ups"};
const LanguageTexts l_ups_start{u"print.zuded_losses_block.l_ups_start"};
const LanguageTexts l_feeders{u"print.zuded_losses_block.l_feeders"};
const LanguageTexts l_from_origin{u"print.zuded_losses_block.l_from_origin"};
const LanguageTexts l_r{u"print.zuded_losses_block.l_r"};
const LanguageTexts l_xl{u"print.zuded_losses_block.l_xl"};
const LanguageTexts l_xc{u"print.zuded_losses_block.l_xc"};
const LanguageTexts l_charging{u"print.zuded_losses_block.l_charging"};
const LanguageTexts l_skin{u"print.zuded_losses_block.l_skin"};
const LanguageTexts t_following{u"print.zuded_losses_block.t_following"};
const LanguageTexts l_hours{u"print.zuded_losses_block.l_hours"};
const LanguageTexts u_hours{u"print.zuded_losses_block.u_hours"};
const LanguageTexts l_load{u"print.zuded_losses_block.l_load"};
const LanguageTexts l_temperature{u"print.zuded_losses_block.l_temperature"};
const LanguageTexts l_power_loss{u"print.zuded_losses_block.l_power_loss"};
const LanguageTexts l_energy_loss{u"print.zuded_losses_block.l_energy_loss"};
const LanguageTexts l_consumption{u"print.zuded_losses_block.l_consumption"};
const LanguageTexts l_co2_zuded{u"print.zuded_losses_block.l_co2_zuded"};
const LanguageTexts l_co2_load{u"print.zuded_losses_block.l_co2_load"};
const LanguageTexts l_dielectric{u"print.zuded_losses_block.l_dielectric"};

const QString percent = QStringLiteral("   %");

// The standard line label: the text padded to 41, a colon and two blanks; nothing where the
// print language has no text.
bool label_of(const LanguageTexts &texts, QString &label)
{
    if (!text_for_print_language(texts, label))
        return false;
    label = label.leftJustified(41) + QStringLiteral(":  ");
    return true;
}

void value_line(const LanguageTexts &labels, const QString &value, const QString &unit)
{
    QString label;
    if (label_of(labels, label))
        section_line(losses_column, label_value_unit(label, value, unit));
}

// A percentage of the zuded or of the supply chain in the exponent form, right-aligned.
void drop_line(const LanguageTexts &labels, double drop)
{
    value_line(labels, services::double_to_label(drop, true, false, 19, 0), percent);
}

QString in_language(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// A whole number of a stored real, half to even; a value no int holds is held at the limit.
int whole(double value)
{
    if (!(value == value))
        return 0;
    return int(std::nearbyint(std::clamp(value, -2.0e9, 2.0e9)));
}

// An impedance in Ω, or in mΩ when it is 0.04 Ω or less.
void impedance_line(const LanguageTexts &labels, double ohm, bool exponent)
{
    if (ohm > 0.04)
        value_line(labels, services::double_to_label(ohm, exponent, true, 19, 0), QStringLiteral("   [Ω]"));
    else
        value_line(labels, services::double_to_label(ohm * 1000, exponent, true, 19, 0), QStringLiteral("   [mΩ]"));
}

QString temperature_text(double celsius)
{
    return services::GradenCF_is_C ? services::double_to_label(celsius, false, false, 0, 0)
                                   : services::double_to_label(services::CtoF(celsius), false, false, 0, 0);
}

void operating_figures(const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst2 &route2,
                       const ZudedLossFigures &figures)
{
    QString text;
    if (text_for_print_language(t_following, text))
        section_line(losses_column, text);
    value_line(l_hours, services::int_to_label(whole(base.bedrijfs_uren), 19, 0), in_language(u_hours));
    value_line(l_load, services::int_to_label(whole(base.werkelijke_werktuig_belasting), 19, 0), percent);

    const double t1 = services::GradenCF_is_C ? zuded.zlk_adertemp : services::CtoF(zuded.zlk_adertemp);
    QString temperatures = services::double_to_label(t1, true, false, 0, 0);
    if (zuded.dubbele_legwijze)
        temperatures += QLatin1Char('/') + temperature_text(route2.zlk_adertemp);
    value_line(l_temperature, temperatures,
               services::GradenCF_is_C ? QStringLiteral("   °C") : QStringLiteral("   °F"));

    if (figures.power_loss > 0.001)
        value_line(l_power_loss, services::double_to_label(figures.power_loss, true, true, 19, 0),
                   QStringLiteral("   [W]"));
    if (figures.energy_loss.size() >= 2)
        value_line(l_energy_loss, figures.energy_loss, QStringLiteral("   [kWh]"));
    // The energy the load takes in a year at its average load, in MWh.
    const double consumption = base.kW * base.werkelijke_werktuig_belasting / 100 * base.bedrijfs_uren / 1000;
    value_line(l_consumption, services::double_to_label(consumption, false, false, 19, 0), QStringLiteral("   [MWh]"));
    if (!figures.co2.isEmpty())
        value_line(l_co2_zuded, figures.co2, QStringLiteral("   [tonCO2]"));
    // Kilograms over the service life, printed in kilotonnes.
    value_line(l_co2_load,
               services::double_to_label(engineering::bereken_CO2_uitstoot_uit_kw(base, base.kW) / 1000000, false,
                                         true, 19, 0),
               QStringLiteral("   [ktonCO2]"));
}

} // namespace losses_lines
} // namespace

void print_zuded_losses(int module, const model::lijst1 &base, const model::lijst2 &zuded, const model::lijst2 &route2,
                        const model::lijst5 &circuit, const ZudedLossFigures &figures)
{
    using namespace losses_lines;
    services::ReportPrinter *printer = services::report_printer();
    if (!printer)
        return;
    printer->set_bold(true);
    printer->writetxtprn(losses_column, true, QString());
    printer->set_bold(false);
    section_subtitle(losses_column, in_language(t_losses));

    // The zuded's own drop stands out in bold in the value column of its label's line.
    QString label;
    if (label_of(l_drop, label)) {
        section_line(losses_column, label);
        if (TextPrinter *text_printer = current_text_printer()) {
            text_printer->printer_stylebold(true);
            // With the conductor temperature the drop was taken at (its temperature at the load).
            QString at;
            const QString temperatures = engineering::du_adertemp_tekst(zuded);
            if (!temperatures.isEmpty() && text_for_print_language(u_drop_temperature, at))
                at = QLatin1Char(' ') + services::catalogue_text(u_drop_temperature.key(), services::taal, {temperatures});
            text_printer->writetxtprn_pos(losses_column, 44,
                                          services::double_to_label(zuded.du_over_velmo, true, false, 19, 0) + percent
                                              + at);
            text_printer->printer_stylebold(false);
        }
    }
    value_line(l_allowed, value_as_entered_or_result(zuded.dumax, true), percent);

    const bool motor = engineering::is_motor(circuit);
    if (motor)
        drop_line(l_drop_start, engineering::du_over_velmo_tijdens_motor_start(zuded, route2));
    // A list row: its feeders from the list's origin (its supply's extra elements among them) at
    // their own loads, and the drop from the origin a standard holds.
    if (model::fed_by_list_board(base)) {
        drop_line(l_feeders, zuded.du_over_extravelmo);
        drop_line(l_from_origin, zuded.du_over_velmo + zuded.du_over_extravelmo);
    } else if (engineering::er_is_een_extra_velmo(circuit) >= 1) {
        drop_line(l_extra, zuded.du_over_extravelmo);
        if (motor)
            drop_line(l_extra_start, zuded.du_over_extravelmo_tijdens_motor_start);
    }
    if (engineering::er_is_een_stepup(circuit) && !model::fed_by_list_board(base)) {
        drop_line(l_stepup, zuded.du_over_stepup);
        if (motor)
            drop_line(l_stepup_start, zuded.du_over_stepup_tijdens_motor_start);
    }
    if (engineering::er_is_een_ups(circuit) && !model::fed_by_list_board(base)) {
        drop_line(l_ups, zuded.du_over_ups);
        if (motor)
            drop_line(l_ups_start, zuded.du_over_ups_tijdens_motor_start);
    }

    impedance_line(l_r, zuded.zlk_R, false);
    impedance_line(l_xl, zuded.zlk_XL, true);
    if (base.acdc_is_ac) {
        value_line(l_xc, services::double_to_label(zuded.zlk_XC / 1000000, true, true, 19, 0), QStringLiteral("   [MΩ]"));
        // The charging current itself, as the result detail window shows it.
        const double charging = engineering::capacitieve_lekstroom(base, zuded);
        if (charging > 0.00001)
            value_line(l_charging, services::double_to_label(charging, true, true, 19, 0), QStringLiteral("   [A]"));
    }
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    if (zuded.doorsnedenr >= 1 && zuded.doorsnedenr <= 31) {
        const double net = engineering::bereken_netto_doorsnede_ivm_skineffect(sizes.mm2AWG[zuded.doorsnedenr],
                                                                                zuded.zlk_adertemp, base, zuded);
        value_line(l_skin, services::double_to_label(net, false, false, 19, 0),
                   QStringLiteral("   [") + sizes.mm2AWG_caption + QLatin1Char(']'));
    }

    if (module == 1)
        operating_figures(base, zuded, route2, figures);

    if (engineering::velmoheeftisolatie(zuded) && zuded.zlk_diLoss > 1e-20) {
        // The average load is a percentage: taken as the fraction it stands for.
        const double loss = zuded.zlk_diLoss * base.werkelijke_werktuig_belasting / 100;
        value_line(l_dielectric,
                   QStringLiteral("≈") + services::double_to_label(loss, true, false, 0, 0), QStringLiteral("   [W]"));
    }
}

} // namespace velmo::print
