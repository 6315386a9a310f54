// The list calculation started from the list window: off the user-interface thread, with its
// messages put to the user on this thread, its result equal to a run on the calling thread,
// Cancel putting the table and the project back, and no other calculation while it runs.
#include "list/sizing/list_sizing_fixture.h"

#include "files/calculate_run.h"
#include "files/project_writer.h"
#include "list/calculation/list_calculation.h"
#include "list/calculation/list_calculation_run.h"
#include "support/acting_user.h"
#include "transformer/bereken_transformator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;


class ListCalculationRun : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        installeer_velmolijst_run_vensters({
            .vensters = {.knoppen = [this](bool, bool berekend) { locks.push_back(berekend); },
                         .resultaat_gereed_zetten = [this](int soort) { prepared = soort; },
                         .resultaat_vervallen = [this] { ++closed; },
                         .resultaat_tonen = [this] { ++shown; }},
            .voortgang_tonen = [this](bool tonen) { bar_shown.push_back(tonen); },
            .voortgang = [this](int procent) { percents.push_back(procent); },
            .stap = [this](const QString &tekst) { steps << tekst; },
            .klaar = [this] { ++ended; },
        });
        model::zet_getoond(model::NoticeFlag::getoond_dommelijstvoedingsvelmosnietkorrekt, 0);
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
    }
    void TearDown() override
    {
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        installeer_velmolijst_run_vensters({});
        ListRowSizing::TearDown();
    }

    // A list of one board: motors and feeders, one with a bus cell the reader corrects.
    void fill(int rows)
    {
        for (int r = 1; r <= rows; ++r)
            row(r, QStringLiteral("P-%1").arg(r).toLatin1().constData(), r % 3 == 0 ? "V" : "DOL",
                QByteArray::number(5 + r % 20).constData(), {{kolom::lengte, QString::number(30 + r)}});
        cell(2, kolom::bus) = QStringLiteral("o");
    }

    // Lets this thread handle the run's calls until it has ended; never a measure of time: the
    // deadline only keeps a broken run from hanging the test.
    static void wait_for_the_run()
    {
        const QDeadlineTimer deadline(std::chrono::minutes(5));
        while (velmolijst_run_loopt() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(velmolijst_run_loopt()) << "the run did not end";
    }

    struct Outcome {
        QStringList text;
        QStringList export_cells;
        std::vector<std::array<double, 5>> rows;  // cross-section, parallel, rating, current, Ik max
        QStringList messages;
        QString bus_cell;
    };
    static Outcome outcome(int rows, const platform::ScriptedInteraction &user)
    {
        Outcome o;
        o.text = list_zuded_run().resultaat;
        const ListExportTable &t = list_zuded_run().lijst_velmo_export;
        for (int r = 0; r <= t.lijst_velmo_export_rij; ++r)
            for (int c = 0; c <= 40; ++c)
                o.export_cells << t.cel(r, c);
        for (int r = 1; r <= rows; ++r)
            o.rows.push_back({double(zuded(r).doorsnedenr), double(zuded(r).parallel), device(r).zekering, basis(r).nom_stroom,
                              basis(r).kortsluitstroom_max});
        for (const platform::MessageRequest &m : user.messages())
            o.messages << m.line1;
        o.bus_cell = cell(2, kolom::bus);
        return o;
    }

    int shown = 0, ended = 0, prepared = 0, closed = 0;
    std::vector<bool> locks, bar_shown;
    std::vector<int> percents;
    QStringList steps;
    bool rollup_option = false;
};

