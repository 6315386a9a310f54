// Files of version 7.1.1 and the circuit block of version 7.1.0, told as their differences from
// those of version 7.2.0.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst2.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The intermittent-ground choice: a flag (1 or 0), then a whole number of which 1 means 2.
bool intermittent_ground_flag(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 1 : 0;
    return true;
}

bool intermittent_ground_kind(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    if (value == 1)
        *static_cast<std::int32_t*>(element) = 2;
    return true;
}

// The ship's intermittent periods: 0 or less is the usual 90 and 30.
void ship_period_default(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    if (zuded.schip_intermittend_tp <= 0)
        zuded.schip_intermittend_tp = 90;
}

void ship_rest_default(void* record)
{
    auto& zuded = *static_cast<model::lijst2*>(record);
    if (zuded.schip_intermittend_ts <= 0)
        zuded.schip_intermittend_ts = 30;
}

std::vector<ProjectLine>::iterator line_at(Lines& l, const char* field)
{
    return std::find_if(l.begin(), l.end(),
                        [&](const ProjectLine& line) { return std::strcmp(line.field, field) == 0; });
}

// ---- 7.1.1 ----------------------------------------------------------------------------------

struct Block711 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(20, take_lines(l, {"zonnepaneelomv.PV_geg_afdrukken"}));
    return {newer.name, l, newer.record_type};
}

LineRun route1_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "overdimensionering").steps = {};  // the grouping correction is not in the file
    const ProjectLine flat = take_line(l, "platvlakgelegd");
    insert_after(l, "MS_afgeschermd_nietcrossbonding", flat);
    ProjectLine kind{LineForm::Integer, "grond_intermittend_keuze"};
    kind.steps.convert = intermittent_ground_kind;
    line_of(l, "grond_intermittend_keuze").steps.convert = intermittent_ground_flag;
    insert_after(l, "grond_intermittend_keuze", kind);
    line_of(l, "grondweerstand_d") = dropped_integer();  // the soil choice, used by no line here
    Lines reserve = take_lines(l, {"brandklassen.printen", "aantalbanen_eronder", "naast_elkaar_ivmparallmeetellen",
                                   "corrigerenvoorhogebedrijfstemp"});
    // The four reals and the text after the fire-class print flag move to the reserve.
    const auto dropped = line_at(l, "brandklassen.vluchtweg") + 1;
    reserve.insert(reserve.end(), dropped, dropped + 5);
    l.erase(dropped, dropped + 5);
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

LineRun route2_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "grondweerstand_d") = dropped_integer();  // the soil choice
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

LineRun device_711(const LineRun& newer)
{
    Lines l = body_of(newer);
    take_lines(l, {"tijd_grafischweergeven_automaat_vanaf", "tijd_grafischweergeven_zekering_vanaf",
                   "tijd_selectiviteitstroomdoorlaat_zekering"});
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

const Block711& block_711()
{
    static const Block711 b = [] {
        const BlockLayout& newer = block_layout_720();
        return Block711{energy_711(*newer.energy), route1_711(*newer.route1), route2_711(*newer.route2),
                        device_711(*newer.circuitry), device_711(*newer.series)};
    }();
    return b;
}

// ---- 7.1.0 ----------------------------------------------------------------------------------

struct Block710 {
    LineRun energy;
    LineRun route1;
    LineRun series;
};

LineRun energy_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

LineRun route1_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    Lines reserve = take_lines(l, {"schip_intermittend", "schip_intermittend_tp", "schip_intermittend_ts",
                                   "brandklassen.vluchtweg"});
    reserve[1].steps.then = ship_period_default;
    reserve[2].steps.then = ship_rest_default;
    l += reserve_region(20, reserve);
    return {newer.name, l, newer.record_type};
}

// The series device has no limiting value after its limiting code.
LineRun series_710(const LineRun& newer)
{
    Lines l = body_of(newer);
    l.erase(line_at(l, "limiterend") + 1);
    l += reserve_region(20, {});
    return {newer.name, l, newer.record_type};
}

const Block710& block_710()
{
    static const Block710 b = [] {
        const BlockLayout& newer = block_layout_711();
        return Block710{energy_710(*newer.energy), route1_710(*newer.route1), series_710(*newer.series)};
    }();
    return b;
}

// ---- the 7.1.1 file -------------------------------------------------------------------------

// The arc-flash working distance's 0 is the usual 30.
bool working_distance(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    *static_cast<std::int32_t*>(element) = value == 0 ? 30 : value;
    return true;
}

