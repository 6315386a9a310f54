// Opening the two windows that place the circuit panels: the single-zuded window and the
// station's parameter-set form, each built and filled from the records of a New of the shipped
// data, as the first open in a session does.
#include "bench_widget_project.h"
#include "model/data_model.h"
#include "model/places.h"
#include "transformer/ui/velmou31_form.h"
#include "zuded/ui/velmou1_form.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

bench::WidgetProject &project()
{
    static bench::WidgetProject p;
    return p;
}

void BM_open_zuded_window(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    for (auto _ : state) {
        zuded::Tvelmou1_form &form = zuded::velmou1_form();
        form.zet_alles_u1();
        benchmark::DoNotOptimize(&form);
        zuded::release_velmou1_form();
    }
}
BENCHMARK(BM_open_zuded_window)->Unit(benchmark::kMillisecond);

// The refill of an open zuded window from its records, as New, Open and every refresh run it.
void BM_refresh_zuded_window(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    zuded::Tvelmou1_form &form = zuded::velmou1_form();
    for (auto _ : state) {
        form.zet_alles_u1();
        benchmark::DoNotOptimize(&form);
    }
    zuded::release_velmou1_form();
}
BENCHMARK(BM_refresh_zuded_window)->Unit(benchmark::kMillisecond);

void BM_open_parameter_set_form(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    // The form edits a working copy of a station place: the transformer's, as its button gives it.
    model::DataModel &m = model::data_model();
    model::copy_place(model::place_records(m, model::Place::trafo), model::place_records(m, model::Place::u31));
    for (auto _ : state) {
        transformer::Tvelmou31_form &form = transformer::velmou31_form();
        form.zet_alles();
        benchmark::DoNotOptimize(&form);
        transformer::release_velmou31_form();
    }
}
BENCHMARK(BM_open_parameter_set_form)->Unit(benchmark::kMillisecond);

}  // namespace
