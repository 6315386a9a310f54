// The rows of a walk sized on eight threads give the run that one thread gives: the same result
// text and export table, the same messages in the same order, the same table corrections and
// search word, and a run that a row's overrun message stops ends at that row either way; for
// lists of one, two and three board levels in list and network mode, for a list of every kind
// of row with prices, also fed by the coupled transformer station, for levels of several boards
// (there with every field of every record), and for a list of 2000 rows on three levels.
#include "list/sizing/list_network_run_fixture.h"

#include "engineering/transformer_coupling.h"
#include "files/project_writer.h"
#include "list/list_calculation.h"
#include "list/list_calculation_run.h"
#include "list/list_parallel_walk.h"
#include "list/overviews/three_level_network.h"
#include "model/field_descriptor.h"
#include "model/project_globals.h"
#include "model/record_fields.h"
#include "platform/settings_store.h"
#include "platform/worker_scope.h"
#include "services/settings_access.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

// Answers every message with its focused button, or Stop when its texts name `stop_at`, and
// keeps the messages in order.
class RecordingUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        const QString text = request.context + QLatin1Char('|') + request.line1 + QLatin1Char('|') + request.line2;
        messages << text;
        if (!stop_at.isEmpty() && text.contains(stop_at))
            return platform::ResultThird;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState state) override { error_states += state == platform::ProgressState::Error; }
    void set_busy(bool) override {}
    void set_status(const QString &text) override
    {
        status = text;
        ++statuses;
        if (on_status)
            on_status(statuses);
    }

    QStringList messages;
    QString stop_at, status;
    int statuses = 0, error_states = 0;
    std::function<void(int)> on_status;
};

struct Outcome : fixtures::RunTexts {
    QStringList messages, records;
    QString status;
    double largest_ik = 0;
    int largest_ik_row = 0;
    std::shared_ptr<const model::DataModel> after;  // every record as the run left it
};

// Every field of the supply's records and of the five records of every row of the list, the
// rows after a stop included (a row the walk in order never reached keeps what it had), and the
// run's outputs.
void expect_equal(const Outcome &one, const Outcome &many)
{
    const QStringList diff = fixtures::record_differences(*one.after, *many.after);
    EXPECT_TRUE(diff.isEmpty()) << diff.mid(0, 20).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(one.text, many.text);
    EXPECT_EQ(one.export_rows, many.export_rows);
    EXPECT_EQ(one.messages, many.messages);
    EXPECT_EQ(one.cells, many.cells);
    EXPECT_EQ(one.records, many.records);
    EXPECT_EQ(one.status, many.status);
    EXPECT_EQ(one.search_word, many.search_word);
    EXPECT_EQ(one.stopped, many.stopped);
    EXPECT_EQ(one.largest_ik, many.largest_ik);
    EXPECT_EQ(one.largest_ik_row, many.largest_ik_row);
}

