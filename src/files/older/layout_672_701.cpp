// The circuit blocks of versions 7.0.1 down to 6.7.1, each told as its differences from the
// next newer one (7.0.1 from 7.0.2). None of them holds a series device.
#include "files/layout_building.h"
#include "files/older/older_versions.h"
#include "model/lijst1.h"
#include "model/lijst5.h"

#include <string>

namespace velmo::files {

namespace {

using namespace layout;

// ---- conversions (each right after its line) ------------------------------------------------

// 7.0.1: an inverse-time type of 0 is the first curve.
void inverse_time_type_or_first(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.inversetimetype == 0)
        device.inversetimetype = 1;
}

// 7.0.0: a time shift below 1 or of exactly 5 is none.
void time_shift_700(void* record)
{
    auto& device = *static_cast<model::lijst5*>(record);
    if (device.Tr_timeshift < 1.0 || device.Tr_timeshift == 5.0)
        device.Tr_timeshift = 0;
}

// 6.8.1: a minimum supply current below 0.001 is the maximum read before it.
void minimum_supply_or_maximum(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    if (base.kortsluitvermogen_voeding_min < 0.001)
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_max;
}

// 6.8.1: a supply voltage drop below 1 % is the record's default.
void supply_drop_or_default(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    if (base.kortsluit_spanningsdaling_voeding < 1.0)
        base.kortsluit_spanningsdaling_voeding = base.kortsluit_spanningsdaling_voeding_default;
}

// 6.8.0 and 6.7.2: a PV K factor of 0.0001 or less is 1; no string count is one string.
void pv_k_factor_or_one(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    if (base.zonnepaneelomv.K_factor_ivm_Unet <= 0.0001)
        base.zonnepaneelomv.K_factor_ivm_Unet = 1.0;
}

void pv_strings_or_one(void* record)
{
    auto& base = *static_cast<model::lijst1*>(record);
    if (base.zonnepaneelomv.strangen_aantal == 0)
        base.zonnepaneelomv.strangen_aantal = 1;
}

// The run's body with a new reserve region of 10 lines whose first lines hold `reserve`.
LineRun with_reserve_of(const LineRun& newer, const Lines& reserve)
{
    Lines l = body_of(newer);
    l += reserve_region(10, reserve);
    return {newer.name, l, newer.record_type};
}

LineRun from_lines(const LineRun& newer, Lines body, const Lines& reserve)
{
    body += reserve_region(10, reserve);
    return {newer.name, body, newer.record_type};
}

struct BlockRuns {
    LineRun energy, route1, route2, circuitry;
};

BlockLayout no_series_block(const BlockLayout& newer, const BlockRuns& r)
{
    BlockLayout b{&r.energy, &r.route1, &r.route2, &r.circuitry, newer.series_marker, newer.series, newer.end,
                  nullptr,   nullptr,   nullptr,   nullptr,       false};
    b.has_series = false;
    return b;
}

// ---- 7.0.1: the route-1 screen size is not held; the inverse-time type and the series flag
// are in the circuitry's reserve.
BlockRuns runs_701()
{
    const BlockLayout& newer = block_layout_702();
    Lines device = body_of(*newer.circuitry);
    Lines reserve = take_lines(device, {"inversetimetype", "fuse_in_serie"});
    reserve[0].steps.then = inverse_time_type_or_first;
    return {with_reserve_of(*newer.energy, {}), with_reserve_of(*newer.route1, {}),
            with_reserve_of(*newer.route2, {}), from_lines(*newer.circuitry, device, reserve)};
}

// ---- 7.0.0: the time shift and trip class are in the circuitry's reserve; no inverse-time
// type and no series flag.
BlockRuns runs_700(const BlockLayout& newer)
{
    Lines device = body_of(*newer.circuitry);
    Lines reserve = take_lines(device, {"Tr_timeshift", "Tripclass"});
    reserve[0].steps.then = time_shift_700;
    return {*newer.energy, *newer.route1, *newer.route2, from_lines(*newer.circuitry, device, reserve)};
}

// ---- 6.8.1: the minimum supply current and the supply drop, route 1's flexibility and three
// device values are in the reserve; no time shift or trip class.
BlockRuns runs_681(const BlockLayout& newer)
{
    Lines energy = body_of(*newer.energy);
    Lines energy_reserve = take_lines(energy, {"kortsluitvermogen_voeding_min", "kortsluit_spanningsdaling_voeding"});
    energy_reserve[0].steps.then = minimum_supply_or_maximum;
    energy_reserve[1].steps.then = supply_drop_or_default;
    Lines route1 = body_of(*newer.route1);
    const Lines route1_reserve = take_lines(route1, {"flexibel"});
    Lines device = body_of(*newer.circuitry);
    const Lines device_reserve = take_lines(device, {"afwijkende_max_kortsluittijd_doorgebruikeringesteld",
                                                     "stepup.voedingsvelmo_is_prim_op_stepup",
                                                     "stepup.UPS_is_prim_op_stepup"});
    return {from_lines(*newer.energy, energy, energy_reserve), from_lines(*newer.route1, route1, route1_reserve),
            *newer.route2, from_lines(*newer.circuitry, device, device_reserve)};
}

// ---- 6.8.0: no phase line, maximum or minimum supply current; the supply drop in the
// maximum's place; the PV K factor and string count in the reserve; no route-1 flexibility;
// the breaker's DC suitability in the circuitry's reserve.
BlockRuns runs_680(const BlockLayout& newer)
{
    Lines energy = body_of(*newer.energy);
    take_line(energy, "L123");
    ProjectLine& drop = line_of(energy, "kortsluitvermogen_voeding_max");
    drop.field = "kortsluit_spanningsdaling_voeding";
    drop.steps = {};
    Lines energy_reserve = take_lines(energy, {"zonnepaneelomv.K_factor_ivm_Unet", "zonnepaneelomv.strangen_aantal"});
    energy_reserve[0].steps.then = pv_k_factor_or_one;
    energy_reserve[1].steps.then = pv_strings_or_one;
    Lines device = body_of(*newer.circuitry);
    const Lines device_reserve = take_lines(device, {"automaat_is_DC_geschikt"});
    return {from_lines(*newer.energy, energy, energy_reserve), with_reserve_of(*newer.route1, {}), *newer.route2,
            from_lines(*newer.circuitry, device, device_reserve)};
}

// ---- 6.7.2: no DC suitability.
BlockRuns runs_672(const BlockLayout& newer)
{
    return {*newer.energy, *newer.route1, *newer.route2, with_reserve_of(*newer.circuitry, {})};
}

// ---- 6.7.1: the generator reactance flag and three PV lines in the energy reserve, no PV K
// factor or string count; route 1's oversizing before the fire classes and its superconductor
// in the reserve; the delayed magnetic release in the circuitry's reserve.
BlockRuns runs_671(const BlockLayout& newer)
{
    Lines energy = body_of(*newer.energy);
    const Lines energy_reserve = take_lines(energy, {"generatorXd_door_programma_berekend",
                                                     "zonnepaneelomv.rendementomvormer",
                                                     "zonnepaneelomv.werkelijkeopbrengst", "asymmetrie"});
    Lines route1 = body_of(*newer.route1);
    const ProjectLine oversizing = take_line(route1, "overdimensionering");
    insert_after(route1, "EX_Tnr", oversizing);
    const Lines route1_reserve = take_lines(route1, {"supergeleidend.is_supergeleidend", "supergeleidend.faktor_load",
                                                     "supergeleidend.faktor_impedantie"});
    Lines device = body_of(*newer.circuitry);
    const Lines device_reserve = take_lines(device, {"magnvertraagd"});
    return {from_lines(*newer.energy, energy, energy_reserve), from_lines(*newer.route1, route1, route1_reserve),
            *newer.route2, from_lines(*newer.circuitry, device, device_reserve)};
}

}  // namespace

const BlockLayout& block_layout_671()
{
    static const BlockRuns r = runs_671(block_layout_672());
    static const BlockLayout block = no_series_block(block_layout_672(), r);
    return block;
}

const BlockLayout& block_layout_701()
{
    static const BlockRuns r = runs_701();
    static const BlockLayout block = no_series_block(block_layout_702(), r);
    return block;
}

const BlockLayout& block_layout_700()
{
    static const BlockRuns r = runs_700(block_layout_701());
    static const BlockLayout block = no_series_block(block_layout_701(), r);
    return block;
}

const BlockLayout& block_layout_681()
{
    static const BlockRuns r = runs_681(block_layout_700());
    static const BlockLayout block = no_series_block(block_layout_700(), r);
    return block;
}

const BlockLayout& block_layout_680()
{
    static const BlockRuns r = runs_680(block_layout_681());
    static const BlockLayout block = no_series_block(block_layout_681(), r);
    return block;
}

const BlockLayout& block_layout_672()
{
    static const BlockRuns r = runs_672(block_layout_680());
    static const BlockLayout block = no_series_block(block_layout_680(), r);
    return block;
}

}  // namespace velmo::files
