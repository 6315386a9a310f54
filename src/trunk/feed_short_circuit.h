#pragma once
// The short-circuit current at the start of the main trunk, behind the extra supply cables, the
// step-up transformer and the UPS, as the window's feed panel shows it.
#include <optional>

namespace velmo::trunk {

// The minimum short-circuit current (A) at the main trunk's start; none when the supply gives
// no impedance (a supply in kA of 0 is left to the calculation, which tells the user once).
// The feed's impedance is taken on the trunk's own side, whatever the step-up ratio.
std::optional<double> ik_begin_hoofdstamvelmo();

} // namespace velmo::trunk