class ParallelWalk : public fixtures::ListNetworkRun {
protected:
    // MCC1 with three motors; depth 2 adds DB1 under MCC1, depth 3 adds SB1 under DB1. One row
    // keeps a cos cell the reader writes back, one has a typed rating of its own.
    void boards(int depth)
    {
        const auto in = [](const char *board, const char *length) {
            return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)},
                                          {kolom::lengte, QString::fromLatin1(length)}};
        };
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
        row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}, {kolom::cos, QStringLiteral("0.8")}});
        row(3, "F-3", "V", "4", {{kolom::lengte, QStringLiteral("25")}, {kolom::l123, QStringLiteral("")}});
        if (depth < 2)
            return;
        row(4, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("30")}, {kolom::opties, QStringLiteral("0")}});
        row(5, "P-11", "DOL", "7.5", in("DB1", "25"));
        row(6, "P-12", "DOL", "5.5", in("DB1", "35"));
        if (depth < 3)
            return;
        row(7, "SB1", "V", "30", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("45")},
                                  {kolom::opties, QStringLiteral("0")}});
        row(8, "P-21", "DOL", "18.5", in("SB1", "20"));
        row(9, "P-22", "DOL", "15", in("SB1", "30"));
    }

    // Beside the motors of boards(3): soft starters, converters in, beside and at the drive, a
    // converter and a soft starter each feeding two motors, solar inverters and generators (on
    // parameter set 3, which holds their power, power factor and reactance), then the other
    // kinds of row.
    void every_kind()
    {
        model::DataModel &dm = model::data_model();
        dm.basis_geg_paramset[3] = std::as_const(dm.basis_geg_paramset)[1];
        dm.zlk_paramset[3] = std::as_const(dm.zlk_paramset)[1];
        dm.zlk_paramset_r2[3] = std::as_const(dm.zlk_paramset_r2)[1];
        dm.schakeling_paramset[3] = std::as_const(dm.schakeling_paramset)[1];
        dm.schakeling_paramset_r2[3] = std::as_const(dm.schakeling_paramset_r2)[1];
        dm.tabel_paramsets_omschr[3] = QStringLiteral("Generator");
        dm.basis_geg_paramset[3].generatorXd = 0.2;
        dm.basis_geg_paramset[3].kW = 100;
        dm.basis_geg_paramset[3].cosphi = 0.85;
        const auto at = [](const char *board, const char *length) {
            return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)},
                                          {kolom::lengte, QString::fromLatin1(length)}};
        };
        row(10, "P-31", "SS", "30", at("MCC1", "60"));
        row(11, "P-32", "FC", "22", at("MCC1", "40"));
        row(12, "P-33", "FC1", "22", at("DB1", "40"));
        row(13, "P-34", "FC2", "15", at("SB1", "35"));
        row(14, "S-1", "PV", "30", at("MCC1", "70"));
        row(15, "S-2", "PV", "12", at("SB1", "30"));
        row(16, "G-1", "G", "100", {{kolom::lengte, QStringLiteral("30")}, {kolom::param, QStringLiteral("3")}});
        row(17, "FC-1", "FC4", "30", at("MCC1", "20"));
        row(18, "P-35", "FC5", "11", at("FC-1", "25"));
        row(19, "P-36", "FC5", "11", at("FC-1", "30"));
        row(20, "SS-1", "SS4", "30", at("DB1", "20"));
        row(21, "P-37", "SS5", "11", at("SS-1", "25"));
        row(22, "P-38", "SS5", "11", at("SS-1", "30"));
        // A second of each kind, so that two threads size the same kind at once.
        row(23, "P-41", "SS", "18.5", at("SB1", "45"));
        row(24, "P-42", "FC", "7.5", at("DB1", "30"));
        row(25, "P-43", "FC1", "11", at("MCC1", "55"));
        row(26, "P-44", "FC2", "30", at("MCC1", "80"));
        row(27, "G-2", "G", "100", {{kolom::lengte, QStringLiteral("15")}, {kolom::param, QStringLiteral("3")}});
        // The other kinds a list holds: star-delta, two-speed and reversing motors, feeders
        // with inrush, switchable and without protection, a reserve, and transformer feeders
        // (one of its own, one feeding two loads).
        row(28, "P-45", "SD", "55", at("MCC1", "90"));
        row(29, "P-46", "D2S", "7.5", at("DB1", "25"));
        row(30, "P-47", "REV", "4", at("SB1", "20"));
        row(31, "H-1", "L", "20", at("MCC1", "30"));
        row(32, "H-2", "X", "9", at("DB1", "30"));
        row(33, "H-3", "V1", "5", at("SB1", "15"));
        row(34, "R-1", "R", "10", at("MCC1", "10"));
        row(35, "T-1", "T", "16", at("MCC1", "25"));
        row(36, "TR1", "T4", "30", at("DB1", "20"));
        row(37, "L-1", "T5", "11", at("TR1", "15"));
        row(38, "L-2", "T5", "7.5", at("TR1", "20"));
    }

    // One run from the list as it stands now, on `threads` threads. The table and the records
    // the run changes are put back afterwards, so that the next run starts from the same list.
    // `background`: as the list window starts it, on its worker, with this thread answering;
    // `status_hook` sees every status text the run shows.
    static Outcome run(bool list_mode, int threads, const QString &stop_at = {}, bool background = false,
                       std::function<void(int)> status_hook = {})
    {
        fixtures::RunPutBack put_back;
        zet_velmolijst_rekendraden(threads);
        // Every walk of these small lists goes to the pool.
        zet_velmolijst_pool_vanaf(1);
        RecordingUser user;
        user.stop_at = stop_at;
        user.on_status = std::move(status_hook);
        platform::UserInteraction *previous = platform::install_interaction(&user);
        if (background) {
            installeer_velmolijst_run_vensters({.vensters = {.knoppen = [](bool, bool) {},
                                                             .resultaat_gereed_zetten = [](int) {},
                                                             .resultaat_tonen = [] {}},
                                                .voortgang_tonen = [](bool) {},
                                                .voortgang = [](int) {},
                                                .stap = [](const QString &) {},
                                                .klaar = [] {}});
            EXPECT_TRUE(start_velmolijst_berekening(list_mode, true));
            // Never a measure of time: the deadline only keeps a broken run from hanging the test.
            const QDeadlineTimer deadline(std::chrono::minutes(5));
            while (velmolijst_run_loopt() && !deadline.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            EXPECT_FALSE(velmolijst_run_loopt());
            installeer_velmolijst_run_vensters({});
            installeer_velmolijst_vensters({.knoppen = {}, .resultaat_gereed_zetten = [](int) {}, .resultaat_tonen = [] {}});
        } else {
            bereken_velmolijst(list_mode, true);
        }
        platform::install_interaction(previous);
        zet_velmolijst_rekendraden(1);
        zet_velmolijst_pool_vanaf(64);

        Outcome o;
        static_cast<fixtures::RunTexts &>(o) = fixtures::run_texts();
        const ListZudedRun &z = list_zuded_run();
        o.messages = user.messages;
        const model::DataModel &dm = model::data_model();
        for (int r = 1; r <= model::program_state().stringgrid_regels_aantal; ++r) {
            const auto n = [](double v) { return QString::number(v, 'g', 17); };
            o.records << n(std::as_const(dm.basis_geg_grid)[r].nom_stroom) + QLatin1Char(' ')
                    + n(std::as_const(dm.basis_geg_grid)[r].kortsluitstroom_max) + QLatin1Char(' ')
                    + QString::number(std::as_const(dm.zlk_grid)[r].doorsnedenr) + QLatin1Char('x')
                    + QString::number(std::as_const(dm.zlk_grid)[r].parallel) + QLatin1Char(' ')
                    + n(std::as_const(dm.zlk_grid)[r].du_over_velmo) + QLatin1Char(' ')
                    + n(std::as_const(dm.schakeling_grid)[r].zekering);
        }
        o.status = user.status;
        o.largest_ik = z.velmolijst_grootste_kortsluitstroom_list_grid;
        o.largest_ik_row = z.velmolijst_grootste_kortsluitstroom_list_grid_regel;
        o.after = model::clone_data_model(model::data_model());
        return o;
    }
};

