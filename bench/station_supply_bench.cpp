// A Calculate of the typical feeder coupled to the transformer station as the zuded window runs
// it: the station first, then the zuded's calculation, which runs the station again between its
// sizing passes. One 630 kVA transformer (the shipped data) with the medium-voltage part in use.
#include "bench_new_project.h"
#include "bench_typical_feeder.h"
#include "engineering/transformer_coupling.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "transformer/bereken_transformator.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/station_supply.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

void BM_coupled_single_zuded_calculate(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    model::DataModel &m = model::data_model();
    velmo::bench::typical_feeder(m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand);
    m.rail.trafoimpedantie_door_programma_berekend = false;
    model::project_globals().trafoform_MS_is_actief = 1;
    // The notices of the check pass are answered once for good, as a user at the window does.
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i));
    zuded::installeer_station_als_voeding();
    engineering::do_verbonden_aanzetten(1, 0);
    for (auto _ : state) {
        m.basis_geg_afgaand.kortsluitstroom_max = 0;
        bool ok = transformer::bereken_transformator(1, 0, QString(), false, 1, true);
        ok = ok && zuded::Bereken_afgaande_velmo(false, QString(), false, false, false);
        benchmark::DoNotOptimize(m.zlk_afgaand.doorsnedenr);
        if (!ok)
            state.SkipWithError("the calculation stopped");
    }
    state.counters["mm2"] = model::conductor_tables().sizes.mm2AWG[m.zlk_afgaand.doorsnedenr];
    state.counters["busbar_kA"] = m.rail.Ik / 1000;
    state.counters["end_Ikmax_kA"] = m.basis_geg_afgaand.kortsluitstroom_max / 1000;
}
BENCHMARK(BM_coupled_single_zuded_calculate)->Unit(benchmark::kMicrosecond);

}  // namespace
