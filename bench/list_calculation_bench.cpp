// The whole list calculation as the list window starts it, over a list of 2000 rows on three
// board levels: one main board, 10 first-level boards and 100 lowest boards. Beside it the
// reading walk over the same list, so that the share the sequential reading takes of a run
// shows. Every message is answered with its focused button (as the silent channel does) and
// counted: a figure is only worth something when the run ended with its result.
#include "bench_coupled_station.h"
#include "bench_reference.h"
#include "bench_three_level_list.h"
#include "bench_new_project.h"
#include "list/calculation/list_calculation.h"
#include "list/calculation/list_calculation_run.h"
#include "list/network/list_transformer_transfer.h"
#include "list/walk/list_parallel_walk.h"
#include "list/walk/list_rekenploeg.h"
#include "list/walk/list_row_reuse.h"
#include "list/walk/list_run_state.h"
#include "list/walk/list_walk.h"
#include "list/run/list_zuded_run.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"
#include "services/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <time.h>

namespace {

using namespace velmo;

using bench::CountingInteraction;
using bench::fill_three_level_list;
using bench::quiet_reminders;

// The result text and export table of the last run, to hold the runs on several threads
// against the run on one.
QString run_output()
{
    QString out = list::list_zuded_run().resultaat.join(QLatin1Char('\n'));
    for (const list::ExportRij &rij : list::list_zuded_run().lijst_velmo_export.rijen)
        out += QLatin1Char('\n') + QStringList(rij.begin(), rij.end()).join(QLatin1Char(';'));
    return out;
}

// Every row's result as the stored reference of the run holds it: size, parallel count, device,
// design current, drop and largest and smallest fault current, the main supply zuded's the same,
// and a checksum of the result text and export table. A run on any thread count, with or without
// the reuse of rows, must give the figures of the run the reference was recorded from.
std::vector<double> row_figures()
{
    const model::DataModel &dm = model::data_model();
    std::vector<double> figures;
    const auto add = [&](const model::lijst1 &b, const model::lijst2 &k, const model::lijst5 &s) {
        figures.insert(figures.end(), {double(k.doorsnedenr), double(k.parallel), s.zekering, b.nom_stroom, k.du_over_velmo,
                                       b.kortsluitstroom_max, b.kortsluitstroom_min});
    };
    for (int r = 1; r <= model::list_rows; ++r)
        add(std::as_const(dm.basis_geg_grid)[r], std::as_const(dm.zlk_grid)[r], std::as_const(dm.schakeling_grid)[r]);
    add(dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply);
    figures.push_back(double(qHash(run_output()) & 0xffffffffu));
    return figures;
}

// What the runs cost the whole process beside their wall time: the processor time of all its
// threads (a thread that waits by looking shows here, however loaded the machine) and the
// context switches. Counted only around the runs themselves.
class ProcessCost {
public:
    void begin() { start_ = now(); }
    void end()
    {
        const Sample s = now();
        cpu_ns_ += s.cpu_ns - start_.cpu_ns;
        switches_ += s.switches - start_.switches;
        ++runs_;
    }
    // Per run, with the threads the process holds at the end and the walks' pool among them.
    void report(benchmark::State &state) const
    {
        if (runs_ == 0)
            return;
        state.counters["process_cpu_ms"] = double(cpu_ns_) / 1e6 / double(runs_);
        state.counters["switches"] = double(switches_) / double(runs_);
        state.counters["threads"] = double(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
        state.counters["pool_threads"] = double(list::rekenploeg().draden());
    }

private:
    struct Sample {
        long long cpu_ns = 0;
        long long switches = 0;
    };
    static Sample now()
    {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        rusage ru{};
        getrusage(RUSAGE_SELF, &ru);
        return {ts.tv_sec * 1'000'000'000LL + ts.tv_nsec, ru.ru_nvcsw + ru.ru_nivcsw};
    }
    Sample start_;
    long long cpu_ns_ = 0;
    long long switches_ = 0;
    int runs_ = 0;
};

// The station the list is fed from: none (the list's own supply), or the coupled transformer
// station, with or without a standby set beside the transformer.
enum class Station { geen, gekoppeld, met_set };

// Before the first run: the station as the benchmark couples it. False when it refused.
bool station_koppelen(Station station)
{
    return station == Station::geen || bench::couple_the_station(station == Station::met_set);
}

// The coupled station's own results beside the rows': its busbar's fault currents, the
// transformer's device and the set's.
void station_figures(std::vector<double> &figures)
{
    const model::DataModel &dm = model::data_model();
    figures.insert(figures.end(), {dm.basis_geg_trafo.kortsluitstroom_max, dm.basis_geg_trafo.kortsluitstroom_min,
                                   dm.schakeling_trafo.zekering, std::as_const(dm.schakeling_generator)[1].zekering});
}

QString reference_name(bool domberekenen, Station station = Station::geen)
{
    if (domberekenen)
        return QStringLiteral("list_mode_2000_rows");
    switch (station) {
    case Station::gekoppeld: return QStringLiteral("list_network_coupled_2000_rows");
    case Station::met_set: return QStringLiteral("list_network_coupled_standby_set_2000_rows");
    case Station::geen: break;
    }
    return QStringLiteral("list_network_2000_rows");
}

std::vector<double> figures_of(Station station)
{
    std::vector<double> figures = row_figures();
    if (station != Station::geen)
        station_figures(figures);
    return figures;
}

// As the main window installs it, the station's window looked up on this thread (by QtCore
// alone: the benchmark links no window library, whose load would count in its memory).
struct StationWindowHook {
    StationWindowHook()
    {
        list::installeer_trafovenster_sluiten([] {
            if (QObject *station = QCoreApplication::instance()->findChild<QObject *>(QStringLiteral("velmou3_form")))
                station->setProperty("visible", false);
        });
    }
    ~StationWindowHook() { list::installeer_trafovenster_sluiten({}); }
    StationWindowHook(const StationWindowHook &) = delete;
    StationWindowHook &operator=(const StationWindowHook &) = delete;
};

// The run as the list window starts it: on a worker, its messages and progress put to this
// thread, which handles them until the run has ended. False when it was refused.
bool run_as_the_window_does(bool domberekenen)
{
    if (!list::start_velmolijst_berekening(domberekenen, true))
        return false;
    // As the window's event loop does, this thread sleeps until the worker posts something
    // (the run's end included): a loop that kept looking took a processor from the pool.
    while (list::velmolijst_run_loopt())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return true;
}

// One run of `bereken_velmolijst` per iteration, each on the freshly filled list, with its rows
// sized on `threads` threads (0: the program's own count, as the window's run takes it); a run
// on several threads must give the one-thread run's output. With `after_window_run` the runs
// follow one run as the window starts it, on its threads: nothing that run leaves may slow them.
// Without `reuse` every walk reads every row in full (as before known rows of other boards were
// passed), which must give the output of the run that passes them. `pool_from` > 0 sends walks
// of that many rows to the pool (1: every board walk of a network pass too), to weigh the
// threshold against the walk row by row (64: the threshold before board walks found their rows
// without passing the others).
void BM_list_calculation_2000_rows(benchmark::State &state, bool domberekenen, int threads, bool reuse = true,
                                   int pool_from = 0, Station station = Station::geen, bool after_window_run = false)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    list::installeer_list_calculation();
    model::program_state().hierarchie_tonen_na_berekening = false;
    quiet_reminders();
    if (!station_koppelen(station)) {
        state.SkipWithError("the station could not be coupled");
        return;
    }
    CountingInteraction user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    QString one_thread;
    if (threads != 1 || !reuse) {
        list::zet_velmolijst_rekendraden(1);
        fill_three_level_list();
        list::list_zuded_run() = {};
        list::bereken_velmolijst(domberekenen, true);
        one_thread = run_output();
    }
    if (after_window_run) {
        list::zet_velmolijst_rekendraden(0);
        const StationWindowHook hook;
        fill_three_level_list();
        list::list_zuded_run() = {};
        list::overdrachtswaarden() = {};
        if (!run_as_the_window_does(domberekenen) || !list::velmolijst_laatst_voltooid()) {
            state.SkipWithError("the window's run before the runs ended without its result");
            platform::install_interaction(before);
            return;
        }
    }
    list::zet_velmolijst_rekendraden(threads);
    list::zet_rij_hergebruik(reuse);
    if (pool_from > 0)
        list::zet_velmolijst_pool_vanaf(pool_from);
    int messages = 0;
    ProcessCost cost;
    for (auto _ : state) {
        state.PauseTiming();
        fill_three_level_list();
        list::list_zuded_run() = {};
        user.messages = 0;
        state.ResumeTiming();
        cost.begin();
        list::bereken_velmolijst(domberekenen, true);
        cost.end();
        state.PauseTiming();
        // A run that ended at a failed sizing leaves a result text too.
        if (list::list_run_state().stop_direct || list::list_zuded_run().resultaat.isEmpty()
            || !list::velmolijst_laatst_voltooid()) {
            static std::string why;
            why = ("the run ended without its result: " + user.last_message).toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        if ((threads != 1 || !reuse) && run_output() != one_thread) {
            state.SkipWithError(reuse ? "the run on several threads differs from the run on one"
                                      : "the run reading every row differs from the run passing known rows");
            break;
        }
        bench::check_reference(state, reference_name(domberekenen, station), figures_of(station));
        if (state.error_occurred())
            break;
        messages = user.messages;
        state.ResumeTiming();
    }
    // Back to the setting, so that the next benchmark runs with the program's own thread count.
    list::zet_velmolijst_rekendraden(0);
    list::zet_rij_hergebruik(true);
    list::zet_velmolijst_pool_vanaf(0);
    // The information on the run at least; more means the figure includes questions.
    state.counters["messages"] = messages;
    cost.report(state);
    platform::install_interaction(before);
}
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, list_mode_1_thread, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, list_mode_8_threads, true, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_1_thread, false, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_2_threads, false, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_4_threads, false, 4)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_8_threads, false, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
// On as many threads as the window's run takes.
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_window_threads, false, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_8_threads_after_a_window_run, false, 8, true, 0, Station::geen,
                  true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_8_threads_board_walks_on_pool, false, 8, true, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_8_threads_board_walks_from_64_rows_on_pool, false, 8, true, 64)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, list_mode_1_thread_every_row_read, true, 1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_1_thread_every_row_read, false, 1, false)->Unit(benchmark::kMillisecond);
