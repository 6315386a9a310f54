#include "transformer/generator_slots.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "services/catalogue.h"

namespace velmo::transformer {

void schuiven_generatoren()
{
    if (model::project_globals().trafoform_generator_is_actief != 1)
        return;
    model::lijst31 &rail = model::data_model().rail;
    for (int k = 1; k < model::max_generator; ++k)
        if (rail.kVA_generator[k] == 0 && rail.kVA_generator[k + 1] != 0) {
            rail.kVA_generator[k] = rail.kVA_generator[k + 1];
            rail.kVA_generator[k + 1] = 0;
        }
}

void check_values_u3()
{
    schuiven_generatoren();
    engineering::stel_aantal_generatoren_vast();
    model::DataModel &m = model::data_model();
    for (const int i : engineering::aanwezige_generatoren()) {
        model::lijst5 &s = m.schakeling_generator[i];
        if (s.stepup.kVA < m.rail.kVA_generator[i] && engineering::er_is_een_stepup(s))
            s.stepup.kVA = m.rail.kVA_generator[i];
    }
}

void zet_generatorspanning_gelijkaan_trafospanning()
{
    model::DataModel &m = model::data_model();
    if (m.rail.GeneratorsConnectedToMS)
        return;
    for (int g = 1; g <= model::max_generator; ++g)
        m.basis_geg_generator[g].Unet = m.basis_geg_trafo.Unet;
    m.basis_geg_gensub.Unet = m.basis_geg_trafo.Unet;
}

bool check_allegeneratoren_op_nood()
{
    engineering::stel_aantal_generatoren_vast();
    const model::lijst31 &rail = model::data_model().rail;
    if (model::project_globals().trafoform_gensub_is_actief != 1 || rail.aantal_generators < 1)
        return true;
    for (const int g : engineering::aanwezige_generatoren())
        if (!rail.generator_is_emergency[g])
            return true;
    services::toon_bericht(u"transformer.velmou3.alle_generatoren_nood");
    return false;
}

} // namespace velmo::transformer
