#include "pv/pv_zuded_values.h"

#include "model/lijst2.h"

namespace velmo::pv {

void check_u81_values(model::lijst2 &zuded)
{
    if (zuded.naast_elkaar < 1 || zuded.naast_elkaar > 23)
        zuded.naast_elkaar = 3;
    if (zuded.legwijze != 6 && zuded.onderlinge_afstand > 2)
        zuded.onderlinge_afstand = 2;
    if (zuded.temp_amb < -20 || zuded.temp_amb > 120)
        zuded.temp_amb = 20;
}

} // namespace velmo::pv
