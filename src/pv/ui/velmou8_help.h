#pragma once
// The help reference of every control of the PV array window (table velmou8_help.tsv), set when
// the mouse enters the control; F1 opens the help viewer on it.
#include <QString>

namespace velmo::pv {

class TVelmou8_form;

void install_velmou8_help(TVelmou8_form &form);

// Fills the help reference the table gives the control of that name; false when it names none.
bool toekennen_velmou8_help(const QString &control);

} // namespace velmo::pv
