#pragma once
// The voltage of a circuit as messages name it: "trunk: 3x400VAC".
#include <QString>

namespace velmo::model {

struct lijst1;

// The caption of the interface language (Dutch, English, German) and ": ", then "3x" for a
// three-phase circuit, "1x" for a single-phase AC circuit and nothing for DC, the voltage, "V"
// and "AC" or "DC". In another interface language the caption and ": " are left out.
QString spanning_samenstellen_voor_foutmelding(const lijst1 &basis, const QString &nl, const QString &en,
                                               const QString &de);

} // namespace velmo::model
