#pragma once
// The most economical permitted voltage drop of the single outgoing zuded: the drop is raised
// step by step, the calculation sizes the zuded for each step, and each sized zuded is priced
// over its service years (investment capitalised, energy lost in it) or weighed in kg CO2
// (material and transport, energy loss). The sweep leaves the zuded calculated at the cheapest
// drop found; the caller puts the zuded's own permitted drop back when it is done.
#include "zuded/afgaand_run.h"

#include <functional>
#include <optional>
#include <vector>

namespace velmo::model {
struct lijst1;
struct lijst2;
}

namespace velmo::zuded {

struct EcoPunt {
    double dumax = 0;       // %
    double investering = 0; // currency or kg CO2
    double energie = 0;
    double totaal = 0;
};

struct EcoKosten {
    double investering = 0;
    double energie = 0;
};

struct EcoResultaat {
    std::vector<EcoPunt> punten;      // one per sized step, in the order tried
    std::vector<double> geprobeerd;   // every permitted drop the calculation ran with
    double oude_dumax = 0;            // the zuded's permitted drop before the sweep
    double beste_dumax = 0;           // the drop of the smallest sum (valid when `gevonden`)
    double beste_totaal = 0;
    int mislukt = 0;                  // calculations that failed
    bool afgebroken = false;          // ended by a size out of range or the user's stop on a price failure
    bool gevonden = false;            // a cheapest drop was found and the zuded is calculated at it
};

// The first permitted drop tried is this value plus 0.1 %: longer zudeds start higher, with
// the length limits scaled by the root of the voltage over 400 V (three-phase) or 230 V.
double eco_startwaarde(const model::lijst1 &base, const model::lijst2 &zuded);

// The highest drop to try: the setting, or the installation standard's limit when it is unset.
double eco_dumax_grens();

// The investment and energy of the zuded as the run just calculated it (money or CO2 after
// the base data's `eco_isopCO2`); nothing when the zuded's price cannot be estimated.
std::optional<EcoKosten> eco_kosten_afgaand(const AfgaandRun &run);

// The investment and the energy lost over the service years of the transformer's zuded as the
// station calculation just sized it, in money: price and mounting hours, and the losses at the
// true mean load of the single zuded's operating data; nothing when the zuded has no price.
std::optional<EcoKosten> eco_kosten_trafo();

// The same sweep for the transformer's zuded, each step a station calculation from 0.2 %. Ends
// at the highest drop or at a free zuded; a drop the station cannot be calculated at is skipped,
// the fifth such ends the sweep (`afgebroken`). The caller puts the zuded's own drop back.
EcoResultaat eco_sweep_trafo(const std::function<void(double)> &toon_dumax = {});

// The sweep over the records of the single zuded. `toon_dumax` is told each drop before it is
// calculated (the windows show it).
EcoResultaat eco_sweep_afgaand(const std::function<void(double)> &toon_dumax = {});

} // namespace velmo::zuded
