// Files of versions 6.3.0 to 6.0.3, each told as its differences from the version after it
// (6.3.0 from 6.3.1). Up to 6.2.1 the supply zuded is read three times and parameter sets 1 to 51
// four times, the last occurrence of a place holding its values.
#include "files/integer_ranges.h"
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"
#include "model/data_model.h"
#include "model/lijst2.h"
#include "model/lijst5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

// The single places of 6.0.3 to 6.2.1: the supply zuded twice before the parameter sets, and once
// after them; the sets 1 to 51 four times.
struct OldPlaces {
    std::array<PlaceAt, 8> singles{PlaceAt{Place::afgaand}, PlaceAt{Place::trafo},    PlaceAt{Place::generator, 1},
                                   PlaceAt{Place::MS},      PlaceAt{Place::trunk, 0}, PlaceAt{Place::branch, 0},
                                   PlaceAt{Place::supply},  PlaceAt{Place::supply}};
    std::array<PlaceAt, 9> devices{PlaceAt{Place::afgaand},  PlaceAt{Place::voorbev},  PlaceAt{Place::trafo},
                                   PlaceAt{Place::generator, 1}, PlaceAt{Place::MS}, PlaceAt{Place::trunk, 0},
                                   PlaceAt{Place::branch, 0}, PlaceAt{Place::supply}, PlaceAt{Place::supply}};
    std::array<PlaceAt, 1> supply{PlaceAt{Place::supply}};
    std::array<PlaceAt, 204> sets{};
    // 6.0.3's reserve fields: the single places with the medium-voltage supply before the four
    // generators, the supply twice; runs of sets 1 to 50 whose 51st line is set 50's again.
    std::array<PlaceAt, 11> reserve_singles{PlaceAt{Place::afgaand},      PlaceAt{Place::trafo},
                                            PlaceAt{Place::MS},           PlaceAt{Place::generator, 1},
                                            PlaceAt{Place::generator, 2}, PlaceAt{Place::generator, 3},
                                            PlaceAt{Place::generator, 4}, PlaceAt{Place::trunk, 0},
                                            PlaceAt{Place::branch, 0},    PlaceAt{Place::supply},
                                            PlaceAt{Place::supply}};
    std::array<PlaceAt, 204> reserve_sets{};
    std::array<PlaceAt, 3> trafo_trunk_supply{PlaceAt{Place::trafo}, PlaceAt{Place::trunk, 0}, PlaceAt{Place::supply}};
    OldPlaces()
    {
        for (int run = 0; run < 4; ++run)
            for (int i = 0; i < 51; ++i) {
                sets[std::size_t(run * 51 + i)] = {Place::paramset, i + 1};
                reserve_sets[std::size_t(run * 51 + i)] = {Place::paramset, std::min(i + 1, 50)};
            }
    }
};

const OldPlaces& old_places()
{
    static const OldPlaces places;
    return places;
}

// The transformer's first extra zuded length of these files: the real as read stays in the
// zuded's `r`, its length is that real rounded (a half to the even), within the length's range.
bool length_from_real_kept(void* record)
{
    auto& cable = static_cast<model::lijst5*>(record)->extravelmo[1];
    const double rounded = std::nearbyint(cable.r);
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()) ||
        !integer_range(u"lengte")->holds(std::int32_t(rounded)))
        return false;
    cable.lengte = std::int32_t(rounded);
    return true;
}

// 6.0.3's step-up ratio: one not above 0.0001 is 1.
void step_up_ratio_at_least_one(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.stepup.overzet <= 0.0001)
        device.stepup.overzet = 1;
}

// 6.0.3's over-dimensioning of the single zuded holds for parameter sets 1 to 50 and the supply.
void over_dimensioning_for_sets_and_supply(ProjectSources& read)
{
    const std::int32_t value = read.model.zlk_afgaand.overdimensionering;
    for (int i = 1; i <= 50; ++i)
        read.model.zlk_paramset[i].overdimensionering = value;
    read.model.zlk_supply.overdimensionering = value;
}

void drop(Lines& lines, std::initializer_list<const char*> fields) { take_lines(lines, fields); }

}  // namespace

namespace {

// No EX zone in the zuded; no PV flags in the busbar; trunk 0's table of 16 points; the
// transformer's first extra zuded length kept as read; the instrument sheets in order; no list
// options after the mains power and the cabinet's control breakers in the reserve, with the EX
// zone, the PV flags and the price option.
const PlaceFile& file_630()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_631();
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets})
            drop(zuded->lines, {"EX_ja", "EX_Tnr"});
        drop(f.busbar.lines, {"rail.Generator_is_pv[1-4]"});
        f.trunk = trunk_table(16, false);
        ProjectLine& length = line_of(f.cables_trafo.lines, "extravelmo[1].lengte");
        length = parse_lines("Rs:extravelmo[1].r").front();
        length.steps.checked_then = length_from_real_kept;
        f.instrument_fields = {};
        drop(f.list_tail.lines, {"berekenen_incl_prijsinformatie", "incl_werkschakelaar", "incl_voedingsvelmo_analyser",
                                 "kastvent.aantal_stuurstroomautomaten_1f", "kastvent.aantal_stuurstroomautomaten_3f"});
        f.trailing.clear();
        add_trailing(f, "end: reserve fields",
                     parse_lines("Bd:incl_werkschakelaar Bd:incl_voedingsvelmo_analyser Bm:rail.Generator_is_pv[1-4] "
                                 "Im:kastvent.aantal_stuurstroomautomaten_1f Im:kastvent.aantal_stuurstroomautomaten_3f "
                                 "Bm:zlk_afgaand.EX_ja Im:zlk_afgaand.EX_Tnr Bd:berekenen_incl_prijsinformatie"));
        f.reserve_lines = 2989;
        return f;
    }();
    return file;
}

