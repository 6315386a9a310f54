// The files of versions 4.0 to 4.4: one value a line, found by position only, without markers.
// The single outgoing zuded, the transformer zuded and trunk zuded 0, each with its base data
// and zuded group, the circuit groups of the outgoing circuit and trunk 0, the transformer
// module, trunk 0's table of 20 points, the tools; from 4.1 the settings, runs near the end that
// a file may end before, and the notes after the marker line. 4.0 has no notes and leaves the
// note pads as they were.
#include "files/older/layout_57x_58x.h"
#include "files/older/legacy_conversions.h"
#include "files/older/older_versions.h"

#include "files/block_reading_steps.h"
#include "model/circuit_codes.h"
#include "model/definition_steps.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "services/language.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;
using namespace flat;

// The places of the groups: the outgoing circuit, the transformer and trunk 0 (base data and
// zuded), the outgoing circuit and trunk 0 (circuit groups).
void* base_4x(model::DataModel& m, int k)
{
    return k == 0 ? &m.basis_geg_afgaand : k == 1 ? &m.basis_geg_trafo : static_cast<void*>(&m.basis_geg_trunk[0]);
}
void* zuded_4x(model::DataModel& m, int k)
{
    return k == 0 ? &m.zlk_afgaand : k == 1 ? &m.zlk_trafo : static_cast<void*>(&m.zlk_trunk[0]);
}
void* device_4x(model::DataModel& m, int k)
{
    return k == 0 ? &m.schakeling_afgaand : static_cast<void*>(&m.schakeling_trunk[0]);
}
void* upstream_device_4x(model::DataModel& m, int) { return &m.schakeling_voorbev; }
void* transformer_base_4x(model::DataModel& m, int) { return &m.basis_geg_trafo; }
void* trunk_zuded_4x(model::DataModel& m, int) { return &m.zlk_trunk[0]; }
void* branch_zuded_4x(model::DataModel& m, int) { return &m.zlk_branch[0]; }
void* program_wide_4x(model::DataModel& m, int) { return &m; }  // runs of the model's own lines

// Lines of a record (or of the model under `prefix`), their flags "TRUE" in any case.
Lines lines_4x(const char* list, const std::string& prefix = {})
{
    Lines l = parse_lines(list, prefix);
    read_flags_leniently(l);
    return l;
}
ProjectLine line_4x(const char* code) { return line_from(code); }
ProjectLine not_kept_4x() { return ProjectLine{LineForm::Zero}; }  // a text or flag line not kept
const model::RecordDescriptor& base_type() { return model::describe<model::lijst1>(); }
const model::RecordDescriptor& zuded_type() { return model::describe<model::lijst2>(); }
const model::RecordDescriptor& device_type() { return model::describe<model::lijst5>(); }

// ---- conversions -------------------------------------------------------------------------------

// 4.0's circuit kinds 1 to 5 are today's codes 10 to 50 (direct-on-line, star-delta and
// soft-starter motors, converter motor, supply given by its current); any other stays.
bool circuit_kind_40(QStringView text, void* element)
{
    std::int32_t kind = 0;
    if (!whole_number_of(text, kind) || kind < 0 || kind > 99)
        return false;
    *static_cast<std::int32_t*>(element) = kind >= 1 && kind <= 5 ? kind * 10 : kind;
    return true;
}
QString circuit_kind_40_text(const void* element)
{
    const std::int32_t code = *static_cast<const std::int32_t*>(element);
    return QString::number(code >= 10 && code <= 50 && code % 10 == 0 ? code / 10 : code);
}

// 4.0's screen flag: a screen is the country's normal one (the file holds no country: the New's,
// the user's setting, which the file opens in), none otherwise.
bool screen_flag_40(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = flag_of(text) ? model::normaal_afscherming(model::registry_country()) : 0;
    return true;
}
QString screen_flag_40_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// 4.1's current-limiting lines before the note marker: exactly "TRUE" limits.
bool limiting_exactly_true(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text == u"TRUE" ? 1 : 0;
    return true;
}

// ---- steps after lines ---------------------------------------------------------------------------

// 4.0 kept one set of base data: the transformer and trunk 0 start as the outgoing circuit's.
void base_data_to_transformer_and_trunk_40(ProjectSources& read)
{
    model::DataModel& m = read.model;
    m.basis_geg_trafo = m.basis_geg_afgaand;
    m.basis_geg_trunk[0] = m.basis_geg_afgaand;
}

