#pragma once
// The result window's print popup: the limited and the extended report of the calculated list,
// through the print-job dialog, into a PDF beside the project (or to the printer chosen).
#include <QString>

namespace velmo::list {

class TVelmou53_form;

// Prints the report of the window's mode; the window's buttons are off meanwhile and the
// interface language is as before afterwards. Returns the file written, or an empty text when
// nothing was printed (cancelled, or the failure was told).
QString Afdrukken_velmolijst(TVelmou53_form &form, bool uitgebreid);

// Wires the two popup items to the report.
void verbind_afdrukken_u53(TVelmou53_form &form);

}  // namespace velmo::list
