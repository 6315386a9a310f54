#include "model/supply_choice.h"

#include "model/lijst1.h"

#include <cstdio>
#include <cstdlib>

namespace velmo::model {

SupplyKind supply_kind(const lijst1 &base)
{
    const std::int32_t stored = base.keuze_kortsluitvermogen_voeding;
    if (stored < std::int32_t(SupplyKind::voltage_dip) || stored > std::int32_t(SupplyKind::list_board)) {
        std::fprintf(stderr, "program fault: supply choice %d is no supply kind\n", int(stored));
        std::abort();
    }
    return SupplyKind(stored);
}

void set_supply_kind(lijst1 &base, SupplyKind kind)
{
    base.keuze_kortsluitvermogen_voeding = std::int32_t(kind);
}

bool given_in_kA_or_by_station(SupplyKind kind)
{
    switch (kind) {
    case SupplyKind::currents_in_kA:
    case SupplyKind::station:
        return true;
    case SupplyKind::voltage_dip:
    case SupplyKind::dc_unit:
    case SupplyKind::list_supply:
    case SupplyKind::within_station:
        return false;
    case SupplyKind::list_board:
        // The board's currents are known as the list took them; the places that ask this leave
        // such a row out all the same.
        return false;
    }
    return false;
}

} // namespace velmo::model
