// Files of versions 6.4.1 and 6.4.2, each told as its differences from the version before it.
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"

#include <array>
#include <string>

namespace velmo::files {

namespace place_file {

using namespace layout;

namespace {

Lines user_material_names(const char* field)
{
    Lines l;
    for (int r = 1; r <= 8; ++r)
        for (int language = 0; language <= 5; ++language)
            l.push_back(cut_at(short_text_20,
                               parse_lines((with_index("Tv:user_zuded[", r, "].") + with_index(field, language, "]"))
                                               .c_str())
                                   .front()));
    return l;
}

// One user zuded type of 6.4.2: descriptions and materials in language slots 1 to 5, no thermal
// values.
Lines user_zuded_type_642(int row)
{
    const std::string r = with_index("user_zuded[", row, "].");
    const auto cut = [&](bool (*to)(QStringView, void*), const char* field) {
        return cut_at(to, parse_lines(("Tv:" + r + field).c_str()).front());
    };
    Lines l{cut(short_text_45, "omschr[1-5]"), cut(short_text_16, "kern_materiaal"),
            cut(short_text_20, "isolatie_materiaal[1-5]")};
    l += parse_lines("Iv:isolatie_extra Iv:aarde_aanwezig", r);
    l.push_back(cut(short_text_16, "aarde_materiaal"));
    l += parse_lines("Rv:aarde_doorsnede[1-30] Iv:nul_aanwezig", r);
    l.push_back(cut(short_text_16, "nul_materiaal"));
    l += parse_lines("Rv:nul_doorsnede[1-30] Iv:enkeladerig Iv:afscherming_aanwezig", r);
    l.push_back(cut(short_text_20, "afscherming_materiaal"));
    l += parse_lines("Rv:afscherming_doorsnede[1-30]", r);
    l.push_back(cut(short_text_20, "mantelmateriaal[1-5]"));
    l += parse_lines("Iv:functiebehoud Rv:buitendiameter[1-30] Rv:gewicht[1-30] Rv:prijs[1-30]", r);
    return l;
}

}  // namespace

// The three-phase and single-phase uses in the base data, whose touch-safety line is not kept;
// motor-start check, two laying methods, flat laying and the second route in each zuded (the
// parameter sets' second routes after their zuded); the final circuit in each device; no
// load-kind flags in trunk 0; 2000 list rows; the end holds touch safety, the user types'
// materials in every language, the trip notes, the fire classes and the shared protection.
const PlaceFile& file_641()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_640();
        Lines& base = f.base.lines;
        insert_after(base, "driefase_velmo_gebruikt_voor_1fasenul_permast",
                     parse_lines("Bb:driefase_velmo_gebruikt_voor_1fasefase_permast").front());
        const Lines uses = parse_lines("Bb:driefase_velmo_gebruikt_voor_2fasefase_permast "
                                       "Bb:eenfase_velmo_gebruikt_voor_1fasenul_permast");
        insert_after(base, "driefase_velmo_gebruikt_voor_2fasenul_permast", uses[1]);
        insert_after(base, "driefase_velmo_gebruikt_voor_2fasenul_permast", uses[0]);
        line_of(base, "aanraak_veilig") = ProjectLine{LineForm::Zero};
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets}) {
            insert_after(zuded->lines, "dumax_motor_start", parse_lines("Bz:doeGeen_dumax_motor_start").front());
            insert_after(zuded->lines, "configuratie", parse_lines("Bz:dubbele_legwijze").front());
            insert_after(zuded->lines, "MS_afgeschermd_nietcrossbonding", parse_lines("Bz:platvlakgelegd").front());
        }
        const Lines route2 = parse_lines("Ir:legwijze Ir:configuratie");
        f.zuded_single.lines += route2;
        f.zuded_others.lines += route2;
        f.sets_route2.lines = route2;
        const ProjectLine final_circuit = coded(parse_lines("Is:is_eindgroep").front(), flag_one_else_zero, flag_text_of_code);
        f.devices.lines.push_back(final_circuit);
        f.devices_sets.lines.push_back(final_circuit);
        take_lines(f.trunk.lines, {"trunk[0-0].keuze_belasting_is_lantaarnpaal", "trunk[0-0].keuze_belasting_is_bronpomp"});
        f.trunk.lines += parse_lines("Bm:trunk[0-0].subs_met_beveiliging");
        Lines& head = f.list_head.lines;
        head.back().steps.after_read = nullptr;
        head += parse_lines("Bd:afgaande_voorbev_is_trafo_beveiliging");
        head.back().steps.after_read = supply_zuded_minimum_off;
        f.list_rows = 2000;
        f.trailing.clear();
        const auto over = [&](const char* name, const char* lines, std::span<const PlaceAt> places) {
            add_trailing(f, name, parse_lines(lines), places);
        };
        over("end: touch safety", "Ib:aanraak_veilig", seven_places());
        over("end: touch safety", "Ib:aanraak_veilig", sets_1_to(100));
        add_trailing(f, "end: user zuded sheath materials", user_material_names("mantelmateriaal["));
        add_trailing(f, "end: user zuded insulation materials", user_material_names("isolatie_materiaal["));
        over("end: trip note 1", "Ts:note1", seven_places());
        over("end: trip note 1", "Ts:note1", sets_1_to(100));
        over("end: trip note 2", "Ts:note2", seven_places());
        over("end: trip note 2", "Ts:note2", sets_1_to(100));
        Lines fire = parse_lines("Im:bezetting Im:gebruikers Im:bouwkundig Im:brandgevaar Im:aantalvelmos",
                                 "zlk_afgaand.brandklassen.");
        fire += skipped_lines(6);
        add_trailing(f, "end: fire classes", fire);
        over("end: parallel cables share a device", "Bs:parallel_gezamenlijk_beveiligd", seven_places());
        over("end: parallel cables share a device", "Bs:parallel_gezamenlijk_beveiligd", sets_1_to(100));
        f.reserve_lines = 2465;
        return f;
    }();
    return file;
}

