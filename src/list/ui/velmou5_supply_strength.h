#pragma once
// The list's supply strength: its short-circuit currents set through the shared supply
// dialog, where the list takes a known short-circuit power or the transformer module's
// coupling but no voltage drop, and the label that shows them.
#include <QString>

namespace velmo::list {

class Tvelmou5_form;

// "25 kA" when the maximum and minimum differ by less than 0.05 kA, else
// "25 / 20 kA (max/min)"; each current as it was set, unrounded.
QString voedingskracht_tekst_u5(double max_kA, double min_kA);

// The supply button of the list window: the dialog until a choice other than the voltage drop
// is made, then the label and the once-only notice that the diagram opens the transformer module.
void B_instellen_voedingskracht_u5Click(Tvelmou5_form &window);

} // namespace velmo::list
