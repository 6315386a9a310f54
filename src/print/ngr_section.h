#pragma once
// The report block of a station whose transformer star point is earthed through a neutral
// earthing resistor: that the resistor is there, and the resistance and reactance of the path.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst2;
struct lijst31;
}

namespace velmo::print {

// Nothing at all unless `station.NGR` is 1. `origin` is the sections' common leading argument.
void printen_NGR(const engineering::Origin &origin, const model::lijst2 &zuded,
                 const model::lijst31 &station);

} // namespace velmo::print
