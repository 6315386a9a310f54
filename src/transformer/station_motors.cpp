#include "transformer/station_motors.h"

#include "engineering/electrical_formulas.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "sizing/short_circuit_extremes.h"
#include "transformer/station_single_zuded.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo::transformer {

namespace {

// I"kM of the motor group (A) with the station's largest voltage factor.
double motorgroep_ik(const model::DataModel &m)
{
    return sizing::spanningsfactor(true, m.basis_geg_trafo) * motorgroep_aanloopverhouding * bekende_motorstroom(m);
}

// The share of the back-feed that the engine puts into the busbar's largest Ik.
double terugwerking_in_ik(const model::DataModel &m)
{
    return m.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning ? model::definition_globals().terugwerking
                                                                           : 0.0;
}

} // namespace

double bekende_motorstroom(const model::DataModel &m)
{
    if (!model::program_state().trafomodule_verbonden_afgaand)
        return 0;
    const EnkeleVelmoVoorStation z = enkele_velmo_voor_station();
    const model::lijst1 &b = z.basis;
    const model::lijst5 &s = z.schakeling;
    const int u_rail = m.basis_geg_trafo.Unet;
    if (!model::is_motor(s) || model::is_vsd(s) || !b.acdc_is_ac || b.Unet <= 0 || u_rail <= 0 || b.nom_stroom <= 0)
        return 0;
    const double va = (b.fasen_is_3 ? engineering::wortel3 : 1.0) * b.Unet * b.nom_stroom;
    return va / (engineering::wortel3 * u_rail);
}

double motor_terugwerking(const model::DataModel &m)
{
    return std::max(m.rail.nom_stroom_rail, motorgroep_ik(m));
}

double motor_piek(const model::DataModel &m, double kappa)
{
    const double vast = model::definition_globals().aanloopstroom_voor_terug_werking * m.rail.nom_stroom_rail *
                        0.84852813742386 / 2;
    const double t = terugwerking_in_ik(m);
    const double groep = motorgroep_kappa * std::numbers::sqrt2 * motorgroep_ik(m) * t;
    return std::max(vast, groep - kappa * std::numbers::sqrt2 * motor_terugwerking(m) * t);
}

} // namespace velmo::transformer
