#pragma once
// The help reference of every control of the trunk window (table velmou4_help.tsv), handed to
// F1 when the mouse enters the control or while it has the focus; every row of a family gives
// the help of its first row.
#include <QString>

namespace velmo::trunk {

class Tvelmou4_form;

void install_velmou4_help(Tvelmou4_form &form);

// Fills the help reference the table gives `control` (a control name, a row family's control
// by its own name); false when the table names no such control.
bool toekennen_velmou4_help(const QString &control);

} // namespace velmo::trunk
