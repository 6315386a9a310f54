// Files of versions 6.0.2 to 6.0.0, each told as its differences from the version after it (6.0.2
// from 6.0.3). Their reserve holds only what the version added late; the contact resistance of
// the single zuded stands among the list options.
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"
#include "model/data_model.h"
#include "model/lijst1.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

// A base-data group sets these two whatever its skipped lines hold: protection against indirect
// contact only where no disconnection time is permitted, and a TN system.
void touch_safety_and_tn_system(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    base.aanraak_veilig = 2;
    base.stelsel = 1;
}

// The busbar's force-calculation spacing and length, and the single zuded's laying depth, of
// 6.0.0: a value below its limit (0 as well) takes the program's usual value.
void late_reals_of_600(ProjectSources& read)
{
    auto& rail = read.model.rail;
    if (rail.railgeleiderafstand_ivmkrachtberekening < 0.001)
        rail.railgeleiderafstand_ivmkrachtberekening = 0.05;
    if (rail.raillengte_ivmkrachtberekening < 0.001)
        rail.raillengte_ivmkrachtberekening = 0.5;
    if (read.model.zlk_afgaand.grondvelmodiepte < 0.0001)
        read.model.zlk_afgaand.grondvelmodiepte = 0.6;
}

// A list row of 6.0.0 and 6.0.1: 6.0.2's row without the bus column.
constexpr std::array<std::int8_t, 24> row_columns_601{0,  1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 13,
                                                      14, 15, 16, 17, 18, 21, 22, 23, 24, -1, 25, 27};

// One base-data group for every place: after the starting current a skipped whole number and a
// skipped real, then the short-circuit flag; the contact resistance of the single zuded among the
// list options; the touch-voltage settings of the single zuded in the reserve.
const PlaceFile& file_602()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_603();
        Lines base(f.base.lines.begin(), f.base.lines.begin() + 17);
        base.back().steps.then = touch_safety_and_tn_system;  // the starting current, right before them
        base.push_back(dropped_integer());
        base.push_back(dropped_real());
        base.push_back(line_of(f.base.lines, "doeGeenKortsluitberekening"));
        f.base.lines = base;
        f.base_head = {};
        Lines& tail = f.list_tail.lines;
        const auto at = std::find_if(tail.begin(), tail.end(), [](const ProjectLine& l) {
            return std::string_view(l.field) == "velmo_parallel_max";
        });
        tail.insert(at, parse_lines("Rm:zlk_afgaand.kontaktweerstand").front());
        f.trailing.clear();
        add_trailing(f, "end: touch voltage",
                     parse_lines("Im:basis_geg_afgaand.lichaamsvochtigheid Bm:basis_geg_afgaand.medisch"));
        f.reserve_lines = 498;
        return f;
    }();
    return file;
}

// No bus column in the list; the transformer's inrush current in the reserve.
const PlaceFile& file_601()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_602();
        f.row_columns = row_columns_601;
        f.width_columns = 24;
        Lines inrush = take_lines(f.busbar.lines, {"rail.inrushcurrent_trafo"});
        f.trailing.clear();
        add_trailing(f, "end: inrush current", inrush);
        f.reserve_lines = 499;
        return f;
    }();
    return file;
}

}  // namespace

// No laying depth or fire data in the zuded and no force-calculation data in the busbar: the
// reserve holds those of the busbar and the single zuded.
const PlaceFile& file_600()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_601();
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets}) {
            take_lines(zuded->lines, {"grondvelmodiepte", "is_fb", "fb_spanningsverlieshandhaventijdensbrand"});
            Lines& l = zuded->lines;
            const auto share = std::find_if(l.begin(), l.end(), [](const ProjectLine& line) {
                return std::string_view(line.field) == "fb_deel";
            });
            l.erase(share - 1, share + 1);  // the skipped text line before the share, and the share
        }
        Lines late = take_lines(f.busbar.lines, {"rail.railgeleiderafstand_ivmkrachtberekening",
                                                 "rail.raillengte_ivmkrachtberekening"});
        late += parse_lines("Rm:zlk_afgaand.grondvelmodiepte");
        late.push_back(coded(parse_lines("Im:zlk_afgaand.is_fb").front(), fire_retention_of_text, whole_number_text));
        late += parse_lines("Bm:zlk_afgaand.fb_spanningsverlieshandhaventijdensbrand");
        late += skipped_lines(1);
        late += parse_lines("Im:zlk_afgaand.fb_deel");
        late.back().steps.after_read = late_reals_of_600;
        f.trailing.clear();
        add_trailing(f, "end: force calculation and fire data", late);
        f.reserve_lines = 493;
        return f;
    }();
    return file;
}

}  // namespace place_file

std::span<const ProjectSection> project_layout_602()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_602());
    return sections;
}

std::span<const ProjectSection> project_layout_601()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_601());
    return sections;
}

std::span<const ProjectSection> project_layout_600()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_600());
    return sections;
}

}  // namespace velmo::files
