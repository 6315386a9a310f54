#pragma once
// The extra impedances entered for a circuit's supply, for each end of the fault-current range.
#include "sizing/motor_contribution.h"

namespace velmo::sizing {

// The pair (Ω) in front of a circuit fed from a board of the list's network (`model::SupplyKind::list_supply`)
// for the smallest current with the coupled station's generators alone as the source: the same
// path as the smallest current's, the generators in place of the transformers. Not `bekend`:
// no station with generators that can feed alone lies in front.
struct GeneratorenPaar {
    bool bekend = false;
    double r = 0;
    double x = 0;
};

// The extra impedances (Ω) in series with the supply for the largest and for the smallest fault
// current.
struct ExtraImpedances {
    double r_max = 0;
    double x_max = 0;
    double r_min = 0;
    double x_min = 0;
    GeneratorenPaar gen_min{};
    // The drop (%) at the circuit's start over the path in front, at that path's own loads (a
    // list row's feeders from the list's origin to its board): a standard's total holds it with
    // the circuit's own drop, as it holds an extra supply cable's.
    double du_voor = 0;
    // The pair for the largest current holds the motors of the board in front, this circuit's own
    // among them (a row of a board of the list's network): the circuit adds none of its own.
    bool motoren_in_paar = false;
    // The motors at the circuit's far end that its load does not name: those of the board a
    // feeder supplies, as seen at that board (IEC 60909-0 3.8).
    Motoren motoren_eind{};
    // The motor's own rated current (A) while the base record's design current is raised for
    // its cables (a star-delta pair's 1.16 In); 0: the record's current is the motor's.
    double motorstroom = 0;
};

} // namespace velmo::sizing
