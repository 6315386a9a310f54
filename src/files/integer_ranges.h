#pragma once
// The project file's readers take the ranges of its whole-number fields from the model, which
// the definition file's reader shares.
#include "model/integer_ranges.h"

namespace velmo::files {

using model::IntegerRange;
using model::integer_range;

}  // namespace velmo::files