// From 4.1 the files hold no touch safety or earthing system: every place takes touch safety 2
// and earthing system 1, whatever the open project had.
void touch_safety_and_system_4x(ProjectSources& read)
{
    model::DataModel& m = read.model;
    for (model::lijst1* base : {&m.basis_geg_afgaand, &m.basis_geg_trafo, &m.basis_geg_trunk[0]}) {
        base->aanraak_veilig = 2;
        base->stelsel = 1;
    }
}

// 4.0 holds no last window: the program opens on the first.
void no_last_window_40(ProjectSources& read) { read.globals.laatste_form_dat_aktief_was = 0; }

// 4.1 holds the outgoing circuit's load on one line, a power for a motor and a current for any
// other circuit: the line is read into the power, and the power the project had before is kept
// until the circuit is known.
double& power_before_load_41()
{
    static double kept = 0;
    return kept;
}
void keep_power_before_load_41(ProjectSources& read) { power_before_load_41() = read.model.basis_geg_afgaand.kW; }
void load_as_power_or_current_41(ProjectSources& read)
{
    model::lijst1& base = read.model.basis_geg_afgaand;
    if (model::is_motor(read.model.schakeling_afgaand.circuit))
        return;
    base.nom_stroom = base.kW;
    base.kW = power_before_load_41();
}

// ---- the groups ----------------------------------------------------------------------------------

Lines base_group_4x(int version)
{
    Lines l = lines_4x("I:Unet R:kW");
    if (version >= 420)
        l += lines_4x("R:nom_stroom B:fasen_is_3 B:acdc_is_ac");
    else
        l += {line_4x("B:fasen_is_3"), not_kept_4x(), not_kept_4x(), line_4x("B:acdc_is_ac"), not_kept_4x(), not_kept_4x()};
    read_flags_leniently(l);
    l += lines_4x("I:motorrendement_plus R:cosphi I:rpm R:aanlooptijd I:aanlooptijd_ster_d_default R:aanloopstroom");
    if (version == 400) {
        l += {not_kept_4x(), not_kept_4x()};
        l.back().steps.after_read = base_data_to_transformer_and_trunk_40;
        return l;
    }
    l.push_back(dropped_integer());
    l.back().steps.after_read = touch_safety_and_system_4x;
    if (version == 410)
        l += {dropped_integer(), dropped_integer()};
    else
        l += lines_4x("I:freq");
    return l;
}

// The zuded group: the zuded's lines, two of the place's base data, the zuded's rest.
struct ZudedRuns4x {
    Lines head, base, rest;
};
ZudedRuns4x zuded_group_4x(int version)
{
    const bool old = version <= 410;
    ZudedRuns4x z;
    z.head.push_back(dropped_integer());
    z.head += lines_4x("I:velmotype_volgnr R:lengte I:doorsnedenr I:parallel I:parallel_plus");
    if (old)
        z.head.push_back(dropped_real());
    z.base = lines_4x("R:kortsluit_spanningsdaling_voeding R:aanloop_sp_daling_in_MCC");
    Lines& l = z.rest;
    l = lines_4x("R:aardverspreidingsweerstand R:dumax");
    if (old)
        l += {dropped_real(), dropped_real()};
    l += lines_4x("R:dumax_motor_start I:temp_amb");
    // 4.0 and 4.1 hold the table temperatures here, 4.2 on two lines without use. The basis of
    // the rating tables belongs to the shipped tables, not to a project: these lines are not kept.
    l += Lines(std::size_t(old ? 3 : 2), dropped_integer());
    l += lines_4x("I:naast_elkaar");
    if (version >= 440)
        l += lines_4x("B:vertikaalgelegd");
    l += lines_4x("I:legwijze I:configuratie");
    l.push_back(dropped_integer());
    l.push_back(converted_line(line_4x("I:nul"), neutral_flag_line, neutral_flag_text));
    if (old)
        l += {not_kept_4x(), not_kept_4x()};
    l.push_back(converted_line(line_4x("I:nul"), half_neutral_flag_line, half_neutral_flag_text));
    l.push_back(converted_line(line_4x("I:aarde"), choice_line<1, 0>, choice_text<1>));
    if (old)
        l += {not_kept_4x(), not_kept_4x()};
    if (version == 400) {
        l.push_back(converted_line(line_4x("I:afgeschermd"), screen_flag_40, screen_flag_40_text));
        l += {not_kept_4x(), not_kept_4x()};
    } else {
        l += lines_4x("I:afgeschermd");
        if (old)
            l += Lines(2, dropped_integer());
    }
    l += lines_4x("B:een_aderig");
    if (version >= 420)
        l += lines_4x("I:harmonischen");
    return z;
}

