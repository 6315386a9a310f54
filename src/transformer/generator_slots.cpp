#include "transformer/generator_slots.h"

#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "services/catalogue.h"

#include <utility>

namespace velmo::transformer {

namespace {

using GraphKeuzes = bool model::lijst31::*const[model::max_generator];

// The station's and the zuded's graphs each show generator n (1..6) by a choice of its own.
constexpr GraphKeuzes trafograph_keuzes = {
    &model::lijst31::trafograph_generator1_weergeven, &model::lijst31::trafograph_generator2_weergeven,
    &model::lijst31::trafograph_generator3_weergeven, &model::lijst31::trafograph_generator4_weergeven,
    &model::lijst31::trafograph_generator5_weergeven, &model::lijst31::trafograph_generator6_weergeven};
constexpr GraphKeuzes afgaandgraph_keuzes = {
    &model::lijst31::afgaandgraph_generator1_weergeven, &model::lijst31::afgaandgraph_generator2_weergeven,
    &model::lijst31::afgaandgraph_generator3_weergeven, &model::lijst31::afgaandgraph_generator4_weergeven,
    &model::lijst31::afgaandgraph_generator5_weergeven, &model::lijst31::afgaandgraph_generator6_weergeven};

// Slots a and b change places with everything that belongs to a generator: its size, kind, the
// records of its zuded and device and the graphs' choices. A size alone would be calculated on
// the other slot's zuded and device.
void slots_wisselen(model::DataModel &m, int a, int b)
{
    model::lijst31 &rail = m.rail;
    std::swap(rail.kVA_generator[a], rail.kVA_generator[b]);
    std::swap(rail.Generator_is_pv[a], rail.Generator_is_pv[b]);
    std::swap(rail.generator_is_emergency[a], rail.generator_is_emergency[b]);
    for (const GraphKeuzes *keuzes : {&trafograph_keuzes, &afgaandgraph_keuzes})
        std::swap(rail.*(*keuzes)[a - 1], rail.*(*keuzes)[b - 1]);
    std::swap(m.basis_geg_generator[a], m.basis_geg_generator[b]);
    std::swap(m.zlk_generator[a], m.zlk_generator[b]);
    std::swap(m.zlk_generator_r2[a], m.zlk_generator_r2[b]);
    std::swap(m.schakeling_generator[a], m.schakeling_generator[b]);
    std::swap(m.schakeling_generator_r2[a], m.schakeling_generator_r2[b]);
}

} // namespace

void schuiven_generatoren()
{
    if (model::project_globals().trafoform_generator_is_actief != 1)
        return;
    model::DataModel &m = model::data_model();
    for (int k = 1; k < model::max_generator; ++k)
        if (m.rail.kVA_generator[k] == 0 && m.rail.kVA_generator[k + 1] != 0)
            slots_wisselen(m, k, k + 1);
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
