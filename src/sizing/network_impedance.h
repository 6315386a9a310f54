#pragma once
// The impedance of the medium-voltage network from its short-circuit power.

namespace velmo::sizing {

// The network impedance in Ω at the medium-voltage side: Unet² of the medium-voltage supply
// over the power, times the voltage factor for the largest current. A power below 1 MVA is
// first replaced by the network power of the busbar record and, when that is below 1 too, by
// 250 MVA; the replacement is written back into `mva`.
double bereken_z_uit_MVA(int &mva);
// The same with the voltage factor of the medium-voltage supply for the largest (`grootste`) or
// the smallest currents: the network at its smallest power for the smallest currents.
double bereken_z_uit_MVA(int &mva, bool grootste);

} // namespace velmo::sizing
