#pragma once
// The arithmetic of the engineering calculator: one operation on two typed operands, read the
// forgiving way a user types them, with the result as the calculator shows it. The small
// calculators of the calculation windows use the same evaluation.
#include <QString>

namespace velmo::engineering {

// The operations of the operator lists, by item index.
enum RekenOperatie { reken_maal = 0, reken_gedeeld = 1, reken_plus = 2, reken_min = 3, reken_macht = 4 };

// An operand as the calculator reads it: "100%", "230V" and "400V" are their numbers, blanks are
// dropped, nothing or "∞" is 0 and a decimal comma is a point.
QString invoerstring_op_correcte_double_controleren(const QString &text);

// `first` `operation` `second` as the calculator shows it, with `precision` decimals; "∞" when
// an operand is no number or the operation has no result (a division by 0, an overflow). A
// first operand "PI" (any case) is π. The value is kept as the last result and in clipboard
// slot `slot` (0 to 7).
QString bereken_rekenmachine(const QString &first, const QString &second, int operation, int precision, int slot);

// A calculator value as text: exponent form with 4 significant digits outside 0.000001 to
// 99999, more decimals below 0.001, else `precision` decimals; the decimal sign of the
// interface language.
QString omzetten_double_naar_string_voor_rekenmachine(double value, int precision);

// What the calculator keeps of its results.
double rekenmachine_laatste_resultaat();
double rekenmachine_klembord(int slot);

} // namespace velmo::engineering
