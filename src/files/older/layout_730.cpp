// Files of version 7.3.0, told as their differences from those of version 7.4.0.
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <QString>
#include <cmath>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// A real line whose value is taken only above `least`; the field keeps its value otherwise.
bool real_above(QStringView text, void* element, double least)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    if (value > least)
        *static_cast<double*>(element) = value;
    return true;
}
bool hours_or_load(QStringView text, void* element) { return real_above(text, element, 0.1); }
bool resistivity(QStringView text, void* element) { return real_above(text, element, 0.00001); }

// The country of the file, only when not 0.
bool country_unless_0(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    if (value != 0)
        *static_cast<std::int32_t*>(element) = value;
    return true;
}

// The converter values: a line above 0.1 is the value, anything else its default. The element
// lies in the converter record, beside its default.
model::lijst516& converter_at(void* element, std::size_t offset)
{
    static_assert(std::is_standard_layout_v<model::lijst516>);
    return *reinterpret_cast<model::lijst516*>(static_cast<char*>(element) - offset);
}

bool short_circuit_limit(QStringView text, void* element)
{
    model::lijst516& c = converter_at(element, offsetof(model::lijst516, fo_kortsl_begrenzing));
    c.fo_kortsl_begrenzing = c.fo_kortsl_begrenzing_default;
    return real_above(text, element, 0.1);
}

bool power_factor(QStringView text, void* element)
{
    model::lijst516& c = converter_at(element, offsetof(model::lijst516, fo_arbeidsfactor));
    c.fo_arbeidsfactor = c.fo_arbeidsfactor_default;
    return real_above(text, element, 0.1);
}

// Harmonics stored as a real: above 0.1 the nearest whole number (a half to the even, refused
// beyond 32 bits), else the default.
bool harmonics(QStringView text, void* element, std::int32_t fallback)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        return false;
    if (!(value > 0.1)) {
        *static_cast<std::int32_t*>(element) = fallback;
        return true;
    }
    return whole_from_real(text, element);
}
bool input_harmonics(QStringView text, void* element)
{
    const model::lijst516& c = converter_at(element, offsetof(model::lijst516, fo_ingangsharmonischen));
    return harmonics(text, element, c.fo_ingangsharmonischen_default);
}
bool output_harmonics(QStringView text, void* element)
{
    const model::lijst516& c = converter_at(element, offsetof(model::lijst516, fo_uitgangsharmonischen));
    return harmonics(text, element, c.fo_uitgangsharmonischen_default);
}

// The filter lines: "0" (the reserve line's fill) means the passive input filter only.
bool filter_flag(QStringView text, void* element, bool for_fill)
{
    *static_cast<bool*>(element) = text == u"0" ? for_fill : text.compare(u"TRUE", Qt::CaseInsensitive) == 0;
    return true;
}
bool input_filter(QStringView text, void* element) { return filter_flag(text, element, true); }
bool other_filter(QStringView text, void* element) { return filter_flag(text, element, false); }

void step_up_type_0_is_2(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.stepup.type_stepuptrafo == 0)
        device.stepup.type_stepuptrafo = 2;
}

void eighty_percent_at_least(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.prcnt80_is_nvt < 0.0001)
        device.prcnt80_is_nvt = 1;
}

// Two builds stored row 23 of the side-by-side table.
bool builds_with_row_23(QStringView build) { return build == u"7.3.0-62" || build == u"7.3.0-63"; }

// ---- the block ------------------------------------------------------------------------------

