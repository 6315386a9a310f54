#pragma once
// The report blocks on a zuded that keeps working in a fire (function retention: which checks
// cover the fire, the share of the length in it, the fire duration and the ambient temperature
// it reaches) and on a zuded in an explosion-hazard zone (its temperature class).
#include <QString>

namespace velmo::model {
struct lijst2;
struct lijst5;
}

namespace velmo::print {

void printen_functiebehoud_en_ex(int module, int context, const QString &origin, const model::lijst2 &zuded,
                                 const model::lijst5 &device);

} // namespace velmo::print
