#include "print/short_circuit_section.h"

#include "engineering/zuded_type_row.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/velmotype.h"
#include "model/data_model.h"
#include "print/motor_back_feed.h"
#include "print/report_lines.h"
#include "print/single_zuded_figures.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/string_helpers.h"
#include "services/unit_conversion.h"
#include "sizing/list_row_source.h"
#include "sizing/short_circuit_currents.h"

#include <algorithm>
#include <cmath>

namespace velmo::print {

namespace short_circuit {

constexpr int column = 1;

const LanguageTexts l_length_calculated{u"print.short_circuit_section.l_length_calculated"};
const LanguageTexts v_no{u"print.short_circuit_section.v_no"};
const LanguageTexts n_unknown_supply{u"print.short_circuit_section.n_unknown_supply"};
const LanguageTexts n_supply_both_legs{u"print.short_circuit_section.n_supply_both_legs"};
const LanguageTexts l_dip_coupled{u"print.short_circuit_section.l_dip_coupled"};
const LanguageTexts v_feeding_point{u"print.short_circuit_section.v_feeding_point"};
const LanguageTexts l_dip_entered{u"print.short_circuit_section.l_dip_entered"};
const LanguageTexts l_power_entered{u"print.short_circuit_section.l_power_entered"};
const LanguageTexts l_dip_at_supply{u"print.short_circuit_section.l_dip_at_supply"};
const LanguageTexts l_power_board{u"print.short_circuit_section.l_power_board"};
const LanguageTexts l_distance{u"print.short_circuit_section.l_distance"};
const LanguageTexts l_max{u"print.short_circuit_section.l_max"};
const LanguageTexts l_min{u"print.short_circuit_section.l_min"};
const LanguageTexts l_min_transformers{u"print.short_circuit_section.l_min_transformers"};
const LanguageTexts l_min_generators{u"print.short_circuit_section.l_min_generators"};
const LanguageTexts l_fault{u"print.short_circuit_section.l_fault"};
const LanguageTexts l_energy{u"print.short_circuit_section.l_energy"};
const LanguageTexts l_symmetric{u"print.short_circuit_section.l_symmetric"};
const LanguageTexts l_asymmetric2{u"print.short_circuit_section.l_asymmetric2"};
const LanguageTexts l_asymmetric1{u"print.short_circuit_section.l_asymmetric1"};
const LanguageTexts l_unlimited{u"print.short_circuit_section.l_unlimited"};
const LanguageTexts l_back_feed{u"print.short_circuit_section.l_back_feed"};
const LanguageTexts l_allowed{u"print.protection_device_curve.l_allowed_time"};
const LanguageTexts l_max_time{u"print.protection_device_curve.l_max_time"};
const LanguageTexts l_touch{u"print.short_circuit_section.l_touch"};
const LanguageTexts l_timespan{u"print.short_circuit_section.l_timespan"};
const LanguageTexts l_core_temperature{u"print.short_circuit_section.l_core_temperature"};
const LanguageTexts h_series{u"print.short_circuit_section.h_series"};
const LanguageTexts l_series_allowed{u"print.short_circuit_section.l_series_allowed"};
const LanguageTexts l_series_max_time{u"print.short_circuit_section.l_series_max_time"};
const LanguageTexts l_series_touch{u"print.short_circuit_section.l_series_touch"};
const LanguageTexts l_series_core_temperature{u"print.short_circuit_section.l_series_core_temperature"};
const LanguageTexts l_calculated_at_max{u"print.short_circuit_section.l_calculated_at_max"};
const LanguageTexts l_calculated_at_min{u"print.short_circuit_section.l_calculated_at_min"};
const LanguageTexts n_mounting{u"print.short_circuit_section.n_mounting"};
const LanguageTexts n_it_second_fault{u"print.short_circuit_section.n_it_second_fault"};
constexpr const char16_t *n_most_onerous_point_key = u"print.short_circuit_section.n_most_onerous_point";
const LanguageTexts n_it_collectively_earthed{u"print.short_circuit_section.n_it_collectively_earthed"};

QString text_of(const LanguageTexts &texts)
{
    QString text;
    text_for_print_language(texts, text);
    return text;
}

// The standard line: the label filled to 41 characters and ":  ", the value right-aligned in
// 19, the unit.
void row(const LanguageTexts &labels, const QString &value, const QString &unit = QString())
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label.leftJustified(41) + QStringLiteral(":  ") +
                                 services::StringLinksAanvullen(value, 19) + unit);
}

