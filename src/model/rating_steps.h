#pragma once
// The steps a device's rating is raised above the chosen one, as the user types them.
#include "model/origin.h"

#include <QString>

namespace velmo::model {

// The whole number in `input` (0 when it holds none): 0 to 16 steps, or 106, 110 and 116 (at
// least 6 A, 10 A, 16 A). Any other number is reported, with `origin`'s text as the context line, and
// gives 0.
int check_range_fuse_plus(const model::Origin &origin, const QString &input);

} // namespace velmo::model
