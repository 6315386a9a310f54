// The rows of a walk sized on eight threads give the run that one thread gives: the same result
// text and export table, the same messages in the same order, the same table corrections and
// search word, and a run that a row's overrun message stops ends at that row either way; for
// lists of one, two and three board levels in list and network mode, for a list of every kind
// of row with prices, also fed by the coupled transformer station, for levels of several boards
// (there with every field of every record).
#include "list/parallel/parallel_walk_fixture.h"

#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace velmo::list {
namespace {

using namespace parallel_fixture;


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
        // Full selectivity takes the main fuse to 1250 A gG, which must clear at 13 kA within 5 s
        // (IEC 60269-1): a supply strong enough for that.
        model::lijst1 &supply = model::data_model().basis_geg_supply;
        const double supply_max = supply.kortsluitvermogen_voeding_max, supply_min = supply.kortsluitvermogen_voeding_min;
        if (c.selective) {
            supply.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max_onbegrensd = 2 * supply_max;
            supply.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min_onbegrensd = 2 * supply_min;
        }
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
        // With the rows' notices: the motors' fuses with thermal on, as an older project held them.
        model::data_model().schakeling_paramset[1].th_bev = c.notices ? 1 : 0;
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
            ASSERT_TRUE(fixtures::couple_the_station(200));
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
    engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    model::zet_getoond(model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom, transformer_tip);
}

// A row whose sizing wants to show anything is sized again on the run's thread in row order:
// here every row's notice about its starting dip is not yet declined, so the messages must come
// in the same order and number.
TEST_F(ParallelWalk, ARowThatShowsANoticeIsSizedInOrder)
{
    boards(3);
    // The motors' fuses with thermal on, as an older project held them: each motor row notes it.
    model::data_model().schakeling_paramset[1].th_bev = 1;
    model::zet_getoond(model::NoticeFlag::getoond_letop_zekering_enook_th_bev, 0);
    model::zet_getoond(model::NoticeFlag::getoond_let_op_limitingfunctie_automaat, 0);
    const Outcome one = run(false, 1);
    ASSERT_FALSE(one.messages.isEmpty());
    expect_equal(one, run(false, 8));
}

// Each row's sizing writes the points of the short-circuit working curve it takes, and a pool
// thread sizes in a curve of its own: the run's curve must be the one a single thread leaves,
// whichever thread sized which row. Here the first row, a motor at the end of 200 m whose fuse
// heats the zuded over some hundred points, is held on its thread until the last row (a short
// feeder of a few points) is being sized on another, on two threads as under a busy machine;
// every point of the curve is compared with the run on one thread.
TEST_F(ParallelWalk, TheCurveIsTheOneThreadsWhicheverThreadSizedARow)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("200")}});
    row(2, "F-2", "V", "4", {{kolom::lengte, QStringLiteral("25")}});
    row(3, "F-3", "V", "4", {{kolom::lengte, QStringLiteral("30")}});
    const Outcome one = run(true, 1);
    ASSERT_FALSE(one.stopped);
    std::mutex lock;
    std::condition_variable changed;
    int firsts = 0, lasts = 0;
    std::map<int, std::thread::id> first_on;
    std::set<int> apart;  // the walks whose first and last rows were sized on two threads
    zet_pool_maat_haak([&](int r) {
        std::unique_lock held(lock);
        if (r == 1) {
            const int walk = ++firsts;
            first_on[walk] = std::this_thread::get_id();
            // Never a measure of time: the deadline only keeps a broken walk from hanging the test.
            changed.wait_for(held, std::chrono::minutes(2), [&] { return lasts >= walk; });
        } else if (r == 3) {
            const int walk = ++lasts;
            if (first_on.count(walk) == 0 || first_on[walk] != std::this_thread::get_id())
                apart.insert(walk);
            changed.notify_all();
        }
    });
    const Outcome many = run(true, 2);
    zet_pool_maat_haak({});
    ASSERT_GE(firsts, 1) << "the walk's rows went to the pool";
    EXPECT_EQ(firsts, lasts);
    EXPECT_EQ(int(apart.size()), firsts);
    expect_equal(one, many);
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
