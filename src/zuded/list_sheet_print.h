#pragma once
// The single zuded as a sheet of the zuded list: the records a list row was transferred into,
// calculated as the window's print calculates them (with the maximum length) and printed in the
// list's variant of the report, which leaves out what belongs to the single-zuded window alone
// (the supply path it was given and the supply schema).
#include <QString>

#include <functional>

namespace velmo::zuded {

// Calculates the single zuded on its records, `titel` in front of the calculation's messages.
// When it did not stop and `afdrukken`: `voor_het_rapport` (when given), then the report onto
// the open print job in the print language `taal` (`kosten`: with its price indication).
// False when the calculation stopped.
bool bereken_velmoblad(const QString &titel, bool afdrukken, bool kosten, const std::function<void()> &voor_het_rapport);

} // namespace velmo::zuded