// Per list and mode: one thread and eight give the same run, which has its result. With `awg`
// two motors are on a parameter set in AWG sizes, so that the rows switch the size series the
// sizing makes active (which a worker may not do: such a row is sized again in order).
TEST_F(ParallelWalk, SmallListsGiveTheSameRunOnEightThreads)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_paramset[2] = std::as_const(dm.basis_geg_paramset)[1];
    dm.zlk_paramset[2] = std::as_const(dm.zlk_paramset)[1];
    dm.zlk_paramset[2].is_awg = 1;
    dm.zlk_paramset_r2[2] = std::as_const(dm.zlk_paramset_r2)[1];
    dm.schakeling_paramset[2] = std::as_const(dm.schakeling_paramset)[1];
    dm.schakeling_paramset_r2[2] = std::as_const(dm.schakeling_paramset_r2)[1];
    dm.tabel_paramsets_omschr[2] = QStringLiteral("AWG");
    struct Case {
        int depth;
        bool list_mode, awg;
    };
    std::map<bool, QStringList> plain;  // the records of the last list without AWG rows, by mode
    for (const Case c : {Case{1, true, false}, Case{1, false, false}, Case{2, true, false}, Case{2, false, false},
                         Case{3, true, false}, Case{3, false, false}, Case{3, true, true}, Case{3, false, true}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << (c.list_mode ? " list" : " network") << (c.awg ? " AWG" : ""));
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(c.depth);
        if (c.awg)
            for (int r : {2, 8})
                cell(r, kolom::param) = QStringLiteral("2");
        const Outcome one = run(c.list_mode, 1);
        ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(one.text.isEmpty());
        if (!c.awg)
            plain[c.list_mode] = one.records;
        else
            EXPECT_NE(one.records.value(1), plain[c.list_mode].value(1)) << "the AWG row is sized in other sizes";
        expect_equal(one, run(c.list_mode, 8));
    }
}

