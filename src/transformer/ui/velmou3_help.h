#pragma once
// The help reference of every control of the transformer window, handed to F1 when the mouse
// enters the control (table velmou3_help.tsv), and the hand cursor over the pictures and labels
// that open something.
#include <QString>

namespace velmo::transformer {

class Tvelmou3_form;

// Hooks the mouse entering each control of the table to the filling of its help reference,
// gives the command pictures the hand cursor, and lets F1 open the help on the reference.
void install_velmou3_help(Tvelmou3_form &form);

// Fills the help reference that entering `control` of the window gives; false when the table
// names no such control.
bool toekennen_velmou3_help(const QString &control);

} // namespace velmo::transformer
