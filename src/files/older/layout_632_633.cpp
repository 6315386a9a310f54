// Files of versions 6.3.2 and 6.3.3, each told as its differences from the version before it.
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"

#include <array>
#include <string>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

// The places of 6.3.2's breaker flags: the device places without the medium-voltage supply.
const std::array<PlaceAt, 7>& breaker_flag_places()
{
    static const std::array<PlaceAt, 7> places{PlaceAt{Place::afgaand}, PlaceAt{Place::voorbev}, PlaceAt{Place::trafo},
                                               PlaceAt{Place::generator, 1}, PlaceAt{Place::trunk, 0},
                                               PlaceAt{Place::branch, 0}, PlaceAt{Place::supply}};
    return places;
}

Lines cable_names() { return parse_lines("Ts:extravelmo[1].naam Ts:extravelmo[2].naam Ts:extravelmo[3].naam"); }

}  // namespace

// The spacing is a whole number but at the single outgoing zuded; the list's two mains options
// move from the end into the list settings, in place of the supply zuded minimum; the instrument
// sheets hold every field in order; the end holds the breaker flags (two lines of no known place
// after those of the seven places, and parameter sets 1 to 50) and the extra cables' names.
const PlaceFile& file_632()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_631();
        for (LineRun* zuded : {&f.zuded_others, &f.zuded_sets})
            line_of(zuded->lines, "onderlinge_afstand").steps = {};
        Lines& head = f.list_head.lines;
        take_line(head, "voedingsvelmominimaalzogrootalsafgaandevelmo");
        head += parse_lines("Bd:show_info_mains_cables_in_list Bd:calculate_mainspower_of_subdistributors");
        head.back().steps.after_read = supply_zuded_minimum_off;
        f.instrument_fields = {};
        f.trailing.clear();
        const Lines breakers = parse_lines("Bs:automaten_tegen_elkaar");
        add_trailing(f, "end: breakers against each other", breakers, breaker_flag_places());
        add_trailing(f, "end: two flags not kept", skipped_lines(2));
        add_trailing(f, "end: breakers against each other", breakers, sets_1_to(50));
        add_trailing(f, "end: extra zuded names", cable_names(), place_of(Place::afgaand));
        add_trailing(f, "end: extra zuded names not kept", skipped_lines(3));
        add_trailing(f, "end: extra zuded names", cable_names(), place_of(Place::trafo));
        static const std::array<PlaceAt, 2> trunk_and_supply{PlaceAt{Place::trunk, 0}, PlaceAt{Place::supply}};
        add_trailing(f, "end: extra zuded names", cable_names(), trunk_and_supply);
        f.reserve_lines = 2926;
        return f;
    }();
    return file;
}

// The breaker flag in every device group; each extra zuded without its conductor temperature and
// with its name; the end holds trunk 0's first pole and branch power factor.
const PlaceFile& file_633()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_632();
        for (LineRun* devices : {&f.devices, &f.devices_sets})
            devices->lines += parse_lines("Bs:automaten_tegen_elkaar");
        for (LineRun* cables : {&f.cables_single, &f.cables_trafo, &f.cables_rest})
            for (int k = 1; k <= 3; ++k) {
                const std::string n = with_index("extravelmo[", k, "].");
                take_line(cables->lines, kept_name(n + "adertemp"));
                insert_after(cables->lines, kept_name(n + "cu_ipv_al"), parse_lines(("Ts:" + n + "naam").c_str()).front());
            }
        f.cables_dropped.lines.clear();
        for (int k = 1; k <= 3; ++k) {
            f.cables_dropped.lines += dropped_integers(4);
            f.cables_dropped.lines += skipped_lines(2);
        }
        f.trailing.clear();
        add_trailing(f, "end: trunk 0", parse_lines("Im:trunk[0-0].nummerfirstpole Rm:trunk[0-0].sub_cos_ingestelde_waarde"));
        f.reserve_lines = 2998;
        return f;
    }();
    return file;
}

}  // namespace place_file

std::span<const ProjectSection> project_layout_632()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_632());
    return sections;
}

std::span<const ProjectSection> project_layout_633()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_633());
    return sections;
}

}  // namespace velmo::files
