#pragma once
// The electrical values of the station run: the medium-voltage network, the transformer data
// and currents and the busbar impedance before the station's zuded are sized, then the sums from
// the network to the busbar, the busbar's short-circuit values and the source impedance that
// every circuit coupled to the station takes as its supply.
#include "sizing/motor_contribution.h"
#include "transformer/station_working_values.h"

#include <complex>

namespace velmo::model {
struct lijst1;
struct lijst31;
struct lijst5;
} // namespace velmo::model

namespace velmo::transformer {

// Start values, network impedance, transformer impedance and currents, busbar impedance. False
// when the transformer impedance could not be determined (`w.stop` is then set).
bool bereken_station_voor_velmos(StationWorkingValues &w);

// Parallel units, impedance sums, busbar short-circuit currents, peak and thermal current, PE
// busbar, the four source-impedance values of the project, voltage on the neutral, voltage drop
// and power-factor correction, into the busbar record and the station results.
void bereken_station_rail(StationWorkingValues &w);

// The units in service behind the station's smallest currents: with more than one, the largest
// (the units are equal) is out of service unless the station never runs on fewer; all units
// otherwise. The largest currents always take all units in parallel.
int trafos_in_bedrijf_voor_kleinste(const model::lijst31 &rail);

// The transformer side behind the busbar's largest currents with `in_bedrijf` of the station's
// units in service (Ω, R + jX at the busbar): the medium-voltage zuded, the transformers (already
// divided by all units, with their impedance correction) and the transformer zuded at 20 °C, the
// network left out; each unit's own zuded scaled up with its unit to the units that run, a zuded
// common to the units as it is. What an operating state with fewer units sums its source from,
// and the transformers' source an arc at the busbar takes in each state.
std::complex<double> trafozijde_grootste(const StationWorkingValues &w, const model::lijst31 &rail, int in_bedrijf);

// Two sides feeding the busbar in parallel, as complex impedances (R + jX); a side of magnitude
// `open_zijde` or more is open and leaves the other.
std::complex<double> parallel_zijden(std::complex<double> a, std::complex<double> b);

// The half loop the engine computes the smallest current over for a source of positive- and
// zero-sequence impedance `z1` and `z0` (Ω): half its share of a phase-to-earth loop,
// (2·Z1 + Z0)/3 of IEC 60909-0, or its Z1 when the phase-to-phase or three-phase current is asked.
std::complex<double> halve_lus_kleinste(std::complex<double> z1, std::complex<double> z0);

// The largest current (A) at a station device's place, the start of its zuded, fed through the
// upstream impedance `bron` (Ω, on the record's voltage), with the back-feed as the engine
// counts it (the user's multiple of `terugwerking_stroom`, the `motoren` at the busbar): what its
// breaking capacity is judged on, the zuded's own currents being those at its far end. 0 without
// an upstream impedance.
double grootste_stroom_bij_bevlgng(int context, std::complex<double> bron, const model::lijst1 &b,
                                   const model::lijst5 &s, double terugwerking_stroom,
                                   const sizing::Motoren &motoren = {});

// Per-metre busbar resistance and reactance (Ω/m) for the busbar current (A). They lie above a
// copper bar of that rating, so only the smallest short-circuit currents take them.
struct RailPerMeter {
    double r = 0, x = 0;
};
RailPerMeter rail_impedantie_per_meter(double nom_stroom_rail);

// The thermal equivalent current for 1 s of an initial current `ik` (A) with peak factor `kappa`
// at `freq` Hz (IEC 60909-0 form, with the program's n = 1.1).
double thermische_stroom_1s(double ik, double kappa, int freq);

} // namespace velmo::transformer
