#pragma once
// The arc-flash window's copy of the circuit's base data. It outlives the window: the
// single-zuded calculation leaves the prospective short-circuit current at its protection
// device in `kortsluitstroom_max` (A; 0 when the supply is given by a voltage drop), which the
// window takes over when it opens.
#include "model/lijst1.h"

namespace velmo::model {

lijst1 &basis_geg_wizard_vlamboog();

} // namespace velmo::model
