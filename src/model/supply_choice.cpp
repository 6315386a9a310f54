#include "model/supply_choice.h"

#include "model/lijst1.h"
#include "model/lijst5.h"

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
        // The board's currents are known as the list took them, but not given: the single
        // zuded's places ask supply_point_current_known, the list's and the trunk's this.
        return false;
    }
    return false;
}

bool supply_point_current_known(SupplyKind kind)
{
    switch (kind) {
    case SupplyKind::currents_in_kA:
    case SupplyKind::station:
    case SupplyKind::list_board:
        return true;
    case SupplyKind::voltage_dip:
    case SupplyKind::dc_unit:
    case SupplyKind::list_supply:
    case SupplyKind::within_station:
        return false;
    }
    return false;
}

bool supply_point_by_own_path(SupplyKind kind)
{
    switch (kind) {
    case SupplyKind::currents_in_kA:
    case SupplyKind::list_board:
        return true;
    case SupplyKind::voltage_dip:
    case SupplyKind::station:
    case SupplyKind::dc_unit:
    case SupplyKind::list_supply:
    case SupplyKind::within_station:
        return false;
    }
    return false;
}

int only_module_of(SupplyKind kind)
{
    switch (kind) {
    case SupplyKind::list_supply: return 5;
    case SupplyKind::within_station: return 3;
    case SupplyKind::list_board: return 1;
    case SupplyKind::voltage_dip:
    case SupplyKind::currents_in_kA:
    case SupplyKind::station:
    case SupplyKind::dc_unit:
        return 0;
    }
    return 0;
}

void keep_own_supply(lijst1 &base, lijst5 &device, const lijst1 &own_base, const lijst5 &own_device)
{
    set_supply_kind(base, supply_kind(own_base));
    base.kortsluitvermogen_voeding_max = own_base.kortsluitvermogen_voeding_max;
    base.kortsluitvermogen_voeding_min = own_base.kortsluitvermogen_voeding_min;
    base.kortsluitvermogen_voeding_max_onbegrensd = own_base.kortsluitvermogen_voeding_max_onbegrensd;
    base.kortsluitvermogen_voeding_min_onbegrensd = own_base.kortsluitvermogen_voeding_min_onbegrensd;
    base.kortsluit_spanningsdaling_voeding = own_base.kortsluit_spanningsdaling_voeding;
    base.RX = own_base.RX;
    base.RX_is_standaard = own_base.RX_is_standaard;
    base.DCvoeding = own_base.DCvoeding;
    device.stepup = own_device.stepup;
    device.UPS = own_device.UPS;
    device.extravelmo = own_device.extravelmo;
}

} // namespace velmo::model
