#pragma once
// The working state of one trunk calculation, shared by its steps: the checks, the sizing run
// with its segment and branch sizing, the ring passes and the results.
#include "model/checked_array.h"
#include "model/circuit_records_fwd.h"

#include <QString>

#include <memory>

namespace velmo::model {
struct lijst41;
}

namespace velmo::trunk {

using model::lijst1;
using model::lijst2;
using model::lijst41;
using model::lijst5;

struct StamvelmoRun {
    int v = 0;                  // the trunk number (`stamvelmo_volgnr`)
    bool vanuit_lijst = false;  // called from the zuded list: the branches keep their own device
    bool stop = false;          // a step that sets it ends the calculation
    int aantal_spanningsverlies = 0;  // segment sizings raised for voltage drop
    int aantal_kortsluitlengte = 0;   // trunk sizings redone for the short-circuit length
    model::PArray<double, 1, 56> cosphi_segment{};
    model::PArray<double, 1, 56> cosphi_aftakking{};
    // Each segment of the last pass as sized, and half its fault loop (Ω) as the points behind
    // it take it twice: the largest case, and the smallest with its two contact resistances.
    model::PArray<int, 1, 56> segment_doorsnedenr{};
    model::PArray<int, 1, 56> segment_parallel{};
    model::PArray<double, 1, 56> segment_adertemp{};  // °C, at the segment's current
    model::PArray<double, 1, 56> r_lus_max{}, x_lus_max{}, r_lus_min{}, x_lus_min{};
    // The half loops the branch ends were last worked out on: a later step that changes a
    // segment leaves them behind the trunk as sized.
    model::PArray<double, 1, 56> tak_r_lus_max{}, tak_x_lus_max{}, tak_r_lus_min{}, tak_x_lus_min{};
    // A ring once both passes are merged: segment 56 holds the closing segment as sized, its
    // loops with it, and every point takes its largest current from both sides.
    bool ring_gesloten = false;
    bool tak_ring_gesloten = false;  // as the branch ends were last worked out
    // In a closed ring, per point behind segment w (the last the trunk end) the segment the ring
    // is opened at for its smallest current (56 the closing one); 0 for an open trunk.
    model::PArray<int, 1, 56> ring_geopend{};
    model::PArray<double, 1, 56> du_segment_max{};   // % share of the trunk's limit
    model::PArray<double, 1, 56> du_aftakking_max{}; // % limit of each branch zuded
    // % the supply path in front of each branch zuded takes (step-up, UPS, extra supply cables),
    // as its sizing took it.
    model::PArray<double, 1, 56> du_pad_aftakking{};
    // While the segments may still be raised for it, a branch whose drop from the origin misses a
    // chosen national standard's total on every size of its own stops the branches untold, its
    // number kept (0 none); with `aftakkingen_eigen_grens` each branch is held to its own limit
    // alone, as what the segments are raised to leave it.
    bool totaal_stil = false;
    int totaal_gemist = 0;
    bool aftakkingen_eigen_grens = false;
    model::PArray<bool, 1, 56> segment_verkleind{};
    double du_stamvelmo = 0;      // % over the segments
    double ik_min_stamvelmo = 0;  // A at the trunk end
    bool afschakeling_niet_gehaald = false;
    double ik_afschakel_stamvelmo = 0;  // A
    double afschakeltijd_stamvelmo = 0; // s
    // The smallest current at the trunk end that one of the disconnection tries holds on (its
    // trip current over its margin), and that try's time; 0 where no try was allowed.
    double ik_afschakel_nodig = 0;      // A
    double afschakeltijd_nodig = 0;     // s
    bool aftakkingen_met_lengte = false;
    // The branches' typed nameplate efficiency was told as it departs from its class's table:
    // once a run, for the first motor branch it concerns.
    bool typeplaat_gemeld = false;
    int rapport_kolombreedte = 0;
    // A; single-phase loads rotated over the phases: the current whose drop on a segment is the
    // drop from its worst phase to the neutral (0: the segment's own current).
    model::PArray<double, 1, 56> du_stroom{};
    // The segments' fault loops as worked out last in this run, with what they were worked out
    // of (trunk_short_circuit.cpp).
    std::shared_ptr<struct SegmentLussenBewaard> lussen_bewaard;
    // The segments' touch resistances, the same way; asked of a run read only.
    mutable std::shared_ptr<struct SegmentAanraakBewaard> aanraak_bewaard;
};

// Per segment 1..n the currents the rotation puts on L1, L2 and L3 (from the far end), its most
// loaded phase, and the current of its worst phase-to-neutral drop (the phase's current plus the
// neutral's in line with it). Loads between phases or two per branch count half on each phase.
struct SegmentFaseStromen {
    model::PArray<model::PArray<double, 1, 56>, 1, 3> fase{};
    model::PArray<double, 1, 56> geleider{};
    model::PArray<double, 1, 56> spanningsverlies{};
};
SegmentFaseStromen fase_stromen_per_segment(const lijst41 &T, const lijst1 &BT);

// Single-phase loads to neutral rotated over the phases: each segment carries its most loaded
// phase and its drop is taken on the phase-to-neutral current (run.du_stroom).
void zet_fase_stromen(StamvelmoRun &run, lijst41 &T, const lijst1 &BT);

// Loads between phases or two per branch are calculated only when the rotation loads the phases
// evenly at the feed (within 5 %); otherwise the notice names the phase split and false stops
// the calculation.
bool fasen_gelijk_of_gemeld(const lijst41 &T, const lijst1 &BT);

// The current a segment's voltage drop is taken on.
double spanningsverlies_stroom(const StamvelmoRun &run, const lijst41 &T, int w);

// The phase-balance notices before the sizing.
void testen_gelijkmatigheid(const StamvelmoRun &run);

// The number the sizing run's check of the branches' power factor gives its message; the trunk
// parameter dialog refuses such a factor with the same message.
inline constexpr int branch_power_factor_error = 12869;

// The sizing run: loads, currents, the feed device, segments and branches, the short-circuit
// length loop; both passes of a ring.
void bereken_trunk_en_branch_velmos_incl_spanningsverlies_en_kortsluitstroom(StamvelmoRun &run);

// Sizes every segment of pass `p` for the feed device and its share of the voltage drop, then
// the short circuit at the trunk end. `d_lim` only decides the over-limit notice.
void bereken_doorsneden_trunk(StamvelmoRun &run, int p, bool &stop, double d_lim, int code);

// Segment w at `size` × `par`: its running temperature, impedance and voltage drop into the
// trunk record and `run`, on the trunk base record's present current. Returns the drop (%); `f`
// is set when the temperature could not be found.
double segment_doorrekenen(StamvelmoRun &run, int w, int size, int par, bool &f, bool &stop);

// The short circuit at the trunk end on the segments as `run` holds them, and the shortest
// allowed time in which the feed device clears its smallest current there. False when the fault
// calculation stopped.
bool kortsluiting_en_afschakeling_aan_trunk_eind(StamvelmoRun &run, bool &stop);

// A closed ring's other far end: point 1 with the ring opened at segment 1, fed round through the
// closing segment and segments n..2, which the feed device protects as it does the trunk end.
// True when the feed device clears its smallest fault (`ik`, A) in an allowed time, or the trunk
// is no closed ring of two points or more; `nodig` the current (A) it needs in the first allowed
// time. Leaves the trunk's records and `run` as they are.
bool ring_rondom_eind_afgeschakeld(const StamvelmoRun &run, double &ik, double &nodig, bool &stop);

// Every segment held to what the feed device lets through for a fault at any point of it
// (IEC 60364-4-43 434.5.2), raised where it does not hold; the trunk end is then worked out
// again. Sets `stop` with a message where not even the largest zuded holds.
void segmenten_tegen_doorlaatenergie(StamvelmoRun &run, int p, bool &stop);

// Sizes every branch zuded with its own device (or the trunk's) and its short circuit.
void bereken_doorsneden_branch(StamvelmoRun &run, bool &stop);

// After the last step that changed a segment: when the segments' loops are no longer those the
// branches were sized on, every branch is sized again from its parallel count, so that its end
// currents and its withstand and disconnection checks are those of the trunk as sized.
void aftakkingen_op_segmenten_zoals_gedimensioneerd(StamvelmoRun &run, bool &stop);

// Mirrors rows 1..n of trunk `v` (branch inputs and segment lengths) so that a ring's second
// pass is fed from the other end; twice gives the rows back.
void switch_ring(int v);
// The same on any trunk record, AC (`lijst41`) or DC (`lijst21`).
template <class Trunk>
void switch_ring_rijen(Trunk &t);

// The two passes of a ring into one: each segment the larger result, segment 56 from pass 2.
// With pass 2's criteria (in pass 2's order), a segment that takes pass 2's size takes its
// criterion with it.
// For the AC trunk (`lijst41`) and the DC trunk (`lijst21`).
template <class Trunk>
void ring_samenvoegen(Trunk &t, const model::PArray<QString, 1, 60> *kriterium_pass2 = nullptr);

} // namespace velmo::trunk
