#pragma once
// What the short-circuit and touch-voltage calculations need from the rest of the engine: the
// impedance of one conductor of a zuded, the internal resistance of a protection device, the
// voltage drop formula and the let-through of a current-limiting device. Each is one replaceable
// function: the program uses the engine's own routines, a test may put known conductor values
// in their place.
#include "engineering/message_origin.h"
#include "sizing/impedance.h"

#include <QString>
#include <functional>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

struct SupplyPathServices {
    // R and X (Ω) of one conductor of the zuded over the query's length at its temperature,
    // parallel conductors combined; may set `stop` after its own message.
    std::function<void(const engineering::Origin &origin, int geleider, const model::lijst2 &zuded,
                       const model::lijst1 &basis, const ImpedanceQuery &query, double &r, double &x, bool &stop)>
        bepaal_impedantie;
    // Internal resistance of the device (Ω) from its rating.
    std::function<double(const model::lijst1 &basis, const model::lijst5 &schakeling, bool extra)>
        bereken_weerstand_automaat;
    // Voltage drop in % of the circuit voltage.
    std::function<double(const engineering::Origin &origin, const model::lijst1 &basis, double stroom, double cosphi,
                         double r, double x, double xc, int harmonischen, int context_number)>
        spanningsverlies_du;
    // Reduces a prospective current to the device's let-through current.
    std::function<void(int module, int context, const QString &origin, double &ik, const model::lijst1 &basis,
                       const model::lijst5 &schakeling)>
        check_veiligheid_is_limiting;
};

// The services in force: `bepaal_impedantie`, `bereken_weerstand_automaat`,
// `spanningsverlies_du` and `check_veiligheid_is_limiting` (silent) of the engine.
SupplyPathServices &supply_path_services();
// Back to the engine's own routines.
void reset_supply_path_services();

} // namespace velmo::sizing
