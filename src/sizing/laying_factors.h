#pragma once
// The correction of the table current for the zuded's surroundings: the laying factor
// (grouping, soil, loaded cores, ambient temperature) and the configuration factor (the
// laying factor with screen, cyclic load in the ground, wind, sun and dust, and sheath).
// Each partial factor is kept in the zuded record (`f_*`) for the results and the report.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
}

namespace velmo::sizing {

double bepaal_leg_faktor(int module, int context, const QString &origin, const model::lijst1 &base,
                         model::lijst2 &zuded);

// The configuration factor; `leg_faktor` receives the laying factor alone. `size` decides the
// sheath gain (up to 16 mm² or above). A factor of 0 is reported, becomes 1 and sets `stop`.
double bepaal_configuratie_factor(int module, int context, const QString &origin, int size, double &leg_faktor,
                                  const model::lijst1 &base, model::lijst2 &zuded, bool &stop);

} // namespace velmo::sizing
