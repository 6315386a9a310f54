#pragma once
// The main window's commands that the single-zuded window's own items run: saving the project
// and zooming the calculation windows. The shell installs them at start; until then the items
// do nothing and report so.
#include <functional>

namespace velmo::zuded {

// Installs the main window's Save command (true when the project was written); empty removes it.
void installeer_opslaan_opdracht(std::function<bool()> save);
// Saves the project through the installed command; false without one or when the user cancelled.
bool doe_opslaan_via_hoofdmenu();

// Installs the zoom of all calculation windows by a step percentage (115 or 85); true unless the
// user cancelled. Empty removes it.
void installeer_zoom_opdracht(std::function<bool(int percent)> zoom);
// Zooms through the installed command; false without one or when the user cancelled.
bool doe_zoom_via_hoofdmenu(int percent);

} // namespace velmo::zuded
