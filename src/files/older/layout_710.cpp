// Files of version 7.1.0, told as their differences from those of version 7.1.1. The block of
// 7.1.0 is described beside that of 7.1.1 (layout_711.cpp).
#include "files/layout_building.h"
#include "files/older/line_conversions.h"
#include "files/older/older_versions.h"

#include <QString>
#include <algorithm>
#include <utility>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;

// The temperature unit of 7.1.0 is a text: "0" and "TRUE" in any letter case are degrees
// Celsius, every other line degrees Fahrenheit.
bool temperature_unit_710(QStringView text, void* element)
{
    *static_cast<bool*>(element) = text == u"0" || text.compare(u"TRUE", Qt::CaseInsensitive) == 0;
    return true;
}

// The tail holds the temperature unit and the transformer window's state, in a budget of 1000
// lines; the arc flash, the PV strings 7 to 36, the build and trunk 0's branches are not in it.
LineRun reserve_710()
{
    Lines l = parse_lines("Bv:GradenCF_is_C Ig:trafoform_trafo_is_actief");
    l[0].steps.convert = temperature_unit_710;
    l = reserve_region(1000, l);
    l.push_back(marker_line("end_of_all_data"));
    return {"reserve area", l};
}

struct File710 {
    LineRun transformer;
    LineRun window_settings;
    LineRun reserve;
};

}  // namespace

std::span<const ProjectSection> project_layout_710()
{
    static const std::vector<ProjectSection> sections = [] {
        static File710 file;
        std::vector<ProjectSection> s;
        for (ProjectSection section : project_layout_711()) {
            if (section.block != nullptr)
                section.block = &block_layout_710();
            // The transformer's extra size steps and the price discount are reals in these files,
            // stored rounded (a half to the even).
            if (is_section(section, "transformer module")) {
                file.transformer = *section.run;
                line_of(file.transformer.lines, "rail.trafo_plus").steps.convert = whole_from_real;
                section.run = &file.transformer;
            } else if (is_section(section, "window settings and tool inputs")) {
                file.window_settings = without(*section.run, {"trafoform_trafo_is_actief", "GradenCF_is_C"});
                line_of(file.window_settings.lines, "prijskorting").steps.convert = whole_from_real;
                section.run = &file.window_settings;
            } else if (is_section(section, "reserve area")) {
                file.reserve = reserve_710();
                section.run = &file.reserve;
            }
            s.push_back(section);
        }
        // The transformer's block comes before the medium voltage's.
        const auto at = [&](const char* name) {
            return std::find_if(s.begin(), s.end(), [&](const ProjectSection& x) { return is_section(x, name); });
        };
        std::iter_swap(at("medium-voltage supply"), at("transformer"));
        return s;
    }();
    return sections;
}

}  // namespace velmo::files
