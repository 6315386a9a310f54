// The files of versions 5.0 to 5.6.3: one value a line, found by position only, the circuit
// records in groups by kind (every place's base data, then every place's zuded, then every
// place's circuit), the module data, the list's cells and widths, and the notes after a fixed
// run of lines. The version told here is 5.6.3; each older one as its differences from the
// version after it, inside the one builder.
#include "files/older/layout_57x_58x.h"
#include "files/older/legacy_conversions.h"
#include "files/older/older_versions.h"
#include "files/older/place_file_layout.h"

#include "files/block_reading_steps.h"
#include "model/data_model.h"
#include "model/list_table.h"

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace velmo::files {

namespace {

using namespace layout;
using namespace flat;
using place_file::skipped_lines;
using place_file::with_index;

// The places of these files. The two list rows the groups name (the first boards of level 1 and
// 2) are row 0 of the list: the hierarchy that once named other rows is not kept between
// sessions, and the corrections take the old list circuit from row 0 as well.
enum class At : std::uint8_t { afgaand, voorbev, trafo, generator1, MS, trunk0, branch0, paramset1, grid_r1, grid_r2 };

model::lijst1* base_record(model::DataModel& m, At at)
{
    switch (at) {
    case At::afgaand: return &m.basis_geg_afgaand;
    case At::voorbev: return &m.basis_geg_voorbev;
    case At::trafo: return &m.basis_geg_trafo;
    case At::generator1: return &m.basis_geg_generator[1];
    case At::MS: return &m.basis_geg_MS;
    case At::trunk0: return &m.basis_geg_trunk[0];
    case At::branch0: return &m.basis_geg_branch[0];
    case At::paramset1: return &m.basis_geg_paramset[1];
    case At::grid_r1:
    case At::grid_r2: return &m.basis_geg_grid[0];
    }
    return nullptr;
}
model::lijst2* zuded_record(model::DataModel& m, At at)
{
    switch (at) {
    case At::afgaand: return &m.zlk_afgaand;
    case At::voorbev: return &m.zlk_voorbev;
    case At::trafo: return &m.zlk_trafo;
    case At::generator1: return &m.zlk_generator[1];
    case At::MS: return &m.zlk_MS;
    case At::trunk0: return &m.zlk_trunk[0];
    case At::branch0: return &m.zlk_branch[0];
    case At::paramset1: return &m.zlk_paramset[1];
    case At::grid_r1:
    case At::grid_r2: return &m.zlk_grid[0];
    }
    return nullptr;
}
model::lijst5* device_record(model::DataModel& m, At at)
{
    switch (at) {
    case At::afgaand: return &m.schakeling_afgaand;
    case At::voorbev: return &m.schakeling_voorbev;
    case At::trafo: return &m.schakeling_trafo;
    case At::generator1: return &m.schakeling_generator[1];
    case At::MS: return &m.schakeling_MS;
    case At::trunk0: return &m.schakeling_trunk[0];
    case At::branch0: return &m.schakeling_branch[0];
    case At::paramset1: return &m.schakeling_paramset[1];
    // The writers kept the first board of level 1 with parameter set 1's circuit.
    case At::grid_r1: return &m.schakeling_paramset[1];
    case At::grid_r2: return &m.schakeling_grid[0];
    }
    return nullptr;
}

// The places of each section, in file order (the outgoing circuit's protection has a section
// of its own).
constexpr std::array base_places_562{At::afgaand, At::trafo, At::generator1, At::MS, At::trunk0, At::branch0, At::grid_r1, At::grid_r2};
constexpr std::array base_places_560{At::afgaand, At::trafo, At::MS, At::trunk0, At::branch0, At::grid_r1, At::grid_r2};
constexpr std::array base_places_551{At::afgaand, At::trafo, At::MS, At::trunk0, At::branch0, At::grid_r2};
constexpr std::array base_places_510{At::afgaand, At::trafo, At::MS, At::trunk0, At::grid_r2};
constexpr std::array base_places_500{At::afgaand, At::trafo, At::trunk0, At::grid_r1, At::grid_r2};
constexpr std::array zuded_places_562{At::afgaand, At::trafo, At::generator1, At::MS, At::trunk0, At::branch0, At::grid_r2, At::grid_r1};
constexpr std::array zuded_places_560{At::afgaand, At::trafo, At::MS, At::trunk0, At::branch0, At::grid_r2, At::grid_r1};
constexpr std::array zuded_places_500{At::afgaand, At::trafo, At::trunk0, At::grid_r2};
constexpr std::array device_places_562{At::voorbev, At::trafo, At::generator1, At::MS, At::trunk0, At::branch0, At::paramset1, At::grid_r2};
constexpr std::array device_places_543{At::voorbev, At::trafo, At::MS, At::trunk0, At::branch0, At::paramset1, At::grid_r2};
constexpr std::array device_places_541{At::trafo, At::MS, At::trunk0, At::branch0, At::paramset1, At::grid_r2};
constexpr std::array device_places_510{At::trafo, At::MS, At::trunk0, At::paramset1};
constexpr std::array device_places_500{At::trunk0, At::paramset1};
constexpr std::array outgoing_place{At::afgaand};
constexpr std::array inverse_k_places{At::afgaand, At::voorbev, At::trafo};
constexpr std::array trunk_zuded_places{At::trunk0, At::branch0};
constexpr std::array intermittent_places{At::afgaand, At::trunk0, At::grid_r2};
constexpr std::array class_places{At::afgaand, At::trunk0, At::branch0, At::grid_r2};

template <const auto& places>
void* base_at(model::DataModel& m, int k)
{
    return base_record(m, places[std::size_t(k)]);
}
template <const auto& places>
void* zuded_at(model::DataModel& m, int k)
{
    return zuded_record(m, places[std::size_t(k)]);
}
template <const auto& places>
void* device_at(model::DataModel& m, int k)
{
    return device_record(m, places[std::size_t(k)]);
}
template <const auto& places>
void device_read_at(model::DataModel& m, int k)
{
    model::lijst5* device = device_record(m, places[std::size_t(k)]);
    repair_read_block({nullptr, nullptr, nullptr, device, device});
}

// The constants of these versions that no line carries, on every base record the file holds.
template <const auto& places>
void base_constants(ProjectSources& read)
{
    for (At at : places) {
        model::lijst1* base = base_record(read.model, at);
        base->aanraak_veilig = 2;
        base->stelsel = 1;
    }
}

// A section's places, with the steps over them.
struct PlaceList {
    void* (*base)(model::DataModel&, int);
    void* (*zuded)(model::DataModel&, int);
    void* (*device)(model::DataModel&, int);
    void (*device_read)(model::DataModel&, int);
    void (*constants)(ProjectSources&);
    int count;
};
template <const auto& places>
PlaceList list_of()
{
    return {base_at<places>, zuded_at<places>, device_at<places>, device_read_at<places>, base_constants<places>,
            int(places.size())};
}

// v: the version as handed on (5.4 as 540), so that versions compare in their order.
PlaceList base_places(int v)
{
    return v >= 562 ? list_of<base_places_562>()
           : v >= 560 ? list_of<base_places_560>()
           : v >= 551 ? list_of<base_places_551>()
           : v >= 510 ? list_of<base_places_510>()
                      : list_of<base_places_500>();
}
PlaceList zuded_places(int v)
{
    return v >= 562 ? list_of<zuded_places_562>()
           : v >= 560 ? list_of<zuded_places_560>()
           : v >= 551 ? list_of<base_places_551>()
           : v >= 510 ? list_of<base_places_510>()
                      : list_of<zuded_places_500>();
}
PlaceList device_places(int v)
{
    return v >= 562 ? list_of<device_places_562>()
           : v >= 543 ? list_of<device_places_543>()
           : v >= 541 ? list_of<device_places_541>()
           : v >= 510 ? list_of<device_places_510>()
                      : list_of<device_places_500>();
}

// 5.1 to 5.5.1 hold the medium-voltage ring as a text: TRUE (any case) a ring of half the rated
// current, FALSE none, else the number it is. Any other text is a bad value.
bool ring_setting_text_line(QStringView text, void* element)
{
    double& ring = *static_cast<double*>(element);
    if (text.compare(u"TRUE", Qt::CaseInsensitive) == 0) {
        ring = 0.5;
        return true;
    }
    if (text.compare(u"FALSE", Qt::CaseInsensitive) == 0) {
        ring = 1.0;
        return true;
    }
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);  // a point as decimal sign, whatever the locale
    if (!ok || !std::isfinite(value))
        return false;
    ring = value;
    return true;
}
QString ring_setting_text(const void* element) { return QString::number(*static_cast<const double*>(element), 'g', 17); }

// 5.2 to 5.5.1 hold the size system as a text: exactly TRUE is AWG (1), exactly FALSE mm² (0),
// else the whole number it is. Any other text is a bad value.
bool size_system_text_line(QStringView text, void* element)
{
    auto& system = *static_cast<std::int32_t*>(element);
    if (text == u"TRUE" || text == u"FALSE") {
        system = text == u"TRUE" ? 1 : 0;
        return true;
    }
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return false;
    system = value;
    return true;
}
QString size_system_text(const void* element) { return QString::number(*static_cast<const std::int32_t*>(element)); }

// 5.4.2's generator impedance, kept only when above 1 %.
bool generator_impedance_line(QStringView text, void* element)
{
    double value = 0;
    if (!real_number_of(text, value))
        return false;
    if (value > 1.0)
        *static_cast<double*>(element) = value;
    return true;
}
QString generator_impedance_text(const void* element) { return QString::number(*static_cast<const double*>(element), 'g', 17); }

// Up to 5.2 the file holds the outgoing circuit's first extra cable alone: that one is the first
// extra cable of trunk 0 and the supply too.
void first_extra_cable_to_trunk_and_supply(ProjectSources& read)
{
    model::DataModel& m = read.model;
    m.schakeling_trunk[0].extravelmo[1] = m.schakeling_afgaand.extravelmo[1];
    m.schakeling_supply.extravelmo[1] = m.schakeling_afgaand.extravelmo[1];
}

// 5.6.3 closes a base-data group with a flag that makes the place's circuit a solar inverter
// feeder (60); the circuit group read later gives the circuit its own code again.
bool inverter_code_flag_line(QStringView text, void* element)
{
    if (flag_of(text))
        *static_cast<std::int32_t*>(element) = 60;
    return true;
}

// 5.6.2's circuit codes near the end of the file, compared with "TRUE" exactly: a solar
// inverter feeder (60), else a feeder by its current (50).
bool inverter_or_feeder_text_line(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = text == u"TRUE" ? 60 : 50;
    return true;
}
QString inverter_or_feeder_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 60 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// 5.6.2's drive efficiency class as a text compared with "TRUE" exactly: IE3, else IE2.
bool drive_class_exact_line(QStringView text, void* element)
{
    *static_cast<std::uint8_t*>(element) = text == u"TRUE" ? 3 : 2;
    return true;
}

// 5.6.2 keeps the outgoing circuit's protection row nine below its row in the table: the row
// is looked up as every other, then raised by nine.
bool raised_outgoing_row_line(QStringView text, void* element)
{
    auto& row = *static_cast<std::int32_t*>(element);
    if (!protection_row_line(text, element) || row > std::numeric_limits<std::int32_t>::max() - 9)
        return false;
    row += 9;
    return true;
}
QString lowered_outgoing_row_text(const void* element)
{
    return QString::number(std::int64_t(*static_cast<const std::int32_t*>(element)) - 9);
}

// Trunk 0's table: the powers, currents and branch fuses (`second_part` false), or the lengths,
// sizes and counts after them (true; up to 5.5 two voltage-drop limits lie between the two).
Lines trunk_table_5x(bool second_part, int v)
{
    Lines l;
    const auto run = [&](const char* form, const char* field) {
        for (int i = 1; i <= 20; ++i)
            l += parse_lines(kept_name(std::string(form) + ":trunk[0-0]." + field + with_index("[", i, "]")));
    };
    if (!second_part) {
        for (const char* f : {"main_kw", "main_stroom", "sub_kw", "sub_stroom", "sub_zekering"})
            run("Rm", f);
        return l;
    }
    for (const char* f : {"main_lengte", "sub_lengte"})
        run("Rm", f);
    l += parse_lines("Rm:trunk[0-0].main_zekering");
    run("Im", "main_doorsnedenr[1]");
    run("Im", "sub_doorsnedenr");
    run("Im", "main_parallel[1]");
    run("Im", "sub_parallel");
    l += lenient_lines("Im:trunk[0-0].mag_kleiner_aantal Bm:trunk[0-0].mag_kleiner_check");
    if (v >= 541)
        l += lenient_lines("Bm:trunk[0-0].met_ondersteunende_aarde");
    return l;
}

struct Layout5x {
    LineRun header, base, inverter_flag, zuded_head, zuded_drops, zuded_rest, device, outgoing_device, transformer,
        trunk_first, trunk_dumax, trunk_rest, tools, cables, widths_dropped, settings, cooling, tail, inverse_k,
        intermittent, classes;
    std::vector<PlacePart> base_parts, zuded_parts, device_parts, outgoing_parts, inverse_k_parts, trunk_dumax_parts,
        intermittent_parts, class_parts;
    std::vector<std::int8_t> row;
    std::vector<ProjectSection> sections;
};

std::unique_ptr<Layout5x> make_5x(int version)
{
    auto f = std::make_unique<Layout5x>();
    const int v = version < 100 ? version * 10 : version;
    const PlaceList bases = base_places(v), zudeds = zuded_places(v), devices = device_places(v);

    f->header = {"header", parse_lines("Tm:printinfo.omschrijving Tm:printinfo.projektnaam Tm:printinfo.projektnummer "
                                       "Tm:printinfo.engineer")};
    if (v >= 543)
        f->header.lines += parse_lines("Tm:printinfo.datum");

    // Base data: 5.6.3 holds the frequency fourth and closes the group with the inverter flag;
    // 5.5.1 adds the three-phase zuded's use, 5.6.0 the efficiency class.
    Lines base = parse_lines(v >= 563 ? "I:Unet R:kW R:nom_stroom I:freq" : "I:Unet R:kW R:nom_stroom");
    base += lenient_lines(v >= 551 ? "B:fasen_is_3 B:acdc_is_ac B:driefase_velmo_gebruikt_voor_1fasenul_permast"
                                   : "B:fasen_is_3 B:acdc_is_ac");
    if (v >= 560)
        base.push_back(converted_line(line_from("I:IE"), choice_line<3, 2>, choice_text<3>));
    base += parse_lines("I:motorrendement_plus R:cosphi I:rpm R:aanlooptijd I:aanlooptijd_ster_d_default R:aanloopstroom");
    base.push_back(dropped_integer());
    base.back().steps.after_read = bases.constants;
    if (v <= 562)
        base += parse_lines("I:freq");
    f->base = {"base data", base, &model::describe<model::lijst1>};
    f->inverter_flag = {"base data", {converted_line(line_from("I:circuit"), inverter_code_flag_line, choice_text<60>)},
                        &model::describe<model::lijst5>};

    // Zuded: the intermittent load from 5.4.1, the largest size from 5.5, the size system as a
    // text from 5.2 and as a number from 5.6.0.
    Lines head{dropped_integer()};
    head += parse_lines("I:velmotype_volgnr R:lengte I:doorsnedenr");
    if (v >= 550)
        head.push_back(converted_line(line_from("I:doorsnedemax_gekozen"), largest_size_line, choice_text<20>));
    head += parse_lines("I:parallel I:parallel_plus");
    f->zuded_head = {"zuded", head, &model::describe<model::lijst2>};
    f->zuded_drops = {"zuded", parse_lines("R:kortsluit_spanningsdaling_voeding R:aanloop_sp_daling_in_MCC"),
                      &model::describe<model::lijst1>};
    Lines rest = parse_lines("R:aardverspreidingsweerstand R:dumax R:dumax_motor_start I:temp_amb");
    rest += {dropped_integer(), dropped_integer()};
    rest += lenient_lines("I:naast_elkaar B:vertikaalgelegd");
    if (v >= 541)
        rest.push_back(converted_line(line_from("I:grond_intermittend_keuze"), choice_line<1, 0>, choice_text<1>));
    rest += parse_lines("I:legwijze I:configuratie");
    rest.push_back(dropped_integer());
    rest.push_back(converted_line(line_from("I:nul"), neutral_line, neutral_text));
    rest.push_back(converted_line(line_from("I:nul"), half_neutral_line, half_neutral_text));
    rest.push_back(converted_line(line_from("I:aarde"), choice_line<1, 0>, choice_text<1>));
    rest += parse_lines("I:afgeschermd");
    rest += lenient_lines("B:een_aderig");
    if (v >= 560)
        rest += parse_lines("I:is_awg");
    else if (v >= 520)
        rest.push_back(converted_line(line_from("I:is_awg"), size_system_text_line, size_system_text));
    rest += parse_lines("I:harmonischen");
    f->zuded_rest = {"zuded", rest, &model::describe<model::lijst2>};

    // The circuit. Up to 5.4.2 every group holds values of the upstream device, which has no
    // group of its own; the thermal release is a flag (TRUE: none) up to 5.6.2; 5.6.2 adds the
    // inverse-time k value.
    const auto device_lines = [&](ProjectLine row) {
        if (v <= 542) {
            Lines d = parse_lines("I:circuit");
            if (v >= 541)
                d += parse_lines("R:zekering Rm:schakeling_voorbev.zekering");
            d.push_back(row);
            d += parse_lines("I:fuse_plus R:magnetische_instelling Im:schakeling_voorbev.veiligheidtype_volgnr "
                             "Rm:schakeling_voorbev.magnetische_instelling");
            d.push_back(converted_line(line_from("I:selektiviteit"), choice_line<3, 1>, choice_text<3>));
            d.push_back(converted_line(line_from("I:th_bev"), choice_line<0, 1>, choice_text<0>));
            d += lenient_lines("B:aardlek");
            d.push_back(converted_line(line_from("I:limiterend"), choice_line<1, 0>, choice_text<1>));
            d += parse_lines("I:temp_panel");
            return d;
        }
        Lines d = parse_lines("I:circuit R:zekering");
        d.push_back(row);
        d += parse_lines("I:fuse_plus R:magnetische_instelling");
        if (v >= 563)
            d += parse_lines("I:th_bev");
        else
            d.push_back(converted_line(line_from("I:th_bev"), choice_line<0, 1>, choice_text<0>));
        d += lenient_lines("B:electrip R:electrip_t1 R:electrip_I1 R:electrip_t12 R:electrip_t2 R:electrip_I2");
        if (v >= 562)
            d += parse_lines("R:inverse_k_waarde");
        d += lenient_lines("B:aardlek");
        d.push_back(converted_line(line_from("I:selektiviteit"), choice_line<3, 1>, choice_text<3>));
        d.push_back(converted_line(line_from("I:limiterend"), choice_line<1, 0>, choice_text<1>));
        d += parse_lines("I:temp_panel");
        return d;
    };
    const ProjectLine row = converted_line(line_from("I:veiligheidtype_volgnr"), protection_row_line);
    f->device = {"protection", device_lines(row), &model::describe<model::lijst5>};
    f->outgoing_device = {"protection", device_lines(v == 562 ? converted_line(line_from("I:veiligheidtype_volgnr"),
                                                                               raised_outgoing_row_line,
                                                                               lowered_outgoing_row_text)
                                                              : row),
                          &model::describe<model::lijst5>};

    // The transformer module: up to 5.4.1 the medium voltage and the transformer's power and cos
    // φ where 5.4.2 on hold a dropped line, the transformer's surplus and another dropped line;
    // the external network from 5.1, the ring as a text from 5.1 and a number from 5.6.0.
    Lines transformer{rounded_line("Im:rail.netvermogen_mva_max")};
    transformer.push_back(v <= 541 ? line_from("Im:basis_geg_MS.Unet") : dropped_integer());
    transformer += parse_lines("Im:rail.doorsnedenr_HS_velmo");
    if (v >= 510)
        transformer.push_back(converted_line(line_from("Rm:rail.MVA_external"), megavolt_amperes_line, megavolt_amperes_text));
    transformer += parse_lines("Rm:rail.kVA_trafo Im:rail.kVA_generator[1]");
    if (v >= 562)
        transformer += parse_lines("Im:rail.kVA_generator[2] Im:rail.kVA_generator[3]");
    else
        transformer.back().steps.after_read = generators_2_to_4_off;
    if (v >= 563) {
        transformer += parse_lines("Im:rail.kVA_generator[4]");
        for (int g = 1; g <= 4; ++g)
            transformer += parse_lines(kept_name(with_index("Rm:schakeling_generator[", g, "].stepup.kVA")));
        for (int g = 1; g <= 4; ++g)
            transformer += parse_lines(kept_name(with_index("Im:basis_geg_generator[", g, "].Unet")));
    }
    transformer += parse_lines("Im:rail.aantal_trafos Im:rail.aantal_generators Im:rail.type_trafo");
    transformer.push_back(v <= 541 ? line_from("Rm:basis_geg_trafo.kW") : rounded_line("Im:rail.trafo_plus"));
    transformer += parse_lines("Im:rail.rail_lengte Rm:rail.cosphi_installatie");
    transformer.push_back(v <= 541 ? line_from("Rm:basis_geg_trafo.cosphi") : dropped_real());
    transformer += parse_lines("Id:aanloopstroom_voor_terug_werking");
    transformer += parse_lines("Rm:verliezen_motorvelmos Rm:verliezen_tgv_hogere_harmonischen "
                               "Rm:verliezen_frequentie_omvormer_zelf_en_motor Rm:verliezen_schakelkast",
                               "rail.");
    if (v >= 560)
        transformer += parse_lines("Rm:rail.ms_ring");
    else if (v >= 510)
        transformer.push_back(converted_line(line_from("Rm:rail.ms_ring"), ring_setting_text_line, ring_setting_text));
    f->transformer = {"transformer module", transformer};

    // Trunk 0's table: up to 5.5 the voltage-drop limits of trunk 0's and branch 0's zuded after
    // the branch fuses.
    f->trunk_first = {"trunk table", trunk_table_5x(false, v)};
    f->trunk_dumax = {"trunk table", parse_lines("R:dumax"), &model::describe<model::lijst2>};
    f->trunk_dumax_parts = {PlacePart{&f->trunk_dumax, zuded_at<trunk_zuded_places>}};
    Lines trunk_rest = trunk_table_5x(true, v);
    // The table holds no branch count: Save must keep every branch the file held.
    trunk_rest.back().steps.after_read = trunk_0_branches_from_loads;
    f->trunk_rest = {"trunk table", trunk_rest};

    Lines tools = parse_lines("Rm:flow Rm:statische_opvoerhoogte Im:pomprendement Im:produkt_soort Rm:tank_lengte "
                              "Rm:tank_breedte Rm:inpeil Rm:uitpeil",
                              "pompas.");
    tools += parse_lines("Im:motor_schakeling Rm:kw_nom Rm:kw_real", "aandrijfrendement.");
    if (v >= 563)
        tools.push_back(drive_class_flag_line());
    tools += parse_lines("Rm:velmo_V_loss Rm:tandwielkast_rendement Rm:werktuig_rendement Im:rpm_nom Im:rpm_real",
                         "aandrijfrendement.");
    tools += parse_lines("Rm:flow Rm:diameter", "debiet.");
    tools += parse_lines("Rg:r_MS_trafo_generator_MCC_max Ig:laatste_form_dat_aktief_was");
    f->tools = {"tool inputs", tools};

    // The outgoing circuit's extra cables: the first one's length, size and count up to 5.2, all
    // three with their conductor temperature from 5.3.
    Lines cables;
    for (int k = 1; k <= (v >= 530 ? 3 : 1); ++k) {
        const std::string c = with_index("schakeling_afgaand.extravelmo[", k, "].");
        cables += parse_lines(kept_name("Im:" + c + "lengte Im:" + c + "doorsnedenr Im:" + c + "parallel"));
        if (v >= 530)
            cables += parse_lines(kept_name("Rm:" + c + "adertemp"));
    }
    cables.back().steps.after_read = v >= 530 ? outgoing_extra_cables_to_trunk_and_supply : first_extra_cable_to_trunk_and_supply;
    f->cables = {"outgoing extra cables", cables};
    f->widths_dropped = {"list column widths", Lines(14, dropped_integer())};

    // After the list: its panel options, from 5.4 the lighting, tariff and operating values, from
    // 5.3 the display level and the medium-voltage form.
    Lines settings = lenient_lines("Im:lijst_paneel_berekening.keuzeUittrekbaar Bm:lijst_paneel_berekening.zwenkraam");
    if (v >= 563)
        settings.front().steps.after_read = cos_beside_power;
    if (v >= 540)
        settings += lenient_lines("Bd:lichtaanwezig_transformator Bd:lichtaanwezig_generatordiesel "
                                  "Bd:lichtaanwezig_generatorturbo Rd:kwh_tarief Rm:basis_geg_afgaand.bedrijfs_uren "
                                  "Rm:basis_geg_afgaand.werkelijke_werktuig_belasting");
    if (v >= 541)
        settings += skipped_lines(2);
    if (v >= 563) {
        settings.push_back(converted_line(line_from("Im:schakeling_trafo.selektiviteit"), transformer_selectivity_line,
                                          transformer_selectivity_text));
        settings += skipped_lines(2);
    } else if (v == 562) {
        settings += skipped_lines(1);
    }
    if (v >= 530)
        settings += parse_lines("Iv:advanced_version_advancedmode Ig:trafoform_MS_is_actief");
    if (v == 542) {
        settings += parse_lines("Tm:printinfo.datum");
        settings.push_back(converted_line(line_from("Rm:rail.Uk_generator"), generator_impedance_line, generator_impedance_text));
    }
    if (v >= 550)
        settings += skipped_lines(1);
    f->settings = {"settings", settings};
    f->intermittent = {"settings", {converted_line(line_from("I:grond_intermittend_keuze"), choice_line<1, 0>, choice_text<1>)},
                       &model::describe<model::lijst2>};
    f->intermittent_parts = {PlacePart{&f->intermittent, zuded_at<intermittent_places>}};

    Lines cooling = ventilation_lines();
    cooling.resize(v >= 561 ? cooling.size() - 3 : 40);  // the room cooling's areas came with 5.6.5
    f->cooling = {"cabinet and transformer cooling", cooling};

    // What lies between the last values and the marker line before the notes.
    Lines tail;
    if (v >= 563) {
        tail = user_characteristic_lines();
        tail += parse_lines("Im:ventilatievoud Im:hoogte Im:breedte Im:lengte", "verversdebiet.");
        tail += lenient_lines("Bm:rail.GeneratorsConnectedToMS");
        Lines lighting = parse_lines("Tm:omschrijving Im:lengte Im:breedte Im:hoogtevloerplafond Im:hoogtewerkvlak "
                                     "Im:ophangafstand Im:gewenstelux Rm:lampvermogen Im:LichtstroomperWatt "
                                     "Rm:verouderingsfaktor Rm:armatuurrendement Bm:goedereflectie",
                                     "verlichting.");
        read_flags_leniently(lighting);
        tail += lighting;
        tail += parse_lines("Rm:basis_geg_afgaand.bedrijfs_uren_jaren Rd:prijsmontageuur");
        tail.push_back(rounded_line("Id:prijskorting"));
    } else if (v == 562) {
        tail.push_back(converted_line(line_from("Im:aandrijfrendement.IE"), drive_class_exact_line, drive_class_text));
        tail += skipped_lines(1);
        tail.push_back(converted_line(line_from("Im:schakeling_trafo.selektiviteit"), transformer_selectivity_line,
                                      transformer_selectivity_text));
        for (const char* code : {"Im:schakeling_afgaand.circuit", "Im:schakeling_generator[1].circuit"})
            tail.push_back(converted_line(line_from(code), inverter_or_feeder_text_line, inverter_or_feeder_text));
        tail += parse_lines("Im:rail.kVA_generator[4]");
        for (int g = 1; g <= 4; ++g)
            tail += parse_lines(kept_name(with_index("Rm:schakeling_generator[", g, "].stepup.kVA")));
        for (int g = 1; g <= 4; ++g)
            tail += parse_lines(kept_name(with_index("Im:basis_geg_generator[", g, "].Unet")));
        tail += skipped_lines(6);
    } else if (v == 560) {
        tail = skipped_lines(10);
    } else if (v == 551) {
        // After the efficiency classes of four places, the outgoing zuded's spacing as a flag.
        tail.push_back(converted_line(line_from("Im:zlk_afgaand.onderlinge_afstand"), choice_line<1, 0>, choice_text<1>));
        tail += skipped_lines(1);
    } else if (v == 550 || v == 543 || v == 541) {
        tail = skipped_lines(6);
    } else if (v == 542) {
        tail = skipped_lines(4);
    } else if (v <= 530) {
        tail = skipped_lines(3);
    }
    f->tail = {"late values", tail};
    // 5.6.1's late values: the inverse-time k values of the outgoing circuit, the upstream device
    // and the transformer.
    f->inverse_k = {"late values", parse_lines("R:inverse_k_waarde"), &model::describe<model::lijst5>};
    f->inverse_k_parts = {PlacePart{&f->inverse_k, device_at<inverse_k_places>}};
    f->classes = {"late values", {converted_line(line_from("I:IE"), choice_line<3, 2>, choice_text<3>)},
                  &model::describe<model::lijst1>};
    f->class_parts = {PlacePart{&f->classes, base_at<class_places>}};

    f->base_parts = {PlacePart{&f->base, bases.base}};
    if (v >= 563)
        f->base_parts.push_back(PlacePart{&f->inverter_flag, bases.device});
    f->zuded_parts = {PlacePart{&f->zuded_head, zudeds.zuded}, PlacePart{&f->zuded_drops, zudeds.base},
                      PlacePart{&f->zuded_rest, zudeds.zuded}};
    f->outgoing_parts = {PlacePart{&f->outgoing_device, device_at<outgoing_place>}};
    f->device_parts = {PlacePart{&f->device, devices.device}};

    // The list's columns of each line of a row.
    if (v >= 563)
        f->row = {0, 4, 7, 9, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else if (v == 562)
        f->row = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    else if (v == 561)
        f->row = {0, 4, 7, 8, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else if (v >= 551)
        f->row = {0, 4, 7, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else if (v >= 543)
        f->row = {0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
    else if (v == 542)
        f->row = {0, 4, 6, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else if (v >= 540)
        f->row = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    else
        f->row = {0, 1, 2, 3, 4, 5, 6, 7, 8};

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
    places("base data", f->base_parts, bases.count);
    places("zuded", f->zuded_parts, zudeds.count);
    places("protection of the outgoing circuit", f->outgoing_parts, 1, device_read_at<outgoing_place>);
    places("protection", f->device_parts, devices.count, devices.device_read);
    s.push_back({"transformer module", SectionKind::Lines, &f->transformer});
    s.push_back({"trunk table", SectionKind::Lines, &f->trunk_first});
    if (v <= 550)
        places("trunk table, voltage-drop limits", f->trunk_dumax_parts, int(trunk_zuded_places.size()));
    s.push_back({"trunk table, lengths and sizes", SectionKind::Lines, &f->trunk_rest});
    s.push_back({"tool inputs", SectionKind::Lines, &f->tools});
    s.push_back({"outgoing extra cables", SectionKind::Lines, &f->cables});
    ProjectSection section{"list cells", SectionKind::ListCells};
    section.row_columns = f->row;
    section.list_rows = 1000;
    section.cells_as_read = v != 542;  // 5.4.2 wrote its number cells with a decimal point
    s.push_back(section);
    if (v == 542) {
        s.push_back({"list column widths", SectionKind::Lines, &f->widths_dropped});
    } else {
        section = {"list column widths", SectionKind::ColumnWidths};
        section.columns = int(f->row.size());
        section.whole_widths = v >= 561;
        section.widths_as_read = v <= 560;
        s.push_back(section);
    }
    s.push_back({"settings", SectionKind::Lines, &f->settings});
    if (v == 540)
        places("intermittent loads", f->intermittent_parts, int(intermittent_places.size()));
    if (v >= 550)
        s.push_back({"cabinet and transformer cooling", SectionKind::Lines, &f->cooling});
    if (v == 561)
        places("late values", f->inverse_k_parts, int(inverse_k_places.size()));
    if (v == 551)
        places("efficiency classes", f->class_parts, int(class_places.size()));
    if (v != 561)
        s.push_back({"late values", SectionKind::Lines, &f->tail});
    section = {"note pads", SectionKind::NotePadToEnd};
    section.any_marker = true;
    s.push_back(section);
    return f;
}

template <int Version>
std::span<const ProjectSection> layout_of()
{
    static const std::unique_ptr<Layout5x> layout = make_5x(Version);
    return layout->sections;
}

}  // namespace

// 5.6.3: base-data groups of 16 lines (the frequency fourth, an inverter flag last), the thermal
// release as a number, generators 2 to 4 in the transformer module, the drive's class with the
// tools, the list's rows over the 28 columns with the cos φ beside a power, the transformer's
// selectivity with the settings, and after the cooling the user protection types, the
// ventilation and lighting tools and the prices before the marker line.
std::span<const ProjectSection> project_layout_563() { return layout_of<563>(); }

// 5.6.2: base-data groups of 15 lines with the frequency last, the thermal release as a flag,
// the outgoing circuit's protection row nine below its table row, generators 1 to 3 in the
// transformer module, the list's rows in columns 0 to 14, and after the cooling the drive's
// class, the transformer's selectivity, the circuit codes of the outgoing circuit and generator 1
// as texts and generators 1 to 4, then six reserve lines.
std::span<const ProjectSection> project_layout_562() { return layout_of<562>(); }

// 5.6.1: no generator 1 among the places, circuit groups of 16 lines without the inverse-time k
// value, one generator in the transformer module (2 to 4 none), the list's rows with their cos
// φ cell, and after the cooling the inverse-time k values of three circuits.
std::span<const ProjectSection> project_layout_561() { return layout_of<561>(); }

// 5.6.0: list rows of 14 lines without the cos φ cell, 14 widths as read, the cabinet cooling
// alone and ten lines not kept before the marker line.
std::span<const ProjectSection> project_layout_560() { return layout_of<560>(); }

// 5.5.1: no efficiency class in the base data and no list row L1; the ring and the size system
// as texts; after the cabinet cooling the classes of four places and the outgoing zuded's
// spacing as flags.
std::span<const ProjectSection> project_layout_551() { return layout_of<551>(); }

// 5.5: base-data groups of 13 lines and no branch 0 among the base data and zuded; trunk 0's
// table with the voltage-drop limits of trunk 0's and branch 0's zuded; the list's rows in
// columns 0 to 2 and 4 to 14.
std::span<const ProjectSection> project_layout_55() { return layout_of<55>(); }

// 5.4.3: zuded groups of 27 lines without the largest size, and no cabinet cooling.
std::span<const ProjectSection> project_layout_543() { return layout_of<543>(); }

// 5.4.2: no date in the header; circuit groups of 13 lines holding the upstream device's rating,
// type and setting, no group of its own; the list's number cells with a decimal point and its
// widths dropped; the date and the generator's impedance after the settings, four reserve lines.
std::span<const ProjectSection> project_layout_542() { return layout_of<542>(); }

// 5.4.1: the medium voltage and the transformer's power and cos φ in the transformer module,
// list rows of 10 cells and 10 widths, six reserve lines.
std::span<const ProjectSection> project_layout_541() { return layout_of<541>(); }

// 5.4: zuded groups of 26 lines without the intermittent load, which three flags after the
// settings give three places; circuit groups of 11 lines for five places; trunk 0's table
// without the supporting earth.
std::span<const ProjectSection> project_layout_54() { return layout_of<54>(); }

// 5.3: list rows of 9 cells and 9 widths, no lighting, tariff or operating values, three lines
// not kept after the display level and the medium-voltage form.
std::span<const ProjectSection> project_layout_53() { return layout_of<53>(); }

// 5.2: the first extra cable alone, without its conductor temperature, and no display level or
// medium-voltage form.
std::span<const ProjectSection> project_layout_52() { return layout_of<52>(); }

// 5.1: zuded groups of 25 lines without the size system.
std::span<const ProjectSection> project_layout_51() { return layout_of<51>(); }

// 5.0: the base data of the outgoing circuit, the transformer, trunk 0 and the list rows L1 and
// L2; no medium voltage among the places, no external network and no ring; circuit groups for the
// outgoing circuit, trunk 0 and parameter set 1.
std::span<const ProjectSection> project_layout_50() { return layout_of<50>(); }

}  // namespace velmo::files