TEST_F(ListCalculationRun, TheBackgroundRunGivesWhatTheRunOnTheCallingThreadGives)
{
    constexpr int rows = 12;
    fill(rows);
    const model::ListTable before = table();
    Outcome sequential;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(12 filled lines)"));
        bereken_velmolijst(true, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        sequential = outcome(rows, *user);
    }
    ASSERT_EQ(sequential.bus_cell, QStringLiteral("0")) << "the reader corrects the cell";

    // The same list again, from the table as it was, started as the list window starts it.
    for (int r = 1; r <= rows; ++r)
        table().cells[r] = before.cells[r];
    list_zuded_run() = {};
    shown = prepared = 0;
    locks.clear();
    test::ScriptedScope user;
    QThread *asked_on = nullptr;
    {
        test::UserActingAt asking(*user);
        user->answer_message(platform::ResultSecond, QStringLiteral("(12 filled lines)"));
        ASSERT_TRUE(start_velmolijst_berekening(true, false));
        EXPECT_TRUE(velmolijst_run_loopt());
        EXPECT_EQ(cell(2, kolom::bus), QStringLiteral("o")) << "the run reads a copy; the table changes when it ends";
        wait_for_the_run();
        asked_on = asking.asked_on();
    }
    user.verify_done();

    EXPECT_EQ(asked_on, QCoreApplication::instance()->thread()) << "the question was put on this thread";
    const Outcome background = outcome(rows, *user);
    EXPECT_EQ(background.text, sequential.text);
    EXPECT_EQ(background.export_cells, sequential.export_cells);
    EXPECT_EQ(background.rows, sequential.rows);
    EXPECT_EQ(background.messages, sequential.messages);
    EXPECT_EQ(background.bus_cell, QStringLiteral("0")) << "the correction written into the table at the end";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prepared, 11) << "the result window made ready for the whole list";
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(locks, std::vector<bool>({false, false, true})) << "locked at the start, given back at the end";
    EXPECT_EQ(bar_shown, std::vector<bool>({true, false}));
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(steps.join(QLatin1Char('|')).contains(QStringLiteral("Zuded list ready"))) << steps.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(files::berekening_loopt());
}

// The station's window, whose records the walks calculate with, is closed on this thread as the
// run starts; no command opens it while the run goes on, so the run's walks do not ask this
// thread to close it again.
TEST_F(ListCalculationRun, TheStationsWindowClosesOnceAsTheBackgroundRunStarts)
{
    fill(12);
    int closed = 0;
    bool elsewhere = false;
    installeer_trafovenster_sluiten([&] {
        ++closed;
        elsewhere = elsewhere || QThread::currentThread() != QCoreApplication::instance()->thread();
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(12 filled lines)"));
    ASSERT_TRUE(start_velmolijst_berekening(true, false));
    EXPECT_EQ(closed, 1);
    wait_for_the_run();
    installeer_trafovenster_sluiten({});
    user.verify_done();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(elsewhere);
}

TEST_F(ListCalculationRun, CancelLeavesTheTableAndTheProjectAsBeforeAndTheNextRunGivesTheFullResult)
{
    constexpr int rows = 40;
    fill(rows);
    // A finished run first: its result must survive the cancelled one.
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(40 filled lines)"));
        bereken_velmolijst(true, false);
        user.verify_done();
    }
    const Outcome full = outcome(rows, platform::ScriptedInteraction());
    // Cells the next run would correct (the cos φ 1 a typed value it names), and one row changed
    // so that its result changes.
    cell(2, kolom::bus) = QStringLiteral("o");
    cell(3, kolom::cos) = QStringLiteral("1");
    cell(5, kolom::kw) = QStringLiteral("45");
    const model::ListTable table_before = table();
    const QString project_before = files::backup_text();
    const QStringList result_before = list_zuded_run().resultaat;

    // Cancel pressed while the walk sizes its rows: seen by the evaluator at its tenth row.
    const EvaluatorFunction evaluator = list_evaluator(Evaluator::velmo);
    std::atomic<int> sized{0};
    set_list_evaluator(Evaluator::velmo, [&](RowEvaluation &e) {
        if (++sized == 10)
            annuleer_velmolijst_berekening();
        evaluator(e);
    });
    shown = prepared = 0;
    locks.clear();
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(40 filled lines)"));
        ASSERT_TRUE(start_velmolijst_berekening(true, false));
        wait_for_the_run();
        user.verify_done();
        EXPECT_EQ(sized.load(), 10) << "no row sized after the one that saw Cancel";
        ASSERT_FALSE(user->statuses().isEmpty());
        EXPECT_EQ(user->statuses().back(), QStringLiteral("stopped"));
    }
    set_list_evaluator(Evaluator::velmo, evaluator);
    EXPECT_EQ(shown, 0) << "nothing of a cancelled run is shown";
    EXPECT_EQ(prepared, 0) << "the result window keeps the text it shows";
    EXPECT_EQ(closed, 0) << "the records put back match the result shown before";
    EXPECT_EQ(locks, std::vector<bool>({false, false, true})) << "the commands given back";
    for (int r = 0; r <= rows + 1; ++r)
        for (int c = 0; c < model::list_columns; ++c)
            ASSERT_EQ(cell(r, c), std::as_const(table_before.cells)[r][c]) << r << "," << c;
    EXPECT_EQ(files::backup_text(), project_before);
    EXPECT_EQ(list_zuded_run().resultaat, result_before);
    EXPECT_EQ(outcome(rows, platform::ScriptedInteraction()).rows, full.rows) << "the rows' records as before";

    // The next run sizes every row, the changed one included, and names the cell it replaced.
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(40 filled lines)"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Line 3, tagnr. 'P-3', column 'Cos' (9): 1 → 0.99"));
    ASSERT_TRUE(start_velmolijst_berekening(true, false));
    wait_for_the_run();
    user.verify_done();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(cell(2, kolom::bus), QStringLiteral("0"));
    const Outcome next = outcome(rows, *user);
    for (int r = 1; r <= rows; ++r)
        EXPECT_GT(next.rows[std::size_t(r - 1)][0], 0) << r;
    EXPECT_GT(next.rows[4][3], full.rows[4][3]) << "row 5 sized for its new power";
}