namespace {

// The touch safety as a number; armour in each zuded; the trip notes, the shared protection and
// (at the single places) a limiting code in each device, with a real not kept; the user zuded
// types in language slots 1 to 5; the single zuded's fire classes after the load variations; the
// end holds the supply short-circuit choice, the UPS currents and the display level.
const PlaceFile& file_642()
{
    static const PlaceFile file = [] {
        PlaceFile f = file_641();
        // The touch-safety line, not kept in 6.4.1, is a number again.
        for (auto at = f.base.lines.begin(); at != f.base.lines.end(); ++at)
            if (at->form == LineForm::Zero) {
                *at = parse_lines("Ib:aanraak_veilig").front();
                break;
            }
        for (LineRun* zuded : {&f.zuded_single, &f.zuded_others, &f.zuded_sets})
            insert_after(zuded->lines, "afgeschermd", parse_lines("Iz:gearmeerd").front());
        for (LineRun* devices : {&f.devices, &f.devices_sets}) {
            Lines& l = devices->lines;
            const Lines notes = parse_lines("Ts:note1 Ts:note2");
            insert_after(l, "dt_i1", notes[1]);
            insert_after(l, "dt_i1", notes[0]);
            insert_after(l, "tijd_thermisch_vanaf", dropped_real());
        }
        // The single places hold the limiting code as a number, the parameter sets as a flag.
        const ProjectLine shared = parse_lines("Bs:parallel_gezamenlijk_beveiligd").front();
        insert_after(f.devices.lines, "selektiviteit", shared);
        line_of(f.devices.lines, "limiterend").steps = {};
        insert_after(f.devices_sets.lines, "selektiviteit", shared);
        f.zuded_types.lines.clear();
        for (int r = 1; r <= 8; ++r)
            f.zuded_types.lines += user_zuded_type_642(r);
        f.tool_data.lines += parse_lines("Im:bezetting Im:gebruikers Im:bouwkundig Im:brandgevaar",
                                         "zlk_afgaand.brandklassen.");
        f.tool_data.lines += skipped_lines(1);
        f.tool_data.lines += parse_lines("Im:zlk_afgaand.brandklassen.aantalvelmos");
        f.tool_data.lines += skipped_lines(6);
        f.trailing.clear();
        add_trailing(f, "end: supply short-circuit power", parse_lines("Ib:keuze_kortsluitvermogen_voeding"),
                     seven_places());
        add_trailing(f, "end: supply short-circuit power", parse_lines("Ib:keuze_kortsluitvermogen_voeding"),
                     sets_1_to(100));
        Lines ups = parse_lines("Im:schakeling_afgaand.UPS.Inom");
        ups += dropped_reals(1);
        ups += parse_lines("Im:schakeling_trafo.UPS.Inom Im:schakeling_trunk[0-0].UPS.Inom Im:schakeling_supply.UPS.Inom "
                           "Iv:advanced_version_advancedmode");
        add_trailing(f, "end: UPS currents and display level", ups);
        f.reserve_lines = 2887;
        return f;
    }();
    return file;
}

}  // namespace

}  // namespace place_file

std::span<const ProjectSection> project_layout_641()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_641());
    return sections;
}

std::span<const ProjectSection> project_layout_642()
{
    static const std::vector<ProjectSection> sections = place_file::sections_of(place_file::file_642());
    return sections;
}

}  // namespace velmo::files
