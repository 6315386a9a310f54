#pragma once
// The rating of the upstream protection device chosen so that it is selective with the zuded's
// own device: from a start size up its size range until the chosen selectivity holds at the
// fault current of the zuded's supply end and, for a motor, the upstream device holds the start;
// then the user's extra size steps.
#include "zuded/afgaand_run.h"

namespace velmo::zuded {

// Writes the upstream rating (0 when no size of the range is selective) and returns false then
// or when a step stopped; the run's own stop flag is left alone. The design current and power
// return to those of the load step.
bool do_selectiviteit(AfgaandRun &run);

} // namespace velmo::zuded
