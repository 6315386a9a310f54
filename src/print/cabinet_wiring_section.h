#pragma once
// The report block on the PVC copper wiring inside the switchboard: the wire in a duct with six
// circuits together and free in the cabinet, the temperature in the cabinet and the permitted
// operating temperature of the wire.
#include <QString>

namespace velmo::model {
struct lijst2;
struct lijst5;
}

namespace velmo::print {

// `duct_drop` and `free_drop` are positive when the two cross-sections were found; the texts
// are the caller's. Nothing is printed for a circuit whose own zuded is such a wire.
void printen_kastbedrading(double duct_drop, double free_drop,
                           const QString &duct_text, const QString &free_text, const QString &temperature_text,
                           const QString &unit_text, const model::lijst2 &zuded, const model::lijst5 &device);

} // namespace velmo::print
