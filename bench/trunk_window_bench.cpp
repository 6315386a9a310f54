// The AC trunk window: its first opening (55 branch rows, over a thousand controls, built from
// the one row description, bound and filled) and its row set-up, which runs on every
// activation, after every Calculate and after every load-type choice, so it must not be felt.
// The DC trunk window's first opening beside it, on the same row set.
#include "bench_widget_project.h"
#include "model/data_model.h"
#include "trunk/ui/velmou2_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

// The shared New with a trunk of 55 branches.
struct WindowProject : bench::WidgetProject {
    WindowProject()
    {
        model::lijst41 &t = model::data_model().trunk[0];
        for (int n = 1; n <= 55; ++n) {
            t.sub_kw[n] = 1.5 + n * 0.1;
            t.sub_lengte[n] = 8;
            t.main_lengte[n] = 30.5;
            t.sub_circuit[n] = 51;
            t.sub_omschr[n] = QStringLiteral("Lamppost %1").arg(n);
        }
    }
};

// Never destroyed: an application taken down by an exit handler, after Qt's own statics, crashes
// in the pointing device Qt makes at the offscreen screen's first mouse enter, which the window
// gets now that its native window is made before it shows.
WindowProject &project()
{
    static auto *shared = new WindowProject;
    return *shared;
}

void BM_trunk_window_first_opening(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    for (auto _ : state) {
        trunk::start_stamvelmo();
        QCoreApplication::processEvents();
        state.PauseTiming();
        trunk::release_velmou4_form();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_trunk_window_first_opening)->Unit(benchmark::kMillisecond);

void BM_dc_trunk_window_first_opening(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    for (auto _ : state) {
        trunk::start_dc_stamvelmo();
        QCoreApplication::processEvents();
        state.PauseTiming();
        trunk::release_velmou2_form();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_dc_trunk_window_first_opening)->Unit(benchmark::kMillisecond);

void BM_trunk_window_row_setup(benchmark::State &state)
{
    if (!project().ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    trunk::start_stamvelmo();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    for (auto _ : state)
        window.zet_stamvelmo_controls();
    trunk::release_velmou4_form();
}
BENCHMARK(BM_trunk_window_row_setup)->Unit(benchmark::kMillisecond);

} // namespace