// The circuit group: the device's lines, the upstream device's two, the device's rest.
struct CircuitRuns4x {
    Lines head, upstream, rest;
};
CircuitRuns4x circuit_group_4x(int version)
{
    const bool old = version <= 410;
    CircuitRuns4x c;
    const ProjectLine circuit = line_4x("I:circuit");
    c.head.push_back(version == 400 ? converted_line(circuit, circuit_kind_40, circuit_kind_40_text) : circuit);
    c.head.push_back(converted_line(line_4x("I:veiligheidtype_volgnr"), protection_row_line));
    c.head += lines_4x("I:fuse_plus");
    if (old)
        c.head += Lines(2, dropped_integer());
    c.head += lines_4x("R:magnetische_instelling");
    // The upstream device's row as the file holds it.
    c.upstream = lines_4x("I:veiligheidtype_volgnr R:magnetische_instelling");
    Lines& l = c.rest;
    l.push_back(converted_line(line_4x("I:selektiviteit"), choice_line<3, 1>, choice_text<3>));
    l.push_back(converted_line(line_4x("I:th_bev"), choice_line<0, 1>, choice_text<0>));
    if (old)
        l += {not_kept_4x(), not_kept_4x()};
    l += lines_4x("B:aardlek");
    if (!old) {
        l.push_back(converted_line(line_4x("I:limiterend"), choice_line<1, 0>, choice_text<1>));
        l += lines_4x("I:temp_panel");
    }
    return c;
}

// After a circuit group, as after every older circuit block: old circuit codes read as today's.
void circuit_read_4x(model::DataModel& m, int k)
{
    auto* device = static_cast<model::lijst5*>(device_4x(m, k));
    repair_read_block({nullptr, nullptr, nullptr, device, device});
}

// The transformer module: the busbar's lines around two of the transformer's base data.
struct ModuleRuns4x {
    Lines head, power, middle, cosphi, rest;
};
ModuleRuns4x transformer_module_4x(int version)
{
    ModuleRuns4x t;
    t.head = {rounded_line(version == 400 ? "Im:rail.netvermogen_mva_min" : "Im:rail.netvermogen_mva_max")};
    t.head += lines_4x("Im:basis_geg_MS.Unet Im:rail.doorsnedenr_HS_velmo Rm:rail.kVA_trafo Im:rail.kVA_generator[1]");
    t.head.back().steps.after_read = generators_2_to_4_off;
    t.head += lines_4x("Im:rail.aantal_trafos Im:rail.aantal_generators Im:rail.type_trafo");
    t.power = lines_4x("R:kW");
    t.middle = lines_4x("Im:rail.rail_lengte Rm:rail.cosphi_installatie");
    t.cosphi = lines_4x("R:cosphi");
    t.rest = lines_4x("Id:aanloopstroom_voor_terug_werking");
    t.rest += lines_4x("Rm:verliezen_motorvelmos Rm:verliezen_tgv_hogere_harmonischen "
                       "Rm:verliezen_frequentie_omvormer_zelf_en_motor Rm:verliezen_schakelkast",
                       "rail.");
    return t;
}

// Trunk 0's table of 20 points, with the voltage-drop limits of trunk 0 and branch 0 among it.
struct TrunkRuns4x {
    Lines head, drop, rest;
};
TrunkRuns4x trunk_table_4x(int version)
{
    TrunkRuns4x t;
    Lines* l = &t.head;
    const auto run = [&](const char* form, const char* field) {
        for (int i = 1; i <= 20; ++i)
            *l += parse_lines(kept_name(std::string(form) + ":trunk[0-0]." + field + "[" + std::to_string(i) + "]"));
    };
    for (const char* f : {"main_kw", "main_stroom", "sub_kw", "sub_stroom", "sub_zekering"})
        run("Rm", f);
    t.drop = lines_4x("R:dumax");
    l = &t.rest;
    run("Rm", "main_lengte");
    run("Rm", "sub_lengte");
    t.rest += parse_lines("Rm:trunk[0-0].main_zekering");
    if (version <= 410)
        t.rest += Lines(40, dropped_real());
    run("Im", "main_doorsnedenr[1]");
    run("Im", "sub_doorsnedenr");
    run("Im", "main_parallel[1]");
    run("Im", "sub_parallel");
    if (version >= 440)
        t.rest += lines_4x("Im:trunk[0-0].mag_kleiner_aantal Bm:trunk[0-0].mag_kleiner_check");
    t.rest.back().steps.after_read = trunk_0_branches_from_loads;
    return t;
}

