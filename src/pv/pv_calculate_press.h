#pragma once
// What the PV array window's Calculate does around the calculation: one calculation at a time,
// the background backup, module 8 marked active, the window refreshed first, the buttons
// disabled while it runs, the taskbar's end state and the window remembered for the project.
#include <functional>

namespace velmo::pv {

struct PvBerekenStappen {
    std::function<void(bool)> knoppen; // the window's change, calculate, print and close buttons
    std::function<void()> verversen;   // the window's refresh, which the calculation reads after
};

struct PvBerekenUitkomst {
    bool uitgevoerd = false; // false: another calculation held the program, nothing ran
    bool gelukt = false;     // every phase completed
};

PvBerekenUitkomst bereken_knop_pvarray(const PvBerekenStappen &stappen);

} // namespace velmo::pv
