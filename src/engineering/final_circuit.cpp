#include "engineering/final_circuit.h"

#include "model/circuit_codes.h"
#include "model/lijst5.h"

namespace velmo::engineering {

double eindgroep_grens(int is_eindgroep)
{
    switch (is_eindgroep) {
    case eindgroep_vast: return 32;
    case eindgroep_los: return 63;
    default: return 0;
    }
}

bool boven_eindgroep_grens(const model::lijst5 &device)
{
    if (device.is_eindgroep == eindgroep_niet)
        return true;
    const double grens = eindgroep_grens(device.is_eindgroep);
    return grens > 0 && device.zekering >= grens + 0.0001;
}

namespace {

// The circuit codes of a plain feeder given by its power (the list's "V", "F" or "E", which its
// socket-outlet rows take) and of one with inrush current (the single zuded's).
constexpr int voeding_kw = 51;
constexpr int voeding_kw_met_inschakelstroom = 52;

} // namespace

int eindgroep_naar_belasting(const model::lijst5 &s)
{
    const int c = s.circuit;
    // Feeders without anything telling what they serve: a socket-outlet circuit, the safe side.
    if (model::is_voeding_I(c) || c == voeding_kw || model::is_schakelbare_voeding(c))
        return eindgroep_los;
    // Fixed equipment: the motors, valves and feeders of shared starters and drives (the codes
    // below 50), feeders with inrush current or harmonics (luminaires), instruments and signals.
    if ((c > 0 && c < 50) || c == voeding_kw_met_inschakelstroom || model::is_voeding_kw_met_harmonischen(c)
        || model::is_instrument(c))
        return model::is_typical_zonder_velmo(c) ? eindgroep_niet : eindgroep_vast;
    return eindgroep_niet;
}

bool laat_eindgroep_aan_belasting(const model::lijst5 &set)
{
    return !set.is_eindgroep_opgegeven && set.is_eindgroep == eindgroep_niet;
}

} // namespace velmo::engineering
