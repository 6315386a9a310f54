#pragma once
// The state of the single-zuded window that outlives the window itself.
namespace velmo::zuded {

// The results shown belong to the current inputs (cleared when the records change under them).
extern bool u1_is_berekend;

// A: the design current including the capacitive charging current of the zuded last sized.
extern double stroom_incl_capacitieve_lekstroom_u1;

} // namespace velmo::zuded
