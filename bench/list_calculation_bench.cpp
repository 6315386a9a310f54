// The whole list calculation as the list window starts it, over a list of 2000 rows on three
// board levels: one main board, 10 first-level boards and 100 lowest boards. Beside it the
// reading walk over the same list, so that the share the sequential reading takes of a run
// shows. Every message is answered with its focused button (as the silent channel does) and
// counted: a figure is only worth something when the run ended with its result.
#include "bench_list_rows.h"
#include "bench_new_project.h"
#include "list/list_calculation.h"
#include "list/list_calculation_run.h"
#include "list/list_run_state.h"
#include "list/list_walk.h"
#include "list/list_zuded_run.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/user_interaction.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace velmo;

constexpr int first_level_boards = 10;
constexpr int lowest_boards = 100;

QString main_board() { return QStringLiteral("MCC1"); }
QString first_level(int b) { return QStringLiteral("DB%1").arg(b, 2, 10, QLatin1Char('0')); }
QString lowest(int b) { return QStringLiteral("SB%1").arg(b, 3, 10, QLatin1Char('0')); }

using bench::fill_row;

// Rows 1..10 feed the first-level boards from the main board, rows 11..110 the lowest boards
// (ten under each first-level board); the other rows are motors and feeders spread over all
// 111 boards.
void fill_three_level_list()
{
    model::DataModel &m = model::data_model();
    m.basis_geg_supply.Unet = 400;
    m.basis_geg_supply.fasen_is_3 = true;
    m.basis_geg_supply.acdc_is_ac = true;
    m.tabel_paramsets_omschr[1] = QStringLiteral("bench");
    model::list_table().clear();
    int r = 1;
    for (int b = 1; b <= first_level_boards; ++b, ++r)
        fill_row(r, first_level(b), QStringLiteral("40"), main_board(), QStringLiteral("V"));
    for (int b = 1; b <= lowest_boards; ++b, ++r)
        fill_row(r, lowest(b), QStringLiteral("40"), first_level((b - 1) / 10 + 1), QStringLiteral("V"));
    for (; r <= model::list_rows; ++r) {
        const int b = r % (1 + first_level_boards + lowest_boards);
        const QString kast = b == 0 ? main_board() : b <= first_level_boards ? first_level(b) : lowest(b - first_level_boards);
        fill_row(r, QStringLiteral("P-%1").arg(r), QStringLiteral("%1").arg(1 + r % 30), kast,
                 r % 3 == 0 ? QStringLiteral("V") : QStringLiteral("DOL"));
    }
    model::program_state().stringgrid_regels_aantal = model::list_rows;
}

// The general reminders a user answers "do not show again" once; a run otherwise asks two of
// them on every row.
void quiet_reminders()
{
    using model::NoticeFlag;
    for (NoticeFlag flag : {NoticeFlag::getoond_controle_land_tegen_taal, NoticeFlag::getoond_geeneindgroep_ingesteld_bij_wel_motor,
                            NoticeFlag::getoond_letop_zekering_enook_th_bev, NoticeFlag::getoond_let_op_limitingfunctie_automaat,
                            NoticeFlag::getoond_motorbeveiliging_en_aanloopvoorziening,
                            NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1,
                            NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar1,
                            NoticeFlag::getoond_kleine_groep_nietthermischeinstelbaar2,
                            NoticeFlag::getoond_lees_cript_letopals_FO_danafgeschermd,
                            NoticeFlag::getoond_FO_en_veiligheidkleinerdanstroom})
        model::zet_getoond(flag, 1);
}

// The silent channel's answers, with a count of what the run put to the user.
class CountingInteraction : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        ++messages;
        last_message = request.line1;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}

    int messages = 0;
    QString last_message;
};

// One run of `bereken_velmolijst` per iteration, each on the freshly filled list.
void BM_list_calculation_2000_rows(benchmark::State &state, bool domberekenen)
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
    int messages = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fill_three_level_list();
        list::list_zuded_run() = {};
        user.messages = 0;
        state.ResumeTiming();
        list::bereken_velmolijst(domberekenen, true);
        state.PauseTiming();
        if (list::list_run_state().stop_direct || list::list_zuded_run().resultaat.isEmpty()) {
            static std::string why;
            why = ("the run ended without its result: " + user.last_message).toStdString();
            state.SkipWithError(why.c_str());
            break;
        }
        messages = user.messages;
        state.ResumeTiming();
    }
    // The information on the run at least; more means the figure includes questions.
    state.counters["messages"] = messages;
    platform::install_interaction(before);
}
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows, list_mode, true)->Unit(benchmark::kMillisecond);

// The same run as the list window starts it: on a worker, its messages and progress put to this
// thread, which handles them until the run has ended.
void BM_list_calculation_2000_rows_background(benchmark::State &state, bool domberekenen)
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
    for (auto _ : state) {
        state.PauseTiming();
        fill_three_level_list();
        list::list_zuded_run() = {};
        state.ResumeTiming();
        if (!list::start_velmolijst_berekening(domberekenen, true)) {
            state.SkipWithError("the run was refused");
            break;
        }
        while (list::velmolijst_run_loopt())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (list::list_run_state().stop_direct || list::list_zuded_run().resultaat.isEmpty()) {
            state.SkipWithError("the run ended without its result");
            break;
        }
    }
    platform::install_interaction(before);
}
BENCHMARK_CAPTURE(BM_list_calculation_2000_rows_background, list_mode, true)->Unit(benchmark::kMillisecond)->UseRealTime();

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

}  // namespace
