#pragma once
// The steps of a trunk calculation that need a window: the trunk wizard, the phase-system
// question, the parameter dialog showing only the branches' base data, the reset of the trunk
// window's result fields, the motor-speed list of the parameter dialog and the supply-strength
// dialog. The trunk windows install them; until a step is installed, a check that needs it
// stops the calculation with its message, and the others are skipped.
#include <functional>

namespace velmo::trunk {

struct StamvelmoVensterStappen {
    std::function<void()> wizard;                 // the trunk wizard
    std::function<void()> fase_systeem;           // the phase-system question
    std::function<void()> aftakkingen_instellen;  // the parameter dialog, branches' base data only
    std::function<void()> resultaten_wissen;      // the trunk window's result fields to " -"
    std::function<void()> motor_toerentallen;     // the parameter dialog's motor-speed list
    std::function<void()> voedingskracht;         // the supply-strength dialog of the trunk window
};

void installeer_stamvelmo_venster_stappen(StamvelmoVensterStappen stappen);
const StamvelmoVensterStappen &stamvelmo_venster_stappen();

} // namespace velmo::trunk
