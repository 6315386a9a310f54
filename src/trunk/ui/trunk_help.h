#pragma once
// The help references of a trunk window's controls from its help table: the reference each
// control gives when the mouse enters it, and F1 while it has the focus. A control name ending
// in "#" in the table stands for every row of its family, which gives the help of its first row.
#include "services/data_table.h"

#include <QString>

namespace velmo::platform {
class Form;
}

namespace velmo::trunk {

// Hooks every control of `form` that `table` names.
void install_trunk_help(platform::Form &form, const services::DataTable &table);

// Fills the help reference `table` gives `control` (a control name, a row family's control by
// its own name); false when the table names no such control.
bool toekennen_trunk_help(const services::DataTable &table, const QString &control);

} // namespace velmo::trunk