// Cancel pressed at the last row of a sub-distributor's walk, whose supply zuded is then sized
// and fails (a supply cable far too long for any size): no row saw the Cancel, but the run ends
// as cancelled all the same, and the table and the project are as before it.
TEST_F(ListCalculationRun, ACancelBeforeABoardsSupplySizingThatFailsEndsAsCancelled)
{
    for (auto flag : network_tips)
        model::zet_getoond(flag, 1);
    fixtures::supply_of_25_kA_with_its_zuded();
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
    row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
    row(3, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("90000")}, {kolom::opties, QStringLiteral("0")}});
    row(4, "P-11", "DOL", "7.5", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("25")}});
    cell(4, kolom::bus) = QStringLiteral("o");  // a cell the reader corrects
    const model::ListTable table_before = table();
    const QString project_before = files::backup_text();

    const auto run = [&](bool cancel) {
        const EvaluatorFunction evaluator = list_evaluator(Evaluator::velmo);
        set_list_evaluator(Evaluator::velmo, [&](RowEvaluation &e) {
            // DB1's one row, on the first walk, which sizes DB1's supply right after it.
            if (cancel && e.tag == QStringLiteral("P-11"))
                annuleer_velmolijst_berekening();
            evaluator(e);
        });
        shown = 0;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("Not possible to calculate cross section"));
            user->answer_message(platform::ResultFirst, QStringLiteral("could not be calculated as a result of"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Perhaps the protection (80A)"));
            EXPECT_TRUE(start_velmolijst_berekening(false, false));
            wait_for_the_run();
            set_list_evaluator(Evaluator::velmo, evaluator);
            user.verify_done();
        }
        EXPECT_EQ(shown, 0) << "the failed run shows no result";
    };
    run(true);
    for (int r = 0; r <= 5; ++r)
        for (int c = 0; c < model::list_columns; ++c)
            ASSERT_EQ(cell(r, c), std::as_const(table_before.cells)[r][c]) << r << "," << c;
    EXPECT_EQ(files::backup_text(), project_before);

    // Without the Cancel the same failure keeps what the run wrote, as a failed run does.
    run(false);
    EXPECT_EQ(cell(4, kolom::bus), QStringLiteral("0"));
}

// Cancel pressed while the last row is sized comes too late to stop anything: the run ends
// with its result, which stays.
TEST_F(ListCalculationRun, ACancelAfterTheLastRowKeepsTheFinishedRun)
{
    constexpr int rows = 4;
    fill(rows);
    const EvaluatorFunction evaluator = list_evaluator(Evaluator::velmo);
    std::atomic<int> sized{0};
    set_list_evaluator(Evaluator::velmo, [&](RowEvaluation &e) {
        evaluator(e);
        if (++sized == rows)
            annuleer_velmolijst_berekening();
    });
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(4 filled lines)"));
    ASSERT_TRUE(start_velmolijst_berekening(true, false));
    wait_for_the_run();
    user.verify_done();
    set_list_evaluator(Evaluator::velmo, evaluator);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(list_zuded_run().resultaat.isEmpty());
    for (int r = 1; r <= rows; ++r)
        EXPECT_GT(zuded(r).doorsnedenr, 0) << r;
    EXPECT_EQ(cell(2, kolom::bus), QStringLiteral("0"));
}

