// The files of versions 5.6.4 to 5.7.2: the circuit groups of eight places by kind of record (base data,
// zuded, protection), the module data, 1000 list rows of 15 cells and 304,000 lines passed over,
// the user protection types, and the notes after a marker line. Every line has a fixed number.
#include "files/older/layout_57x_58x.h"
#include "files/older/legacy_conversions.h"
#include "files/older/older_versions.h"

#include "files/block_reading_steps.h"
#include "model/data_model.h"
#include "model/list_table.h"

#include <array>
#include <memory>
#include <vector>

namespace velmo::files {

namespace flat {

// The neutral as two flags: the first gives a neutral of the phase size, the second one of half.
bool neutral_line(QStringView text, void* element)
{
    *static_cast<std::int32_t*>(element) = flag_of(text) ? 1 : 0;
    return true;
}
QString neutral_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 1 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}
bool half_neutral_line(QStringView text, void* element)
{
    if (flag_of(text))
        *static_cast<std::int32_t*>(element) = 2;
    return true;
}
QString half_neutral_text(const void* element)
{
    return *static_cast<const std::int32_t*>(element) == 2 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
}

// A list row's cos φ cell: 0.85 beside a power, empty beside none.
void cos_beside_power(ProjectSources& read)
{
    for (int row = 1; row <= 1000; ++row)
        read.list.cells[row][8] = read.list.cells[row][4].isEmpty() ? QString() : QStringLiteral("0.85");
}

}  // namespace flat

