#include "engineering/load_entry.h"

#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst5.h"

namespace velmo::engineering {

PowerEntry invoer_is_kw_ipv_I(int c)
{
    using namespace model;
    if (is_motor(c))
        return {true, true, true};
    if (is_voeding_I(c))
        return {true, false, false};
    if (is_voeding_kW(c) || is_voeding_kw_met_inschakelstroom(c) || is_generator_kw(c) || is_UPS_kw(c) || is_PV_kw(c))
        return {true, true, false};
    return {};
}

bool kw_entered(const model::lijst5 &device) { return invoer_is_kw_ipv_I(device.circuit).kw_input; }

bool current_entered(const model::lijst5 &device) { return !kw_entered(device); }

bool cosphi_entered(const model::lijst1 &base, const model::lijst5 &device)
{
    const PowerEntry entry = invoer_is_kw_ipv_I(device.circuit);
    return !(entry.kw_input && entry.motor && base.motor_heeft_standaard_cos);
}

} // namespace velmo::engineering
