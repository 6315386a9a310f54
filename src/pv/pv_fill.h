#pragma once
// The five fill commands of the PV array window: one value asked once fills a whole row of
// string inputs (trunk segment lengths, string zuded lengths, the trunk's allowed drop shared
// over its segments, the string zuded drop, the panels per string). Each explains itself once,
// asks through the value query, refuses a value outside its range with a new query, and writes
// `PVarray` only on an accepted value. True when the record was written.
namespace velmo::model {
struct lijst800;
}

namespace velmo::pv {

bool vullen_lengte(int niveau); // 1 the trunk segments (strings 2 to n), 2 the string zuded (1 to n)
bool vullen_dumax_stam();
bool vullen_dumax_string();
bool vullen_panelen();

// The trunk's allowed drop `v` over its segments: behind a combiner box the one segment takes
// it all; on a shared trunk each segment of strings 2 to n its share by its length times its
// string number, so that the shares add up to `v`. Stores `max_spanningsverlies_stamvelmo`.
// False, writing nothing, when segments that should share it have no length at all.
bool verdeel_dumax_stam(model::lijst800 &pv, double v);

} // namespace velmo::pv
