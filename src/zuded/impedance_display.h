#pragma once
// The impedance page and the motor-control-centre page of the result detail window.
#include "zuded/afgaand_display.h"

namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::zuded {

// Fills the impedance page and returns the design current `Ib` combined with the zuded's
// capacitive charging current (`Ib` itself when the page is not filled).
double toon_impedanties(double Ib, const model::lijst1 &base, const model::lijst2 &zuded, AfgaandDisplay &display);
void toon_MCC_inbouw_data(AfgaandDisplay &display);

} // namespace velmo::zuded
