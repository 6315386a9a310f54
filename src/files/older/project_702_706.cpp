// Project files of versions 7.0.6 down to 7.0.2, each told as its differences from the files of
// the next newer version (7.0.6 from 7.1.0). Their circuit blocks are described in
// layout_706.cpp and layout_702_705.cpp.
#include "files/integer_ranges.h"
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"
#include "model/data_model.h"
#include "model/list_table.h"

#include <QString>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions ----------------------------------------------------------------------------

// A whole number of a size series; 0 (not set in these files) is `unset`.
bool size_count(QStringView text, void* element, std::int32_t unset)
{
    bool ok = false;
    const std::int32_t value = text.trimmed().toInt(&ok);
    if (!ok || !integer_range(u"doorsneden_max")->holds(value))
        return false;
    *static_cast<std::int32_t*>(element) = value == 0 ? unset : value;
    return true;
}

// A user zuded type's largest size: 0 is the 20th.
bool largest_size_or_20(QStringView text, void* element) { return size_count(text, element, 20); }

// The sizes of the series: 0 is all 31.
bool size_count_or_31(QStringView text, void* element) { return size_count(text, element, 31); }

// The options column (21) of the list held a row's link to trunk zuded n as 10000 + n (n = 1 to
// 2000); the list keeps it as n × 10000 with the option flags below. The cell's text is read as
// the whole number it starts with; other cells stay as they are.
void options_column_links(ProjectSources& read)
{
    for (int row = 1; row <= model::list_rows; ++row) {
        QString& cell = read.list.cells[row][21];
        std::int32_t v = 0;
        if (leading_whole_within(cell, v) && v > 10000 && v <= 12000)
            cell = QString::number((v - 10000) * 10000);
    }
}

// The minimum network power of 7.0.5: any whole number; one below 1 (negative ones included) is
// kept as 0 until the step after the line puts the maximum in its place.
bool minimum_power(QStringView text, void* element)
{
    bool ok = false;
    const std::int32_t value = text.trimmed().toInt(&ok);
    if (!ok || (value >= 1 && !integer_range(u"netvermogen_mva_min")->holds(value)))
        return false;
    *static_cast<std::int32_t*>(element) = value < 1 ? 0 : value;
    return true;
}

// A minimum network power below 1 is the maximum read before it.
void minimum_power_or_maximum(ProjectSources& read)
{
    model::lijst31& rail = read.model.rail;
    if (rail.netvermogen_mva_min < 1)
        rail.netvermogen_mva_min = rail.netvermogen_mva_max;
}

// One emergency flag for every generator: generator 1's is those of 2 to 4.
void emergency_flag_of_every_generator(ProjectSources& read)
{
    model::lijst31& rail = read.model.rail;
    for (int g = 2; g <= 4; ++g)
        rail.generator_is_emergency[g] = rail.generator_is_emergency[1];
}

struct File706 {
    LineRun header, trunk, list_settings, window_settings, user_zuded, tool_windows, reserve;
};

// The user zuded types hold no application and largest size (they are in the tail).
LineRun user_zuded_706(const LineRun& newer)
{
    Lines l = newer.lines;
    for (int r = 1; r <= 8; ++r)
        for (const char* field : {"doorsneden_max", "toepassing"})
            take_line(l, kept_name("user_zuded[" + std::to_string(r) + "]." + field));
    return {newer.name, l};
}

