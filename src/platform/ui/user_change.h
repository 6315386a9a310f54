#pragma once
// The change event of a control that fires for the user's edits only: typing in an edit or
// an editable combo box, picking a combo item, clicking a check box or radio button,
// choosing in a radio group, stepping or typing in a spin box, moving a slider, editing a memo,
// clicking a list item, editing a grid cell.
// A program write (setText, setCurrentIndex, setChecked, the generic setter) never fires it,
// so a handler that stores undo data and recalculates runs only for the user.
#include <functional>

class QObject;

namespace velmo::platform {

// False when the control is of a kind that has no user change event.
bool on_user_change(QObject *control, std::function<void()> handler);

} // namespace velmo::platform
