#pragma once
// The voltage drop of a circuit in percent of its voltage, and the sizing step that raises
// the cross-section and parallel count until the drop over the zuded is within the limit.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// Voltage drop in % of `Unet` at `current` (A) and power factor `cosphi` over R, XL and XC (Ω).
// Three-phase √3·I·(R cosφ + X sinφ), single-phase AC 2·I·(…), DC 2·I·R. `harmonics` is
// accepted for the callers' sake; harmonics act through the reactances.
double spanningsverlies_du(int module, int context, const QString &origin, const model::lijst1 &base, double current,
                           double cosphi, double r, double xl, double xc, int harmonics, int error_number);

// Voltage drop in % over one route for a trial size number and parallel count. With
// `temperature_from_load` the conductor runs at its temperature at the design current (at
// ambient during motor start); otherwise at `temperature`.
double bepaal_du_over_velmo(int module, int context, const QString &origin, const model::lijst1 &base,
                            const model::lijst2 &zuded, const model::lijst5 &device, int size, int parallel,
                            double length, double current, double cosphi, bool motor_start,
                            bool temperature_from_load, double temperature, int error_number, bool &stop);

// The voltage-drop step of the sizing: from the record's size and parallel count upwards until
// the drop over the zuded (both routes, or the fire part at fire temperature) is within
// `allowed` %. Records the deciding criterion and the level unless `check_only`; a drop that
// no allowed size meets is reported and sets `stop`.
void kontrole_spanningsverlies(int module, int context, const QString &origin, double extra_r, double extra_x,
                               double current, double cosphi, double allowed, const model::lijst1 &base,
                               model::lijst2 &route1, model::lijst2 &route2, const model::lijst5 &device,
                               bool motor_start, bool record_level, bool check_only, bool &stop);

} // namespace velmo::sizing
