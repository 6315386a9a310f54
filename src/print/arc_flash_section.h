#pragma once
// The arc-flash block of the single-zuded report: for the location in front of the protection
// device and the one at the end of the zuded, the bolted current, the working distance and the
// protective clothing, then per installation part the gap, the incident energy by the method
// valid for the current, the risk class, the arcing current and the safe distance. Each
// location is recalculated from its record's inputs just before it is printed.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
} // namespace velmo::model

namespace velmo::print {

void printen_vlamboogenergie(const engineering::Origin &origin, const model::lijst1 &base,
                             const model::lijst2 &zuded, const model::lijst5 &device);

} // namespace velmo::print
