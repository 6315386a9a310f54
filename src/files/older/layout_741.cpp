// Files of version 7.4.1, told as their differences from those of version 7.5.0.
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// The fire-resistance line as a text: TRUE 60, FALSE 0, otherwise its number (99 stays 99).
bool fire_resistance_text(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = fire_resistance_minutes(text);
    return true;
}

// ---- the block ------------------------------------------------------------------------------

struct Block741 {
    LineRun energy;
    LineRun route1;
    LineRun route2;
    LineRun circuitry;
    LineRun series;
};

LineRun energy_741(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, take_lines(l, {"RX", "RX_is_standaard"}));
    return {newer.name, l, newer.record_type};
}

LineRun route1_741(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "is_fb").steps.convert = fire_resistance_text;
    l += reserve_region(40, take_lines(l, {"aanvraagformulier.is_tbv_motor", "aanvraagformulier.is_tbv_instrument",
                                           "kontinuebelasting_enmaximaal"}));
    return {newer.name, l, newer.record_type};
}

LineRun route2_741(const LineRun& newer)
{
    Lines l = body_of(newer);
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

// The instantaneous setting is a real stored as read; the limiting setting's line holds a whole
// number that is dropped.
LineRun device_741(const LineRun& newer)
{
    Lines l = body_of(newer);
    line_of(l, "instantaneous") = ProjectLine{LineForm::Real, "instantaneous_instelling"};
    line_of(l, "limiterend_instelling") = dropped_integer();
    l += reserve_region(40, {});
    return {newer.name, l, newer.record_type};
}

const Block741& block_741()
{
    static const Block741 b = [] {
        const BlockLayout& newer = block_layout_750();
        return Block741{energy_741(*newer.energy), route1_741(*newer.route1), route2_741(*newer.route2),
                        device_741(*newer.circuitry), device_741(*newer.series)};
    }();
    return b;
}

// ---- the file -------------------------------------------------------------------------------

struct File741 {
    LineRun tools;
    LineRun window_settings;
    LineRun reserve;
};

// The drive's efficiency class as a text, compared exactly: "TRUE" or "3" is class 3, "2" and
// "1" their classes; any other text keeps the class it had.
bool efficiency_class_text(QStringView text, void* element)
{
    auto& efficiency_class = *static_cast<std::uint8_t*>(element);
    if (text == u"TRUE" || text == u"3")
        efficiency_class = 3;
    else if (text == u"2")
        efficiency_class = 2;
    else if (text == u"1")
        efficiency_class = 1;
    return true;
}

LineRun tools_741(const LineRun& newer)
{
    Lines l = newer.lines;
    line_of(l, "aandrijfrendement.IE").steps.convert = efficiency_class_text;
    return {newer.name, l};
}

// The assembly price and the discount, which 7.5.0 reads and drops; the discount a real rounded
// into its whole number.
LineRun window_settings_741(const LineRun& newer)
{
    Lines l = newer.lines;
    const auto hours = std::find_if(l.begin(), l.end(), [](const ProjectLine& line) {
        return std::strcmp(line.field, "basis_geg_afgaand.bedrijfs_uren_jaren") == 0;
    });
    ProjectLine discount{LineForm::Integer, "prijskorting", "", Scope::Definition};
    discount.steps.convert = whole_from_real;
    *(hours + 1) = ProjectLine{LineForm::Real, "prijsmontageuur", "", Scope::Definition};
    *(hours + 2) = discount;
    return {newer.name, l};
}

}  // namespace

const BlockLayout& block_layout_741()
{
    const Block741& b = block_741();
    static const BlockLayout block{&b.energy,    &b.route1, &b.route2, &b.circuitry, block_layout_750().series_marker,
                                   &b.series, block_layout_750().end};
    return block;
}

std::span<const ProjectSection> project_layout_741()
{
    static const std::vector<ProjectSection> sections = [] {
        static File741 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_750()) {
            if (section.block != nullptr)
                section.block = &block_layout_741();
            if (is_section(section, "tool inputs")) {
                file.tools = tools_741(*section.run);
                section.run = &file.tools;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = window_settings_741(*section.run);
                section.run = &file.window_settings;
            } else if (is_section(section, "reserve area")) {
                Lines tail = reserve_region(100, {});
                tail.push_back(marker_line("end_of_all_data"));
                file.reserve = {"reserve area", tail};
                section.run = &file.reserve;
            } else if (section.kind == SectionKind::ColumnWidths) {
                section.scaled_widths = true;
            } else if (section.kind == SectionKind::NotePadToEnd) {
                section.marker_error = 0;  // told without a number
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
