// Files of version 7.2.1, told as their differences from those of version 7.3.0.
#include "files/layout_building.h"
#include "files/older/older_versions.h"

#include <QString>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- the block ------------------------------------------------------------------------------

struct Block721 {
    LineRun energy;
    LineRun route1;
    LineRun circuitry;
};

// Every section without the reserve lines that carry data in 7.3.0.
LineRun without_reserve_data(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

// Route 1 holds none of the side-by-side wizard (its count, table and print flag).
LineRun route1_721(const LineRun& newer)
{
    Lines l = body_of(newer);
    std::erase_if(l, [](const ProjectLine& line) { return std::strncmp(line.field, "wizard_naast_elkaar.", 20) == 0; });
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

const Block721& block_721()
{
    static const Block721 b = [] {
        const BlockLayout& newer = block_layout_730();
        return Block721{without_reserve_data(*newer.energy), route1_721(*newer.route1),
                        without_reserve_data(*newer.circuitry)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

// The tail holds the user types' thermal values and the resistivities only.
LineRun reserve_721(const LineRun& newer)
{
    Lines l(newer.lines.begin(), newer.lines.begin() + 8 * 3 + 4);
    l = reserve_region(100, l);
    l.push_back(marker_line("end_of_all_data"));
    return {newer.name, l};
}

}  // namespace

const BlockLayout& block_layout_721()
{
    const Block721& b = block_721();
    const BlockLayout& newer = block_layout_730();
    static const BlockLayout block{&b.energy,           &b.route1,    newer.route2, &b.circuitry,
                                   newer.series_marker, newer.series, newer.end};
    return block;
}

std::span<const ProjectSection> project_layout_721()
{
    static const std::vector<ProjectSection> sections = [] {
        static LineRun reserve;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_730()) {
            if (section.block != nullptr)
                section.block = &block_layout_721();
            if (is_section(section, "reserve area")) {
                reserve = reserve_721(*section.run);
                section.run = &reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
