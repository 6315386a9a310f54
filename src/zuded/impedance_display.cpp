#include "zuded/impedance_display.h"

namespace velmo::zuded {

double toon_impedanties(double Ib, const model::lijst1 &, const model::lijst2 &, AfgaandDisplay &) { return Ib; }
void toon_MCC_inbouw_data(AfgaandDisplay &) {}

} // namespace velmo::zuded
