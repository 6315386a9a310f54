#pragma once
// Function retention in fire and laying in an explosion-hazard zone: each asked in a small
// value query when its box is ticked.
#include <QString>

namespace velmo::model {
struct lijst2;
}

namespace velmo::sizing {

void opvragen_velmo_voor_functiebehoud(int module, model::lijst2 &zuded, bool aangevinkt);

// Called after the caller stored the EX box's state in `EX_ja`.
void opvragen_velmo_voor_EX(int module, int context, const QString &text, model::lijst2 &zuded);

} // namespace velmo::sizing
