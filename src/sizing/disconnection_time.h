#pragma once
// The longest time the protection device may take to disconnect a fault on the zuded: fixed
// times for the special cases, otherwise the prospective touch voltage of a fault to an exposed
// part looked up against the touch-voltage/time curves of the body condition, the earthing
// system and AC or DC.
#include "sizing/short_circuit_context.h"

namespace velmo::sizing {

// Maximum disconnection time in s for size number `s`, `p` parallel cables, conductor
// temperatures of route 1 and route 2. Writes the device's touch-voltage results.
double bepaal_max_afschakeltijd(KortsluitContext &c, int s, int p, double temp_r1, double temp_r2);

// Whether the device's characteristic below its magnetic time is its own: a fuse, an electronic
// trip unit or a relay takes longer at a lower current there (a relay's inverse curve, a trip
// unit's slope towards its short-time delay), where a breaker's magnetic release trips at once.
bool eigen_tijd_onder_magneettijd(const model::lijst5 &dev);

// The allowed time is never taken below this: a breaker's magnetic release trips at once from
// its magnetic time on, so a shorter time is that time for it; a device with a characteristic of
// its own below that time is held to the allowed time itself (Table 41.1 of IEC 60364-4-41
// gives TT 0.07 s and 0.04 s).
double kortste_toegestane_tijd(const model::lijst5 &dev);

// The time the device is first asked to clear a fault in: its magnetic time, or, for a device
// with a characteristic of its own below it, the allowed time `toegestaan` (s) where that is
// shorter.
double eerste_afschakeltijd(const model::lijst5 &dev, double toegestaan);

// The phase and return resistances (Ω) of `zuded` at `s` × `p` and `temperatuur` °C as the touch
// voltage divides over them: the return is the largest of its phase, screen, neutral and earth
// conductor (no earth electrode, no extra cables). Sets `c.stop` on a failed impedance.
AanraakWeerstanden aanraak_weerstanden_van_velmo(KortsluitContext &c, const model::lijst2 &zuded, int s, int p,
                                                 double temperatuur);

// The touch voltage (whole V) at the mean conductor temperature, into the device record.
void berekenen_aanraak_spanning_binnenfunction_bepaal_max_afschakeltijd(KortsluitContext &c, int s, int p,
                                                                        double temperatuur);

// The longest disconnection time of a final circuit for its U0 (V), AC or DC, with the times of
// a TN system or of a TT system; a very large value where the standard sets none.
double max_afschakeltijd_eindgroep(bool ac, bool tn_tijden, double u0);

// The permitted time for a touch voltage (V) by body condition 0..3, AC or DC, and whether the
// stricter curve of a system without equipotential bonding applies (body condition 0 only).
double toegestane_tijd_bij_aanraakspanning(int lichaamsvochtigheid, bool ac, bool zonder_vereffening, double ut,
                                           double geen_tabel);

} // namespace velmo::sizing
