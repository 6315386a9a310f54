#pragma once
// The route block of the zuded section: how and where one route of the zuded is laid, its
// neighbours, its environment, single-core arrangement and trays, the soil of a buried route,
// the cross-section check and the allowed voltage drop.
#include "print/zuded_section_state.h"

namespace velmo::model {
struct lijst2;
} // namespace velmo::model

namespace velmo::print {

// Prints route `route_number` (1 or 2) from a copy of `route`; `double_laying` is route 1's
// flag for both routes. Works on the section's line layout, value text and temperature label.
void doe_route(ZudedSection &section, int route_number, const model::lijst2 &route, bool double_laying);

} // namespace velmo::print
