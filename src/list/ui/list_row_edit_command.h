#pragma once
// The list window's Edit row command: the current row in the edit-row dialog, shown until its
// answers pass the checks or it is cancelled, then written back into the row's cells. Opened by
// the button, the table's popup item, Shift+F2 and a double-click on a cell (with only the
// panel that holds the cell).
#include <QString>
#include <QStringList>

namespace velmo::list {

class Tvelmou5_form;

// Edits the window's current row; true when the row was written. `verborgen` names the
// dialog's panels to hide and `focus` the field to focus.
bool B_wijzig_regelClick(Tvelmou5_form &window, const QStringList &verborgen = {}, const QString &focus = {});

// Wires the command into the list window: the button and the popup item.
void installeer_regel_commando(Tvelmou5_form &window);

} // namespace velmo::list
