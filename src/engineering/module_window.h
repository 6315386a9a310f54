#pragma once
// A calculation window tells the program that it is in use: it opened, was activated or
// calculated. Its calculation type is marked (a New then asks before overwriting), it becomes
// the last window (kept in the project file), and the main window, which installs the
// handler, enables its file commands and the window's print commands.
#include <functional>

namespace velmo::engineering {

// `window`: the number of the window as the project file keeps it (1 single zuded, 12..18 its
// result details, ...); `type`: its calculation type (1 single zuded, 3 transformer, ...).
// `type_changed` tells whether another type was marked before.
using ModuleWindowHandler = std::function<void(int window, int type, bool type_changed)>;

void set_module_window_handler(ModuleWindowHandler handler);

void module_venster_actief(int window, int type);

} // namespace velmo::engineering