Lines tools_4x(int version)
{
    Lines l = lines_4x("Rm:flow Rm:statische_opvoerhoogte Im:pomprendement Im:produkt_soort", "pompas.");
    if (version >= 440)
        l += lines_4x("Rm:tank_lengte Rm:tank_breedte Rm:inpeil Rm:uitpeil", "pompas.");
    l += lines_4x("Im:motor_schakeling Rm:kw_nom Rm:kw_real Rm:velmo_V_loss Rm:tandwielkast_rendement "
                  "Rm:werktuig_rendement Im:rpm_nom Im:rpm_real",
                  "aandrijfrendement.");
    l += lines_4x("Rm:flow Rm:diameter", "debiet.");
    if (version == 400)
        l.back().steps.after_read = no_last_window_40;
    return l;
}

Lines settings_4x(int version)
{
    Lines l;
    if (version == 410) {
        l += Lines(2, dropped_integer());
        l += Lines(9, not_kept_4x());
    }
    l += parse_lines("Rg:r_MS_trafo_generator_MCC_max");
    if (version == 410)
        l += {not_kept_4x(), not_kept_4x()};
    l += parse_lines("Ig:laatste_form_dat_aktief_was");
    if (version == 410)
        l.back().steps.after_read = load_as_power_or_current_41;
    return l;
}

struct Layout4x {
    LineRun header, base, zuded_head, zuded_base, zuded_rest, circuit_head, upstream, circuit_rest, module_head,
        module_power, module_middle, module_cosphi, module_rest, trunk_head, trunk_drop, trunk_rest, tools, settings,
        extra_cable, smaller_count, frequency, reserve, tail;
    std::vector<PlacePart> base_parts, zuded_parts, circuit_parts, module_parts, trunk_parts;
    std::vector<ProjectSection> sections;
};

