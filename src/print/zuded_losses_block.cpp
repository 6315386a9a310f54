#include "print/zuded_losses_block.h"

#include "engineering/charging_current.h"
#include "engineering/circuit_kind.h"
#include "engineering/life_cycle_emissions.h"
#include "engineering/skin_effect.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "print/report_lines.h"
#include "print/text_printer.h"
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

const LanguageTexts t_losses{"VERLIEZEN", "LOSSES", "VERLUSTE", "PERDRE", "PERDER", "ПОТЕРЯТЬ"};

const LanguageTexts l_drop{"Spanningsverlies velmo bij ontwerpstroom", "Voltagedrop zuded at design current",
                           "Spannungsfall Velmo bei Nennstrom", "Chute de tension varad au courant nominal",
                           "Caída tensión zuded a corriente diseño", "Падение напряжения при расчетном токе"};
const LanguageTexts l_allowed{"Spanningsverlies velmo toegestaan", "Voltagedrop zuded allowed",
                              "Spannungsfall Velmo zulässig", "Chute de tension varad autorisée",
                              "Caída de tensión zuded permitida", "Допустимое падение напряжения"};
const LanguageTexts l_drop_start{"Spanningsverlies velmo tijdens aanloop", "Voltage loss over the zuded motorstart",
                                 "Spannungsverlust über Velmo Motoranlauf", "Perte de tension varad au démarrage",
                                 "Pérdida tensión zuded arranque motor", nullptr};
const LanguageTexts l_extra{"Spanningsverlies over de extra velmo", "Voltage loss over the extra zuded",
                            "Spannungsverlust über das Extra Velmo", "Perte de tension sur le varad extra",
                            "Pérdida de tensión zuded extra", nullptr};
const LanguageTexts l_extra_start{"Spanningsverlies extra velmo aanloop", "Voltage loss over extra zuded motorstart",
                                  "Spannungsverlust über Extravelmo Anlauf", "Perte tension varad extra démarrage",
                                  "Pérdida tensión zuded extra arranque", nullptr};
const LanguageTexts l_stepup{"Spanningsverlies stepup", "Voltage loss over the stepup", "Spannungsverlust über Stepup",
                             "Perte de tension sur le stepup", "Pérdida de tensión en el stepup", nullptr};
const LanguageTexts l_stepup_start{"Spanningsverlies stepup tijdens aanloop", "Voltage loss over the stepup motorstart",
                                   "Spannungsverlust über Stepup Motoranlauf", "Perte tension stepup au démarrage",
                                   "Pérdida tensión stepup en arranque", nullptr};
const LanguageTexts l_ups{"Spanningsverlies over de UPS", "Voltage loss over the UPS", "Spannungsverlust über UPS",
                          "Perte de tension sur l'UPS", "Pérdida de tensión en el UPS", nullptr};
const LanguageTexts l_ups_start{"Spanningsverlies over UPS tijdens aanloop", "Voltage loss over the UPS motorstart",
                                "Spannungsverlust über UPS Motoranlauf", "Perte tension UPS au démarrage",
                                "Pérdida tensión UPS en arranque", nullptr};
const LanguageTexts l_r{"Weerstand velmoader", "Resistance zuded core", "Widerstand Velmoader",
                        "Résistance âme du varad", "Resistencia conductor zuded", nullptr};
const LanguageTexts l_xl{"Weerstand inductie", "Resistance inductive", "Widerstand Induktiv", "Résistance inductive",
                         "Resistencia inductiva", nullptr};
const LanguageTexts l_xc{"Weerstand capacitief", "Resistance capacitive", "Widerstand Kapazitiv",
                         "Resistance capacitive", "Resistencia capacitiva", "Емкостное сопротивление"};
const LanguageTexts l_charging{"Capacitieve lekstroom", "Capacitive leakage current", "Kapazitiver Streustrom",
                               "Courant de fuite capacitif", "Corriente de fuga capacitiva", "Емкостный ток утечки"};