// The allowed voltage drops of PV strings 7 to 36, at least 2 and 0.5.
bool real_at_least(QStringView text, void* element, double least)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    *static_cast<double*>(element) = std::max(value, least);
    return true;
}
bool drop_at_least_2(QStringView text, void* element) { return real_at_least(text, element, 2.0); }
bool drop_at_least_half(QStringView text, void* element) { return real_at_least(text, element, 0.5); }

// A branch description "0" is the fill of the line: none.
bool branch_description(QStringView text, void* element)
{
    *static_cast<QString*>(element) = text == u"0" ? QString() : text.toString();
    return true;
}

struct File711 {
    LineRun header;
    LineRun trunk;
    LineRun window_settings;
    LineRun tool_windows;
    LineRun reserve;
};

// The first six strings of the PV array in the body, the others in the tail.
LineRun window_settings_711(const LineRun& newer)
{
    Lines l = newer.lines;
    for (const char* strings : {"PVarray.lengte[1][*]", "PVarray.lengte[2][*]", "PVarray.dumax[1][*]", "PVarray.dumax[2][*]"})
        line_of(l, strings).field = kept_name(std::string(strings, std::strlen(strings) - 2) + "1-6]");
    return {newer.name, l};
}

// A trunk's table: the main lengths after the fuses, no branch descriptions, branch trunk
// numbers or changeable-protection flag.
LineRun trunk_711(const LineRun& newer)
{
    Lines l = newer.lines;
    const ProjectLine lengths = take_line(l, "main_lengte");
    insert_after(l, "sub_zekering", lengths);
    take_lines(l, {"sub_omschr", "sub_stamvelmonr_aftakking", "subs_met_beveiliging_is_wijzigbaar"});
    return {newer.name, l, newer.record_type};
}

LineRun reserve_711()
{
    Lines l{ProjectLine{LineForm::Zero}};
    l += parse_lines("Im:vlamboog[1].Werkafstand Bm:vlamboog[1].printen Im:vlamboog[2].Werkafstand");
    l[1].steps.convert = working_distance;
    l[3].steps.convert = working_distance;
    Lines strings = parse_lines("Rm:PVarray.lengte[1][7-36] Rm:PVarray.dumax[1][7-36] Rm:PVarray.lengte[2][7-36] "
                                "Rm:PVarray.dumax[2][7-36]");
    strings[1].steps.convert = drop_at_least_2;
    strings[3].steps.convert = drop_at_least_half;
    l += strings;
    l += parse_lines("Tv:versie_string 0");  // the build, and a flag not kept
    for (int j = 0; j <= 56; ++j) {
        l += parse_lines(("Tm:trunk[0-0].sub_omschr[" + std::to_string(j) + "]").c_str());
        l.back().steps.convert = branch_description;
    }
    for (int j = 1; j <= 56; ++j)
        l += parse_lines(("Im:trunk[0-0].sub_stamvelmonr_aftakking[" + std::to_string(j) + "]").c_str());
    l = reserve_region(1000, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

std::span<const ProjectSection> project_layout_711()
{
    static const std::vector<ProjectSection> sections = [] {
        static File711 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_720()) {
            if (section.block != nullptr)
                section.block = &block_layout_711();
            if (is_section(section, "header")) {
                // A line not kept, the languages and the print information: the build is in the tail.
                Lines l = section.run->lines;
                l.erase(l.begin());
                l.pop_back();
                file.header = {section.run->name, l};
                section.run = &file.header;
            } else if (section.kind == SectionKind::TrunkEntries) {
                file.trunk = trunk_711(*section.run);
                section.run = &file.trunk;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = window_settings_711(*section.run);
                section.run = &file.window_settings;
            } else if (is_section(section, "SIL, solar area, load variations, arc flash, calculator")) {
                file.tool_windows = without(*section.run, {"vlamboog[1].Werkafstand", "vlamboog[1].printen",
                                                           "vlamboog[2].Werkafstand"});
                section.run = &file.tool_windows;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_711();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

const BlockLayout& block_layout_711()
{
    const Block711& b = block_711();
    const BlockLayout& newer = block_layout_720();
    static const BlockLayout block{&b.energy,           &b.route1, &b.route2, &b.circuitry,
                                   newer.series_marker, &b.series, newer.end};
    return block;
}

const BlockLayout& block_layout_710()
{
    const Block710& b = block_710();
    const BlockLayout& newer = block_layout_711();
    // Route 2 does not start as a copy of route 1: its other fields keep their values.
    static const BlockLayout block{&b.energy,  &b.route1, newer.route2, newer.circuitry, newer.series_marker,
                                   &b.series,  newer.end, nullptr,      nullptr,         nullptr,
                                   nullptr,    false};
    return block;
}

}  // namespace velmo::files