// Levels of several boards each: three sub-distributors under the main board for two levels;
// for three, two first-level boards (one with motors of its own) with two and one lowest
// boards. Each board's supply zuded is sized against the boards walked before it in the
// level's order, and the walks pass the rows of the others: one thread and eight give the same
// run with every field of every record, also when the rows' notices come in every walk and when
// the supply devices are raised to be selective.
TEST_F(ParallelWalk, LevelsOfSeveralBoardsGiveTheSameRunOnEightThreads)
{
    const auto in = [](const char *board, const char *length) {
        return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)}, {kolom::lengte, QString::fromLatin1(length)}};
    };
    const auto board_row = [&](int r, const char *code, const char *under, const char *kw, const char *length) {
        std::map<int, QString> cells = in(under, length);
        cells[kolom::opties] = QStringLiteral("0");
        row(r, code, "V", kw, cells);
    };
    struct Case {
        int depth;
        bool notices, selective;
    };
    double db1_plain = 0;  // DB1's supply device of two levels without selectivity
    for (const Case c : {Case{2, false, false}, Case{3, false, false}, Case{3, true, false}, Case{2, false, true}}) {
        SCOPED_TRACE(testing::Message() << "depth " << c.depth << (c.notices ? " with the rows' notices" : "")
                                        << (c.selective ? " selective" : ""));
        model::data_model().schakeling_paramset[1].selektiviteit = c.selective ? 2 : 1;
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
        row(2, "F-2", "V", "4", {{kolom::lengte, QStringLiteral("25")}});
        if (c.depth == 2) {
            board_row(3, "DB1", "MCC1", "40", "30");
            board_row(4, "DB2", "MCC1", "25", "55");
            board_row(5, "DB3", "MCC1", "30", "20");
            row(6, "P-11", "DOL", "7.5", in("DB1", "25"));
            row(7, "P-12", "DOL", "11", in("DB1", "35"));
            row(8, "P-21", "DOL", "5.5", in("DB2", "40"));
            row(9, "F-22", "V", "9", in("DB2", "15"));
            row(10, "P-31", "DOL", "15", in("DB3", "30"));
        } else {
            board_row(3, "DB1", "MCC1", "60", "30");
            board_row(4, "DB2", "MCC1", "30", "50");
            board_row(5, "SB1", "DB1", "25", "45");
            board_row(6, "SB2", "DB1", "20", "25");
            board_row(7, "SB3", "DB2", "25", "35");
            row(8, "P-11", "DOL", "7.5", in("DB1", "25"));
            row(9, "P-21", "DOL", "11", in("SB1", "20"));
            row(10, "P-22", "DOL", "5.5", in("SB1", "30"));
            row(11, "P-31", "DOL", "7.5", in("SB2", "40"));
            row(12, "F-32", "V", "6", in("SB2", "15"));
            row(13, "P-41", "DOL", "15", in("SB3", "30"));
            row(14, "P-42", "DOL", "4", in("SB3", "20"));
        }
        model::zet_getoond(model::NoticeFlag::getoond_letop_zekering_enook_th_bev, c.notices ? 0 : 1);
        model::zet_getoond(model::NoticeFlag::getoond_let_op_limitingfunctie_automaat, c.notices ? 0 : 1);
        const Outcome one = run(false, 1);
        ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
        for (const char *board : {"DB1", "DB2", c.depth == 2 ? "DB3" : "SB3"})
            EXPECT_TRUE(one.text.contains(QString::fromLatin1(board))) << board << " has its block";
        if (c.notices) {
            EXPECT_FALSE(one.messages.isEmpty());
        }
        // Row 3 is DB1's supply row: selective towards its outgoing devices, it gets a larger one.
        const double db1_device = std::as_const(one.after->schakeling_grid)[3].zekering;
        if (c.depth == 2 && !c.selective)
            db1_plain = db1_device;
        if (c.selective) {
            EXPECT_GT(db1_device, db1_plain);
        }
        const Outcome many = run(false, 8);
        expect_equal(one, many);
    }
}