// A label literal that carries its own colon, followed directly by the value and unit.
void literal_row(const LanguageTexts &labels, const QString &value, const QString &unit)
{
    QString label;
    if (text_for_print_language(labels, label))
        section_line(column, label + value + unit);
}

QString number(double value, bool exponent = false, bool rounding = false, int width = 19)
{
    return services::double_to_label(value, exponent, rounding, width, 0);
}

// A largest fault current is what the devices must break: its last figure is rounded up, never
// down. The smallest currents keep the nearest figure (rounded up they would be on the unsafe side).
QString largest(double value) { return services::double_to_label_naar_boven(value, false, 19, 0); }

const QString kiloamp = QStringLiteral("   [kA]");

double temperature(double celsius) { return services::GradenCF_is_C ? celsius : services::CtoF(celsius); }
QString temperature_unit() { return services::GradenCF_is_C ? QStringLiteral("   °C") : QStringLiteral("   °F"); }

// The conductor temperature a short circuit leaves when the device clears it, as calculated:
// rounded to 5 degrees, 162 °C would read as the 160 °C limit of PVC.
QString core_temperature(const model::lijst5 &device)
{
    return number(temperature(device.aanraak_veilig_afschakeltemp_berekend), true);
}

double allowed_time(const model::lijst5 &device)
{
    return device.aanraak_veilig_toegestanetijd_berekend > 0.001 ? device.aanraak_veilig_toegestanetijd_berekend
                                                                  : device.tijd_magn_vanaf;
}

double size_mm2(int nr)
{
    return nr >= 1 && nr <= model::max_size_nr ? model::conductor_tables().sizes.mm2AWG[nr] : 0.0;
}

void print_supply_lines(int module, const model::lijst1 &b)
{
    const model::SupplyKind kind = model::supply_kind(b);
    if (model::given_as_voltage_dip(kind))
        print_note_line(column, n_unknown_supply);
    switch (kind) {
    case model::SupplyKind::station:
        if (module != 3 && module != 5 && b.kortsluit_spanningsdaling_voeding > 1.0)
            row(l_dip_coupled, text_of(v_feeding_point) + number(b.kortsluit_spanningsdaling_voeding, false, false, 0),
                QStringLiteral("   %"));
        break;
    case model::SupplyKind::voltage_dip:
        if (module != 3 && module != 5)
            literal_row(l_dip_entered, number(b.kortsluit_spanningsdaling_voeding, false, false, 4), QStringLiteral("   %"));
        break;
    case model::SupplyKind::currents_in_kA:
        if (module != 3) {
            const double max = b.kortsluitvermogen_voeding_max, min = b.kortsluitvermogen_voeding_min;
            const QString power = std::fabs(max - min) > 0.1
                                      ? QStringLiteral(" ") + number(min, false, false, 0) + QLatin1Char('-') +
                                            number(max, false, false, 0)
                                      : number(max, false, false, 5);
            literal_row(l_power_entered, power, kiloamp);
            // The convention the earth-fault currents below rest on.
            print_note_line(column, n_supply_both_legs);
            // The calculation's dip, which takes the end's current over to a device on the primary
            // of a step-up transformer, as the supply section prints it; the single zuded keeps it
            // beside its record, which holds the dip the user typed.
            const double dip = module == 1 ? single_zuded_supply_dip() : b.kortsluit_spanningsdaling_voeding;
            if (dip > 1.0)
                literal_row(l_dip_at_supply, number(dip, false, false, 5), QStringLiteral("   %"));
        }
        break;
    // Nothing here: a DC unit's supply has a section of its own; the list's rows and the
    // station's zudeds have their source printed with the list and the station.
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        break;
    case model::SupplyKind::list_board:
        if (module == 1) {
            // The board's currents as the list's path gives them, and the dip this run worked out.
            const double max = b.kortsluitvermogen_voeding_max, min = b.kortsluitvermogen_voeding_min;
            const QString power = std::fabs(max - min) > 0.1
                                      ? QStringLiteral(" ") + number(min, false, false, 0) + QLatin1Char('-') +
                                            services::double_to_label_naar_boven(max, false, 0, 0)
                                      : services::double_to_label_naar_boven(max, false, 5, 0);
            literal_row(l_power_board, power, kiloamp);
            const double dip = single_zuded_supply_dip();
            if (dip > 1.0)
                literal_row(l_dip_at_supply, number(dip, false, false, 5), QStringLiteral("   %"));
        }
        break;
    }
}

