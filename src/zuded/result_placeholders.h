#pragma once
// The placeholders the result fields show while they hold no value, and the usual number form
// of a result field.
#include "services/number_text.h"

#include <QString>

namespace velmo::zuded {

inline QString streepje() { return QStringLiteral("  -"); }      // two blanks and a minus
inline QString streepje4() { return QStringLiteral("    -"); }   // four blanks and a minus
inline QString streepje_hs() { return QStringLiteral(" -  "); }  // a blank, a minus and two blanks

// Exponent form allowed, coarse rounding, no width, one leading blank.
inline QString resultaat_getal(double value) { return services::double_to_label(value, true, true, 0, 1); }

} // namespace velmo::zuded
