#pragma once
// The maximum (phase conductors at the supply end) or minimum (the weakest fault loop at the far
// end: phase with screen, neutral or protective earth, earth resistances included) short-circuit
// current of the zuded for one candidate size and parallel count, limited by the supply and the
// devices; with the peak current and the unlimited values in the base record.
#include "engineering/message_origin.h"
#include "sizing/short_circuit_context.h"

namespace velmo::sizing {

// A fault loop's resistance and reactance (Ω).
struct KortsluitLus {
    double r = 0, x = 0;
};

// The zuded's own part of the fault loop for size number `s` with `p` parallel cables, out and
// back: for the maximum the phase conductors at 20 °C, for the minimum the weakest loop (phase
// with screen, neutral or protective earth, the earth resistances included) at θe. The routes
// run at `temp_r1` and `temp_r2` °C. `zwaarste_punt` multiplies the conductors' own loop of the
// minimum (`zwaarste_punt_factor`), never the earth resistances beside them. Empty when an
// impedance call set the context's stop flag.
KortsluitLus kortsluit_lus_velmo(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2,
                                 double zwaarste_punt = 1.0);

// Conductors in parallel behind one device (IEC 60364-4-43 434.4): a fault inside one of them is
// fed from both its ends, and from three conductors on its most onerous place lies inside it. The
// factor on the far end's loop of the zuded's conductors there (1 for one or two conductors; an
// extra earth conductor, the earth electrode and the supply in front keep their own impedance),
// and the place as a share of the length from the device (1: the far end). A zuded's smallest
// current is taken there.
double zwaarste_punt_factor(int p);
double zwaarste_punt_plaats(int p);

// Half the fault loop of a sized zuded (its `doorsnedenr`, `parallel` and `lengte`, running at
// `zlk_adertemp`) that lies in front of a point, as the upstream pair a loop behind it takes
// twice: `kortsluit_lus_velmo` of that zuded. Empty for a zuded without size, count or length.
KortsluitLus kortsluit_halve_lus_bovenstrooms(const engineering::Origin &origin, const model::lijst1 &basis,
                                              const model::lijst2 &zuded, const model::lijst2 &zuded_r2,
                                              const model::lijst5 &schakeling, bool maximum, bool &stop);

// One phase conductor of the same zuded, route 1 at `temp_r1` (route 2 in series where the zuded
// has one): the phase of that loop, at 20 °C for the largest current and at θe with the fault's
// temperature coefficient for the smallest, at 50 Hz. For a source whose zuded enters its own
// sums of Z1 and Z0 (the station's). Empty as above.
KortsluitLus kortsluit_fasegeleider_bovenstrooms(const engineering::Origin &origin, const model::lijst1 &basis,
                                                 const model::lijst2 &zuded, const model::lijst2 &zuded_r2,
                                                 const model::lijst5 &schakeling, bool maximum, double temp_r1,
                                                 bool &stop);

// `t` is the time the fault has lasted (the device's magnetic time at first); `temp_r1` and
// `temp_r2` the routes' conductor temperatures (°C). A regulated DC supply unit gives the
// largest current at its highest limit, the smallest at the limit it still holds when the
// device clears. The maximum takes the conductors at 20 °C and leaves the devices' and
// contacts' resistances out (IEC 60909-0); the minimum takes them at θe
// (`kortsluit_temperatuur`). Returns 0 at once when an impedance or upstream
// call set the context's stop flag. After a minimum calculation the context holds the weakest
// loop, upstream part included, and its part in the zuded.
double bereken_kortsluitstroom(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2,
                               double t);

// The largest or smallest short-circuit current (A) at the supply end of the zuded of `c`: the
// supply path in front of it alone, with the conventions of `bereken_kortsluitstroom` (c max
// and no device or contact resistance for the largest, c min with them for the smallest). 0
// when nothing lies in front of the zuded or an upstream call set the context's stop flag.
double kortsluitstroom_aan_begin(KortsluitContext &c, bool maximum, double t);

// The conductor temperature (°C) of a fault current for a zuded running at `temp`: 20 °C for
// the largest, θe for the smallest (IEC 60909-0): the insulation's short-circuit temperature
// limit at size number `size` (the zuded's own when below 1), never below `temp`.
double kortsluit_temperatuur(const model::lijst2 &zuded, bool maximum, double temp, int size = 0);

// The earth resistances of the circuit added to a loop's return conductor: the extra earth wire
// (with a sixth of it as reactance) unless IT or residual-current protected, and in TT the
// earth electrode.
void add_aard_weerstand(const KortsluitContext &c, double &r_terug, double &x_terug);

} // namespace velmo::sizing
