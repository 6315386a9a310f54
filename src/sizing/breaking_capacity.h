#pragma once
// The short-circuit current a circuit breaker must be able to break at its own place: the fault
// loop plus everything upstream of the breaker, at the largest current.
#include "sizing/motor_contribution.h"
#include "sizing/upstream_impedance.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// The records of the circuit whose breaker is checked, and the motors that feed back at its place
// (`motoren_van_kring`).
struct CircuitInputs {
    const model::lijst1 &basis;
    const model::lijst2 &zuded;
    const model::lijst5 &schakeling;
    Motoren motoren{};
};

// 0 unless `grootste`. The loop resistance and reactance are raised by the upstream part (the
// caller sees the new values), which `upstream` describes (the extra impedance in front, the
// contacts and breaker) and which is always taken at the largest current.
double bereken_benodigde_kortsluitvastheid_automaat(int module, int context, UpstreamImpedanceOptions upstream,
                                                    double &lus_r, double &lus_x, double terugwerking_stroom,
                                                    const CircuitInputs &circuit, bool grootste, int foutnummer);

} // namespace velmo::sizing
