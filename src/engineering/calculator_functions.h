#pragma once
// The functions and the special values the calculator applies to one operand field: mathematics,
// unit conversions, circle geometry, mm² and AWG, rules of thumb for efficiencies and power
// factors, a transformer's short-circuit current, the Beaufort scale and the VAT factor; and
// ready-made constants (√3, common voltages, unit prefixes, resistivities ...). Each choice
// writes its explanation into the sheet's note line.
#include "model/calculator_state.h"

#include <QString>

namespace velmo::engineering {

inline constexpr int rekenmachine_functies = 50;
inline constexpr int rekenmachine_symbolen = 35;

// The new text of an operand field after function `index` (the item of the function box):
// the value in the calculator's number format; empty when the function has no result for the
// operand; "?" after telling the user when the field holds no number. The value is kept as the
// last result and in clipboard slot `slot`.
QString do_CbB_wiskundigefunktie(model::CalculatorState &state, const QString &operand, int index, int slot);

// The text special value `index` puts into an operand field, with the decimal sign of the
// interface language; empty for the VAT factor of a country without one.
QString do_CbB_specialsymbol(model::CalculatorState &state, int index);

// The three-phase short-circuit current in A at the terminals of a transformer of `kva` and
// `uk` % at `u` V, rounded up to the next 1000 A (100 A below 10 kA) as a quick estimate.
double kortsluitstroom_trafo_afgerond(double u, double kva, double uk);

} // namespace velmo::engineering
