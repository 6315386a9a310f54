#pragma once
// What the single-zuded window's Calculate runs on the circuit records of the single outgoing
// zuded. Until the full calculation driver exists it runs the steps the engineering library
// has: the design current of the load, the rating of the protection device with its I2/1.45
// current, and the sizing of the zuded end to end (checks, capacity, grouping, voltage drop,
// short-circuit protection with the fault currents of each candidate size, final results);
// the results stay in the records for the window to show.
#include "zuded/velmou1_state.h"

namespace velmo::zuded {

// False when a step stopped the calculation (the step told the user why).
bool bereken_velmou1();

} // namespace velmo::zuded
