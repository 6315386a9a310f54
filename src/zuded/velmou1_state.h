#pragma once
// The state of the single-zuded window that outlives the window itself.
namespace velmo::zuded {

// The results shown belong to the current inputs (cleared when the records change under them).
extern bool u1_is_berekend;

} // namespace velmo::zuded
