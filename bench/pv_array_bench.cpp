// One PV array calculation of 36 strings on a shared trunk without a combiner box: 35 trunk
// segments and 36 string zuded, 71 engine runs. Calculate runs it once and the PV report again
// when it prints; it should stay well under a third of a second in a Release build.
#include "bench_new_project.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/tool_records.h"
#include "platform/user_interaction.h"
#include "pv/bereken_pvarray.h"
#include "pv/pv_result.h"

#include <benchmark/benchmark.h>

namespace {

using namespace velmo;

// Answers every message as the silent user does and counts them.
class CountingUser : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        ++messages;
        last = request.line1 + QLatin1Char(' ') + request.line2;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
    int messages = 0;
    QString last; // the message that stopped a run that did not complete
};

void set_up_array()
{
    model::lijst800 &a = model::data_model().PVarray;
    // Small panels, so that the shipped trunk fuse (gG up to 4 x 100 A) carries 36 strings:
    // 1.25 x 2.2 A x 36 = 99 A.
    a.Impp = 2;
    a.Isc = 2.2;
    a.strengen_aantal = 36;
    a.elke_streng_eigenvoedingsvelmo = false;
    a.eris_een_combinerbox_stamvelmo = false;
    for (int i = 1; i <= 36; ++i) {
        a.aantal_panelenperstreng[i] = 12;
        a.lengte[1][i] = 2;
        a.lengte[2][i] = 5;
        a.dumax[1][i] = 0.05;
        a.dumax[2][i] = 1;
    }
    for (int i = 0; i < model::notice_flag_count(); ++i)
        model::niet_meer_tonen(model::notice_flag_at(i));
}

void BM_pv_array_36_strings_shared_trunk(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    set_up_array();
    CountingUser user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    pv::zet_afgeleide_toestand();
    bool ok = true;
    for (auto _ : state) {
        ok = pv::bereken_pvarray() && ok;
        benchmark::DoNotOptimize(pv::pv_resultaat().verlies);
    }
    platform::install_interaction(before);
    state.counters["completed"] = ok ? 1 : 0;
    state.counters["segment36_A"] = pv::pv_resultaat().I_berekend[1][36];
    state.counters["messages"] = user.messages;
    if (!ok)
        state.SetLabel(user.last.toStdString());
}
BENCHMARK(BM_pv_array_36_strings_shared_trunk)->Unit(benchmark::kMillisecond);

}  // namespace