// The supply three times and sets 1 to 51 four times; no parameter-set descriptions; nothing in
// the reserve.
const PlaceFile& file_621()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_630();
        const OldPlaces& p = old_places();
        f.single_places = p.singles;
        f.device_places = p.devices;
        f.set_places = p.sets;
        f.after_sets = p.supply;
        f.descriptions = false;
        f.trailing.clear();
        f.reserve_lines = 3000;
        return f;
    }();
    return file;
}

// No longer short circuit in the base data (the single zuded's in the reserve); no switchboard
// sheets; a reserve of 1000 lines.
const PlaceFile& file_620()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_621();
        drop(f.base.lines, {"kortsluitingmaglangerduren", "kortsluitingmaglangerduren_tijd"});
        f.sheet_kinds = 2;
        add_trailing(f, "end: reserve fields",
                     parse_lines("Bm:basis_geg_afgaand.kortsluitingmaglangerduren "
                                 "Im:basis_geg_afgaand.kortsluitingmaglangerduren_tijd"));
        f.reserve_lines = 998;
        return f;
    }();
    return file;
}

// No spacing in the zuded; no list settings or sheets (the batch choices, the supply minimum and
// the UPS overload option in the reserve).
const PlaceFile& file_610()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_620();
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets})
            drop(zuded->lines, {"onderlinge_afstand"});
        Lines head = f.list_head.lines;
        f.list_head.lines.clear();
        f.sheet_kinds = 0;
        head.push_back(take_line(f.list_tail.lines, "UPS_mag_in_overload_tijdens_start"));
        f.trailing.clear();
        add_trailing(f, "end: reserve fields", head);
        f.reserve_lines = 990;
        return f;
    }();
    return file;
}

}  // namespace

// The generator reactance read and not kept; the touch safety of the single zuded and the
// transformer coded 1 and 0; no contact and extra earth resistance or over-dimensioning in the
// zuded; only the step-up power in the tools; widths as whole pixels; the reserve holds the
// contact resistances, over-dimensioning, UPS and step-up ratios and generator reactances.
const PlaceFile& file_603()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_610();
        const OldPlaces& p = old_places();
        line_of(f.base.lines, "generatorXd") = dropped_real();
        f.base_head = f.base;
        line_of(f.base_head.lines, "aanraak_veilig").steps.convert = flag_one_else_zero;
        line_of(f.base_head.lines, "aanraak_veilig").steps.text_of = flag_text_of_code;
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets})
            drop(zuded->lines, {"kontaktweerstand", "extraAardedraadweerstand_R", "overdimensionering"});
        f.step_up_single.lines = parse_lines("Rs:stepup.kVA");
        f.step_up_dropped.lines = dropped_reals(1);
        f.step_up_rest.lines = parse_lines("Rs:stepup.kVA");
        f.whole_widths = true;
        f.trailing.clear();
        const auto over = [&](const char* name, const char* lines, std::span<const PlaceAt> places) {
            add_trailing(f, name, parse_lines(lines), places);
        };
        over("end: contact resistance", "Rz:kontaktweerstand", p.reserve_singles);
        over("end: contact resistance", "Rz:kontaktweerstand", p.reserve_sets);
        over("end: contact resistance", "Rz:kontaktweerstand", p.supply);
        over("end: extra earth resistance", "Rz:extraAardedraadweerstand_R", place_of(Place::afgaand));
        Lines over_dimensioning = parse_lines("Iz:overdimensionering");
        over_dimensioning.back().steps.after_read = over_dimensioning_for_sets_and_supply;
        add_trailing(f, "end: over-dimensioning", over_dimensioning, place_of(Place::afgaand));
        over("end: UPS", "Is:UPS.soort Rs:UPS.Ik", place_of(Place::afgaand));
        add_trailing(f, "end: UPS not kept", dropped_reals(2));
        over("end: UPS", "Is:UPS.soort Rs:UPS.Ik", p.trafo_trunk_supply);
        Lines ratio = parse_lines("Rs:stepup.overzet");
        ratio.back().steps.then = step_up_ratio_at_least_one;
        add_trailing(f, "end: step-up ratio", ratio, place_of(Place::afgaand));
        add_trailing(f, "end: step-up ratio not kept", dropped_reals(1));
        add_trailing(f, "end: step-up ratio", ratio, p.trafo_trunk_supply);
        over("end: generator reactance", "Rb:generatorXd", p.reserve_singles);
        over("end: generator reactance", "Rb:generatorXd", p.reserve_sets);
        over("end: generator reactance", "Rb:generatorXd", p.supply);
        f.reserve_lines = 51;
        return f;
    }();
    return file;
}

}  // namespace place_file

std::span<const ProjectSection> project_layout_630()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_630());
    return sections;
}

std::span<const ProjectSection> project_layout_621()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_621());
    return sections;
}

std::span<const ProjectSection> project_layout_620()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_620());
    return sections;
}

std::span<const ProjectSection> project_layout_610()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_610());
    return sections;
}

std::span<const ProjectSection> project_layout_603()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_603());
    return sections;
}

}  // namespace velmo::files
