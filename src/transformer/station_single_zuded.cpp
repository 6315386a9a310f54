#include "transformer/station_single_zuded.h"

#include "model/data_model.h"
#include "model/field_descriptor.h"
#include "model/program_state.h"
#include "model/record_fields.h"

#include <utility>

namespace velmo::transformer {

namespace {

// Set on a thread whose station reads a copy of its own (`EnkeleVelmoOpDezeDraad`).
thread_local StationEnkeleVelmo *eigen_kopie = nullptr;

template <class R>
bool zelfde(const R &a, const R &b)
{
    return model::same_field_values(model::describe<R>(), &a, &b);
}

} // namespace

StationEnkeleVelmo enkele_velmo_nemen(const model::DataModel &m)
{
    return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_voorbev,
            model::program_state().afgaande_voorbev_is_trafo_beveiliging};
}

bool gelijk(const StationEnkeleVelmo &a, const StationEnkeleVelmo &b)
{
    return zelfde(a.basis, b.basis) && zelfde(a.zlk, b.zlk) && zelfde(a.zlk_r2, b.zlk_r2)
           && zelfde(a.schakeling, b.schakeling) && zelfde(a.voorbev, b.voorbev)
           && a.voorbev_is_trafo_beveiliging == b.voorbev_is_trafo_beveiliging;
}

EnkeleVelmoVoorStation enkele_velmo_voor_station()
{
    if (StationEnkeleVelmo *k = eigen_kopie)
        return {k->basis, k->zlk, k->zlk_r2, k->schakeling, k->voorbev, k->voorbev_is_trafo_beveiliging};
    model::DataModel &m = model::data_model();
    return {m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand, m.schakeling_voorbev,
            model::program_state().afgaande_voorbev_is_trafo_beveiliging};
}

EnkeleVelmoOpDezeDraad::EnkeleVelmoOpDezeDraad(StationEnkeleVelmo &eigen)
    : vorige_(std::exchange(eigen_kopie, &eigen))
{
}

EnkeleVelmoOpDezeDraad::~EnkeleVelmoOpDezeDraad() { eigen_kopie = vorige_; }

} // namespace velmo::transformer