std::unique_ptr<Layout4x> make_4x(int version)
{
    auto f = std::make_unique<Layout4x>();
    Lines header = parse_lines("Tm:printinfo.omschrijving");
    if (version >= 430)
        header += parse_lines("Tm:printinfo.projektnaam Tm:printinfo.projektnummer Tm:printinfo.engineer");
    if (version == 410)  // the power before the load line, kept until the circuit is known
        header.back().steps.after_read = keep_power_before_load_41;
    f->header = {"header", header};
    f->base = {"base data", base_group_4x(version), base_type};
    ZudedRuns4x zuded = zuded_group_4x(version);
    f->zuded_head = {"zuded", zuded.head, zuded_type};
    f->zuded_base = {"zuded", zuded.base, base_type};
    f->zuded_rest = {"zuded", zuded.rest, zuded_type};
    CircuitRuns4x circuit = circuit_group_4x(version);
    f->circuit_head = {"circuit", circuit.head, device_type};
    f->upstream = {"circuit", circuit.upstream, device_type};
    f->circuit_rest = {"circuit", circuit.rest, device_type};
    ModuleRuns4x module = transformer_module_4x(version);
    f->module_head = {"transformer module", module.head};
    f->module_power = {"transformer module", module.power, base_type};
    f->module_middle = {"transformer module", module.middle};
    f->module_cosphi = {"transformer module", module.cosphi, base_type};
    f->module_rest = {"transformer module", module.rest};
    TrunkRuns4x trunk = trunk_table_4x(version);
    f->trunk_head = {"trunk table", trunk.head};
    f->trunk_drop = {"trunk table", trunk.drop, zuded_type};
    f->trunk_rest = {"trunk table", trunk.rest};
    f->tools = {"tool inputs", tools_4x(version)};

    f->base_parts = {PlacePart{&f->base, base_4x}};
    f->zuded_parts = {PlacePart{&f->zuded_head, zuded_4x}, PlacePart{&f->zuded_base, base_4x},
                      PlacePart{&f->zuded_rest, zuded_4x}};
    f->circuit_parts = {PlacePart{&f->circuit_head, device_4x}, PlacePart{&f->upstream, upstream_device_4x},
                        PlacePart{&f->circuit_rest, device_4x}};
    f->module_parts = {PlacePart{&f->module_head, program_wide_4x}, PlacePart{&f->module_power, transformer_base_4x},
                       PlacePart{&f->module_middle, program_wide_4x}, PlacePart{&f->module_cosphi, transformer_base_4x},
                       PlacePart{&f->module_rest, program_wide_4x}};
    f->trunk_parts = {PlacePart{&f->trunk_head, program_wide_4x}, PlacePart{&f->trunk_drop, trunk_zuded_4x},
                      PlacePart{&f->trunk_drop, branch_zuded_4x}, PlacePart{&f->trunk_rest, program_wide_4x}};

    auto& s = f->sections;
    s.push_back({"header", SectionKind::Lines, &f->header});
    const auto places = [&](const char* name, std::span<const PlacePart> parts, int count,
                            void (*read)(model::DataModel&, int) = nullptr) {
        ProjectSection section{name, SectionKind::PlacePartRuns};
        section.place_parts = parts;
        section.place_count = count;
        section.place_read = read;
        s.push_back(section);
    };
    places("base data", f->base_parts, version == 400 ? 1 : 3);  // 4.0: the outgoing circuit's only
    places("zuded", f->zuded_parts, 3);
    places("circuit", f->circuit_parts, 2, circuit_read_4x);
    places("transformer module", f->module_parts, 1);
    places("trunk table", f->trunk_parts, 1);
    s.push_back({"tool inputs", SectionKind::Lines, &f->tools});
    if (version == 400)
        return f;  // no settings, runs or notes

    f->settings = {"settings", settings_4x(version)};
    s.push_back({"settings", SectionKind::Lines, &f->settings});
    const auto may_end_before = [&](const LineRun& run) {
        ProjectSection section{run.name, SectionKind::Lines, &run};
        section.file_end = ProjectSection::FileEnd::BeforeSection;
        s.push_back(section);
    };
    Lines cable = lines_4x("Im:lengte Im:doorsnedenr Im:parallel", "schakeling_afgaand.extravelmo[1].");
    cable.back().steps.after_read = first_extra_cable_to_trunk_and_supply;
    f->extra_cable = {"extra cable", cable};
    may_end_before(f->extra_cable);
    if (version <= 430) {
        f->smaller_count = {"trunk smaller count", lines_4x("Im:trunk[0-0].mag_kleiner_aantal Bm:trunk[0-0].mag_kleiner_check")};
        may_end_before(f->smaller_count);
    }
    if (version == 410) {
        f->frequency = {"frequency and harmonics", lines_4x("Im:basis_geg_afgaand.freq Im:zlk_afgaand.harmonischen")};
        may_end_before(f->frequency);
    }
    // The lines before the notes, the last of them the marker line, are the note tail's: the
    // file may end in them.
    if (version == 440) {
        f->reserve = {"reserve lines", Lines(3, not_kept_4x())};
        ProjectSection reserve{"reserve lines", SectionKind::Lines, &f->reserve};
        reserve.file_end = ProjectSection::FileEnd::Anywhere;
        s.push_back(reserve);
    }
    ProjectSection notes{"note pads", SectionKind::NotePadToEnd};
    notes.file_end = ProjectSection::FileEnd::Anywhere;
    notes.any_marker = true;
    if (version == 410) {
        f->tail = {"note pads",
                   {not_kept_4x(), converted_line(line_4x("Im:schakeling_afgaand.limiterend"), limiting_exactly_true,
                                                  choice_text<1>)}};
        notes.run = &f->tail;
        notes.marker_search = true;
    }
    s.push_back(notes);
    return f;
}

template <int Version>
std::span<const ProjectSection> layout_4x()
{
    static const std::unique_ptr<Layout4x> layout = make_4x(Version);
    return layout->sections;
}

}  // namespace

// 4.0: one set of base data for the three places, the table temperatures, the circuit kinds 1
// to 5 and the screen as a flag; no notes.
std::span<const ProjectSection> project_layout_400() { return layout_4x<400>(); }
// 4.1: base data of each place, the load as power or current by the circuit, a settings block,
// three runs a file may end before, and notes after a searched marker with the limiting flag.
std::span<const ProjectSection> project_layout_410() { return layout_4x<410>(); }
// 4.2: shorter groups with frequency, harmonics, limiting flag and panel temperature; two runs.
std::span<const ProjectSection> project_layout_420() { return layout_4x<420>(); }
// 4.3: the project name, number and engineer in the header.
std::span<const ProjectSection> project_layout_430() { return layout_4x<430>(); }
// 4.4: vertical laying in the zuded groups, trunk 0's smaller count in its table, four pump
// values, one run, four lines before the notes.
std::span<const ProjectSection> project_layout_440() { return layout_4x<440>(); }

}  // namespace velmo::files