// Fed by the coupled station, which the run calculates again between the boards' walks.
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_coupled_1_thread, false, 1, true, 0, Station::gekoppeld)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_coupled_8_threads, false, 8, true, 0, Station::gekoppeld)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_coupled_standby_set_1_thread, false, 1, true, 0,
                  Station::met_set)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_coupled_standby_set_8_threads, false, 8, true, 0,
                  Station::met_set)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, network_mode_coupled_standby_set_1_thread_every_row_read, false, 1,
                  false, 0, Station::met_set)
    ->Unit(benchmark::kMillisecond);

// The same run as the list window starts it: on a worker, its messages and progress put to this
// thread, which handles them until the run has ended; its rows sized on the program's own
// thread count, as the window's, or on `threads`, to hold it against the runs above on as many.
void BM_list_calculation_2000_rows_background(benchmark::State &state, bool domberekenen, Station station = Station::geen,
                                              int threads = 0)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    list::installeer_list_calculation();
    model::program_state().hierarchie_tonen_na_berekening = false;
    quiet_reminders();
    if (!station_koppelen(station)) {
        state.SkipWithError("the station could not be coupled");
        return;
    }
    CountingInteraction user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    const StationWindowHook hook;
    list::zet_velmolijst_rekendraden(threads);
    ProcessCost cost;
    for (auto _ : state) {
        state.PauseTiming();
        fill_three_level_list();
        list::list_zuded_run() = {};
        // Each run from the same station: the load the run before left would be asked about.
        list::overdrachtswaarden() = {};
        state.ResumeTiming();
        cost.begin();
        if (!run_as_the_window_does(domberekenen)) {
            state.SkipWithError("the run was refused");
            break;
        }
        cost.end();
        if (list::list_run_state().stop_direct || list::list_zuded_run().resultaat.isEmpty()) {
            state.SkipWithError("the run ended without its result");
            break;
        }
        state.PauseTiming();
        bench::check_reference(state, reference_name(domberekenen, station), figures_of(station));
        // A differing figure ends the benchmark: timing resumed after it is refused.
        if (state.error_occurred())
            break;
        state.ResumeTiming();
    }
    list::zet_velmolijst_rekendraden(0);
    cost.report(state);
    platform::install_interaction(before);
}
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, list_mode, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_1_thread, false, Station::geen, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_2_threads, false, Station::geen, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_4_threads, false, Station::geen, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_8_threads, false, Station::geen, 8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_coupled, false, Station::gekoppeld)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, network_mode_coupled_standby_set, false, Station::met_set)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The reading alone: one walk over the same list that reads every row into its records with
// the checks and corrections and evaluates nothing. A list-mode run reads the list twice (the
// power roll-up and the walk of the rows).
void BM_list_reading_walk_2000_rows(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    list::installeer_list_calculation();
    quiet_reminders();
    fill_three_level_list();
    for (auto _ : state) {
        list::list_run_state() = {};
        list::ListWalk walk;
        walk.filter_0delaag = walk.filter_1stelaag = walk.filter_2delaag = true;
        list::lees_script(walk);
        if (list::list_run_state().stop_direct)
            state.SkipWithError("the walk stopped");
        benchmark::DoNotOptimize(walk.aantal_motoren);
    }
}
BENCHMARK(BM_list_reading_walk_2000_rows)->Unit(benchmark::kMillisecond);

