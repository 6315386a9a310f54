#pragma once
// The single zuded as a sheet of the zuded list: the records a list row was transferred into,
// calculated with the maximum length and printed in the list's variant of the report, which leaves out what belongs to the single-zuded window alone
// (the supply path it was given and the supply schema).
#include <QString>

#include <functional>

namespace velmo::zuded {

// Calculates the single zuded on its records, `titel` in front of the calculation's messages.
// When it did not stop and `afdrukken`: `voor_het_rapport` (when given), then the report onto
// the open print job in the print language `taal` (`kosten`: with its price indication).
// False when the calculation stopped.
//
// `maat_van_de_lijst`: the records hold a list row as the list sized it. The row keeps the
// list's inputs (none of the window's plain values for what it hides), and its size, parallel
// count and device are checked, not chosen again; where a check fails at the list's size the
// calculation raises it, and the report says above its first section that the list sized the
// zuded otherwise and which criterion failed, or, where the device rules ask a larger rating
// than the list's (which the page keeps), which one; a row the list gave no size is not
// calculated (false).
bool bereken_velmoblad(const QString &titel, bool afdrukken, bool kosten, const std::function<void()> &voor_het_rapport,
                       bool maat_van_de_lijst = false);

} // namespace velmo::zuded
