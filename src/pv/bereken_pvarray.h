#pragma once
// The calculation of a whole PV array (module 8): the checks of the array description, the
// voltage and current of every string, the protection device of each level, every trunk
// segment and string zuded sized by the sizing engine, the totals, losses and yield. Reads the
// array from `PVarray` and the two PV places, never a control; writes pv_resultaat().

#include <QString>

namespace velmo::pv {

inline constexpr int pv_module = 8;
inline constexpr int pv_context_stam = 81;
inline constexpr int pv_context_string = 82;

// The state the array's layout derives: both PV places are AC cables exactly when the panels
// have micro inverters (a DC circuit is never three-phase), and each route 2 record follows
// its route 1. The window's refresh and Calculate run it before a calculation.
void zet_afgeleide_toestand();

// The checks before any zuded is sized; shows the first failing check's message and returns
// false. May set every string's panel count to string 1's when the user agrees.
bool controleer_pvarray();

// The losses V (W) of an array of peak power P (W) as the window shows them: below 1099 W in W,
// from there in kW, each with its share of P in %.
struct VerliesTekst {
    QString eenheid; // "W / %" or "kW / %"
    QString tekst;   // " 96 / 0.8"
};
VerliesTekst verlies_teksten(double V, double P);

// One run; true when every phase completed. Every caller passes module 8 and context 0.
bool bereken_pvarray(int module = pv_module, int context = 0);

} // namespace velmo::pv
