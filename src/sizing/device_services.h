#pragma once
// Small services on a protection device record that the characteristic, the rating choice
// and the checks share: its place in the rating series, the number of devices in parallel, the
// meaning of a thermal setting index, the conventional overload time and factor, and the
// stepping of a position with its limits.
#include "model/veiligheid_range.h"

#include <QString>

namespace velmo::model {
struct lijst5;
}

namespace velmo::sizing {

// The conventional time (s) and factor of the overload rule: 3600 s and 1.45, or 10000 s and
// 1.25 in Japan and the USA.
double tijd_overbelasting_I2_tijd();
// The conventional time at which the overload rule reads a device's I2: a miniature breaker
// above 63 A reaches its 1.45 In within 2 h (IEC 60898-1), every other device at the time above.
double tijd_overbelasting_I2_tijd(const model::lijst5 &device);
double tijd_overbelasting_I2_factor();
// That factor as the labels I2/1.45 and "< 1.45 x Iz" print it, in the language's decimal sign.
QString tijd_overbelasting_I2_factor_tekst();

using model::fuse_parallel_totaal;

// The multiple of the design current that a thermal setting index stands for; index 0 is
// reported and taken as 1.
double indexth_bev_naar_Ampinstelling(int th_bev, bool exact);
double indexth_bev_naar_Ampinstelling(const model::lijst5 &device, bool exact);

using model::haal_beveiliging_aantal_uit_range;
using model::haal_zekering_uit_range;

// Raises the protection device's rating index `value` by `step` up to `maximum`.
void integer_ophogen_met_check(int module, int context, const QString &text, int &value, int step, int maximum,
                               bool &raised, bool &stop);

} // namespace velmo::sizing
