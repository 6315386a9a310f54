#pragma once
// The wiring inside the switchboard from the circuit's device to its terminals: PVC-insulated
// copper wire sized for the device's I2/1.45, once in a duct with six circuits side by side
// (reference method B1) and once free in the cabinet (methods E and F), with the voltage drop
// over 1 m of each. Worked out only for the printed report, which alone shows it.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

struct CabinetWiring {
    QString duct_text;          // cross-section in the duct, six circuits together
    QString free_text;          // cross-section free in the cabinet
    double duct_drop = 0;       // % over 1 m
    double free_drop = 0;       // % over 1 m
    QString temperature_text;   // the permitted operating temperature of the wire
    QString unit_text;          // "°C" or "°F"
};

// The wiring of the circuit `base`, `zuded`, `device` (and the device in series `series`); the
// records are not changed. When the sizing fails the user is told, and the texts are empty and
// the drops 0.
CabinetWiring bereken_kastbedrading(const model::lijst1 &base, const model::lijst2 &zuded,
                                    const model::lijst5 &device, const model::lijst5 &series);

} // namespace velmo::sizing
