#include "transformer/station_motors.h"

#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "sizing/short_circuit_extremes.h"
#include "transformer/station_single_zuded.h"

#include <algorithm>
#include <numbers>

namespace velmo::transformer {

namespace {

sizing::Motoren lijst_motoren_aan_oorsprong()
{
    const model::ProjectGlobals &g = model::project_globals();
    return {g.lijst_motoren_u, {g.lijst_motoren_y_r, g.lijst_motoren_y_x}, g.lijst_motoren_s_rm};
}

} // namespace

sizing::Motoren station_motoren(const model::DataModel &m)
{
    sizing::Motoren motoren;
    if (model::program_state().trafomodule_verbonden_afgaand) {
        // On a list run's thread the run's copy of the zuded, taken at the click.
        const EnkeleVelmoVoorStation z = enkele_velmo_voor_station();
        motoren += sizing::motoren_van_circuit(z.basis, z.schakeling);
    }
    if (model::program_state().trafomodule_verbonden_netwerk)
        motoren += lijst_motoren_aan_oorsprong();
    return motoren;
}

double motor_terugwerking(const model::DataModel &m) { return m.rail.nom_stroom_rail; }

RailTerugwerking rail_terugwerking(const model::DataModel &m, const model::lijst1 &b, double ik_zonder,
                                   double terugwerking_stroom)
{
    RailTerugwerking t;
    t.motoren = sizing::motoren_deelstroom(station_motoren(m), b.Unet, sizing::spanningsfactor(true, b), ik_zonder);
    t.veelvoud = b.incl_terugwerking_en_nauwkeurigheidspanning
        ? terugwerking_stroom * model::definition_globals().terugwerking : 0.0;
    t.in_ik = std::max(t.motoren, t.veelvoud);
    return t;
}

double motor_piek(const model::DataModel &m, double kappa, const RailTerugwerking &t)
{
    const double vast = model::definition_globals().aanloopstroom_voor_terug_werking * m.rail.nom_stroom_rail *
                        0.84852813742386 / 2;
    return std::max(vast, std::numbers::sqrt2 * (sizing::motor_kappa * t.motoren - kappa * t.in_ik));
}

} // namespace velmo::transformer
