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

// The main window's Save, its new calculation, and its switch of the tips (true) or notices
// (false), which returns whether they are shown now.
struct ShellCommands {
    std::function<void()> opslaan;
    std::function<void()> nieuwe_berekening;
    std::function<bool(bool tips)> tips_of_meldingen_aanuit;
};
void installeer_shell_commandos(ShellCommands commands);
const ShellCommands &shell_commandos();

} // namespace velmo::zuded
