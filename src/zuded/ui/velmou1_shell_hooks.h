#pragma once
// What the single-zuded window needs from the program shell above it: the offer to save a
// project that was never saved, and the shell's commands its popup offers. The shell installs
// them at start; until then Calculate goes on without asking and the commands do nothing.
#include <functional>

namespace velmo::zuded {

// Installs the save offer; an empty function removes it.
void installeer_opslaan_aanbod(std::function<void()> aanbod);
// Runs the installed offer, if any.
void doe_check_naargebruiker_filenognietopgeslagen();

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

// Saves the project through the shell's Save; false without one or when the user cancelled.
bool doe_opslaan_via_hoofdmenu();
// Zooms through the shell's zoom; false without one or when the user cancelled.
bool doe_zoom_via_hoofdmenu(int percent);

} // namespace velmo::zuded
