// One evaluation of a protection device characteristic from the curve kept in memory, as the
// sizing loop asks it for every candidate: a knife fuse (one line per rating), a miniature
// breaker (curve and magnetic line) and an inverse-time relay (formula).
#include "bench_new_project.h"
#include "engineering/new_project_steps.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/initialize_variables.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/settings_store.h"
#include "sizing/device_characteristic.h"

#include <benchmark/benchmark.h>

namespace {

// A New from the shipped data, made once for all benchmarks of this file.
struct ProtectionBenchProject : velmo::bench::ShippedProject {
    ProtectionBenchProject()
    {
        base = velmo::model::data_model().basis_geg_afgaand;
        base.acdc_is_ac = true;
        base.freq = 50;
        base.nom_stroom = 10;
    }

    velmo::model::lijst5 device(int serial, double rating) const
    {
        velmo::model::lijst5 d = velmo::model::data_model().schakeling_afgaand;
        d.veiligheidtype_serienr = serial;
        velmo::model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), d, false);
        d.zekering = rating;
        d.th_bev = 0;
        d.Tr_timeshift = 0;
        d.temp_panel = 99;
        d.fuse_parallel_ingesteld_door_gebruiker = 1;
        d.stepup.bevlgng_is_prim_op_stepup = false;
        return d;
    }

    velmo::model::lijst1 base;
};

ProtectionBenchProject &bench_project()
{
    static ProtectionBenchProject project;
    return project;
}

void evaluate(benchmark::State &state, int serial, double rating)
{
    ProtectionBenchProject &p = bench_project();
    if (!p.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    const velmo::model::lijst5 d = p.device(serial, rating);
    const QString none;
    double t = 5;
    for (auto _ : state) {
        bool stop = false;
        const double current = velmo::sizing::bereken_ik_veiligheid(1, 0, none, d, p.base,
                                                                    {.t = t, .e1 = 1, .e2 = 1, .right = true}, stop);
        benchmark::DoNotOptimize(current);
        t = t < 1000 ? t * 1.7 : 0.05;  // walk over the curve
    }
}

void BM_characteristic_knife_fuse(benchmark::State &state) { evaluate(state, 136, 63); }
void BM_characteristic_mcb(benchmark::State &state) { evaluate(state, 201, 16); }
void BM_characteristic_relay(benchmark::State &state) { evaluate(state, 260, 100); }

BENCHMARK(BM_characteristic_knife_fuse)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_characteristic_mcb)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_characteristic_relay)->Unit(benchmark::kNanosecond);

} // namespace