namespace {

using namespace layout;
using namespace flat;

// The list rows of the first boards of level 1 and 2, as the switchboard hierarchy in memory
// names them (the file holds no row); a row outside the list is read and dropped.
template <class Record>
Record* grid_row(model::RowArray<Record>& rows, std::int32_t row)
{
    static Record dropped;
    return row >= 0 && row <= model::max_stamvelmo ? &rows[row] : &dropped;
}
int first_board_row(const model::DataModel& m) { return m.kast.coden_1stelaag_gridregel[1]; }
int second_board_row(const model::DataModel& m) { return m.kast.coden_2delaag_gridregel[1]; }

// Base data: the outgoing circuit, transformer, generator 1, medium voltage, trunk 0, branch 0,
// list rows L1 and L2. The zuded groups hold L2 before L1.
void* base_564(model::DataModel& m, int k)
{
    switch (k) {
    case 0: return &m.basis_geg_afgaand;
    case 1: return &m.basis_geg_trafo;
    case 2: return &m.basis_geg_generator[1];
    case 3: return &m.basis_geg_MS;
    case 4: return &m.basis_geg_trunk[0];
    case 5: return &m.basis_geg_branch[0];
    case 6: return grid_row(m.basis_geg_grid, first_board_row(m));
    default: return grid_row(m.basis_geg_grid, second_board_row(m));
    }
}
int zuded_place_564(int k) { return k == 6 ? 7 : k == 7 ? 6 : k; }
void* zuded_base_564(model::DataModel& m, int k) { return base_564(m, zuded_place_564(k)); }
void* zuded_564(model::DataModel& m, int k)
{
    switch (k) {
    case 0: return &m.zlk_afgaand;
    case 1: return &m.zlk_trafo;
    case 2: return &m.zlk_generator[1];
    case 3: return &m.zlk_MS;
    case 4: return &m.zlk_trunk[0];
    case 5: return &m.zlk_branch[0];
    case 6: return grid_row(m.zlk_grid, second_board_row(m));
    default: return grid_row(m.zlk_grid, first_board_row(m));
    }
}
// Protection: the outgoing circuit, upstream device, transformer, generator 1, medium voltage,
// trunk 0, branch 0, parameter set 1, list row L2.
void* device_564(model::DataModel& m, int k)
{
    switch (k) {
    case 0: return &m.schakeling_afgaand;
    case 1: return &m.schakeling_voorbev;
    case 2: return &m.schakeling_trafo;
    case 3: return &m.schakeling_generator[1];
    case 4: return &m.schakeling_MS;
    case 5: return &m.schakeling_trunk[0];
    case 6: return &m.schakeling_branch[0];
    case 7: return &m.schakeling_paramset[1];
    default: return grid_row(m.schakeling_grid, second_board_row(m));
    }
}

// The constants of these versions that no line carries, on every base record the file holds.
void base_constants_564(ProjectSources& read)
{
    for (int k = 0; k < 8; ++k) {
        auto* base = static_cast<model::lijst1*>(base_564(read.model, k));
        base->aanraak_veilig = 2;
        base->stelsel = 1;
    }
}

// After a place's protection group, as after every older circuit block: old circuit codes read
// as today's (the file holds no second route or series device).
void device_read_564(model::DataModel& m, int k)
{
    auto* device = static_cast<model::lijst5*>(device_564(m, k));
    repair_read_block({nullptr, nullptr, nullptr, device, device});
}

// 5.6.6 keeps the first line of each zuded group (read and dropped by the other versions): a 2
// there makes the circuit of the place's protection group a feeder (code 50). The lines are
// kept per zuded group in a record of their own, which nothing else reads.
std::array<model::lijst1, 8>& first_zuded_lines()
{
    static std::array<model::lijst1, 8> kept;
    return kept;
}
void* first_zuded_line_564(model::DataModel&, int k) { return &first_zuded_lines()[std::size_t(k)]; }

// The zuded group whose first line decides the circuit of protection group k (-1: none): the
// upstream device and generator 1 have none, parameter set 1 takes list row L1's.
constexpr std::array<int, 9> zuded_of_device{0, -1, 1, -1, 3, 4, 5, 7, 6};

void device_read_566(model::DataModel& m, int k)
{
    device_read_564(m, k);
    const int zuded = zuded_of_device[std::size_t(k)];
    if (zuded >= 0 && first_zuded_lines()[std::size_t(zuded)].Unet == 2)
        static_cast<model::lijst5*>(device_564(m, k))->circuit = 50;
}

// After a 5.6.6 file (whose protection table had five rows fewer above row 30): the rows above
// 30 of the devices it names, and the list's protection cells above 30, are raised by five.
// Before the corrections, which reset several of these devices to their default types: raising
// afterwards would move a default type whose row lies above 30 to another type.
void protection_rows_after_566(ProjectSources& read)
{
    model::DataModel& m = read.model;
    const auto raise = [](model::lijst5& device) {
        if (device.veiligheidtype_volgnr > 30)
            device.veiligheidtype_volgnr += 5;
    };
    for (model::lijst5* device : {&m.schakeling_afgaand, &m.schakeling_voorbev, &m.schakeling_trafo, &m.schakeling_MS,
                                  &m.schakeling_trunk[0], &m.schakeling_branch[0]})
        raise(*device);
    for (int g = 1; g <= model::max_generator; ++g)
        raise(m.schakeling_generator[g]);
    for (int row = 1; row <= 1000; ++row) {
        QString& cell = read.list.cells[row][6];
        bool whole = false;
        const int number = cell.toInt(&whole);
        if (whole && number > 30)
            cell = QString::number(number + 5);
    }
}

// From 5.6.7 the parameter sets and the supply have circuit groups, the list rows none: base
// data and zuded of the outgoing circuit, transformer, generator 1, medium voltage, trunk 0,
// branch 0, then the sets (1 to 21 twice; from 5.7.0 1 to 51 three times, the last run's values
// kept); the protection groups have the upstream device second.
constexpr int paramsets_567 = 21;
constexpr int paramsets_570 = 51;
int set_places(int version) { return version >= 570 ? 6 + 3 * paramsets_570 : 6 + 2 * paramsets_567; }
template <int Sets>
void* base_sets(model::DataModel& m, int k)
{
    return k < 6 ? base_564(m, k) : &m.basis_geg_paramset[(k - 6) % Sets + 1];
}
template <int Sets>
void* zuded_sets(model::DataModel& m, int k)
{
    return k < 6 ? zuded_564(m, k) : &m.zlk_paramset[(k - 6) % Sets + 1];
}
template <int Sets>
void* device_sets(model::DataModel& m, int k)
{
    return k < 7 ? device_564(m, k) : &m.schakeling_paramset[(k - 7) % Sets + 1];
}
void* supply_base(model::DataModel& m, int) { return &m.basis_geg_supply; }
void* supply_zuded(model::DataModel& m, int) { return &m.zlk_supply; }
void* supply_device(model::DataModel& m, int) { return &m.schakeling_supply; }
template <int Sets>
void device_read_sets(model::DataModel& m, int k)
{
    auto* device = static_cast<model::lijst5*>(device_sets<Sets>(m, k));
    repair_read_block({nullptr, nullptr, nullptr, device, device});
}
void supply_read(model::DataModel& m, int)
{
    repair_read_block({nullptr, nullptr, nullptr, &m.schakeling_supply, &m.schakeling_supply});
}
template <int Sets>
void base_constants_sets(ProjectSources& read)
{
    for (int k = 0; k < 6 + Sets; ++k) {
        auto* base = static_cast<model::lijst1*>(base_sets<Sets>(read.model, k));
        base->aanraak_veilig = 2;
        base->stelsel = 1;
    }
    read.model.basis_geg_supply.aanraak_veilig = 2;
    read.model.basis_geg_supply.stelsel = 1;
}

// Groups of places a version no longer has, read as lines of their kinds and dropped
// ("I" a whole number, "R" a real, "B" a flag).
Lines placeholder_groups(const char* kinds, int groups)
{
    Lines group;
    for (const char* c = kinds; *c != '\0'; ++c)
        group.push_back(*c == 'I' ? dropped_integer() : *c == 'R' ? dropped_real() : ProjectLine{LineForm::Zero});
    Lines l;
    for (int g = 0; g < groups; ++g)
        l += group;
    return l;
}
constexpr const char* placeholder_base = "IRRIBBBBIRIIIRIB";
constexpr const char* placeholder_zuded = "IIIIBIIRRRRRIIIIBBIIIBBBIBBII";
constexpr const char* placeholder_device = "IRIIRIBRRRRRRBBBRI";
constexpr const char* placeholder_zuded_568 = "IIIIBIIRRRRRIIIIBBIIIBBIBBII";
// 5.6.9: the mast flag in the base data; the duct flag and no first line in the zuded, with the
// supply's neutral as two flags; 5.7.0 the neutral as one code again.
constexpr const char* placeholder_base_569 = "IRRIBBBBBIRIIIRIB";
constexpr const char* placeholder_zuded_569 = "IIIBIIRRRRRIIIIBBBIIIBBBIBBII";
constexpr const char* placeholder_zuded_570 = "IIIBIIRRRRRIIIIBBBIIIIBIBBII";
// 5.7.1 ends the base data with eight number lines; 5.7.2 adds the motor's standard-series flag
// to it and holds the zuded's earth as a code.
constexpr const char* placeholder_base_571 = "IRRIBBBBBIRIIIRIIIRRRRRR";
constexpr const char* placeholder_base_572 = "IRBRIBBBBBIRIIIRIIIRRRRRR";
constexpr const char* placeholder_zuded_572 = "IIIBIIRRRRRIIIIBBBIIIIIIBBII";

// 5.7.1 holds the copper and neutral choices of the outgoing circuit's extra cables after the
// user types, long after the cables were copied into trunk 0 and the supply: they get them too.
void extra_cable_choices_to_trunk_and_supply(ProjectSources& read)
{
    model::DataModel& m = read.model;
    for (model::lijst5* to : {&m.schakeling_trunk[0], &m.schakeling_supply})
        for (int k = 1; k <= 3; ++k) {
            to->extravelmo[k].cu_ipv_al = m.schakeling_afgaand.extravelmo[k].cu_ipv_al;
            to->extravelmo[k].nul = m.schakeling_afgaand.extravelmo[k].nul;
        }
}

// 5.7.2's largest current multiple at a delayed magnetic release: a value below 1 keeps the
// project's own.
bool magnetic_delay_multiple_line(QStringView text, void* element)
{
    double value = 0;
    if (!real_number_of(text, value))
        return false;
    if (value >= 1)
        *static_cast<double*>(element) = value;
    return true;
}
QString magnetic_delay_multiple_text(const void* element)
{
    return QString::number(*static_cast<const double*>(element), 'g', 17);
}

// 5.6.8 keeps the duct flags of the zuded of its places after the user types: the outgoing
// circuit, transformer, generators 1 to 4, medium voltage, trunk 0, branch 0, seven lines
// dropped, the supply, nineteen dropped, parameter sets 1 to 21 twice.
constexpr int duct_places_568 = 9 + 7 + 1 + 19 + 2 * paramsets_567;
void* duct_zuded_568(model::DataModel& m, int k)
{
    static model::lijst2 dropped;
    if (k <= 1)
        return k == 0 ? &m.zlk_afgaand : &m.zlk_trafo;
    if (k <= 5)
        return &m.zlk_generator[k - 1];
    switch (k) {
    case 6: return &m.zlk_MS;
    case 7: return &m.zlk_trunk[0];
    case 8: return &m.zlk_branch[0];
    case 16: return &m.zlk_supply;
    default: break;
    }
    if (k >= 36)
        return &m.zlk_paramset[(k - 36) % paramsets_567 + 1];
    return &dropped;
}
void* mast_base_568(model::DataModel& m, int k) { return k == 0 ? &m.basis_geg_trunk[0] : &m.basis_geg_branch[0]; }

struct Layout564 {
    LineRun header, base, first_zuded_line, zuded_head, zuded_drops, zuded_rest, device, transformer, trunk, tools, cables, settings,
        tail, supply_flag, placeholder_base, placeholder_zuded, placeholder_device, placeholder_zuded_one,
        placeholder_device_one, placeholder_base_one, supply_zuded_rest, ducts, masts, tail_end;
    std::array<PlacePart, 1> duct_parts, mast_parts;
    std::vector<PlacePart> supply_zuded_parts;
    std::array<PlacePart, 1> supply_base_parts, supply_device_parts;
    std::array<PlacePart, 1> base_parts;
    std::vector<PlacePart> zuded_parts;
    std::array<PlacePart, 1> device_parts;
    std::vector<std::int8_t> row, passed_over;
    std::vector<ProjectSection> sections;
};

Lines trunk_table_564(int version)
{
    Lines l;
    const auto run = [&](const char* form, const char* field) {
        for (int i = 1; i <= 20; ++i)
            l += parse_lines(kept_name(std::string(form) + ":trunk[0-0]." + field + "[" + std::to_string(i) + "]"));
    };
    for (const char* f : {"main_kw", "main_stroom", "sub_kw"})
        run("Rm", f);
    if (version >= 565)
        run("Im", "sub_circuit");
    for (const char* f : {"sub_stroom", "sub_zekering", "main_lengte", "sub_lengte"})
        run("Rm", f);
    l += parse_lines("Rm:trunk[0-0].main_zekering");
    run("Im", "main_doorsnedenr[1]");
    run("Im", "sub_doorsnedenr");
    run("Im", "main_parallel[1]");
    run("Im", "sub_parallel");
    l += lenient_lines("Im:trunk[0-0].mag_kleiner_aantal Bm:trunk[0-0].mag_kleiner_check "
                       "Bm:trunk[0-0].met_ondersteunende_aarde");
    if (version >= 569)
        l += parse_lines("Im:trunk[0-0].fase_nul_spanning");
    if (version >= 571)
        l += lenient_lines("Bm:trunk[0-0].keuze_belasting_is_lantaarnpaal Bm:trunk[0-0].keuze_belasting_is_bronpomp");
    if (version >= 572)
        l += lenient_lines("Bm:trunk[0-0].grootsteplus1");
    l.back().steps.after_read = trunk_0_branches_from_loads;
    return l;
}

std::unique_ptr<Layout564> make_564(int version)
{
    auto f = std::make_unique<Layout564>();
    f->header = {"header", parse_lines("Tm:printinfo.omschrijving Tm:printinfo.projektnaam Tm:printinfo.projektnummer "
                                       "Tm:printinfo.engineer Tm:printinfo.datum")};
    if (version >= 571)
        f->header.lines += parse_lines("Ig:taal_van_de_file");
    Lines base = lenient_lines(version >= 572 ? "I:Unet R:kW B:motor_is_uit_standaard_reeks R:nom_stroom I:freq "
                                                "B:fasen_is_3 B:acdc_is_ac B:driefase_velmo_gebruikt_voor_1fasenul_permast"
                                              : "I:Unet R:kW R:nom_stroom I:freq B:fasen_is_3 B:acdc_is_ac "
                                                "B:driefase_velmo_gebruikt_voor_1fasenul_permast");
    if (version >= 569)
        base += lenient_lines("B:driefase_velmo_gebruikt_voor_2fasenul_permast");
    base.push_back(converted_line(line_from("I:IE"), choice_line<3, 2>, choice_text<3>));
    base += parse_lines("I:motorrendement_plus R:cosphi I:rpm R:aanlooptijd I:aanlooptijd_ster_d_default R:aanloopstroom");
    base.push_back(dropped_integer());
    base.back().steps.after_read = version >= 570   ? base_constants_sets<paramsets_570>
                                   : version >= 567 ? base_constants_sets<paramsets_567>
                                                    : base_constants_564;
    if (version >= 571) {
        base += {dropped_integer(), dropped_integer()};
        base += Lines(6, dropped_real());
    } else {
        base.push_back(ProjectLine{LineForm::Zero});
    }
    f->base = {"base data", base, &model::describe<model::lijst1>};

    Lines head;
    if (version != 566 && version <= 568)
        head.push_back(dropped_integer());
    f->first_zuded_line = {"zuded", parse_lines("I:Unet"), &model::describe<model::lijst1>};
    head += parse_lines("I:velmotype_volgnr R:lengte I:doorsnedenr");
    head.push_back(converted_line(line_from("I:doorsnedemax_gekozen"), largest_size_line, choice_text<20>));
    head += parse_lines("I:parallel I:parallel_plus");
    f->zuded_head = {"zuded", head, &model::describe<model::lijst2>};
    f->zuded_drops = {"zuded", parse_lines("R:kortsluit_spanningsdaling_voeding R:aanloop_sp_daling_in_MCC"),
                      &model::describe<model::lijst1>};
    Lines rest = parse_lines("R:aardverspreidingsweerstand R:dumax R:dumax_motor_start I:temp_amb");
    rest += {dropped_integer(), dropped_integer()};
    rest += lenient_lines("I:naast_elkaar B:vertikaalgelegd");
    rest.push_back(converted_line(line_from("I:grond_intermittend_keuze"), choice_line<1, 0>, choice_text<1>));
    if (version >= 569)
        rest += lenient_lines("B:grondvelmo_is_in_buis");
    rest += parse_lines("I:legwijze I:configuratie");
    rest.push_back(dropped_integer());
    const std::size_t neutral_at = rest.size();
    if (version >= 568) {
        rest += parse_lines("I:nul");
    } else {
        rest.push_back(converted_line(line_from("I:nul"), neutral_flag_line, neutral_flag_text));
        rest.push_back(converted_line(line_from("I:nul"), half_neutral_flag_line, half_neutral_flag_text));
    }
    if (version >= 572)
        rest += parse_lines("I:aarde");
    else
        rest.push_back(converted_line(line_from("I:aarde"), choice_line<1, 0>, choice_text<1>));
    rest += parse_lines("I:afgeschermd");
    if (version >= 567)
        rest += lenient_lines("B:MS_afgeschermd_nietcrossbonding");
    rest += lenient_lines("B:een_aderig I:is_awg I:harmonischen");
    f->zuded_rest = {"zuded", rest, &model::describe<model::lijst2>};
    // The supply's neutral stays a flag in 5.6.8: a neutral of the phase size or none; 5.6.9 adds
    // the flag of a half neutral; 5.7.0 holds it as the code the other places have.
    Lines supply_rest = rest;
    if (version == 568 || version == 569)
        supply_rest[neutral_at] = converted_line(line_from("I:nul"), neutral_flag_line, neutral_flag_text);
    if (version == 569)
        supply_rest.insert(supply_rest.begin() + std::ptrdiff_t(neutral_at) + 1,
                           converted_line(line_from("I:nul"), half_neutral_flag_line, half_neutral_flag_text));
    f->supply_zuded_rest = {"zuded", supply_rest, &model::describe<model::lijst2>};

    Lines device = parse_lines("I:circuit R:zekering");
    if (version != 568)
        device.push_back(converted_line(line_from("I:veiligheidtype_volgnr"), protection_row_line));
    else
        device += parse_lines("I:veiligheidtype_volgnr");
    device += lenient_lines("I:fuse_plus R:magnetische_instelling I:th_bev B:electrip R:electrip_t1 R:electrip_I1 "
                            "R:electrip_t12 R:electrip_t2 R:electrip_I2 R:inverse_k_waarde B:aardlek");
    device.push_back(converted_line(line_from("I:selektiviteit"), choice_line<3, 1>, choice_text<3>));
    device.push_back(converted_line(line_from("I:limiterend"), choice_line<1, 0>, choice_text<1>));
    if (version >= 567)
        device += parse_lines("R:tijd_magn_vanaf");
    device += parse_lines("I:temp_panel");
    f->device = {"protection", device, &model::describe<model::lijst5>};

    Lines transformer{rounded_line("Im:rail.netvermogen_mva_max"), dropped_integer()};
    transformer += parse_lines("Im:rail.doorsnedenr_HS_velmo");
    transformer.push_back(converted_line(line_from("Rm:rail.MVA_external"), megavolt_amperes_line, megavolt_amperes_text));
    transformer += parse_lines("Rm:rail.kVA_trafo");
    if (version >= 567)
        transformer += parse_lines("Rm:rail.Uk_trafo Rm:rail.Nullastverlies_trafo Rm:rail.Kortsluitverlies_trafo");
    transformer += parse_lines("Im:rail.kVA_generator[1] Im:rail.kVA_generator[2] Im:rail.kVA_generator[3] "
                               "Im:rail.kVA_generator[4]");
    if (version >= 567)
        transformer += Lines(8, dropped_real());
    for (int g = 1; g <= 4; ++g)
        transformer += parse_lines(kept_name("Rm:schakeling_generator[" + std::to_string(g) + "].stepup.kVA"));
    for (int g = 1; g <= 4; ++g)
        transformer += parse_lines(kept_name("Im:basis_geg_generator[" + std::to_string(g) + "].Unet"));
    transformer += lenient_lines("Bm:rail.GeneratorsConnectedToMS Im:rail.aantal_trafos Im:rail.aantal_generators "
                                 "Im:rail.type_trafo");
    transformer.push_back(rounded_line("Im:rail.trafo_plus"));
    transformer += parse_lines("Im:rail.rail_lengte Rm:rail.cosphi_installatie");
    transformer.push_back(dropped_real());
    transformer += parse_lines("Id:aanloopstroom_voor_terug_werking");
    transformer += parse_lines("Rm:verliezen_motorvelmos Rm:verliezen_tgv_hogere_harmonischen "
                               "Rm:verliezen_frequentie_omvormer_zelf_en_motor Rm:verliezen_schakelkast Rm:ms_ring",
                               "rail.");
    f->transformer = {"transformer module", transformer};
    f->trunk = {"trunk table", trunk_table_564(version)};

    Lines tools = parse_lines("Rm:flow Rm:statische_opvoerhoogte Im:pomprendement Im:produkt_soort Rm:tank_lengte "
                              "Rm:tank_breedte Rm:inpeil Rm:uitpeil",
                              "pompas.");
    const char* pump_pipe = "Im:leidinglengte Im:doorsnede Im:leiding_soort Im:appendage_aantal";
    if (version >= 565)  // the pipe with the pump, from 5.6.5 on
        tools += parse_lines(pump_pipe, "pompas.");
    if (version >= 566)
        tools += parse_lines("Im:produkttemperatuur Im:sluittijd", "pompas.");
    tools += parse_lines("Im:motor_schakeling Rm:kw_nom Rm:kw_real", "aandrijfrendement.");
    tools.push_back(drive_class_flag_line());
    tools += parse_lines("Rm:velmo_V_loss Rm:tandwielkast_rendement Rm:werktuig_rendement Im:rpm_nom Im:rpm_real",
                         "aandrijfrendement.");
    tools += parse_lines("Rm:flow Rm:diameter", "debiet.");
    Lines lighting = parse_lines("Tm:omschrijving Im:lengte Im:breedte Im:hoogtevloerplafond Im:hoogtewerkvlak "
                                 "Im:ophangafstand Im:gewenstelux Rm:lampvermogen Im:LichtstroomperWatt "
                                 "Rm:verouderingsfaktor Rm:armatuurrendement Bm:goedereflectie",
                                 "verlichting.");
    if (version >= 567)
        lighting += parse_lines("Bm:verlichting.slechtereflectie");
    if (version >= 568)
        lighting += parse_lines("Im:verlichting.lichtspreiding");
    read_flags_leniently(lighting);
    tools += lighting;
    if (version >= 565)
        tools += parse_lines("Tm:verlichting.omschrijving_armatuur");
    tools += parse_lines("Im:ventilatievoud Im:hoogte Im:breedte Im:lengte", "verversdebiet.");
    tools += parse_lines("Rg:r_MS_trafo_generator_MCC_max Ig:laatste_form_dat_aktief_was");
    f->tools = {"tool inputs", tools};
    Lines cables;
    for (int k = 1; k <= 3; ++k) {
        const std::string c = "schakeling_afgaand.extravelmo[" + std::to_string(k) + "].";
        cables += parse_lines(kept_name("Im:" + c + "lengte Im:" + c + "doorsnedenr Im:" + c + "parallel Rm:" + c + "adertemp"));
        if (version >= 572)
            cables += lenient_lines(kept_name("Im:" + c + "nul Bm:" + c + "cu_ipv_al"));
    }
    cables.back().steps.after_read = outgoing_extra_cables_to_trunk_and_supply;
    f->cables = {"outgoing extra cables", cables};

    Lines settings = lenient_lines("Im:lijst_paneel_berekening.keuzeUittrekbaar Bm:lijst_paneel_berekening.zwenkraam "
                                   "Bd:lichtaanwezig_transformator Bd:lichtaanwezig_generatordiesel "
                                   "Bd:lichtaanwezig_generatorturbo Rd:kwh_tarief Rm:basis_geg_afgaand.bedrijfs_uren "
                                   "Rm:basis_geg_afgaand.werkelijke_werktuig_belasting "
                                   "Rm:basis_geg_afgaand.bedrijfs_uren_jaren Rd:prijsmontageuur");
    if (version <= 565)
        settings.front().steps.after_read = cos_beside_power;
    settings.push_back(rounded_line("Id:prijskorting"));
    settings += {ProjectLine{LineForm::Zero}, ProjectLine{LineForm::Zero}};
    settings.push_back(converted_line(line_from("Im:schakeling_trafo.selektiviteit"), transformer_selectivity_line,
                                      transformer_selectivity_text));
    settings += {ProjectLine{LineForm::Zero}, ProjectLine{LineForm::Zero}};
    settings += parse_lines("Iv:advanced_version_advancedmode Ig:trafoform_MS_is_actief");
    if (version >= 570)
        settings += parse_lines("Id:kortsluiting_is_driefasen_ipv_fasefase Rm:zlk_afgaand.kontaktweerstand");
    else
        settings.push_back(ProjectLine{LineForm::Zero});
    f->settings = {"settings and prices", settings};

    Lines tail = ventilation_lines();
    if (version <= 565)
        tail.resize(tail.size() - 3);  // the room cooling's first seven lines
    tail += user_characteristic_lines();
    if (version == 564) {
        tail += parse_lines(pump_pipe, "pompas.");
        tail += parse_lines("Tm:verlichting.omschrijving_armatuur");
        tail += Lines(15, ProjectLine{LineForm::Zero});
    } else if (version == 565) {
        tail += parse_lines("Rm:glasopp Rm:muuropp Rm:platdak", "transformatorkoeling.");
        tail += parse_lines("Im:produkttemperatuur Im:sluittijd", "pompas.");
        tail += Lines(295, ProjectLine{LineForm::Zero});
    } else if (version == 566) {
        tail += Lines(300, ProjectLine{LineForm::Zero});
    } else if (version == 567) {
        tail += parse_lines("Im:verlichting.lichtspreiding");
        tail += Lines(299, ProjectLine{LineForm::Zero});
    } else if (version == 569) {
        tail += parse_lines("Id:kortsluiting_is_driefasen_ipv_fasefase Rm:zlk_afgaand.kontaktweerstand");
        tail += Lines(298, ProjectLine{LineForm::Zero});
    } else if (version == 570) {
        tail += parse_lines("Rm:zonnepaneelopp.zon_omvormer_rendement");
        tail += Lines(8 + 3 * paramsets_570, dropped_real());
        tail += parse_lines("Ig:taal_van_de_file");
        tail += lenient_lines("Bm:trunk[0-0].keuze_belasting_is_lantaarnpaal Bm:trunk[0-0].keuze_belasting_is_bronpomp");
        tail += Lines(2 * paramsets_570, dropped_real());
        tail += Lines(135, ProjectLine{LineForm::Zero});
    } else if (version == 571) {
        std::string choices = "Bm:trunk[0-0].grootsteplus1 Bm:basis_geg_afgaand.motor_is_uit_standaard_reeks";
        for (int k = 1; k <= 3; ++k) {
            const std::string c = "schakeling_afgaand.extravelmo[" + std::to_string(k) + "].";
            choices += " Bm:" + c + "cu_ipv_al Im:" + c + "nul";
        }
        tail += lenient_lines(kept_name(choices));
        tail.back().steps.after_read = extra_cable_choices_to_trunk_and_supply;
        tail += Lines(492, ProjectLine{LineForm::Zero});
    } else if (version >= 572) {
        tail.push_back(dropped_real());
        tail.push_back(converted_line(line_from("Rd:Imax_bij_magnvertraagd"), magnetic_delay_multiple_line,
                                      magnetic_delay_multiple_text));
        tail += Lines(498, ProjectLine{LineForm::Zero});
    }
    if (version == 566)
        tail.back().steps.after_read = protection_rows_after_566;
    f->tail = {"cooling, user protection types, pump pipe", tail};

    f->supply_flag = {"list supply zuded present", lenient_lines("Bg:lijst_supplyvelmo_aanwezig")};
    const char* base_kinds = version >= 572   ? placeholder_base_572
                             : version >= 571 ? placeholder_base_571
                             : version >= 569 ? placeholder_base_569
                                              : placeholder_base;
    const int placeholders = version >= 570 ? 49 : 19;
    f->placeholder_base_one = {"base data of a place no longer held", placeholder_groups(base_kinds, 1)};
    f->ducts = {"duct flags", lenient_lines("B:grondvelmo_is_in_buis"), &model::describe<model::lijst2>};
    f->masts = {"mast flags", lenient_lines("B:driefase_velmo_gebruikt_voor_2fasenul_permast"),
                &model::describe<model::lijst1>};
    f->duct_parts = {PlacePart{&f->ducts, duct_zuded_568}};
    f->mast_parts = {PlacePart{&f->masts, mast_base_568}};
    Lines tail_end = parse_lines("Im:trunk[0-0].fase_nul_spanning");
    tail_end += Lines(219, ProjectLine{LineForm::Zero});
    f->tail_end = {"trunk voltage and reserve lines", tail_end};
    f->placeholder_base = {"base data of places no longer held", placeholder_groups(base_kinds, placeholders)};
    const char* zuded_kinds = version >= 572   ? placeholder_zuded_572
                              : version >= 570 ? placeholder_zuded_570
                              : version >= 569 ? placeholder_zuded_569
                              : version >= 568 ? placeholder_zuded_568
                                               : placeholder_zuded;
    f->placeholder_zuded = {"zuded of places no longer held", placeholder_groups(zuded_kinds, placeholders)};
    f->placeholder_device = {"protection of places no longer held", placeholder_groups(placeholder_device, placeholders)};
    f->placeholder_zuded_one = {"zuded of a place no longer held", placeholder_groups(zuded_kinds, 1)};
    f->placeholder_device_one = {"protection of a place no longer held", placeholder_groups(placeholder_device, 1)};
    using PlaceOf = void* (*)(model::DataModel&, int);
    const PlaceOf base_of = version >= 570   ? base_sets<paramsets_570>
                            : version >= 567 ? base_sets<paramsets_567>
                                             : base_564;
    const PlaceOf zuded_of = version >= 570 ? zuded_sets<paramsets_570> : zuded_sets<paramsets_567>;
    const PlaceOf device_of = version >= 570 ? device_sets<paramsets_570> : device_sets<paramsets_567>;
    f->base_parts = {PlacePart{&f->base, base_of}};
    f->supply_base_parts = {PlacePart{&f->base, supply_base}};
    f->supply_device_parts = {PlacePart{&f->device, supply_device}};
    if (version == 566)
        f->zuded_parts.push_back(PlacePart{&f->first_zuded_line, first_zuded_line_564});
    const bool sets = version >= 567;
    f->zuded_parts.push_back(PlacePart{&f->zuded_head, sets ? zuded_of : zuded_564});
    f->zuded_parts.push_back(PlacePart{&f->zuded_drops, sets ? base_of : zuded_base_564});
    f->zuded_parts.push_back(PlacePart{&f->zuded_rest, sets ? zuded_of : zuded_564});
    f->supply_zuded_parts = {PlacePart{&f->zuded_head, supply_zuded}, PlacePart{&f->zuded_drops, supply_base},
                             PlacePart{&f->supply_zuded_rest, supply_zuded}};
    f->device_parts = {PlacePart{&f->device, sets ? device_of : device_564}};
    if (version <= 565)
        f->row = {0, 4, 7, 9, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else if (version <= 570)
        f->row = {0, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 24, -1, 25, 27};
    else
        f->row = {0, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 22, 23, 24, -1, 25, 27};
    f->passed_over.assign(16, -1);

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
    if (!sets) {
        places("base data", f->base_parts, 8);
        places("zuded", f->zuded_parts, 8);
        places("protection", f->device_parts, 9, version == 566 ? device_read_566 : device_read_564);
    } else {
        places("base data", f->base_parts, set_places(version));
        if (version == 568 || version >= 570)
            s.push_back({"base data of a place no longer held", SectionKind::Lines, &f->placeholder_base_one});
        places("base data of the supply", f->supply_base_parts, 1);
        s.push_back({"base data of places no longer held", SectionKind::Lines, &f->placeholder_base});
        places("zuded", f->zuded_parts, set_places(version));
        s.push_back({"zuded of a place no longer held", SectionKind::Lines, &f->placeholder_zuded_one});
        places("zuded of the supply", f->supply_zuded_parts, 1);
        s.push_back({"zuded of places no longer held", SectionKind::Lines, &f->placeholder_zuded});
        places("protection", f->device_parts, set_places(version) + 1,
               version >= 570 ? device_read_sets<paramsets_570> : device_read_sets<paramsets_567>);
        s.push_back({"protection of a place no longer held", SectionKind::Lines, &f->placeholder_device_one});
        places("protection of the supply", f->supply_device_parts, 1, supply_read);
        s.push_back({"protection of places no longer held", SectionKind::Lines, &f->placeholder_device});
    }
    ProjectSection section{"", SectionKind::Lines};
    s.push_back({"transformer module", SectionKind::Lines, &f->transformer});
    s.push_back({"trunk table", SectionKind::Lines, &f->trunk});
    s.push_back({"tool inputs", SectionKind::Lines, &f->tools});
    s.push_back({"outgoing extra cables", SectionKind::Lines, &f->cables});
    section = {"list cells", SectionKind::ListCells};
    section.row_columns = f->row;
    section.list_rows = 1000;
    section.cells_as_read = true;
    s.push_back(section);
    if (version <= 566) {
        section = {"list lines passed over", SectionKind::ListCells};
        section.row_columns = f->passed_over;
        section.list_rows = version == 564 ? 19 * 1000 : 99;
        s.push_back(section);
    }
    section = {"list column widths", SectionKind::ColumnWidths};
    section.columns = int(f->row.size());
    section.whole_widths = true;
    s.push_back(section);
    if (version >= 567)
        s.push_back({"list supply zuded present", SectionKind::Lines, &f->supply_flag});
    s.push_back({"settings and prices", SectionKind::Lines, &f->settings});
    s.push_back({"cooling, user protection types, pump pipe", SectionKind::Lines, &f->tail});
    if (version == 568) {
        places("duct flags", f->duct_parts, duct_places_568);
        places("mast flags", f->mast_parts, 2);
        s.push_back({"trunk voltage and reserve lines", SectionKind::Lines, &f->tail_end});
    }
    section = {"note pads", SectionKind::NotePadToEnd};
    section.any_marker = true;
    s.push_back(section);
    return f;
}

}  // namespace

std::span<const ProjectSection> project_layout_564()
{
    static const std::unique_ptr<Layout564> layout = make_564(564);
    return layout->sections;
}

// 5.6.5: trunk 0's branch circuit codes, the pump's pipe and the luminaire with their tools,
// 1,584 list lines passed over, the room cooling's areas and the pump's temperature and closing
// time after the user types, 295 reserve lines.
std::span<const ProjectSection> project_layout_565()
{
    static const std::unique_ptr<Layout564> layout = make_564(565);
    return layout->sections;
}

// 5.6.6: the first line of each zuded group decides the circuit of its protection group, the
// pump's temperature and closing time with the pump, 16 lines a list row (the cos φ cell its
// own) and 16 widths, the room cooling's areas with the cooling, 300 reserve lines; its
// protection rows above 30 are raised by five.
std::span<const ProjectSection> project_layout_566()
{
    static const std::unique_ptr<Layout564> layout = make_564(566);
    return layout->sections;
}

// 5.6.7: circuit groups of parameter sets 1 to 21 (twice) and the supply in place of the list
// rows, with placeholder groups of places no longer held; the medium-voltage screen in the
// zuded group, the magnetic release's time in the protection group; the transformer's
// impedance data; the lighting's bad reflection; no list lines passed over; the list's supply
// flag after its widths; the light distribution before 299 reserve lines.
std::span<const ProjectSection> project_layout_567()
{
    static const std::unique_ptr<Layout564> layout = make_564(567);
    return layout->sections;
}

// 5.6.8: a placeholder base-data group before the supply's, the neutral as a code (the
// supply's still a flag), protection rows as read, the light distribution with the lighting,
// and after the user types the zuded's duct flags, trunk 0's and branch 0's mast flags and trunk
// 0's phase-to-neutral voltage before 219 reserve lines.
std::span<const ProjectSection> project_layout_568()
{
    static const std::unique_ptr<Layout564> layout = make_564(568);
    return layout->sections;
}

// 5.6.9: the mast flag in every base-data group and the duct flag in every zuded group (whose
// first line is gone), the supply's neutral as two flags, protection rows adjusted again, trunk
// 0's phase-to-neutral voltage in the trunk table, no placeholder base data before the supply,
// and after the user types the short-circuit choice and the contact resistance before 298
// reserve lines.
std::span<const ProjectSection> project_layout_569()
{
    static const std::unique_ptr<Layout564> layout = make_564(569);
    return layout->sections;
}

// 5.7.0: parameter sets 1 to 51 three times with 49 placeholder groups after the supply and
// one before it, the supply's neutral as a code, the short-circuit choice and the contact
// resistance with the settings, and after the user types the inverter's efficiency, the file's
// language and trunk 0's two load choices among passed-over lines, before 135 reserve lines.
std::span<const ProjectSection> project_layout_570()
{
    static const std::unique_ptr<Layout564> layout = make_564(570);
    return layout->sections;
}

// 5.7.1: the file's language after the print lines, eight number lines closing every base-data
// group, trunk 0's load choices in the trunk table, list rows of 18 lines (columns 22 and 23)
// and 18 widths, and after the user types a trunk flag, the outgoing motor's standard-series
// flag and the copper and neutral choices of the extra cables before 492 reserve lines.
std::span<const ProjectSection> project_layout_571()
{
    static const std::unique_ptr<Layout564> layout = make_564(571);
    return layout->sections;
}

// 5.7.2: the motor's standard-series flag in every base-data group, the zuded's earth as a code,
// trunk 0's flag in the trunk table, the copper and neutral choices with the extra cables, and
// after the user types the delayed magnetic release's largest multiple before 498 reserve lines.
std::span<const ProjectSection> project_layout_572()
{
    static const std::unique_ptr<Layout564> layout = make_564(572);
    return layout->sections;
}

}  // namespace velmo::files