// Where a network run's time goes: the run's status line names each walk with its step
// ("(3/11)"), and the supply sizing names its board. The time from one status to the next is
// counted for the first: a walk step gets its walks (reading and row sizing), the rest
// ("between") the supply sizings, merges and resets between the walks and the run's start and
// end. Counters are milliseconds per run, summed over each step's walks.
class StepTiming final : public CountingInteraction {
public:
    void set_status(const QString &text) override
    {
        afsluiten();
        static const QRegularExpression stap(QStringLiteral("\\((\\d+)/(\\d+)\\)"));
        const QRegularExpressionMatch m = stap.match(text);
        // The roll-up's walks carry steps of their own.
        const bool rollup = text.startsWith(services::catalogue_text(u"list.rollup.status_walk", services::taal));
        huidig_ = rollup ? -1 : m.hasMatch() ? m.captured(1).toInt() : 0;
        if (huidig_ > 0)
            ++walks[huidig_];
    }
    void afsluiten()
    {
        const qint64 nu = klok_.nsecsElapsed();
        if (gestart_)
            ns[huidig_] += nu - vorige_;
        vorige_ = nu;
        gestart_ = true;
    }
    void begin()
    {
        klok_.start();
        vorige_ = 0;
        gestart_ = true;
        huidig_ = 0;
    }
    std::map<int, qint64> ns;  // step (0: between the walks, -1: the roll-up) to its time
    std::map<int, int> walks;

private:
    QElapsedTimer klok_;
    qint64 vorige_ = 0;
    bool gestart_ = false;
    int huidig_ = 0;
};

