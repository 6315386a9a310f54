#pragma once
// A panel that floats over its window's other controls: pressing it and dragging moves it,
// dragging with Shift held sizes it from its top-left corner (never to 20 pixels or less). The
// first press hides its hint that says it can be moved. One panel is dragged at a time.
class QWidget;

namespace velmo::platform {

// Makes `panel` draggable; `hint` (may be null) is hidden once the panel is pressed.
void make_floating_panel(QWidget *panel, QWidget *hint);

// The same for a panel that a layout places: the drag starts only on the panel's own surface
// or its hint (its controls keep their clicks), and the first move takes the panel out of the
// layout, so that it stays where the user puts it.
void make_movable_panel(QWidget *panel, QWidget *hint);

} // namespace velmo::platform
