#pragma once
// The function keys every calculation window shares with the main window (note pads, New,
// Open, Save, Print, ...) are the main window's commands: the shell installs them here at
// start, and the single-zuded window passes each key on after its own.
#include <Qt>

#include <functional>

namespace velmo::zuded {

// Installs the shared keys; an empty function removes them.
void installeer_functietoetsen(std::function<void(int key, Qt::KeyboardModifiers modifiers)> keys);
// Runs the installed keys, if any.
void do_global_functionkey_check(int key, Qt::KeyboardModifiers modifiers);

} // namespace velmo::zuded
