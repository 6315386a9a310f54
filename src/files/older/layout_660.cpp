// Files of version 6.6.0 and their circuit block, told as their differences from those of
// version 6.7.0.
#include "files/integer_ranges.h"
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/lijst5.h"

#include <QString>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- the block ------------------------------------------------------------------------------

// A magnetic tolerance below 5 % is 5 %.
void magnetic_tolerance_at_least_5(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.automaat_tolerantie_magnetisch < 5)
        device.automaat_tolerantie_magnetisch = 5;
}

struct Block660 {
    LineRun energy, route1_rest, circuitry, end;
};

LineRun with_reserve_660(const LineRun& newer, Lines body, const Lines& reserve)
{
    body += reserve_region(10, reserve);
    return {newer.name, body, newer.record_type};
}

// No reserve data in the energy parameters; route 1's conductor limit after its fire classes;
// the magnetic tolerance in the circuitry's reserve and no step-up or UPS lines; no end line.
const Block660& block_660()
{
    static const Block660 b = [] {
        const BlockLayout& newer = block_layout_670();
        Lines rest = body_of(*newer.route1_rest);
        rest.push_back(take_line(rest, "temp_core_maxbedrijfstemp"));
        Lines device = body_of(*newer.circuitry);
        Lines reserve = take_lines(device, {"automaat_tolerantie_magnetisch"});
        reserve[0].steps.then = magnetic_tolerance_at_least_5;
        for (const char* field : {"stepup.kVA", "stepup.overzet", "UPS.soort", "UPS.Inom", "UPS.Ik"})
            take_line(device, field);
        return Block660{with_reserve_660(*newer.energy, body_of(*newer.energy), {}),
                        with_reserve_660(*newer.route1_rest, rest, {}), with_reserve_660(*newer.circuitry, device, reserve),
                        LineRun{"block end", {}}};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

// The transformer's first extra cable length is a real, stored rounded (a half to the even).
bool length_from_real(QStringView text, void* element)
{
    std::int32_t value = 0;
    if (!whole_from_real(text, &value) || !integer_range(u"lengte")->holds(value))
        return false;
    *static_cast<std::int32_t*>(element) = value;
    return true;
}

// After the extra cables: the step-up transformer and UPS of the single zuded, five values read
// and dropped, and those of the transformer, trunk 0 and the supply zuded.
Lines step_up_and_ups()
{
    Lines l;
    for (const char* place : {"schakeling_afgaand", "", "schakeling_trafo", "schakeling_trunk[0-0]", "schakeling_supply"}) {
        if (*place == '\0') {
            l += Lines(5, dropped_real());
            continue;
        }
        const std::string p(place);
        l += parse_lines(("Rm:" + p + ".stepup.kVA Rm:" + p + ".stepup.overzet Im:" + p + ".UPS.soort Im:" + p +
                          ".UPS.Inom Rm:" + p + ".UPS.Ik")
                             .c_str());
    }
    return l;
}

}  // namespace

const BlockLayout& block_layout_660()
{
    const Block660& b = block_660();
    const BlockLayout& newer = block_layout_670();
    static const BlockLayout block = [&] {
        BlockLayout l = newer;
        l.energy = &b.energy;
        l.route1_rest = &b.route1_rest;
        l.circuitry = &b.circuitry;
        l.end = &b.end;
        return l;
    }();
    return block;
}

// Parameter sets 1 to 100; the step-up transformers and UPS of four places after their extra
// cables; a tail of 100 lines with no data and no end-of-data line: the "MEMO" line is the end
// marker.
std::span<const ProjectSection> project_layout_660()
{
    static const std::vector<ProjectSection> sections = [] {
        static LineRun tools;
        static const LineRun reserve{"reserve area", reserve_region(100, {})};
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_670()) {
            if (section.block != nullptr)
                section.block = &block_layout_660();
            if (section.kind == SectionKind::ParamsetBlocks || section.kind == SectionKind::ParamsetNames)
                section.paramsets = 100;
            if (section.kind == SectionKind::NotePadToEnd)
                section.marker_error = -1;
            if (is_section(section, "tool inputs")) {
                Lines l = section.run->lines;
                line_of(l, "schakeling_trafo.extravelmo[1].lengte").steps.convert = length_from_real;
                l += step_up_and_ups();
                tools = {section.run->name, l};
                section.run = &tools;
            } else if (is_section(section, "reserve area")) {
                section.run = &reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
