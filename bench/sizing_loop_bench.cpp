// One typical feeder sized end to end: 30 kW three-phase resistive load, 50 m Cu/XLPE on a
// tray, gG fuse, fault currents computed from a 10 kA / 6 kA supply point.
#include "bench_new_project.h"
#include "bench_typical_feeder.h"
#include "engineering/design_load.h"
#include "engineering/new_project_steps.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/initialize_variables.h"
#include "model/veiligheidtype_lookup.h"
#include "model/conductor_tables.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/settings_store.h"
#include "sizing/active_sizes.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/sizing_loop.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

void BM_bepaal_52_53_du_typical_feeder(benchmark::State &state)
{
    velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    const model::DataModel &m = model::data_model();
    model::lijst1 base = m.basis_geg_afgaand;
    model::lijst2 zuded = m.zlk_afgaand;
    model::lijst2 route2 = m.zlk_afgaand_r2;
    model::lijst5 device = m.schakeling_afgaand;
    velmo::bench::typical_feeder(base, zuded, device);
    bool stop = false;
    double kw = 0, ekw = 0;
    engineering::kies_belasting(1, 0, QString(), kw, ekw, base, zuded, device, stop);
    sizing::bepaal_zekering({1, 0, QString()}, true, base.nom_stroom, device, base, zuded, 1, false, stop);
    device.I2_div_145 = sizing::bepaal_I2_div_145(1, 0, QString(), zuded, device, base, 1, stop);
    model::lijst5 device2 = device;
    if (stop) {
        state.SkipWithError("the feeder could not be prepared");
        return;
    }
    for (auto _ : state) {
        stop = false;
        sizing::bepaal_52_53_du({1, 0, QString()}, {}, base, zuded, route2, device, device2, false, stop);
        benchmark::DoNotOptimize(zuded.doorsnedenr);
        if (stop)
            state.SkipWithError("the calculation stopped");
    }
    state.counters["mm2"] = model::conductor_tables().sizes.mm2AWG[zuded.doorsnedenr];
}
BENCHMARK(BM_bepaal_52_53_du_typical_feeder)->Unit(benchmark::kMicrosecond);

}  // namespace
