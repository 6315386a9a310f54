#pragma once
// The side-by-side wizard without its window: the effective number of loaded cables side by
// side from the real cables in the tray, each weighed by its load, simultaneity, length,
// thickness and whether it was itself sized for grouping.
#include <array>

namespace velmo::model {
struct lijst2;
}

namespace velmo::sizing {

inline constexpr int naast_elkaar_rijen = 23;

// Real number of cables → rows in use: 21 to 39 use 21 rows, 40 to 99 use 22, 100 and more 23.
int omrekenen_werkelijknaastelkaar_naar_groterdan21(int count);

// A whole count in the code of `naast_elkaar`: 1 to 20 as they are, then the classes 21 (≥21),
// 22 (≥40) and 23 (≥100); never below 1.
int naast_elkaar_code(int count);

// The weighted sum as a count in that code: a fraction above 0.01 counts as one more cable.
int naast_elkaar_uit_som(double som);

// The factor of a row's length (1 at 40 m and below, never below 0.3).
double naast_elkaar_lengtefactor(int lengte, double dumax, int legwijze);

// The sum of several unbundled layers is divided by this; 1 for one layer.
double naast_elkaar_lagendeler(int layers);

struct NaastElkaarTelling {
    std::array<double, naast_elkaar_rijen + 1> gewicht{};   // per row from 1; rows in use only
    double som = 0;                                          // after the sheath and layer corrections
    int code = 1;                                            // as stored in `berekend_aantal`
};

// Weighs the rows in use of the zuded's wizard block and stores the count in
// `wizard_naast_elkaar.berekend_aantal`; thicknesses within ±4 are stored as 0.
NaastElkaarTelling bereken_naast_elkaar(model::lijst2 &zuded);

// The configuration after the wizard: bundled 1; not bundled 4 when it was bundled, else as it was.
int configuratie_na_naast_elkaar(bool gebundeld, int configuratie_org);

// The two notices when the wizard opens, and the notice when OK changes the configuration.
void naast_elkaar_wizard_startberichten();
void naast_elkaar_configuratie_melden(bool gebundeld, int configuratie_org);

} // namespace velmo::sizing
