#pragma once
// The zuded's expected life in the single-zuded report: the years the life-time estimate
// gives, the load and hours it rests on, the ageing circumstances and the maximum operating
// temperature with its reference life. Printed when the zuded's ageing record asks for it.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::print {

void printen_levensduur(const engineering::Origin &origin, const model::lijst1 &base,
                        const model::lijst2 &zuded, bool print);

} // namespace velmo::print
