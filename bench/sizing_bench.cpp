// One zuded through the capacity search, its impedance and its voltage drop, as the sizing
// loop takes it for every candidate.
#include "bench_new_project.h"
#include "engineering/material_properties.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "engineering/new_project_steps.h"
#include "model/initialize_variables.h"
#include "platform/settings_store.h"
#include "sizing/active_sizes.h"
#include "sizing/capacity.h"
#include "sizing/impedance.h"
#include "sizing/voltage_drop.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

void BM_capacity_impedance_voltage_drop(benchmark::State &state)
{
    velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    const model::DataModel &m = model::data_model();
    // A 100 A three-phase feeder, 80 m, three circuits side by side on a tray.
    model::lijst1 base = m.basis_geg_afgaand;
    base.Unet = 400;
    base.freq = 50;
    base.fasen_is_3 = true;
    base.acdc_is_ac = true;
    base.cosphi = 0.85;
    base.nom_stroom = 100;
    const model::lijst5 device = m.schakeling_afgaand;
    model::lijst2 zuded = m.zlk_afgaand;
    zuded.lengte = 80;
    zuded.naast_elkaar = 3;
    sizing::instellen_actieve_doorsneden(zuded);
    const double current = base.nom_stroom;
    for (auto _ : state) {
        bool stop = false;
        zuded.doorsnedenr = zuded.doorsnedemin_gekozen;
        zuded.parallel = 0;
        sizing::tabel_52(1, 0, QString(), current, zuded, base, device, 0, stop);
        double r = 0, xl = 0, xc = 0, loss = 0;
        sizing::bepaal_impedantie({1, 0, QString()}, sizing::geleider_fase, zuded, base,
                                  {.size = zuded.doorsnedenr, .parallel = zuded.parallel, .length = zuded.lengte,
                                   .temperature = 70, .error_number = 1},
                                  {r, xl, xc, loss}, stop);
        const double du = sizing::spanningsverlies_du({1, 0, QString()}, base, current, base.cosphi, r, xl, xc, 0, 1);
        benchmark::DoNotOptimize(du);
        if (stop)
            state.SkipWithError("the calculation stopped");
    }
}
BENCHMARK(BM_capacity_impedance_voltage_drop)->Unit(benchmark::kMicrosecond);

}  // namespace
