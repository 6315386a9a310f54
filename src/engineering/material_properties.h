#pragma once
// The engineering values of a zuded type derived from its material texts: rating factors of
// insulation and conductor, temperature limits, insulation conductivity and tan δ, and the
// resistivities of the conductor parts.
#include "engineering/conductor_resistivity.h"

#include <QString>

namespace velmo::model {
struct velmotype;
}

namespace velmo::engineering {

// The rating factors of an insulation relative to XLPE, with the insulation's values they were
// found for.
struct XlpeRelative {
    double d1 = 0;  // in air
    double d2 = 0;  // in the ground
    int t_max = 0;
    int t_sc = 0;
    double lambda = 0;
};

// d1 (air) and d2 (ground) of an insulation relative to XLPE for the conductor material; the
// three inputs Tmax, Tsc and λ come back unchanged beside them.
XlpeRelative bereken_d1_d2_tov_XLPE(const QString &insulation, const QString &conductor, double lambda, int t_max,
                                    int t_sc, const CopperAluminiumResistivity &settings);

// Sets the derived columns of one type row from its materials; `language` picks the
// insulation text. Rows 1 to 8 (user constructions) keep their maximum operating temperature.
void derive_material_properties(model::velmotype &type, int row, int language,
                                const CopperAluminiumResistivity &settings);

// Derives the properties of table row `row` in the current language and settings. A row
// outside 1..2000 is reported with the caller's context code and the default type of the
// single-zuded calculation is processed instead.
void velmoeigenschappen_waarden_instellen_uit_de_materialen(int row, int context);

} // namespace velmo::engineering
