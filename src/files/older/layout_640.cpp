// Files of version 6.4.0, told as their differences from those of version 6.3.3: the user zuded
// types, five descriptions per user protection type, and an end that holds what 6.4.1 keeps in
// its sections.
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"
#include "files/project_values.h"

#include <array>
#include <string>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

// 6.4.0 and 6.4.1 hold one insulation and one sheath material per user zuded type, which hold
// for every language.
template <int row>
void one_material_for_every_language(ProjectSources& read)
{
    UserZudedRow& type = read.values.user_zuded[row];
    for (int language = 1; language <= 5; ++language) {
        type.isolatie_materiaal[language] = type.isolatie_materiaal[0];
        type.mantelmateriaal[language] = type.mantelmateriaal[0];
    }
}

using MaterialStep = void (*)(ProjectSources&);
constexpr MaterialStep material_steps[] = {
    nullptr,
    one_material_for_every_language<1>,
    one_material_for_every_language<2>,
    one_material_for_every_language<3>,
    one_material_for_every_language<4>,
    one_material_for_every_language<5>,
    one_material_for_every_language<6>,
    one_material_for_every_language<7>,
    one_material_for_every_language<8>,
};

ProjectLine cut(bool (*to)(QStringView, void*), const std::string& code) { return cut_at(to, parse_lines(code.c_str()).front()); }

// One user zuded type of 6.4.0: its thermal factors, resistivities and temperature limits are read
// and not kept (the type's own stay).
Lines user_zuded_type_640(int row)
{
    const std::string p = with_index("Tv:user_zuded[", row, "].");
    const std::string r = with_index("user_zuded[", row, "].");
    Lines l{cut(short_text_45, p + "omschr[0-4]"), cut(short_text_16, p + "kern_materiaal"),
            cut(short_text_20, p + "isolatie_materiaal[0]")};
    l += parse_lines("Iv:isolatie_extra Iv:aarde_aanwezig", r);
    l.push_back(cut(short_text_16, p + "aarde_materiaal"));
    l += parse_lines("Rv:aarde_doorsnede[1-30] Iv:nul_aanwezig", r);
    l.push_back(cut(short_text_16, p + "nul_materiaal"));
    l += parse_lines("Rv:nul_doorsnede[1-30] Iv:enkeladerig Iv:afscherming_aanwezig", r);
    l.push_back(cut(short_text_20, p + "afscherming_materiaal"));
    l += parse_lines("Rv:afscherming_doorsnede[1-30]", r);
    ProjectLine sheath = cut(short_text_20, p + "mantelmateriaal[0]");
    sheath.steps.after_read = material_steps[row];
    l.push_back(sheath);
    l += parse_lines("Iv:functiebehoud Rv:buitendiameter[1-30] Rv:gewicht[1-30] Rv:prijs[1-30]", r);
    l += dropped_reals(9);
    return l;
}

}  // namespace

// The busbar's given-power flag; trunk 0's branch power factor after its branch powers and its
// first pole last; five descriptions of each user protection type; the user zuded types; the end
// holds flat laying, second routes, motor-start checks, limiting and final circuits.
const PlaceFile& file_640()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_633();
        insert_after(f.busbar.lines, "rail.kVA_trafo", parse_lines("Bm:rail.opgegevenVermogenipvTrafovermogen").front());
        insert_after(f.trunk.lines, "trunk[0-0].sub_kw[42]", parse_lines("Rm:trunk[0-0].sub_cos_ingestelde_waarde").front());
        f.trunk.lines += parse_lines("Im:trunk[0-0].nummerfirstpole");
        f.protection.lines.clear();
        for (int r = 1; r <= 8; ++r)
            f.protection.lines += parse_lines("Tv:omschr[0-4] Rv:user_punt_stroom[1][*] Rv:user_punt_tijd[1][*] "
                                              "Rv:user_punt_stroom[2][*] Rv:user_punt_tijd[2][*]",
                                              with_index("user_protection[", r, "]."));
        for (int r = 1; r <= 8; ++r)
            f.zuded_types.lines += user_zuded_type_640(r);
        f.trailing.clear();
        const auto over = [&](const char* name, const char* lines, std::span<const PlaceAt> places) {
            add_trailing(f, name, parse_lines(lines), places);
        };
        static const std::array<PlaceAt, 1> trunk_0{PlaceAt{Place::trunk, 0}};
        over("end: laid flat", "Bz:platvlakgelegd", seven_places());
        over("end: laid flat", "Bz:platvlakgelegd", sets_1_to(100));
        over("end: three-phase zuded use",
             "Bb:driefase_velmo_gebruikt_voor_1fasenul_permast Bb:driefase_velmo_gebruikt_voor_1fasefase_permast "
             "Bb:driefase_velmo_gebruikt_voor_2fasenul_permast Bb:driefase_velmo_gebruikt_voor_2fasefase_permast",
             trunk_0);
        over("end: no motor-start drop check", "Bz:doeGeen_dumax_motor_start", place_of(Place::afgaand));
        over("end: no motor-start drop check", "Bz:doeGeen_dumax_motor_start", place_of(Place::supply));
        over("end: no motor-start drop check", "Bz:doeGeen_dumax_motor_start", sets_1_to(100));
        add_trailing(f, "end: protections",
                     parse_lines("Bd:afgaande_voorbev_is_trafo_beveiliging Bm:trunk[0-0].subs_met_beveiliging"));
        over("end: limiting", "Is:limiterend", seven_places());
        over("end: limiting", "Is:limiterend", sets_1_to(100));
        over("end: second route", "Ir:legwijze Ir:configuratie", place_of(Place::afgaand));
        Lines final_circuit{coded(parse_lines("Is:is_eindgroep").front(), flag_one_else_zero, flag_text_of_code)};
        add_trailing(f, "end: final circuit", final_circuit, place_of(Place::afgaand));
        add_trailing(f, "end: final circuit", final_circuit, place_of(Place::supply));
        add_trailing(f, "end: final circuit", final_circuit, sets_1_to(100));
        over("end: two laying methods", "Bz:dubbele_legwijze", seven_places());
        over("end: two laying methods", "Bz:dubbele_legwijze", sets_1_to(100));
        over("end: second route", "Ir:legwijze Ir:configuratie", place_of(Place::supply));
        over("end: second route laying method", "Ir:legwijze", sets_1_to(100));
        over("end: second route configuration", "Ir:configuratie", sets_1_to(100));
        over("end: single-phase zuded use", "Bb:eenfase_velmo_gebruikt_voor_1fasenul_permast", trunk_0);
        f.reserve_lines = 2264;
        return f;
    }();
    return file;
}

}  // namespace place_file

std::span<const ProjectSection> project_layout_640()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_640());
    return sections;
}

}  // namespace velmo::files
