#pragma once
// Which of the station's operating states a circuit it feeds is proven in, decided here once for
// every module: the largest currents always come from the strongest state (every unit and source
// in parallel, the station's `_MCC_min` pair), the smallest from the transformers' weakest (the
// `_MCC_max` and `_lus` pairs) and, where the station has them beside its transformers, from the
// generators alone at the running set; the smaller of the two decides.
#include <QString>

namespace velmo::model {
struct lijst1;
struct OperatingState;
}

namespace velmo::sizing {

// The generators-alone state of the station that a circuit whose supply is the station
// (`model::SupplyKind::station`) is proven in beside the transformers; null where the
// station has none beside them (no transformer: the generators are then the station's only
// source, already in its pairs; no set that may feed alone; sets on the medium-voltage side).
const model::OperatingState *generatoren_alleen_toestand(const model::lijst1 &basis);

// The station's only state where it is an island (generators, no transformer): its generators
// alone, every set for the largest currents and the running set for the smallest. Null beside
// transformers or before a station run.
const model::OperatingState *eiland_toestand();

// The state's name as messages and reports print it, in language `taal` (0 nl, 1 en, 2 de):
// "1 of 2 transformers in service (largest out of service)", "on the generators alone (G1 (400
// kVA))", "mains via bypass", "ring opened at segment 3". Every kind of state, the station's
// and a supply path's, is named here.
QString toestand_naam(const model::OperatingState &toestand, int taal);

// The name of an island's state taken at its largest currents, every set at its subtransient
// source (an arc at the first instant), where the state's own name is that of its running set:
// "on the generators alone (G1 (200 kVA) + G2 (100 kVA)), at the subtransient short-circuit
// current".
QString toestand_naam_subtransient(const model::OperatingState &toestand, int taal);

} // namespace velmo::sizing