const LanguageTexts l_skin{"Netto doorsnede i.v.m. skineffect", "Net cross section due skin effect",
                           "Netto Querschnitt i.Z.m. Skineffekt", "Section nette due à l'effet de peau",
                           "Sección neta por efecto piel", nullptr};
const LanguageTexts t_following{"De volgende verliezen berekend bij:", "The following losses calculated at:",
                                "Die folgenden Verluste berechnet bei:", "Les pertes suivantes calculées à:",
                                "Las pérdidas siguientes calculadas a:", nullptr};
const LanguageTexts l_hours{"  Bedrijfsuren per jaar", "  Operating hours per year", "  Betriebsstunden pro Jahr",
                            "  Heures de fonctionnement par an", "  Horas de funcionamiento por año", nullptr};
const LanguageTexts u_hours{"   uren", "   hours", "   Stunden", "   heures", "   horas", nullptr};
const LanguageTexts l_load{"  Gemiddelde belasting", "  Average load", "  Durchschnittliche Belastung",
                           "  Charge moyenne", "  Carga media", nullptr};
const LanguageTexts l_temperature{"  Temperatuur van de geleider", "  Voltage loss is calculated at",
                                  "  Spannungsfall ist berechnet bei", "  Chute de tension calculée à",
                                  "  Caída de tensión calculada a", nullptr};
const LanguageTexts l_power_loss{"Energieverlies in de velmo", "Powerloss in the zuded", "Energieverlust im Velmo",
                                 "Perte de puissance dans le varad", "Pérdida de potencia en el zuded", nullptr};
const LanguageTexts l_energy_loss{"Energieverlies in de velmo", "Energy loss in the zuded", "Energieverlust im Velmo",
                                  "Perte d'énergie dans le varad", "Pérdida de energía en el zuded", nullptr};
const LanguageTexts l_consumption{"Energieverbruik belasting", "Energy consumption load", "Energieverbrauch Belastung",
                                  "Consommation d'énergie charge", "Consumo de energía carga", nullptr};
const LanguageTexts l_co2_zuded{"CO2 uitstoot uit de velmo", "CO2 emission from the zuded", "CO2 Emission aus dem Velmo",
                                "Émission de CO2 du varad", "Emisión de CO2 del zuded", nullptr};
const LanguageTexts l_co2_load{"CO2 uitstoot t.g.v. de belasting", "CO2 emission due to the load",
                               "CO2 Emission infolge der Last", "Émission de CO2 due à la charge",
                               "Emisión de CO2 debida a la carga", nullptr};
const LanguageTexts l_dielectric{"Diëelektrisch verlies in de isolatie", "Dielectric loss in the insulation",
                                 "Dielektrischer Verlust in der Isolierung", "Perte diélectrique dans l'isolation",
                                 "Pérdida dieléctrica en el aislamiento", nullptr};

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
    section_line(losses_column, in_language(t_losses));

    // The zuded's own drop stands out in bold in the value column of its label's line.
    QString label;
    if (label_of(l_drop, label)) {
        section_line(losses_column, label);
        if (TextPrinter *text_printer = current_text_printer()) {
            text_printer->printer_stylebold(true);
            text_printer->writetxtprn_pos(losses_column, 44,
                                          services::double_to_label(zuded.du_over_velmo, true, false, 19, 0) + percent);
            text_printer->printer_stylebold(false);
        }
    }
    value_line(l_allowed, services::double_to_label(zuded.dumax, false, false, 19, 0), percent);

    const bool motor = engineering::is_motor(circuit);
    if (motor)
        drop_line(l_drop_start, zuded.du_over_velmo_tijdens_motor_start);
    if (engineering::er_is_een_extra_velmo(circuit) >= 1) {
        drop_line(l_extra, zuded.du_over_extravelmo);
        if (motor)
            drop_line(l_extra_start, zuded.du_over_extravelmo_tijdens_motor_start);
    }
    if (engineering::er_is_een_stepup(circuit)) {
        drop_line(l_stepup, zuded.du_over_stepup);
        if (motor)
            drop_line(l_stepup_start, zuded.du_over_stepup_tijdens_motor_start);
    }
    if (engineering::er_is_een_ups(circuit)) {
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
