#pragma once
// The voltage drop of a circuit in percent of its voltage, and the sizing step that raises
// the cross-section and parallel count until the drop over the zuded is within the limit.
#include "engineering/message_origin.h"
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
double spanningsverlies_du(const engineering::Origin &origin, const model::lijst1 &base, double current,
                           double cosphi, double r, double xl, double xc, int harmonics, int error_number);

// One route evaluated for a trial size number (`doorsnedenr`) and parallel count, at `current`
// (A) and `cosphi`. With `temperature_from_load` the conductor runs at its temperature at the
// design current, during a motor start too; otherwise at `temperature` (°C).
// `error_number` is carried by the messages.
struct VoltageDropQuery {
    int size = 0;
    int parallel = 1;
    double length = 0;  // m
    double current = 0;
    double cosphi = 1;
    bool motor_start = false;
    bool temperature_from_load = false;
    double temperature = 20;
    // With `temperature_from_load`, the current (A, all cables together) the conductor runs
    // at; 0: the design current.
    double temperature_current = 0;
    int error_number = 0;
    // Where given, receives the conductor temperature (°C) the drop was taken at.
    double *temperature_used = nullptr;
};

// Voltage drop in % over one route.
// The zuded is written during the call and left as it was (its conductor temperature).
double bepaal_du_over_velmo(int module, int context, const QString &origin, const model::lijst1 &base,
                            model::lijst2 &zuded, const model::lijst5 &device, const VoltageDropQuery &query,
                            bool &stop);

// The choices of one voltage-drop step: the entered extra impedance (Ω), the current (A) and
// power factor the drop is taken at, the allowed drop (%), during motor start or not; with
// `record_level` (and not `check_only`) the level is recorded; `check_only` evaluates the
// record's own size without raising it.
struct VoltageDropCheck {
    double r_extra = 0;
    double x_extra = 0;
    double current = 0;
    double cosphi = 1;
    double allowed = 0;  // %
    bool motor_start = false;
    bool record_level = false;
    bool check_only = false;
    // The current (A) the conductor's running temperature is taken at; 0: the design current.
    double temperature_current = 0;
    // The drop at load of a circuit's own zuded: a chosen national standard's limit on the total
    // drop (sizing/total_drop) holds it too, less what the supply path ahead of it takes.
    bool whole_drop = false;
    // The drop (%) over the path in front at that path's own loads, handed in with it
    // (`ExtraImpedances::du_voor`, a list row's feeders): the record counts it with its extra
    // supply cables' drop.
    double du_voor = 0;
    // With `whole_drop`, the drop (%) that lies between the supply path and the zuded outside the
    // record and counts in the total too: a trunk's segments from its feed to a branch's point.
    double drop_ahead = 0;
    // Where the zuded lies behind a feeder that carries the supply path's whole current (a
    // trunk's branch), the path's drops are taken at that feeder's base and device; none: at
    // the circuit's own.
    const model::lijst1 *path_base = nullptr;
    const model::lijst5 *path_device = nullptr;
    // With `whole_drop`: where given, a total that no size of the zuded meets is marked here
    // instead of told, for a caller that can still make what lies ahead take less (a trunk's
    // segments); the step stops all the same.
    bool *total_missed = nullptr;
};

// The voltage-drop step of the sizing: from the record's size and parallel count upwards until
// the drop over the zuded (both routes, or the fire part at fire temperature) is within
// `check.allowed` %. Records the deciding criterion and the level unless `check_only`; a drop that
// no allowed size meets is reported and sets `stop`.
void kontrole_spanningsverlies(int module, int context, const QString &origin, const model::lijst1 &base,
                               model::lijst2 &route1, model::lijst2 &route2, const model::lijst5 &device,
                               const VoltageDropCheck &check, bool &stop);

} // namespace velmo::sizing