void print_energy_line(const model::lijst2 &zuded)
{
    // A run leaves the zuded's k²S² of the whole set (its least conductor over the parallel
    // cables), which the zuded section prints: the figure stands there once, in that form.
    if (!zuded.K2S2.isEmpty())
        return;
    const model::velmotype &type = engineering::velmotype_of(zuded);
    const int language = services::taal;
    const QString insulation = language >= 0 && language <= 5 ? QString(type.isolatie_materiaal[language]) : QString();
    // The set's cables in parallel withstand together: k²(nS)².
    const double n = std::max(1, zuded.parallel);
    const double energy = zuded_withstand_energy(type.kern_materiaal, insulation, size_mm2(zuded.doorsnedenr)) * n * n;
    if (energy <= 0)
        return;
    // k²S² is in A²s: 1 kA²s is 10⁶ A²s, 1 MA²s is 10¹² A²s.
    const double kilo = energy / 1e6;
    if (kilo > 9999.9)
        row(l_energy, number(kilo / 1e6), QStringLiteral("   [MA²s]"));
    else
        row(l_energy, number(kilo), QStringLiteral("   [kA²s]"));
}

void print_series_device(const model::lijst5 &device, const model::lijst5 &series)
{
    QString header;
    if (!text_for_print_language(h_series, header))
        return;
    section_line(column, header.leftJustified(35));
    row(l_series_allowed, number(allowed_time(series)), seconds_unit());
    if (device.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_series_max_time, number(series.afwijkende_max_kortsluittijd_doorgebruikeringesteld), seconds_unit());
    if (device.aanraak_veilig_spanning_berekend > 0.0001)
        row(l_series_touch, number(series.aanraak_veilig_spanning_berekend), QStringLiteral("   [V]"));
    row(l_series_core_temperature, core_temperature(series), temperature_unit());
}


