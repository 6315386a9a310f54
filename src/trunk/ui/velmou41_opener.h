#pragma once
// The one way into the trunk and branch parameter dialog: the window's pictures name the parts
// of the dialog to show (its group and panel names, such as "GB_trunk" and "P_Tr_schakeling");
// every other part is hidden. The dialog installs itself as the opener; until it does, the
// pictures that open it are no commands.
#include <QStringList>

#include <functional>

namespace velmo::trunk {

// Opens the dialog with only `delen` shown; does nothing while no dialog is installed.
void open_edit_form_u4(const QStringList &delen);
bool open_edit_form_u4_beschikbaar();
void installeer_open_edit_form_u4(std::function<void(const QStringList &delen)> opener);

} // namespace velmo::trunk
