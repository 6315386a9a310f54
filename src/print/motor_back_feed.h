#pragma once
// Where a circuit's largest currents count the motors that feed back (IEC 60909-0 3.8): the lines
// its report prints under its short-circuit currents and its window shows with the breaking
// capacity, from what the engine left in the base record.
#include "sizing/extra_impedances.h"

#include <QStringList>

namespace velmo::model {
struct lijst1;
struct lijst5;
} // namespace velmo::model

namespace velmo::print {

// In language `taal` (the English text where that language has none): the motors the circuit
// counts at its points (`sizing::motoren_van_kring`) with their rated currents, start ratio and
// share at the zuded's end, or that they were left out under the 1 % rule, or that the path in
// front holds them; empty where none feed back.
QStringList motoren_terugwerking_regels(const model::lijst1 &basis, const model::lijst5 &schakeling,
                                        const sizing::ExtraImpedances &voor, int taal);

} // namespace velmo::print
