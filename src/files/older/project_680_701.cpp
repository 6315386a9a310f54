// Project files of versions 7.0.1 down to 6.8.0, each told as its differences from the files of
// the next newer version (7.0.1 from 7.0.2). Their circuit blocks are described in
// layout_672_701.cpp.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/data_model.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;
using Sections680 = std::vector<ProjectSection>;

// The columns of a list row, line by line (-1: a line read and dropped).
constexpr std::array<std::int8_t, 26> columns_701 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                                     14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27};
constexpr std::array<std::int8_t, 25> columns_700 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 13,
                                                     14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27};
constexpr std::array<std::int8_t, 25> columns_680 = {0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 13, 14,
                                                     15, 16, 17, 18, 20, 21, 22, 23, 24, -1, 25, 27};

// The end of data after a tail of 100 lines whose first `fields` hold data.
LineRun tail_of_100(Lines fields)
{
    Lines l = reserve_region(100, fields);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

// 6.8.0: a panel count of 0 per string is four panels.
bool panels_or_four(QStringView text, void* element)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    *static_cast<std::int32_t*>(element) = value == 0 ? 4 : value;
    return true;
}

// The sections of `newer` with the version's block and list rows.
Sections680 with_block_and_rows(std::span<const ProjectSection> newer, const BlockLayout& block,
                                std::span<const std::int8_t> columns, int description_chars)
{
    Sections680 s;
    for (ProjectSection section : newer) {
        if (section.block != nullptr)
            section.block = &block;
        if (section.kind == SectionKind::ListCells)
            section.row_columns = columns;
        else if (section.kind == SectionKind::ColumnWidths)
            section.columns = int(columns.size());
        else if (section.kind == SectionKind::ParamsetBlocks)
            section.description_chars = description_chars;
        s.push_back(section);
    }
    return s;
}

}  // namespace

// 7.0.1: 26 lines a list row (no column 12), 26 widths.
std::span<const ProjectSection> project_layout_701()
{
    static const Sections680 sections = with_block_and_rows(project_layout_702(), block_layout_701(), columns_701, 1);
    return sections;
}

// 7.0.0: 25 lines a list row (nor column 19), and a set's block only after a description of two
// characters or more.
std::span<const ProjectSection> project_layout_700()
{
    static const Sections680 sections = with_block_and_rows(project_layout_701(), block_layout_700(), columns_700, 2);
    return sections;
}

// 6.8.1: the list window's converter tool flag is the tail's one line. (The trunk shown after
// any Open is trunk 0, as 6.8.1 has it.)
std::span<const ProjectSection> project_layout_681()
{
    static const Sections680 sections = [] {
        static LineRun window_settings, reserve;
        Sections680 s;
        for (ProjectSection section : with_block_and_rows(project_layout_700(), block_layout_681(), columns_700, 2)) {
            if (is_section(section, "window settings and tool inputs")) {
                Lines l = section.run->lines;
                reserve = tail_of_100({take_line(l, "omrekeningstool_u5_weergegeven")});
                window_settings = {section.run->name, l};
                section.run = &window_settings;
            }
            s.push_back(section);
        }
        for (ProjectSection& section : s)
            if (is_section(section, "reserve area"))
                section.run = &reserve;
        return s;
    }();
    return sections;
}

// 6.8.0: no list column 5 and a dropped line before column 25; the PV panel count per string
// and the fire-class print flag in the tail; no converter tool flag.
std::span<const ProjectSection> project_layout_680()
{
    static const Sections680 sections = [] {
        static LineRun list_settings, window_settings, reserve;
        Sections680 s;
        ProjectLine panels{LineForm::Integer};
        ProjectLine print_flag{LineForm::Boolean};
        for (ProjectSection section : with_block_and_rows(project_layout_681(), block_layout_680(), columns_680, 2)) {
            if (is_section(section, "list and calculation settings")) {
                Lines l = section.run->lines;
                print_flag = take_line(l, "zlk_afgaand.brandklassen.printen");
                list_settings = {section.run->name, l};
                section.run = &list_settings;
            } else if (is_section(section, "window settings and tool inputs")) {
                Lines l = section.run->lines;
                panels = take_line(l, "PVarray.aantal_panelenperstreng[1]");
                panels.steps.convert = panels_or_four;
                window_settings = {section.run->name, l};
                section.run = &window_settings;
            }
            s.push_back(section);
        }
        reserve = tail_of_100({panels, print_flag});
        for (ProjectSection& section : s)
            if (is_section(section, "reserve area"))
                section.run = &reserve;
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
