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

// The grouping of multi-core zudeds on several trays (those under and beside the zuded's own
// tray): IEC 60364-5-52 Table B.52.20 for the tray system (configuration 2 unperforated, 4
// perforated, vertical when laid vertically, 5 ladder), the spacing, the trays and the zudeds
// per tray, which holds the zudeds beside each other on a tray too. 0 where the table does not
// apply (in the ground, single cores, one tray, one zuded per tray, another configuration).
double factor_meerdere_banen(const model::lijst2 &zuded);

double bepaal_leg_faktor(int module, int context, const QString &origin, const model::lijst1 &base,
                         model::lijst2 &zuded);

// The configuration factor; `leg_faktor` receives the laying factor alone. `size` decides the
// sheath gain (up to 16 mm² or above). A factor of 0 is reported, becomes 1 and sets `stop`.
double bepaal_configuratie_factor(int module, int context, const QString &origin, int size, double &leg_faktor,
                                  const model::lijst1 &base, model::lijst2 &zuded, bool &stop);

} // namespace velmo::sizing
