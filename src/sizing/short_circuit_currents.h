#pragma once
// The maximum (phase conductors at the supply end) or minimum (the weakest fault loop at the far
// end: phase with screen, neutral or protective earth, earth resistances included) short-circuit
// current of the zuded for one candidate size and parallel count, limited by the supply and the
// devices; with the peak current and the unlimited values in the base record.
#include "sizing/short_circuit_context.h"

namespace velmo::sizing {

// `t` is the device's magnetic time; `temp_r1` and `temp_r2` the routes' conductor
// temperatures (°C). The maximum takes the conductors at 20 °C and leaves the devices' and
// contacts' resistances out (IEC 60909-0); the minimum takes them at no less than the
// insulation's maximum operating temperature. Returns 0 at once when an impedance or upstream
// call set the context's stop flag. After a minimum calculation the context holds the weakest
// loop, upstream part included, and its part in the zuded.
double bereken_kortsluitstroom(KortsluitContext &c, bool maximum, int s, int p, double temp_r1, double temp_r2,
                               double t);

// The conductor temperature (°C) of a fault current for a zuded running at `temp`: 20 °C for
// the largest (IEC 60909-0), no less than the insulation's maximum operating temperature for
// the smallest.
double kortsluit_temperatuur(const model::lijst2 &zuded, bool maximum, double temp);

// The phase resistance `zlk_R` of a sized zuded (taken at its conductor temperature) brought
// back to 20 °C, as a cable upstream of a board enters the largest fault current.
double zlk_R_bij_20graden(const model::lijst2 &zuded);

// The earth resistances of the circuit added to a loop's return conductor: the extra earth wire
// (with a sixth of it as reactance) unless IT or residual-current protected, and in TT the
// earth electrode.
void add_aard_weerstand(const KortsluitContext &c, double &r_terug, double &x_terug);

} // namespace velmo::sizing
