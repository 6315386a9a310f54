#pragma once
// A list row linked to a trunk zuded opened in the trunk window: from the edit-row dialog's
// trunk button and from a double-click on the row's "S".

namespace velmo::list {

// The row's zuded and protection carried into trunk `trunk_number`, the trunk window shown
// modally on it as the list's sub-trunk, and the trunk's protection, length and screen back
// in the edit-row dialog (also when the dialog is not shown). `from_dialog` asks whether to copy
// another trunk first when other rows are linked too.
void doe_velmou52_form_B_stamvelmo_volgnummerClick(bool from_dialog, int trunk_number, int protection_serial,
                                                   int screen_code, double length);

} // namespace velmo::list