// Every kind of row the walk sizes on the pool (soft starters, converters, shared starters and
// converters, solar inverters, generators, transformer feeders), with prices, in list mode with
// the power rolled up, in network mode and fed by the coupled transformer station (one
// transformer and a 200 kVA generator), there with the converters' notices still to be shown:
// one thread and eight give the same run, and it has the rows' prices.
TEST_F(ParallelWalk, EveryKindOfRowWithPricesGivesTheSameRunOnEightThreads)
{
    boards(3);
    every_kind();
    model::program_state().berekenen_incl_prijsinformatie = true;
    // A notice while reading sends the walk on one row at a time (the transformer tip does, for
    // its rows): put away here, so that the transformer feeders are sized on the pool too.
    const int transformer_tip = model::getoond(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom);
    model::zet_getoond(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom, 1);
    struct Case {
        const char *name;
        bool list_mode, station, rollup, notices;
    };
    // The network run fed by the supply, with the converters' notices declined.
    QStringList network;
    qsizetype network_messages = 0;
    for (const Case c : {Case{"list, power rolled up", true, false, true, false}, Case{"network", false, false, false, false},
                         Case{"station, the converters' notices not yet declined", false, true, false, true}}) {
        SCOPED_TRACE(c.name);
        // The roll-up sizes every row in walks of its own before the run's walks.
        model::program_state().calculate_mainspower_of_subdistributors = c.rollup;
        if (c.notices) {
            // The harmonics of an unshielded converter zuded, read with the row, and a
            // converter's protection below its input current, found in its sizing.
            model::zet_getoond(model::NoticeFlag::getoond_lees_cript_letopals_FO_danafgeschermd, 0);
            model::zet_getoond(model::NoticeFlag::getoond_FO_en_veiligheidkleinerdanstroom, 0);
        }
        if (c.station && !model::program_state().trafomodule_verbonden_netwerk) {
            model::project_globals().lijst_supplyvelmo_aanwezig = false;
            model::data_model().rail.aantal_trafos = 1;
            model::project_globals().trafoform_generator_is_actief = 1;
            fixtures::one_generator(200);
            engineering::do_verbonden_aanzetten(5, 0);
            ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
        }
        const Outcome one = run(c.list_mode, 1);
        ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(one.text.isEmpty());
        int priced = 0;
        for (const QString &export_row : one.export_rows)
            priced += export_row.split(QLatin1Char(';')).value(41).toDouble() > 0;
        EXPECT_GE(priced, 25) << "the rows have their prices";
        if (c.station) {
            EXPECT_NE(one.records, network) << "the station, not the 25 kA supply, feeds the rows";
            EXPECT_GT(one.messages.size(), network_messages) << "the converters' notices are shown";
        } else if (!c.list_mode) {
            network = one.records;
            network_messages = one.messages.size();
        }
        expect_equal(one, run(c.list_mode, 8));
    }
    engineering::do_verbonden_afzetten(5, 1, 0);
    model::zet_getoond(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom, transformer_tip);
}

// A row whose sizing wants to show anything is sized again on the run's thread in row order:
// here every row's notice about its starting dip is not yet declined, so the messages must come
// in the same order and number.
TEST_F(ParallelWalk, ARowThatShowsANoticeIsSizedInOrder)
{
    boards(3);
    model::zet_getoond(model::NoticeFlag::getoond_letop_zekering_enook_th_bev, 0);
    model::zet_getoond(model::NoticeFlag::getoond_let_op_limitingfunctie_automaat, 0);
    const Outcome one = run(false, 1);
    ASSERT_FALSE(one.messages.isEmpty());
    expect_equal(one, run(false, 8));
}

// The list window's run on its worker: on eight threads it gives the run of one, and Cancel
// pressed during it (at the run's third status text) leaves the table and the project as they
// were, after which the next run gives the full result.
TEST_F(ParallelWalk, TheWindowsRunOnEightThreadsAndItsCancel)
{
    boards(3);
    const Outcome one = run(false, 1, {}, true);
    ASSERT_FALSE(one.stopped);
    ASSERT_FALSE(one.text.isEmpty());
    expect_equal(one, run(false, 8, {}, true));

    const model::ListTable table_before = model::list_table();
    const QString project_before = files::backup_text();
    const Outcome cancelled = run(false, 8, {}, true, [](int status) {
        if (status == 3)
            annuleer_velmolijst_berekening();
    });
    EXPECT_EQ(cancelled.status, QStringLiteral("stopped"));
    for (int r = 0; r <= 10; ++r)
        for (int c = 0; c < model::list_columns; ++c)
            ASSERT_EQ(model::list_table().cells[r][c], std::as_const(table_before.cells)[r][c]) << r << "," << c;
    EXPECT_EQ(files::backup_text(), project_before);
    expect_equal(one, run(false, 8, {}, true));
}