// The tail of 7.0.6: the user types' application and largest size, the sizes of the series, a
// line not kept, the short-circuit basis of trunks 1 to 200 and whether the upstream zuded counts
// in the short-circuit length, in a budget of 1000 lines.
LineRun reserve_706()
{
    Lines l;
    for (int r = 1; r <= 8; ++r) {
        l += parse_lines("Iv:toepassing Iv:doorsneden_max", "user_zuded[" + std::to_string(r) + "].");
        l.back().steps.convert = largest_size_or_20;
    }
    l += parse_lines("Iv:doorsneden_aantal");
    l.back().steps.convert = size_count_or_31;
    l.push_back(ProjectLine{LineForm::Zero});
    l += parse_lines("Bm:schakeling_trunk[1-200].berekenenopbasisIbipvI2 Bd:voorbev_meetellen_in_kortsluitlengte_afgaand");
    l.back().steps.after_read = options_column_links;
    l = reserve_region(1000, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

// The end of data after a tail of 100 lines whose first `fields` hold data.
LineRun reserve_100(Lines fields)
{
    Lines l = reserve_region(100, fields);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

using Sections = std::vector<ProjectSection>;

}  // namespace

std::span<const ProjectSection> project_layout_706()
{
    static const Sections sections = [] {
        static File706 file;
        Sections s;
        for (ProjectSection section : project_layout_710()) {
            if (section.block != nullptr)
                section.block = &block_layout_706();
            if (is_section(section, "header")) {
                file.header = {section.run->name,
                               Lines(section.run->lines.begin() + 1, section.run->lines.end())};  // no line not kept
                section.run = &file.header;
            } else if (section.kind == SectionKind::TrunkEntries) {
                file.trunk = without(*section.run, {"berekenenopbasisIbipvI2"});  // in the tail for trunks 1 to 200
                section.run = &file.trunk;
            } else if (is_section(section, "list and calculation settings")) {
                file.list_settings = without(*section.run, {"voorbev_meetellen_in_kortsluitlengte_afgaand"});
                section.run = &file.list_settings;
            } else if (is_section(section, "window settings and tool inputs")) {
                Lines l = section.run->lines;
                insert_after(l, "trafomodule_verbonden_netwerk", ProjectLine{LineForm::Zero});  // a line not kept
                file.window_settings = {section.run->name, l};
                section.run = &file.window_settings;
            } else if (is_section(section, "user zuded constructions")) {
                file.user_zuded = user_zuded_706(*section.run);
                section.run = &file.user_zuded;
            } else if (is_section(section, "SIL, solar area, load variations, arc flash, calculator")) {
                file.tool_windows = without(*section.run, {"doorsneden_aantal"});
                section.run = &file.tool_windows;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_706();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

namespace {

struct File705 {
    LineRun transformer, user_zuded, reserve;
};

// The user zuded types hold no core sizes, and 30 sizes in each per-size array.
LineRun user_zuded_705(const LineRun& newer)
{
    Lines l = newer.lines;
    for (int r = 1; r <= 8; ++r) {
        const std::string row = "user_zuded[" + std::to_string(r) + "].";
        take_line(l, kept_name(row + "kern_doorsnede[*]"));
        for (const char* sizes : {"aarde_doorsnede", "nul_doorsnede", "afscherming_doorsnede", "buitendiameter",
                                  "gewicht", "prijs"})
            line_of(l, kept_name(row + sizes + "[*]")).field = kept_name(row + sizes + "[1-30]");
    }
    return {newer.name, l};
}

}  // namespace

std::span<const ProjectSection> project_layout_705()
{
    static const Sections sections = [] {
        static File705 file;
        Sections s;
        for (ProjectSection section : project_layout_706()) {
            if (section.block != nullptr)
                section.block = &block_layout_705();
            if (is_section(section, "transformer module")) {
                file.transformer = without(*section.run, {"rail.netvermogen_mva_min"});
                section.run = &file.transformer;
            } else if (is_section(section, "user zuded constructions")) {
                file.user_zuded = user_zuded_705(*section.run);
                section.run = &file.user_zuded;
            } else if (is_section(section, "reserve area")) {
                Lines minimum = parse_lines("Im:rail.netvermogen_mva_min");
                minimum.back().steps.convert = minimum_power;
                minimum.back().steps.after_read = minimum_power_or_maximum;
                file.reserve = reserve_100(minimum);
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

std::span<const ProjectSection> project_layout_704()
{
    static const Sections sections = [] {
        static const LineRun reserve = reserve_100({});
        Sections s;
        for (ProjectSection section : project_layout_705()) {
            if (section.block != nullptr)
                section.block = &block_layout_704();
            if (section.kind == SectionKind::GeneratorBlocks)
                section.generators = 1;  // the block of generator 1 only
            if (is_section(section, "reserve area"))
                section.run = &reserve;
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

std::span<const ProjectSection> project_layout_703()
{
    static const Sections sections = [] {
        static LineRun trunk;
        Sections s;
        for (ProjectSection section : project_layout_704()) {
            if (section.block != nullptr)
                section.block = &block_layout_703();
            if (section.kind == SectionKind::TrunkEntries) {
                // 42 points a trunk, and 41 reals read and dropped.
                Lines l = section.run->lines;
                for (int i = 0; i < 14; ++i)
                    l.erase(std::find_if(l.begin(), l.end(), [](const ProjectLine& line) {
                        return line.form == LineForm::Fixed && std::strcmp(line.fixed, "1") == 0;
                    }));
                trunk = {section.run->name, l, section.run->record_type};
                section.run = &trunk;
                section.fixed_points = 42;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

std::span<const ProjectSection> project_layout_702()
{
    static const Sections sections = [] {
        static LineRun transformer;
        Sections s;
        for (ProjectSection section : project_layout_703()) {
            if (section.block != nullptr)
                section.block = &block_layout_702();
            if (is_section(section, "transformer module")) {
                Lines l = section.run->lines;
                ProjectLine& emergency = line_of(l, "rail.generator_is_emergency[1-4]");
                emergency.field = "rail.generator_is_emergency[1]";
                emergency.steps.after_read = emergency_flag_of_every_generator;
                transformer = {section.run->name, l};
                section.run = &transformer;
            }
            s.push_back(section);
        }
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