struct Block730 {
    LineRun energy;
    LineRun route1;
    LineRun row_23;
    LineRun route1_rest;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_730(const LineRun& newer)
{
    Lines l = body_of(newer);
    Lines reserve = take_lines(l, {"bedrijfs_uren", "bedrijfs_uren_jaren", "werkelijke_werktuig_belasting"});
    for (ProjectLine& line : reserve)
        line.steps.convert = hours_or_load;
    l += reserve_region(40, reserve);
    return {newer.name, l, newer.record_type};
}

// Route 1 as three runs: the body with the reserve lines that carry data, row 23 of the
// side-by-side table (in files of two builds only), and the reserve lines skipped.
struct Route1 {
    LineRun route1;
    LineRun row_23;
    LineRun rest;
};

Route1 route1_730(const LineRun& newer)
{
    Lines l = body_of(newer);
    take_lines(l, {"isboegschroef", "isboegschroef_tijd"});
    const Lines reserve = take_lines(
        l, {"manteleigenschappen.manteluitvoering", "wizard_naast_elkaar.mantelsgeleidenwarmtegoed",
            "wizard_naast_elkaar.eenaderiggeenmantels", "extraAardedraadweerstand_X", "brandklassen.Gebruiksfunctie",
            "brandklassen.Grenswaarden", "brandklassen.Vrijgesteld", "LCA_CO2.transportafstand", "LCA_CO2.ismetmantel",
            "LCA_CO2.afdrukken", "ageing.erisUVstraling", "ageing.eristrilling", "ageing.eriscoating",
            "ageing.afdrukken", "brandklassen.is_vast_ingesteld", "brandklassen.ingestelde_klasse"});
    // Four reals and a text no longer kept (each put right after the same line: the text first).
    for (const ProjectLine& dropped : {ProjectLine{LineForm::Zero}, dropped_real(), dropped_real(), dropped_real(),
                                       dropped_real()})
        insert_after(l, "brandklassen.Weitere_Zuordnung", dropped);
    // The count before the table is that of the neighbours entered.
    line_of(l, "wizard_naast_elkaar.aantal_keuzen").field = "wizard_naast_elkaar.aantal_ingevoerd";
    const Lines row_23 = take_lines(l, {"wizard_naast_elkaar.belasting[23]", "wizard_naast_elkaar.gelijktijdig[23]",
                                        "wizard_naast_elkaar.lengte[23]", "wizard_naast_elkaar.dikte[23]",
                                        "wizard_naast_elkaar.ernaastcorrectberekend[23]"});
    line_of(l, "overdimensionering").steps.then = grouping_correction_off;
    const int data = static_cast<int>(reserve.size());
    l += reserve_region(data, reserve);
    return {{newer.name, l, newer.record_type},
            {"zuded route 1, row 23", row_23, newer.record_type},
            {"zuded route 1, reserve", reserve_region(40 - data, {}), newer.record_type}};
}

LineRun circuitry_730(const LineRun& newer)
{
    Lines l = body_of(newer);
    Lines reserve = take_lines(l, {"stepup.keuze_RX_berekenen_uitUK", "stepup.type_stepuptrafo", "stepup.uk",
                                   "stepup.kortsluitverlies", "freqomv.fo_kortsl_begrenzing", "freqomv.fo_arbeidsfactor",
                                   "freqomv.fo_ingangsharmonischen", "freqomv.fo_uitgangsharmonischen",
                                   "freqomv.fo_ingangsfilteraanwezig", "freqomv.fo_ingangsactieffilteraanwezig",
                                   "freqomv.fo_ingang12diodes", "freqomv.fo_uitgangsfilteraanwezig", "prcnt80_is_nvt"});
    reserve[1].steps.then = step_up_type_0_is_2;
    reserve[4].steps.convert = short_circuit_limit;
    reserve[5].steps.convert = power_factor;
    reserve[6].steps.convert = input_harmonics;
    reserve[7].steps.convert = output_harmonics;
    reserve[8].steps.convert = input_filter;
    for (std::size_t i = 9; i <= 11; ++i)
        reserve[i].steps.convert = other_filter;
    reserve[12].steps.then = eighty_percent_at_least;
    l += reserve_region(40, reserve);
    return {newer.name, l, newer.record_type};
}

// The series device held the step-up, UPS and extra-cable lines of the circuitry.
LineRun series_730(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += parse_lines("R:kVA R:overzet B:bevlgng_is_prim_op_stepup B:voedingsvelmo_is_prim_op_stepup "
                     "B:UPS_is_prim_op_stepup",
                     "stepup.");
    l += parse_lines("I:UPS.soort I:UPS.Inom R:UPS.Ik");
    for (int k = 1; k <= 3; ++k)
        l += parse_lines("I:lengte I:doorsnedenr I:parallel I:nul I:nulvastedoorsnedenr I:afscherming "
                         "I:afgeschermdvastedoorsnedenr I:flexibel R:adertemp B:cu_ipv_al T:naam",
                         "extravelmo[" + std::to_string(k) + "].");
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

const Block730& block_730()
{
    static const Block730 b = [] {
        const BlockLayout& newer = block_layout_740();
        Route1 route1 = route1_730(*newer.route1);
        return Block730{energy_730(*newer.energy), route1.route1,  route1.row_23, route1.rest,
                        circuitry_730(*newer.circuitry), series_730(*newer.series)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

struct File730 {
    LineRun header;
    LineRun transformer;
    LineRun list_settings;
    LineRun window_settings;
    LineRun user_zuded;
    LineRun reserve;
};

LineRun window_settings_730(const LineRun& newer)
{
    LineRun run = without(newer, {"PVarray.max_spanningsverlies_stamvelmo"});
    line_of(run.lines, "PVarray.aantal_panelenperstreng[*]").field = "PVarray.aantal_panelenperstreng[1]";
    return run;
}

LineRun user_zuded_730(const LineRun& newer)
{
    Lines l = newer.lines;
    for (int t = 1; t <= 8; ++t)
        for (const char* field : {"bron_warmtegeleidingscoefficient", "warmtegeleidingscoefficient",
                                  "warmtegeleiding_relatievedikte"})
            take_line(l, kept_name("user_zuded[" + std::to_string(t) + "]." + field));
    return {newer.name, l};
}

// The tail: the user types' thermal values, the resistivities (taken above 0.00001 only), every
// string's panel count (string 1's second copy counts), the trunk voltage-drop limit, the
// country, the neutral earthing resistor and the medium-voltage R/X.
LineRun reserve_730()
{
    Lines l;
    for (int t = 1; t <= 8; ++t)
        l += parse_lines("Iv:bron_warmtegeleidingscoefficient Rv:warmtegeleidingscoefficient "
                         "Rv:warmtegeleiding_relatievedikte",
                         "user_zuded[" + std::to_string(t) + "].");
    Lines coefficients = parse_lines("Rv:elektrische_weerstand_coeff_Cu Rv:elektrische_weerstand_coeff_Cu_tempafh "
                                     "Rv:elektrische_weerstand_coeff_Al Rv:elektrische_weerstand_coeff_Al_tempafh");
    for (ProjectLine& line : coefficients)
        line.steps.convert = resistivity;
    l += coefficients;
    l += parse_lines("Im:PVarray.aantal_panelenperstreng[*] Rm:PVarray.max_spanningsverlies_stamvelmo Iv:land "
                     "Im:rail.NGR Rm:basis_geg_MS.RX");
    line_of(l, "land").steps.convert = country_unless_0;
    l = reserve_region(100, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

const BlockLayout& block_layout_730()
{
    const Block730& b = block_730();
    const BlockLayout& newer = block_layout_740();
    static const BlockLayout block{&b.energy, &b.route1,  newer.route2,       &b.circuitry, newer.series_marker,
                                   &b.series, newer.end,  &b.row_23,          builds_with_row_23,
                                   &b.route1_rest};
    return block;
}

std::span<const ProjectSection> project_layout_730()
{
    static const std::vector<ProjectSection> sections = [] {
        static File730 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_740()) {
            if (section.block != nullptr)
                section.block = &block_layout_730();
            if (is_section(section, "header")) {
                file.header = without(*section.run, {"land"});
                section.run = &file.header;
            } else if (is_section(section, "transformer module")) {
                file.transformer = without(*section.run, {"basis_geg_MS.RX", "rail.NGR"});
                section.run = &file.transformer;
            } else if (is_section(section, "list and calculation settings")) {
                file.list_settings = without(*section.run, {"elektrische_weerstand_coeff_Cu",
                                                            "elektrische_weerstand_coeff_Cu_tempafh",
                                                            "elektrische_weerstand_coeff_Al",
                                                            "elektrische_weerstand_coeff_Al_tempafh"});
                section.run = &file.list_settings;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = window_settings_730(*section.run);
                section.run = &file.window_settings;
            } else if (is_section(section, "user zuded constructions")) {
                file.user_zuded = user_zuded_730(*section.run);
                section.run = &file.user_zuded;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_730();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
