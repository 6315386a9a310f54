// The two economic sweeps of the single zuded on the heating feeder (50 kW resistive at 400 V,
// 50 m Cu/XLPE on a tray behind a gG fuse): the permitted-drop sweep runs the whole calculation
// once per 0.1 % up to 5 % (50 runs and the final one); the load-variation sweep prices every
// size with one to three cables over four load levels.
#include "bench_new_project.h"
#include "bench_typical_feeder.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/eco_sweep.h"
#include "zuded/load_variation_sweep.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

void heating_feeder(model::DataModel &m)
{
    velmo::bench::typical_feeder(m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand);
    m.basis_geg_afgaand.kW = 50;
    m.basis_geg_afgaand.bedrijfs_uren = 4000;
    m.basis_geg_afgaand.bedrijfs_uren_jaren = 20;
    model::program_state().dumax_eco = 5;
    model::program_state().kwh_tarief = 0.25;
}

void BM_eco_sweep_heating_feeder(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    model::DataModel &m = model::data_model();
    heating_feeder(m);
    zuded::EcoResultaat r;
    for (auto _ : state) {
        m.zlk_afgaand.dumax = 5;
        r = zuded::eco_sweep_afgaand();
        benchmark::DoNotOptimize(r.beste_dumax);
        if (!r.gevonden)
            state.SkipWithError("the sweep found no optimum");
    }
    state.counters["runs"] = double(r.geprobeerd.size() + 1);
    state.counters["best_dU"] = r.beste_dumax;
}
BENCHMARK(BM_eco_sweep_heating_feeder)->Unit(benchmark::kMillisecond);

void BM_load_variation_sweep_heating_feeder(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    model::DataModel &m = model::data_model();
    heating_feeder(m);
    if (!zuded::Bereken_afgaande_velmo(false, QString(), false, false, false)) {
        state.SkipWithError("the calculation stopped");
        return;
    }
    model::lijst16 levels;
    const double kw[] = {50, 40, 25, 10};
    const int hours[] = {1000, 2500, 3000, 1500};
    for (int i = 0; i < 4; ++i) {
        levels.kw[i + 1] = kw[i];
        levels.h[i + 1] = hours[i];
    }
    zuded::BelastingResultaat r;
    for (auto _ : state) {
        zuded::BelastingKopie kopie{m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand};
        r = zuded::optimum_bij_belastingvariatie(kopie, levels, 5);
        benchmark::DoNotOptimize(r.beste_maat);
        if (!r.gevonden)
            state.SkipWithError("the sweep found no optimum");
    }
    state.counters["steps"] = double(r.stappen.size());
    state.counters["best_size"] = r.beste_maat;
    state.counters["best_parallel"] = r.beste_parallel;
}
BENCHMARK(BM_load_variation_sweep_heating_feeder)->Unit(benchmark::kMillisecond);

}  // namespace
