#pragma once
// Selectivity of two protection devices in series: the downstream device must operate before
// the upstream one at every check time of the chosen selectivity kind.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace velmo::sizing {

// True when, at every check time of `selectivity_kind` (1 to 4), the current that certainly
// operates the downstream device (right side of its band) stays below the current that may
// operate the upstream device (left side of its band). A failed evaluation sets `stop` and
// gives false. The upstream device is evaluated with a copy of the downstream base record.
bool controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(const engineering::Origin &origin,
                                                                const model::lijst5 &downstream,
                                                                const model::lijst5 &upstream,
                                                                const model::lijst1 &downstream_base,
                                                                const model::lijst1 &upstream_base, int selectivity_kind,
                                                                double ratio, int error_number, bool &stop);

// Lower limits on the start times of the magnetic (0.01 s) and thermal (25 s) parts.
void check_vanaf_tijd_karakteristieken(model::lijst5 &device);

} // namespace velmo::sizing
