#pragma once
// Fitted rated currents for zuded types that bring their own sizes: f × S^g per laying
// column (1 A1, 2 A2, 3 B1, 4 B2, 5 C, 6 D, 7 E for multi-core and F for single-core
// cables) of IEC 60364-5-52 for 90 °C insulation; other columns give 0. The caller rounds the
// result.

namespace velmo::model {

// The Boolean is false at every call; the size number is not used by the fit.
double f_mc1f_mm2AWG_A(bool unused, double doorsnede_mm2, int size_nr, int legwijze);
double f_mc3f_mm2AWG_A(bool unused, double doorsnede_mm2, int size_nr, int legwijze);
double f_sc1f_mm2AWG_A(bool unused, double doorsnede_mm2, int size_nr, int legwijze);
double f_sc3f_mm2AWG_A(bool unused, double doorsnede_mm2, int size_nr, int legwijze);

} // namespace velmo::model