class ParallelWalk2000 : public ParallelWalk {
protected:
    void SetUp() override
    {
        ParallelWalk::SetUp();
        bench::fill_three_level_list();
    }
};

// The list of 2000 rows: the whole list-mode run (every row sized twice, in the roll-up and in
// the walk), and a network run that row 700's overrun message (a load no size can carry) stops
// with Stop, which ends there either way.
TEST_F(ParallelWalk2000, TheWholeRunAndAStoppedRunAreTheSameOnEightThreads)
{
    const Outcome one = run(true, 1);
    ASSERT_FALSE(one.stopped) << one.messages.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(one.export_rows.size(), 2000);
    expect_equal(one, run(true, 8));

    model::list_table().cells[700][kolom::kw] = QStringLiteral("4000");
    const Outcome stop_one = run(false, 1, QStringLiteral("P-700"));
    ASSERT_TRUE(stop_one.stopped);
    EXPECT_EQ(stop_one.search_word, QStringLiteral("P-700"));
    ASSERT_FALSE(stop_one.messages.isEmpty());
    EXPECT_TRUE(stop_one.messages.last().contains(QStringLiteral("P-700"))) << stop_one.messages.last().toStdString();
    expect_equal(stop_one, run(false, 8, QStringLiteral("P-700")));
}

// The records a walk reads rows into, by the fields the reader writes or keeps.
QStringList records_as_read()
{
    const model::DataModel &dm = model::data_model();
    const auto n = [](double v) { return QString::number(v, 'g', 17); };
    QStringList out;
    for (int r = 1; r <= model::program_state().stringgrid_regels_aantal; ++r) {
        const model::lijst1 &b = std::as_const(dm.basis_geg_grid)[r];
        const model::lijst2 &k = std::as_const(dm.zlk_grid)[r];
        const model::lijst2 &k2 = std::as_const(dm.zlk_grid_r2)[r];
        const model::lijst5 &s1 = std::as_const(dm.schakeling_grid)[r];
        const model::lijst5 &s2 = std::as_const(dm.schakeling_grid_r2)[r];
        out << QStringList{b.tag_nr, n(b.kW), n(b.nom_stroom), n(b.cosphi), n(b.Unet), n(b.fasen_is_3), n(b.acdc_is_ac),
                           n(b.kortsluitstroom_max), n(b.kortsluitstroom_min), n(b.asymmetrie), n(b.aanloopstroom),
                           n(k.doorsnedenr), n(k.parallel), n(k.harmonischen), n(k.zlk_R), n(k.zlk_XL), n(k.du_over_velmo),
                           n(k.lengte), n(k.legwijze), n(k.afgeschermd), n(k.max_afstand), n(k.is_awg), n(k2.lengte),
                           n(k2.legwijze), n(s1.circuit), n(s1.zekering), n(s1.fuse_plus), n(s1.veiligheidtype_volgnr),
                           n(s1.overzet_stroom_u5), n(s1.magnetische_instelling), n(s1.th_bev), n(s1.fuse_in_serie),
                           n(s2.zekering), n(s2.veiligheidtype_volgnr)}
                   .join(QLatin1Char(' '));
    }
    return out;
}

// The way back of a group keeps the records of the rows sized on the workers only: every other
// row is read again from the records it was read into, which must give the same records. Here
// after a whole network run, so that the records hold sizes, for the motors of boards(3) and
// with every kind of row.
TEST_F(ParallelWalk, ReadingARowAgainGivesTheSameRecords)
{
    for (const bool kinds : {false, true}) {
        SCOPED_TRACE(kinds ? "every kind" : "motors");
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(3);
        if (kinds)
            every_kind();
        RecordingUser user;
        platform::UserInteraction *previous = platform::install_interaction(&user);
        bereken_velmolijst(false, true);
        ASSERT_GT(std::as_const(model::data_model().zlk_grid)[1].doorsnedenr, 0) << "the rows hold their sizes";
        ListWalk walk = list_walk(0);
        lees_script(walk);
        const QStringList once = records_as_read();
        ListWalk again = list_walk(0);
        lees_script(again);
        platform::install_interaction(previous);
        ASSERT_FALSE(list_run_state().stop_direct);
        EXPECT_EQ(records_as_read(), once);
    }
}

