#pragma once
// The transformer zuded's length and size as the station's diagram shows them and the list's
// supply diagram repeats, from the data model and the station's last run (never from a label).
#include "model/data_model.h"

#include <QString>

namespace velmo::transformer {

// Its length in whole metres ("25 m").
QString trafo_zuded_lengte_tekst(const model::DataModel &m);
// Its size from the last run with the size system's unit, a break allowed after each "+";
// empty when no run reached it or the station holds no transformer.
QString trafo_zuded_doorsnede_tekst();

} // namespace velmo::transformer