void print_section(const engineering::Origin &origin,
                                      const std::array<QString, 6> &titles, const model::lijst1 &b,
                                      const model::lijst2 &zuded, const model::lijst2 &route2,
                                      const model::lijst5 &device, const model::lijst5 &series)
{
    section_line(column, QString());
    const QString title = title_of_print_language(titles);
    if (!title.isEmpty())
        section_subtitle(column, title);
    const int language = services::taal;
    if (b.doeGeenKortsluitberekening) {
        QString label;
        if (text_for_print_language(l_length_calculated, label))
            section_line(column, label.leftJustified(41) + QStringLiteral(":  ") +
                                     services::StringLinksAanvullen(text_of(v_no), language == 5 ? 20 : 19));
        return;
    }
    print_supply_lines(origin.module, b);

    const double length = zuded.lengte + (zuded.dubbele_legwijze ? route2.lengte : 0.0);
    if (services::GradenCF_is_C)
        row(l_distance, number(length), QStringLiteral("   [m]"));
    else
        row(l_distance, number(services::m_to_ft(length)), QStringLiteral("   ft"));
    row(l_max, largest(b.kortsluitstroom_max / 1000), kiloamp);
    row(l_min, number(b.kortsluitstroom_min / 1000), kiloamp);
    // Coupled to a station with transformers and generators: the smallest current of each
    // operation, the smaller of which is the one above.
    if (b.kortsluitstroom_min_generatoren > 0) {
        row(l_min_transformers, number(b.kortsluitstroom_min_trafozijde / 1000), kiloamp);
        row(l_min_generators, number(b.kortsluitstroom_min_generatoren / 1000), kiloamp);
    }
    row(l_fault, number(b.kortsluitstroom_foutstroom / 1000), kiloamp);
    // Three or more conductors in parallel: the smallest current above is that at the most onerous
    // point of one of them, inside the zuded.
    if (zuded.parallel >= 3) {
        const QStringList arguments{QString::number(sizing::zwaarste_punt_plaats(zuded.parallel), 'f', 2),
                                    QString::number(zuded.parallel)};
        QString onerous = services::catalogue_text(n_most_onerous_point_key, services::taal, arguments);
        if (onerous.isEmpty())
            onerous = services::catalogue_text(n_most_onerous_point_key, 1, arguments);
        for (const QString &line : wrapped_at_words(onerous, line_chars(column)))
            section_line(column, line);
    }
    if (model::is_IT(b)) {
        print_note_line(column, n_it_second_fault);
        // The second fault's loop is that of exposed parts on one protective conductor.
        print_note_line(column, n_it_collectively_earthed);
    }
    print_energy_line(zuded);
    if (b.fasen_is_3) {
        row(l_symmetric, largest(b.kortsluitstroom_max_symmetrisch / 1000), kiloamp);
        row(l_asymmetric2, largest(b.kortsluitstroom_max_asymmetrisch_2 / 1000), kiloamp);
        row(l_asymmetric1, largest(b.kortsluitstroom_max_asymmetrisch_1 / 1000), kiloamp);
    }
    row(l_unlimited, largest(b.kortsluitstroom_max_onbegrensd / 1000), kiloamp);
    // The user's multiple as the engine applied it: to the circuit's current where the option
    // asks it (the station's busbar to its rated current).
    const double veelvoud = b.incl_terugwerking_en_nauwkeurigheidspanning ? model::program_state().terugwerking : 0.0;
    // The station's busbar row has always printed its multiple as a figure, 0 too.
    const bool station_rail = origin.module == 3 && origin.context == 32;
    row(l_back_feed, veelvoud > 0 || station_rail ? number(veelvoud) : QStringLiteral("0"), QStringLiteral("   x"));
    // Where the motors that feed back are counted (IEC 60909-0 3.8).
    const sizing::ExtraImpedances voor =
        origin.module == 1 && model::fed_by_list_board(b) ? sizing::van_regelbron(model::data_model().afgaand_lijstbron)
                                                           : sizing::ExtraImpedances{};
    for (const QString &regel : motoren_terugwerking_regels(b, device, voor, services::taal))
        for (const QString &line : wrapped_at_words(regel, line_chars(column)))
            section_line(column, line);
    row(l_allowed, number(allowed_time(device)), seconds_unit());
    if (device.afwijkende_max_kortsluittijd_doorgebruikeringesteld > 0.0001)
        row(l_max_time, number(device.afwijkende_max_kortsluittijd_doorgebruikeringesteld), seconds_unit());
    if (device.aanraak_veilig_spanning_berekend > 0.0001)
        row(l_touch, number(device.aanraak_veilig_spanning_berekend), QStringLiteral("   [V]"));
    row(l_timespan, number(b.kortsluitstroom_afschakeltijd, true), seconds_unit());
    row(l_core_temperature, core_temperature(device), temperature_unit());
    if (device.fuse_in_serie)
        print_series_device(device, series);

    // The conductor temperatures the currents above were calculated at: the largest at 20 °C,
    // the smallest at θe, the end-of-fault temperature.
    const auto calculated_at = [&](bool maximum) {
        QString text = number(temperature(sizing::kortsluit_temperatuur(zuded, maximum, zuded.zlk_adertemp)), true,
                              false, 0);
        if (zuded.dubbele_legwijze)
            text += QLatin1Char('/') + number(temperature(sizing::kortsluit_temperatuur(route2, maximum,
                                                                                        route2.zlk_adertemp,
                                                                                        zuded.doorsnedenr)),
                                              true, false, 0);
        return text;
    };
    if (language == 5) {
        section_line(column, QStringLiteral("короткого замыкания рассчитывается при: ") +
                                 services::StringLinksAanvullen(calculated_at(true) + QLatin1Char('/') +
                                                                    calculated_at(false),
                                                                19) +
                                 temperature_unit());
    } else {
        row(l_calculated_at_max, calculated_at(true), temperature_unit());
        row(l_calculated_at_min, calculated_at(false), temperature_unit());
    }
    if (zuded.een_aderig && size_mm2(zuded.doorsnedenr) > 50.0001)
        print_note_line(column, n_mounting);
}

} // namespace short_circuit

double zuded_withstand_energy(const QString &core_material, const QString &insulation_material, double mm2)
{
    const QString core = core_material.toUpper();
    const QString insulation = insulation_material.toUpper();
    const bool large = mm2 > 300;
    double k = 0;
    if (core == QLatin1String("CU")) {
        k = insulation == QLatin1String("PVC")      ? (large ? 103 : 115)
            : insulation == QLatin1String("PVC 90") ? (large ? 86 : 100)
            : insulation == QLatin1String("XLPE")   ? 143
                                                    : 141;
    } else if (core == QLatin1String("AL")) {
        k = insulation == QLatin1String("PVC")      ? (large ? 68 : 76)
            : insulation == QLatin1String("PVC 90") ? (large ? 57 : 66)
            : insulation == QLatin1String("XLPE")   ? 94
                                                    : 93;
    }
    return k > 0.01 ? k * k * mm2 * mm2 : 0.0;
}

void printen_gegevens_kortsluitstroom(const engineering::Origin &origin,
                                      const std::array<QString, 6> &titles, const model::lijst1 &b,
                                      const model::lijst2 &zuded, const model::lijst2 &route2,
                                      const model::lijst5 &device, const model::lijst5 &series)
{
    short_circuit::print_section(origin, titles, b, zuded, route2, device, series);
}

} // namespace velmo::print
