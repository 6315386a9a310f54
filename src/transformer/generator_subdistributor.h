#pragma once
// The zuded from a sub-distributor fed by two or more generators to the main board, sized with
// its protection between the two generator passes of the station run, so that the second pass
// and the busbar see the generators through it.
#include "transformer/station_working_values.h"

namespace velmo::transformer {

inline constexpr int context_gensub = 35;

// The sub-distributor part is in use, with the generator part and at least two generators.
bool gensub_in_gebruik();

// Sizes the zuded and its device for the generators' current (emergency generators do not load
// it) and leaves its R and X in `w.r_gensub` / `w.x_gensub`. A stop set before (a failed
// generator) or while it runs gives false.
bool bereken_gensub(StationWorkingValues &w);

} // namespace velmo::transformer
