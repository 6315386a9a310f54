#pragma once
// How the conductors of single-core cables in parallel can be laid so that the current divides
// evenly over the parallel cables: small text diagrams of the phases L1 to L3 and the neutrals.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst2;
}

namespace velmo::print {

// The arrangements for the zuded's own parallel count (2, 3 or 4); all three blocks, each under
// its own sub-heading, when `all_arrangements` is set or more than 4 single-core cables lie in
// parallel. Nothing for a superconducting zuded. `origin` is the sections' common leading
// argument and plays no part here.
void printen_eenaderig_configuratie(const engineering::Origin &origin, bool all_arrangements,
                                    const model::lijst2 &zuded);

} // namespace velmo::print
