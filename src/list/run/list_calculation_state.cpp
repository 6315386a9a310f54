#include "list/run/list_calculation_state.h"

#include "list/run/list_zuded_run.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/module_records.h"
#include "model/program_state.h"
#include "sizing/station_sources.h"

#include <algorithm>
#include <optional>

namespace velmo::list {

std::array<double, 4> bron_sterkte()
{
    const model::DataModel &dm = model::data_model();
    if (model::program_state().trafomodule_verbonden_netwerk) {
        // The main board is the station's busbar: a fault there is fed by every source on it, the
        // generators too, which the transformer zuded's own currents leave out. Its largest is the
        // busbar's where that is larger, its smallest the busbar's where that is smaller.
        const model::lijst1 &t = dm.basis_geg_trafo;
        const model::lijst31 &rail = dm.rail;
        const auto kleinste = [&](double eigen) {
            return rail.Ik_min > 0.0001 ? std::min(eigen, rail.Ik_min) : eigen;
        };
        // Unlimited, the transformers' share is the one before their current-limiting devices,
        // and the generators' comes on top of it.
        const std::optional<double> generatoren = sizing::generatorstromen_samen(engineering::aanwezige_generatoren());
        const double onbegrensd = engineering::er_is_een_trafo_u3() && generatoren ? rail.Iktrafo + *generatoren : 0;
        return {std::max(t.kortsluitstroom_max, rail.Ik) / 1000, kleinste(t.kortsluitstroom_min) / 1000,
                std::max({t.kortsluitstroom_max_onbegrensd, rail.Ik, onbegrensd}) / 1000,
                kleinste(t.kortsluitstroom_min_onbegrensd) / 1000};
    }
    const model::lijst1 &s = dm.basis_geg_supply;
    return {s.kortsluitvermogen_voeding_max, s.kortsluitvermogen_voeding_min, s.kortsluitvermogen_voeding_max_onbegrensd,
            s.kortsluitvermogen_voeding_min_onbegrensd};
}

void zet_bron_Ik(Rekenstand &run)
{
    const std::array<double, 4> ik = bron_sterkte();
    std::copy(ik.begin(), ik.end(), run.bron_Ik);
}

model::lijst1 gebruikte_voeding(const model::lijst1 &supply, const double (&bron_Ik)[4])
{
    model::lijst1 b = supply;
    b.kortsluitstroom_max = bron_Ik[0] * 1000;
    b.kortsluitstroom_min = bron_Ik[1] * 1000;
    return b;
}

model::lijst1 gebruikte_voeding()
{
    return gebruikte_voeding(model::data_model().basis_geg_supply, list_zuded_run().bron_Ik);
}

}  // namespace velmo::list
