#pragma once
// Which calculation module is in use: the module windows set it when they open or calculate,
// the project file keeps the window, and the shell reads it to enable its commands, to ask
// before a New and to show the right window again after an open.
namespace velmo::shell {

// The module window in use last: 0 none, 1 single zuded, 3 transformer, 4 trunk, 5 list,
// 6 cabinet cooling, 7 miscellaneous, 8 PV array, 12..18 result details on page 0..6,
// 31, 32, 33, 35 the transformer module's parameter windows, 70..78 miscellaneous on page
// 0..8, 99 the engineering calculator.
// The project's own value (the project file stores it; the calculations write it).
extern int &laatste_form_dat_aktief_was;

// The calculation types worked on in this run; at most one is set.
extern bool velmou1_is_aktief, velmou3_is_aktief, velmou4_is_aktief, velmou5_is_aktief, velmou6_is_aktief,
    velmou7_is_aktief, velmou8_is_aktief, velmou84_is_aktief;

// True when one of the types that a New would overwrite has been worked on.
bool calculation_type_in_use();

} // namespace velmo::shell
