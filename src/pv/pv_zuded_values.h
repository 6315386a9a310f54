#pragma once
// The corrections a PV zuded gets when the user leaves its parameter dialog with OK: values the
// array's calculation cannot take are put back to a usable default before the level keeps them.
namespace velmo::model {
struct lijst2;
}

namespace velmo::pv {

// Cables side by side outside 1..23 become 3; a spacing index above 2 becomes 2 for every laying
// method but 6 (in the ground offers six spacings, the others three); an ambient temperature
// outside -20..120 °C becomes 20 °C.
void check_u81_values(model::lijst2 &zuded);

} // namespace velmo::pv