// The setting: a whole number from 1 to 64 is taken, as typed in the settings file or set by
// the program; no setting, a blank one and 0 are the threads the machine runs at once;
// anything else leaves one thread.
TEST(ParallelWalkSetting, OnlyAWholeNumberOfThreadsIsTaken)
{
    const int machine = std::clamp(QThread::idealThreadCount(), 1, 64);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString before = platform::SettingsStore::file_path();
    platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("velmo.ini")));
    zet_velmolijst_rekendraden(0);
    EXPECT_EQ(velmolijst_rekendraden(), machine) << "no setting";
    const QString key = services::keyname_registry_tbv_generalsettings, name = QStringLiteral("Velmolijst_rekendraden");
    for (const auto &[typed, taken] : std::vector<std::pair<QString, int>>{
             {QStringLiteral("8"), 8}, {QStringLiteral(" 4 "), 4}, {QStringLiteral("64"), 64}, {QStringLiteral("acht"), 1},
             {QStringLiteral("2.5"), 1}, {QStringLiteral("0"), machine}, {QStringLiteral(" "), machine},
             {QStringLiteral("1"), 1}, {QStringLiteral("-3"), 1}, {QStringLiteral("65"), 1}}) {
        ASSERT_EQ(platform::SettingsStore::write(key, name, typed), platform::SettingsStatus::Ok);
        EXPECT_EQ(velmolijst_rekendraden(), taken) << typed.toStdString();
    }
    for (const auto &[asked, taken] : std::vector<std::pair<int, int>>{{1, 1}, {8, 8}, {64, 64}}) {
        zet_velmolijst_rekendraden(asked);
        EXPECT_EQ(velmolijst_rekendraden(), taken) << asked;
    }
    zet_velmolijst_rekendraden(1);
    platform::SettingsStore::set_file_path(before);
}

// Inside a pool scope nothing reaches the user, no notice flag is set and no table cell is
// written; the scope says so.
TEST(ParallelWalkScope, APoolThreadShowsAndSetsNothing)
{
    model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 0);
    model::ListTable table;
    ListCells cells(table);
    RecordingUser user;
    platform::UserInteraction *previous = platform::install_interaction(&user);
    {
        platform::WorkerScope scope(platform::WorkerScope::Kind::pool);
        EXPECT_EQ(platform::interaction().show_message({}), 0);
        EXPECT_TRUE(scope.refused());
        platform::WorkerScope inner(platform::WorkerScope::Kind::pool);
        model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, 1);
        cells.set_text(1, kolom::tag, QStringLiteral("X"));
        EXPECT_TRUE(inner.refused());
    }
    platform::install_interaction(previous);
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5), 0);
    EXPECT_TRUE(table.cells[1][kolom::tag].isEmpty());
}

// A pool thread drops the progress, but the error state that a row's sizing sets (without a
// message when the user declined it) refuses the row: sized again in order, the state reaches
// the user as on one thread. The run's own thread passes it on.
TEST(ParallelWalkScope, TheErrorStateOfTheProgressIsTheRunsThreadsToSet)
{
    RecordingUser user;
    platform::UserInteraction *previous = platform::install_interaction(&user);
    {
        platform::WorkerScope scope(platform::WorkerScope::Kind::pool);
        platform::interaction().set_progress(40, platform::ProgressState::Normal);
        EXPECT_FALSE(scope.refused());
        platform::interaction().set_progress(100, platform::ProgressState::Error);
        EXPECT_TRUE(scope.refused());
    }
    EXPECT_EQ(user.error_states, 0);
    {
        platform::WorkerScope scope(platform::WorkerScope::Kind::read_ahead);
        platform::interaction().set_progress(100, platform::ProgressState::Error);
        EXPECT_FALSE(scope.refused());
    }
    platform::install_interaction(previous);
    EXPECT_EQ(user.error_states, 1);
}

}  // namespace
}  // namespace velmo::list
