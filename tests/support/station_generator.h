#pragma once
// Generators of the station as the station's tests put them in: `kva` at 400 V with x"d of
// `xd_percent` % and cos φ 0.8 on a 10 m zuded, with excitation support (λ 3), that may feed
// alone unless marked grid-parallel only, or an inverter; its breaker's magnetic release at 2 In.
#include "engineering/generator_impedance.h"
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"

#include <gtest/gtest.h>

namespace velmo::test {

inline void generator_in_slot(int i, int kva, double xd_percent = 12, bool grid_parallel = false, bool pv = false)
{
    model::DataModel &m = model::data_model();
    m.rail.kVA_generator[i] = kva;
    m.rail.Generator_is_pv[i] = pv;
    model::lijst1 &g = m.basis_geg_generator[i];
    g.kW = 0.8 * kva;
    g.cosphi = 0.8;
    g.generatorXd_door_programma_berekend = false;
    g.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(400, kva, xd_percent);
    // A set with excitation support, without a maker's λ (3).
    g.generator_bekrachtiging_opgegeven = true;
    g.generator_bekrachtigingssteun = true;
    g.generator_netparallel = grid_parallel;
    g.generator_in_kleinste_set = false;
    m.zlk_generator[i].lengte = 10;
    m.schakeling_generator[i].magnetische_instelling = 2;
}

// Generator 1 alone (every other slot empty, no slot an emergency set).
inline void one_generator(int kva)
{
    model::DataModel &m = model::data_model();
    for (int i = 1; i <= model::max_generator; ++i) {
        m.rail.kVA_generator[i] = 0;
        m.rail.generator_is_emergency[i] = false;
    }
    generator_in_slot(1, kva);
}

// The zuded list fed by the station, without a supply zuded of its own: `units` transformers of
// `kva` with generator 1 of `set_kva` as the standby set beside them.
inline void list_fed_by_station(int units, int kva, int set_kva)
{
    model::DataModel &dm = model::data_model();
    model::project_globals().lijst_supplyvelmo_aanwezig = false;
    dm.rail.aantal_trafos = units;
    dm.rail.kVA_trafo = kva;
    model::project_globals().trafoform_generator_is_actief = 1;
    one_generator(set_kva);
    dm.rail.generator_is_emergency[1] = true;
    engineering::do_verbonden_aanzetten(5, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
}

}  // namespace velmo::test
