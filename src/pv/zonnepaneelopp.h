#pragma once
// The PV yield and panel-area estimate over the record `zonnepaneelopp`: from the yearly yield
// wanted (grid-connected) or from the consumers' power and hours (with battery) to the panel
// area, the number of panels, the total peak power, the daily and yearly yield and the CO2
// footprint. The record is the only state; the window shows what this returns.
#include "model/tool_records.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmo::pv {

// The inputs checked, in the order they are checked.
enum class ZonVeld {
    piekvermogen_per_paneel,
    bedrijfsuren,
    zonuren,
    opstelling,
    slechtweerfaktor,
    accurendement,
    omvormer_rendement,
    paneel_rendement,
    aardelocatie,
};

// One wrong input: its field now holds the replacement (or, for the peak power per panel,
// what it held), and its edit shows `tekst` when there is one (the languages without a marked
// text leave the edit as it was).
struct ZonFout {
    ZonVeld veld;
    std::optional<QString> tekst;
};

struct ZonResultaat {
    std::vector<ZonFout> fouten;   // empty: every input lies within its range
    bool geldig() const { return fouten.empty(); }
    // Sizing results, only when every input is valid.
    double oppervlak = 0;          // m2 of panels
    double aantal_panelen = 0;     // not rounded to whole panels
    double piekvermogen = 0;       // Wp of all panels
    // Shown in every case.
    double opbrengst_per_dag = 0;  // kWh
    double opbrengst_per_jaar = 0; // kWh
    double co2_footprint = 0;      // ton CO2
    // A PV feeder given by current takes its current from this record: no battery but more
    // operating than sun hours cannot be.
    bool accu_ontbreekt = false;
};

// The irradiance the panel area is sized on, W/m2.
inline constexpr double zon_instraling = 950;
// kg CO2 per kWh of grid energy the yield saves, as ton per kWh.
inline constexpr double co2_ton_per_kWh = 0.00056;

// Without a battery the consumers run while the sun shines and nothing is stored: the
// operating hours follow the sun hours and the battery efficiency is 1.
void zonnepaneelopp_zonder_accu(model::lijst77 &z);

// Checks, replaces wrong inputs as the ranges say and computes. `taal` chooses the marked
// texts (Dutch and German with a decimal comma, English with a point; the five factors have
// none in the other languages);
// `pv_voeding_op_stroom` says the single zuded is a PV feeder given by current.
ZonResultaat bereken_zonnepaneelopp(model::lijst77 &z, int taal, bool pv_voeding_op_stroom);

// The three default sets of sun hours, bad weather and location.
enum class ZonStandaard { europa, noord_afrika, noordpool };
void zet_zon_standaard(model::lijst77 &z, ZonStandaard set);

} // namespace velmo::pv
