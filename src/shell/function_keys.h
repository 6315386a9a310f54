#pragma once
// The function keys every calculation window shares with the main window.
#include <Qt>
#include <vector>

namespace velmo::shell {

enum class GlobalCommand { NotePad1, NotePad2, Exit, Hints, New, SaveAs, Open, Print, Save };

// The commands a key runs, in the order they run. The modifiers must be exactly Ctrl (or
// exactly Alt) for the letter keys; F12 runs Save as unless exactly Shift, Alt or Ctrl is held.
// Keypad and similar flags are ignored.
std::vector<GlobalCommand> global_function_keys(int key, Qt::KeyboardModifiers modifiers);

// New, Open and Exit replace or close the whole project: not while a dialog over a window still
// works on the project's records (and may put them back when it is cancelled).
bool replaces_project(GlobalCommand command);

} // namespace velmo::shell
