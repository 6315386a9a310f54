#pragma once
// What the single-zuded window needs from the program shell above it: the shell's commands its
// popup offers. The shell installs them at start; until then the commands do nothing.
#include "files/calculate_run.h"

#include <QPoint>

#include <functional>

namespace velmo::zuded {

// The save offer is every Calculate's, kept with the rest of what a Calculate does around its run.
using files::doe_check_naargebruiker_filenognietopgeslagen;
using files::installeer_opslaan_aanbod;

// The main window's Save (true when the project was written), its new calculation, its switch
// of the tips (true) or notices (false), which returns whether they are shown now, and its zoom
// of the calculation windows by a step percentage (115 or 85; true unless the user cancelled).
struct ShellCommands {
    std::function<bool()> opslaan{};
    std::function<void()> nieuwe_berekening{};
    std::function<bool(bool tips)> tips_of_meldingen_aanuit{};
    std::function<bool(int percent)> zoom{};
};
void installeer_shell_commandos(ShellCommands commands);
const ShellCommands &shell_commandos();

// The PV inverter zuded wizard on the single outgoing zuded's records, shown with its top left
// corner at `at` (screen pixels); true when the user confirmed and the records were rewritten.
// The PV module installs it through the shell at start; until then "PV info" does nothing.
using PVWizard = std::function<bool(QPoint at)>;
void installeer_pv_wizard(PVWizard wizard);
// Opens the installed wizard; false without one.
bool doe_pv_wizard(QPoint at);

// Saves the project through the shell's Save; false without one or when the user cancelled.
bool doe_opslaan_via_hoofdmenu();
// Zooms through the shell's zoom; false without one or when the user cancelled.
bool doe_zoom_via_hoofdmenu(int percent);

} // namespace velmo::zuded
