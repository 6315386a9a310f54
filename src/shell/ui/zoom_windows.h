#pragma once
// Scales the calculation windows and dialogs of the program by a percentage; the main window
// keeps its size.
#include <QString>
#include <QStringList>

namespace velmo::shell {

// Scales every zoomable window that exists (positions, sizes and fonts) by percent / 100,
// behind the loading splash; the percentage on the main window shows the step count. With
// `ask` the user is asked first and the step count changes; false when the user cancelled or
// the count is at its bound (-3 or +3), nothing scaled then. A window made later takes the
// zoom of the step count when it is built.
bool zoom(int percent, bool ask);

// The stored step count applied in one scaling (start-up).
void instellen_gezoomed_volgens_instelling_in_registry();

// How a window follows the zoom: scaled as a whole (fonts, sizes), only its outer size
// changed, or left at its size.
enum class ZoomKind { scaled, resized, kept };
// The kind for a window of that name; kept for a window the zoom leaves alone.
ZoomKind zoom_kind(const QString &window);
// The windows that follow the zoom (scaled or resized), in the order they are scaled.
QStringList zoomed_window_names();

// The design check after a window was scaled: a window whose controls stick out of it
// (`horizontal`, `vertical` pixels beyond its edges) cannot follow the zoom; said with the
// window's number in this zoom. Scaling goes on.
void zoom_check_ranges_tbv_design(int counter, int horizontal, int vertical);

} // namespace velmo::shell
