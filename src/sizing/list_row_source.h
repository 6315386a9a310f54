#pragma once
// The path in front of a zuded list row as the record that keeps it (`model::lijst_regelbron`):
// the list run keeps what it sized each row behind, the single zuded sizes a row handed over
// behind the same.
#include "model/module_records.h"
#include "sizing/extra_impedances.h"

namespace velmo::sizing {

// `gekoppeld`: the station feeds the list.
inline model::lijst_regelbron als_regelbron(const ExtraImpedances &e, bool gekoppeld)
{
    model::lijst_regelbron b;
    b.r_max = e.r_max;
    b.x_max = e.x_max;
    b.r_min = e.r_min;
    b.x_min = e.x_min;
    b.gen_bekend = e.gen_min.bekend;
    b.gen_r = e.gen_min.r;
    b.gen_x = e.gen_min.x;
    b.du_voor = e.du_voor;
    b.gekoppeld = gekoppeld;
    b.motoren_in_paar = e.motoren_in_paar;
    b.motoren_u = e.motoren_eind.u;
    b.motoren_y_r = e.motoren_eind.y.real();
    b.motoren_y_x = e.motoren_eind.y.imag();
    b.motoren_s_rm = e.motoren_eind.s_rm;
    return b;
}

inline ExtraImpedances van_regelbron(const model::lijst_regelbron &b)
{
    return {b.r_max, b.x_max, b.r_min, b.x_min, {b.gen_bekend, b.gen_r, b.gen_x}, b.du_voor, b.motoren_in_paar,
            {b.motoren_u, {b.motoren_y_r, b.motoren_y_x}, b.motoren_s_rm}};
}

}  // namespace velmo::sizing
