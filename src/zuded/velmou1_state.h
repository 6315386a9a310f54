#pragma once
// The state of the single-zuded window that outlives the window itself.
namespace velmo::zuded {

// The results shown belong to the current inputs (cleared when the records change under them).
extern bool u1_is_berekend;
// The design current including the capacitive leakage current of the zuded (A), set by the
// calculation after sizing.
extern double stroom_incl_capacitieve_lekstroom_u1;
// The window whose records the shared dialogs (second route, undo) work on; 1 the single zuded.
extern int modulenr_voor_tweede_route;

} // namespace velmo::zuded
