#include "trunk/branch_count.h"

#include "model/trunk_records.h"

#include <algorithm>

namespace velmo::trunk {

namespace {

constexpr int meeste_aftakkingen = 55;

} // namespace

int aantal_aftakkingen_na_invoer(int aantal, int rij)
{
    if (rij >= 1 && rij <= meeste_aftakkingen)
        aantal = std::max(aantal, rij);
    return std::clamp(aantal, 1, meeste_aftakkingen);
}

void check_aantal_aftakkingen_tijdens_invoeren(model::lijst41 &trunk, int rij)
{
    trunk.aantal_aftakkingen = aantal_aftakkingen_na_invoer(trunk.aantal_aftakkingen, rij);
}

void check_aantal_aftakkingen_tijdens_invoeren(model::lijst21 &trunk, int rij)
{
    trunk.aantal_aftakkingen = aantal_aftakkingen_na_invoer(trunk.aantal_aftakkingen, rij);
}

} // namespace velmo::trunk
