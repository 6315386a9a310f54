#pragma once
// The indicative life-cycle assessment of a zuded in the single-zuded report: weight,
// material and recyclable share of conductor, insulation, screen and sheath, reuse, and the
// CO2 of its material, its transport and the energy lost in it. It prints what the life-cycle
// calculation left in the zuded's record, when that record asks for it.
#include "engineering/message_origin.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
} // namespace velmo::model

namespace velmo::print {

// `weights_and_emissions`: the weight and CO2 lines too.
void printen_LCA(const engineering::Origin &origin, const model::lijst1 &base, const model::lijst2 &zuded,
                 bool weights_and_emissions);

// The value texts of a weight (kg) and an emission (kg CO2): "~" and a whole number right-
// aligned in 19, then the unit the size calls for.
QString lca_weight_text(double kg);
QString lca_co2_text(double kg, const QString &co2);

} // namespace velmo::print
