#pragma once
// The window-wide state of the single-zuded window: whether the results shown belong to the
// inputs (fresh) or not (stale, with " ?" marks and not-yet-calculated hints), which
// result-dependent buttons work, the undo step after a change, the display level with what it
// clears, the start hints, the supply-side
// indications in the diagram and the list of standard motor powers.
#include "zuded/velmou1_state.h"

namespace velmo::zuded {

class Tvelmou1_form;

// Sets u1_is_berekend to `calculated`, marks the main result fields stale (false) and runs all
// result-hint setters in their fixed order. `caller` only tells who asked.
void reset_hints_met_berekeningsresultaat_u1(Tvelmou1_form &form, bool calculated, int caller);
// The supply as a coupling or uncoupling with the station left it: the diagram, the supply
// and upstream controls, and, when the coupling `changed`, the results marked as belonging to
// the supply before and one undo step.
void toon_koppeling_u1(Tvelmou1_form &form, bool changed);

// After a New or an Open: no result of the project it replaced stays on screen. The results the
// last run wrote to the zuded window are emptied, and so are the hints it wrote (the window's own
// hints come back), its detail window closes, the kept run is forgotten and the window counts as
// not calculated; the caller then refills the window from the new records
// (set_advanced_u1_opgeslagen).
void vergeet_resultaten_u1();

// The buttons and menu items that need a calculated result.
void enable_bereken_knoppen_u1(Tvelmou1_form &form, bool enabled);

// Stores the records of the single zuded as the newest undo step and shows the undo picture
// when a step back exists at display level 2.
void onthoud_parameters_u1(Tvelmou1_form &form);

// Switches the display level (0 simple, 1 fast, 2 all options). From the user (`from_user`)
// a step down asks before the hidden inputs are reset and the choice is stored in the
// settings; otherwise the level is applied as given.
void set_advanced_u1(Tvelmou1_form &form, int level, bool from_user);
// After a New or an Open: the window, when it has been made, applies the stored level to the
// new records.
void set_advanced_u1_opgeslagen();

// The start hints at the simple level until they were dismissed, and their rounded shapes.
void starthier_u1_visible(Tvelmou1_form &form);
void start_hints_set_to_oval_u1(Tvelmou1_form &form);
// The user has seen the start hints (calculated, chose all options, clicked a hint): the first
// three go; the last, which points at the results, stays until it is clicked.
void start_hints_gezien_u1(Tvelmou1_form &form);
// At Calculate: the hint on the results shows when the user followed the hints this far.
void start_hints_bij_berekenen_u1(Tvelmou1_form &form);

// The step-up transformer and UPS in the diagram (removed below level 2) and the request-form
// button.
void toon_stepup_ups_vlamboog_levensduur(Tvelmou1_form &form);
// The extra supply cables in the diagram (removed below level 2 and without short circuit).
void toon_extravelmo_in_velmou1(Tvelmou1_form &form);

// The standard motor powers of the supply frequency into CbB_kw and the speeds into CbB_rpm.
void inlezen_motor_kws_u1(Tvelmou1_form &form);

// The window's own wiring, made once when the window is built: the display-level menu of the
// button B_advanced, and the stale marking and undo step after every input the user changes.
void install_display_level_menu(Tvelmou1_form &form);
void install_change_marking(Tvelmou1_form &form);
// The cross-section picture of the result panel, placed in the room the panel keeps for it.
void install_section_picture(Tvelmou1_form &form);

} // namespace velmo::zuded
