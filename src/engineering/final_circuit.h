#pragma once
// Final circuits as IEC 60364-4-41 411.3.2.2 (Table 41.1) holds them to its disconnection times:
// up to 63 A with one or more socket-outlets, up to 32 A supplying only fixed current-using
// equipment. Above those ratings a circuit takes the distribution circuits' times.
namespace velmo::model {
struct lijst5;
}

namespace velmo::engineering {

// The codes of `lijst5::is_eindgroep`.
inline constexpr int eindgroep_niet = 0;
inline constexpr int eindgroep_vast = 1;  // fixed current-using equipment
inline constexpr int eindgroep_los = 2;   // socket-outlets (loose, portable equipment)

// The largest rating (A) a final circuit of the code holds the final circuits' times to; 0 for
// one that is no final circuit.
double eindgroep_grens(int is_eindgroep);
// The circuit's device is rated above what its final-circuit code covers (or it is none): the
// distribution circuits' times hold.
bool boven_eindgroep_grens(const model::lijst5 &device);

// What a circuit is by its load alone, where nobody said: a feeder that may serve socket-outlets
// (a plain or switchable feeder) a final circuit with socket-outlets; a motor, a valve, a
// luminaire feeder, an instrument or a PLC signal one of fixed equipment; a source, a spare, a
// collection of loads, a trunk, a feeder of a transformer and a feeder without a device none
// (they feed further circuits or nothing a person touches through them).
int eindgroep_naar_belasting(const model::lijst5 &device);
// A list's parameter set that says no final circuit where nobody chose it: each of its rows is
// what its load and rating make it.
bool laat_eindgroep_aan_belasting(const model::lijst5 &set);

} // namespace velmo::engineering
