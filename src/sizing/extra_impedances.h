#pragma once
// The extra impedances entered for a circuit's supply, for each end of the fault-current range.

namespace velmo::sizing {

// The extra impedances (Ω) in series with the supply for the largest and for the smallest fault
// current.
struct ExtraImpedances {
    double r_max = 0;
    double x_max = 0;
    double r_min = 0;
    double x_min = 0;
};

} // namespace velmo::sizing
