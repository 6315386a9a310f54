// Project files of versions 6.7.2 and 6.7.1, each told as its differences from the files of the
// next newer version (6.7.2 from 6.8.0). Their circuit blocks are described in
// layout_672_701.cpp (6.7.1's as 6.7.2's with its own moves).
#include "files/integer_ranges.h"
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;
using Sections672 = std::vector<ProjectSection>;

// 6.7.2 holds the largest network power as a real, stored rounded (a half to the even).
bool network_power_from_real(QStringView text, void* element)
{
    std::int32_t value = 0;
    if (!whole_from_real(text, &value) || !integer_range(u"netvermogen_mva_max")->holds(value))
        return false;
    *static_cast<std::int32_t*>(element) = value;
    return true;
}

Lines dropped_reals(int n) { return Lines(std::size_t(n), dropped_real()); }
Lines dropped_integers(int n) { return Lines(std::size_t(n), dropped_integer()); }

void insert_lines_after(Lines& lines, const char* field, const Lines& more)
{
    for (auto at = more.rbegin(); at != more.rend(); ++at)
        insert_after(lines, field, *at);
}

// The transformer module of 6.7.2: the largest network power as a real; after the generators'
// powers eight dropped reals and generators 1 to 4's step-up power and voltage; dropped values
// after the k factor, the installation's cos phi and the medium-voltage ring.
LineRun transformer_672(const LineRun& newer)
{
    Lines l = newer.lines;
    line_of(l, "rail.netvermogen_mva_max").steps.convert = network_power_from_real;
    Lines generators = dropped_reals(8);
    generators += parse_lines("Rm:schakeling_generator[1-4].stepup.kVA Im:basis_geg_generator[1-4].Unet");
    insert_lines_after(l, "rail.kVA_generator[1-4]", generators);
    insert_lines_after(l, "rail.k_faktor_trafo", dropped_integers(4));
    insert_lines_after(l, "rail.cosphi_installatie", dropped_reals(1));
    insert_lines_after(l, "rail.ms_ring", dropped_reals(3));
    return {newer.name, l};
}

// The end of data after a tail of 100 lines whose first `fields` hold data.
LineRun tail_100(Lines fields)
{
    Lines l = reserve_region(100, fields);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

bool is_pv_line(const ProjectLine& line) { return std::strncmp(line.field, "PVarray.", 8) == 0; }

}  // namespace

// 6.7.2: no PV array (its two blocks and data); the cabinet's height and sun flag in the tail.
std::span<const ProjectSection> project_layout_672()
{
    static const Sections672 sections = [] {
        static LineRun transformer, window_settings, reserve;
        Sections672 s;
        for (ProjectSection section : project_layout_680()) {
            if (section.block != nullptr)
                section.block = &block_layout_672();
            if (is_section(section, "PV array 1") || is_section(section, "PV array 2"))
                continue;
            if (is_section(section, "transformer module")) {
                transformer = transformer_672(*section.run);
                section.run = &transformer;
            } else if (is_section(section, "window settings and tool inputs")) {
                Lines l = section.run->lines;
                Lines cabinet = take_lines(l, {"kastvent.hoogtebovenzee", "kastvent.zonneinstraling"});
                l.erase(std::remove_if(l.begin(), l.end(), is_pv_line), l.end());
                reserve = tail_100(cabinet);
                window_settings = {section.run->name, l};
                section.run = &window_settings;
            } else if (is_section(section, "reserve area")) {
                section.run = &reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

// 6.7.1: every trunk's two blocks and table whole, with no first-branch power before them; the
// parameter sets' blocks without descriptions; the transformer impedance and the last wiring
// wizard in the tail.
std::span<const ProjectSection> project_layout_671()
{
    static const Sections672 sections = [] {
        static LineRun transformer, tools, reserve;
        Sections672 s;
        Lines tail;
        for (ProjectSection section : project_layout_672()) {
            if (section.block != nullptr)
                section.block = &block_layout_671();
            if (section.kind == SectionKind::TrunkBlocks || section.kind == SectionKind::TrunkEntries)
                section.every_trunk = true;
            if (section.kind == SectionKind::ParamsetBlocks || section.kind == SectionKind::ParamsetNames)
                section.description_chars = 0;
            if (is_section(section, "transformer module")) {
                Lines l = section.run->lines;
                tail = take_lines(l, {"rail.trafoimpedantie_door_programma_berekend", "rail.trafo_R", "rail.trafo_X"});
                transformer = {section.run->name, l};
                section.run = &transformer;
            } else if (is_section(section, "tool inputs")) {
                Lines l = section.run->lines;
                tail.push_back(take_line(l, "laatste_wizard_bedrading_gekozen"));
                tools = {section.run->name, l};
                section.run = &tools;
            } else if (is_section(section, "reserve area")) {
                reserve = tail_100(tail);
                section.run = &reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
