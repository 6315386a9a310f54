#pragma once
// A circuit fed by the transformer module takes its short-circuit current from the station;
// a current-limiting main protection on the low-voltage side of the transformer or of a
// generator lets less through than the station's prospective value.
#include <QString>

namespace velmo::sizing {

// Lowers `ik` (A) to what the station's current-limiting main devices let through: the
// transformer's device alone, or with generators the transformer's limited current plus that of
// every generator the station counts, each limited by its own device. Never raises it. Each kind
// of reduction is told once.
void check_veiligheid_is_limiting_trafomodule_naar_onderliggendemodulen(int module, int context, const QString &text,
                                                                        double &ik);

} // namespace velmo::sizing
