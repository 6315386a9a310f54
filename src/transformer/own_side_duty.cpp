#include "transformer/own_side_duty.h"

#include "engineering/electrical_formulas.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "transformer/generator_calculation.h"
#include "transformer/station_impedances.h"
#include "transformer/station_motors.h"

#include <algorithm>

namespace velmo::transformer {

namespace {

// The transformer side for the largest currents, from the run's values before the busbar divides
// them over the units.
std::complex<double> trafozijde_grootste(const StationWorkingValues &w)
{
    using Z = std::complex<double>;
    const model::lijst31 &rail = model::data_model().rail;
    const double n = std::max(1, rail.aantal_trafos);
    const double k_t = rail.impedantiekorrektie ? engineering::bereken_trafo_impedantiecorrectie() : 1.0;
    const double routes = rail.trafovelmo_berekenen_per_een_trafo ? n : 1.0;
    const Z route = Z{w.r_trafoverbinding_koud, w.x_trafoverbinding_koud} / routes;
    return Z{w.r_msverbinding_ls_koud, w.x_msverbinding_ls_koud} + Z{w.r_trafo, w.x_trafo} * k_t / n + route;
}

} // namespace

std::complex<double> eigen_zijde_bron(int i, const StationWorkingValues &w)
{
    const model::DataModel &m = model::data_model();
    const std::complex<double> open{open_zijde, 0};
    if (m.rail.generator_is_emergency[i] || m.rail.GeneratorsConnectedToMS)
        return open;
    const std::complex<double> trafo = engineering::er_is_een_trafo_u3() ? trafozijde_grootste(w) : open;
    return parallel_zijden(trafo, generatoren_aan_rail_zonder_zudeds(w.u_trafo_c, i));
}

double eigen_zijde_stroom(int i, const StationWorkingValues &w, const model::lijst1 &b, const model::lijst5 &s)
{
    const model::DataModel &m = model::data_model();
    return grootste_stroom_bij_bevlgng(context_generator, eigen_zijde_bron(i, w), b, s, motor_terugwerking(m),
                                       station_motoren(m));
}

} // namespace velmo::transformer
