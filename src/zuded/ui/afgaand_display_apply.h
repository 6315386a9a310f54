#pragma once
// Puts what a calculation of the single zuded wrote for a window on that window's controls.
#include "zuded/afgaand_display.h"
#include "zuded/zuded_window_results.h"

#include <utility>
#include <vector>

namespace velmo::platform {
class Form;
}

namespace velmo::zuded {

// Text, visibility, enabled state, width (design pixels), colour and hint of each named control of
// `venster` in `afgaand_display()`; a name the window does not have is skipped.
void toon_afgaand_display(platform::Form &form, Venster venster);

// Empties the text of each control of `venster` that the last run wrote to: a result of a
// project that is no longer loaded is not shown (inputs among them are refilled by the caller).
void wis_afgaand_display(platform::Form &form, Venster venster);

// The single-zuded window's results on its controls, and their texts emptied, alike.
void toon_zuded_window_results(platform::Form &form, const ZudedWindowResults &results);
void wis_zuded_window_results(platform::Form &form, const ZudedWindowResults &results);
// The extra supply cables window's results on its controls.
void toon_extra_cables_results(platform::Form &form, const ExtraCablesWindowResults &results);
// Each result of the window with the name of the control that shows it.
std::vector<std::pair<QString, ControlWaarde>> zuded_window_controls(const ZudedWindowResults &results);

} // namespace velmo::zuded