void BM_network_steps_2000_rows(benchmark::State &state, int threads, int pool_from = 0)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    list::installeer_list_calculation();
    model::program_state().hierarchie_tonen_na_berekening = false;
    quiet_reminders();
    StepTiming user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    list::zet_velmolijst_rekendraden(threads);
    if (pool_from > 0)
        list::zet_velmolijst_pool_vanaf(pool_from);
    int runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill_three_level_list();
        list::list_zuded_run() = {};
        state.ResumeTiming();
        user.begin();
        list::bereken_velmolijst(false, true);
        user.afsluiten();
        state.PauseTiming();
        if (list::list_run_state().stop_direct || !list::velmolijst_laatst_voltooid()) {
            state.SkipWithError("the run ended without its result");
            break;
        }
        ++runs;
        state.ResumeTiming();
    }
    list::zet_velmolijst_rekendraden(0);
    list::zet_velmolijst_pool_vanaf(0);
    platform::install_interaction(before);
    if (runs == 0)
        return;
    for (const auto &[stap, ns] : user.ns) {
        const std::string naam = stap == 0 ? "between_ms" : stap < 0 ? "rollup_ms" : "step" + std::to_string(stap) + "_ms";
        state.counters[naam] = double(ns) / 1e6 / runs;
    }
    for (const auto &[stap, n] : user.walks)
        state.counters["step" + std::to_string(stap) + "_walks"] = double(n) / runs;
}
BENCHMARK_CAPTURE(BM_network_steps_2000_rows, 1_thread, 1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_network_steps_2000_rows, 8_threads, 8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_network_steps_2000_rows, 8_threads_board_walks_on_pool, 8, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What one board's own copy of the rows a walk writes would cost: a network walk reads every
// row of the list into its five records, so a board walked beside the others needs all of
// them (after a network run, when every row holds its records).
void BM_copy_of_the_row_records_2000_rows(benchmark::State &state)
{
    const velmo::bench::ShippedProject project;
    if (!project.ok) {
        state.SkipWithError("initialize_variables failed");
        return;
    }
    list::installeer_list_calculation();
    model::program_state().hierarchie_tonen_na_berekening = false;
    quiet_reminders();
    CountingInteraction user;
    platform::UserInteraction *before = platform::install_interaction(&user);
    fill_three_level_list();
    list::list_zuded_run() = {};
    list::bereken_velmolijst(false, true);
    platform::install_interaction(before);
    const model::DataModel &dm = model::data_model();
    for (auto _ : state) {
        auto basis = dm.basis_geg_grid;
        auto zlk = dm.zlk_grid;
        auto zlk_r2 = dm.zlk_grid_r2;
        auto schakeling = dm.schakeling_grid;
        auto schakeling_r2 = dm.schakeling_grid_r2;
        benchmark::DoNotOptimize(basis);
        benchmark::DoNotOptimize(zlk);
        benchmark::DoNotOptimize(zlk_r2);
        benchmark::DoNotOptimize(schakeling);
        benchmark::DoNotOptimize(schakeling_r2);
    }
    state.counters["bytes_per_row"] = double(sizeof(model::lijst1) + 2 * sizeof(model::lijst2) + 2 * sizeof(model::lijst5));
}
BENCHMARK(BM_copy_of_the_row_records_2000_rows)->Unit(benchmark::kMillisecond);

}  // namespace
