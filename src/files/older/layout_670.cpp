// Files of version 6.7.0 and their circuit block, told as their differences from those of
// version 6.7.1.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst5.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- the block ------------------------------------------------------------------------------

struct Block670 {
    LineRun energy, route1, base_in_route1, route1_rest, route2, circuitry;
};

LineRun run_of(const LineRun& newer, Lines body, const Lines& reserve)
{
    body += reserve_region(10, reserve);
    return {newer.name, body, newer.record_type};
}

// The energy parameters end with the supply choice (the selectivity flag and the PV choice in the
// reserve); the supply drop and the MCC drop stand among route 1's lines, after the parallel
// count; route 1 holds no superconductor; the circuitry no extra cables, no step-up flag of the
// upstream protection and no delayed magnetic release.
const Block670& block_670()
{
    static const Block670 b = [] {
        const BlockLayout& newer = block_layout_671();
        Lines energy = body_of(*newer.energy);
        const Lines energy_reserve = take_lines(energy, {"doetnietmeeinselectiviteitnaarboven", "zonnepaneelomv.PVkeuze"});
        const Lines drops = take_lines(energy, {"kortsluit_spanningsdaling_voeding", "aanloop_sp_daling_in_MCC"});
        Lines route1 = body_of(*newer.route1);
        const auto rest = std::find_if(route1.begin(), route1.end(), [](const ProjectLine& line) {
                              return std::string(line.field) == "parallel_plus";
                          }) + 1;
        Lines route1_rest(rest, route1.end());
        route1.erase(rest, route1.end());
        Lines device = body_of(*newer.circuitry);
        take_line(device, "stepup.bevlgng_is_prim_op_stepup");
        for (int k = 1; k <= 3; ++k)
            for (const char* field : {"lengte", "doorsnedenr", "parallel", "nul", "afscherming", "adertemp", "cu_ipv_al",
                                      "naam"})
                take_line(device, kept_name("extravelmo[" + std::to_string(k) + "]." + field));
        return Block670{run_of(*newer.energy, energy, energy_reserve),
                        {newer.route1->name, route1, newer.route1->record_type},
                        {newer.energy->name, drops, newer.energy->record_type},
                        run_of(*newer.route1, route1_rest, {}),
                        *newer.route2,
                        run_of(*newer.circuitry, device, {})};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

// A core temperature below 0.01 °C is 40.
bool core_temperature_or_40(QStringView text, void* element)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return false;
    *static_cast<double*>(element) = value < 0.01 ? 40.0 : value;
    return true;
}

// A screen flag into a whole-number field: "TRUE" in any letter case is 1, any other line 0.
bool screen_flag_670(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text.compare(u"TRUE", Qt::CaseInsensitive) == 0 ? 1 : 0;
    return true;
}

// The circuits whose extra cables the file holds beside the blocks, in file order; a group of
// three cables between the single zuded's and the transformer's is read and dropped.
const char* const extra_cable_places[] = {"schakeling_afgaand", nullptr, "schakeling_trafo", "schakeling_trunk[0-0]",
                                          "schakeling_supply"};

std::string cable(const char* place, int k, const char* field)
{
    return std::string(place) + ".extravelmo[" + std::to_string(k) + "]." + field;
}

// After the last form shown: each place's three extra cables, six lines each.
Lines extra_cables()
{
    Lines l;
    for (const char* place : extra_cable_places)
        for (int k = 1; k <= 3; ++k) {
            if (place == nullptr) {
                l += parse_lines("0 0 0 0 0 0");
                continue;
            }
            l += parse_lines(("Im:" + cable(place, k, "lengte") + " Im:" + cable(place, k, "doorsnedenr") + " Im:" +
                              cable(place, k, "parallel") + " Im:" + cable(place, k, "nul") + " Bm:" +
                              cable(place, k, "cu_ipv_al") + " Tm:" + cable(place, k, "naam"))
                                 .c_str());
        }
    return l;
}

// The tail: the extra cables' core temperatures, then their screen flags, then the trunk shown;
// 69 lines of the budget of 100 after them.
LineRun reserve_670()
{
    Lines l;
    for (const bool screens : {false, true})
        for (const char* place : extra_cable_places)
            for (int k = 1; k <= 3; ++k) {
                if (place == nullptr) {
                    l.push_back(ProjectLine{LineForm::Zero});
                    continue;
                }
                l += parse_lines(((screens ? "Im:" : "Rm:") + cable(place, k, screens ? "afscherming" : "adertemp")).c_str());
                l.back().steps.convert = screens ? screen_flag_670 : core_temperature_or_40;
            }
    l += parse_lines("Im:stamvelmo_volgnr");
    l = reserve_region(100, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

}  // namespace

const BlockLayout& block_layout_670()
{
    const Block670& b = block_670();
    const BlockLayout& newer = block_layout_671();
    static const BlockLayout block = [&] {
        BlockLayout l{&b.energy, &b.route1, &b.route2, &b.circuitry, newer.series_marker, newer.series, newer.end,
                      nullptr,   nullptr,   &b.route1_rest, nullptr, false};
        l.base_in_route1 = &b.base_in_route1;
        l.has_series = false;
        return l;
    }();
    return block;
}

// Trunk 0's two blocks and table only; the extra cables of four places after the last form shown;
// the trunk shown in the tail.
std::span<const ProjectSection> project_layout_670()
{
    static const std::vector<ProjectSection> sections = [] {
        static LineRun tools, reserve;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_671()) {
            if (section.block != nullptr)
                section.block = &block_layout_670();
            if (is_section(section, "trunk zuded shown"))
                continue;
            if (section.kind == SectionKind::TrunkBlocks || section.kind == SectionKind::TrunkEntries)
                section.trunks = 1;
            if (is_section(section, "tool inputs")) {
                Lines l = section.run->lines;
                l += extra_cables();
                tools = {section.run->name, l};
                section.run = &tools;
            } else if (is_section(section, "reserve area")) {
                reserve = reserve_670();
                section.run = &reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
