#pragma once
// The usual number form of a result field; the placeholders of empty fields are in result_text.h.
#include "services/number_text.h"
#include "zuded/result_text.h"

#include <QString>

namespace velmo::zuded {

// Exponent form allowed, coarse rounding, no width, one leading blank.
inline QString resultaat_getal(double value) { return services::double_to_label(value, true, true, 0, 1); }

} // namespace velmo::zuded