// A row's question in the middle of the walk is put to the user here while the run waits; a
// Stop there ends the background run as it ends the run on the calling thread, with what the
// rows before it got (a Stop is no Cancel: nothing is put back, and the result window of a run
// before is closed).
TEST_F(ListCalculationRun, AStopInTheWalkEndsTheBackgroundRunAsTheRunOnTheCallingThread)
{
    constexpr int rows = 6;
    fill(rows);
    cell(4, kolom::kw) = QStringLiteral("0.00001");
    const model::ListTable before = table();
    const auto run = [&](bool background) {
        for (int r = 1; r <= rows; ++r)
            table().cells[r] = before.cells[r];
        list_zuded_run() = {};
        for (int r = 1; r <= rows; ++r)
            model::data_model().zlk_grid[r].doorsnedenr = -1;
        closed = 0;
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(6 filled lines)"));
        user->answer_message(platform::ResultFirst, QStringLiteral("P-4"));
        if (background) {
            EXPECT_TRUE(start_velmolijst_berekening(true, false));
            wait_for_the_run();
        } else {
            bereken_velmolijst(true, false);
        }
        user.verify_done();
        EXPECT_TRUE(stopped());
        EXPECT_FALSE(user->statuses().isEmpty() || user->statuses().back() != QStringLiteral("stopped"));
        EXPECT_EQ(closed, 1) << "the records it left are no earlier result's";
        return outcome(rows, *user);
    };
    const Outcome sequential = run(false);
    shown = 0;
    const Outcome background = run(true);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(background.rows, sequential.rows);
    EXPECT_EQ(background.messages, sequential.messages);
    EXPECT_EQ(background.bus_cell, sequential.bus_cell) << "the corrections of the rows read are kept";
    EXPECT_GT(background.rows[0][0], 0) << "the rows before the stop keep their sizes";
    EXPECT_EQ(background.rows[5][0], 0) << "the rows after it were not sized";
}

TEST_F(ListCalculationRun, WhileARunIsUnderWayEveryOtherCalculationIsRefused)
{
    fill(3);
    test::ScriptedScope user;
    bool list_again = true, station = true, claimed = true, saved = true;
    const QTemporaryDir folder;
    {
        // While the run waits for the answer to its information, the user tries every other
        // calculation.
        test::UserActingAt asking(*user, QStringLiteral("(3 filled lines)"), [&] {
            list_again = start_velmolijst_berekening(true, false);
            bereken_velmolijst(true, false);
            station = transformer::bereken_transformator(3, 0, QString(), true, 3, true);
            claimed = files::CalculateRun().claimed();
            // The project's own commands wait too: the run is writing the records they save.
            saved = files::save(folder.filePath(QStringLiteral("during")), QStringLiteral(".zlk"), false);
        });
        user->answer_message(platform::ResultFirst, QStringLiteral("A zuded list calculation is already running"));
        user->answer_message(platform::ResultFirst, QStringLiteral("A zuded list calculation is already running"));
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
        user->answer_message(platform::ResultFirst, QStringLiteral("A calculation is still running"));
        user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
        ASSERT_TRUE(start_velmolijst_berekening(true, false));
        wait_for_the_run();
    }
    user.verify_done();
    EXPECT_FALSE(list_again);
    EXPECT_FALSE(station);
    EXPECT_FALSE(claimed);
    EXPECT_FALSE(saved);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("during.zlk"))));
    EXPECT_EQ(shown, 1) << "the run itself went on to its result";

    // Once it has ended, a calculation starts again.
    EXPECT_FALSE(files::berekening_loopt());
    EXPECT_TRUE(files::CalculateRun().claimed());
}

}  // namespace
}  // namespace velmo::list
