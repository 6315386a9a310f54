// A run whose walks pass the known rows of other boards gives what a run that reads every row
// in every walk gives: the same result text, export table, messages, table corrections and
// search word, and the same records for every row and the supply; for lists of one, two and
// three board levels in list and network mode, with its rows sized on one thread and on eight,
// for a run stopped inside a walk and one fed by the coupled station, with a row of another
// board whose reading shows a notice at every walk or that the voltage question asks about, and
// with rows whose first reading writes their cells in a walk that then goes back; and the station's
// calculation between the walks writes no row it does not say it writes.
#include "list/sizing/list_network_run_fixture.h"

#include "engineering/transformer_coupling.h"
#include "files/project_writer.h"
#include "list/network/list_network_calculation.h"
#include "list/walk/list_row_reuse.h"
#include "list/overviews/three_level_network.h"
#include "model/project_globals.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace velmo::list {
namespace {

class AnsweringUser final : public platform::UserInteraction {
public:
    int show_message(const platform::MessageRequest &request) override
    {
        const QString text = request.context + QLatin1Char('|') + request.line1 + QLatin1Char('|') + request.line2;
        messages << text;
        // The notice about row 6's voltage is answered without "niet meer tonen", so that it
        // comes again at the next walk.
        if (text.contains(QStringLiteral("at ratio")) && text.contains(QStringLiteral("P-12")))
            return platform::ResultFirst;
        // The voltage question about it is answered Doorgaan, so that the next walk asking it
        // asks again.
        if (text.contains(QStringLiteral("voltage and phases")) && text.contains(QStringLiteral("P-12")))
            return platform::ResultSecond;
        if (!stop_at.isEmpty() && text.contains(stop_at))
            return platform::ResultThird;
        return platform::silent_interaction().show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &) override { return std::nullopt; }
    void set_progress(int, platform::ProgressState) override {}
    void set_busy(bool) override {}
    void set_status(const QString &) override {}
    QStringList messages;
    QString stop_at;  // a message naming it is answered Stop
};

struct Outcome : fixtures::RunTexts {
    QStringList messages;
    std::shared_ptr<const model::DataModel> after;
    QString saved;  // the project as Save writes it
};

void expect_same(const Outcome &full, const Outcome &reused)
{
    EXPECT_EQ(full.text, reused.text);
    EXPECT_EQ(full.export_rows, reused.export_rows);
    EXPECT_EQ(full.messages, reused.messages);
    EXPECT_EQ(full.cells, reused.cells);
    EXPECT_EQ(full.search_word, reused.search_word);
    EXPECT_EQ(full.stopped, reused.stopped);
    const QStringList diff = fixtures::record_differences(*full.after, *reused.after);
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();
}

class RowReuse : public fixtures::ListNetworkRun {
protected:
    void TearDown() override
    {
        zet_rij_hergebruik(true);
        zet_velmolijst_pool_vanaf(64);
        ListNetworkRun::TearDown();
    }

    // One run from the list as it stands, everything it changes put back afterwards.
    static Outcome run(bool list_mode, bool reuse, int threads = 1, const QString &stop_at = {})
    {
        fixtures::RunPutBack put_back;
        zet_rij_hergebruik(reuse);
        zet_velmolijst_rekendraden(threads);
        // Every walk of these small lists goes to the pool when it has threads.
        zet_velmolijst_pool_vanaf(1);
        AnsweringUser user;
        user.stop_at = stop_at;
        platform::UserInteraction *previous = platform::install_interaction(&user);
        bereken_velmolijst(list_mode, true);
        platform::install_interaction(previous);
        zet_rij_hergebruik(true);
        zet_velmolijst_rekendraden(1);
        zet_velmolijst_pool_vanaf(64);

        Outcome o;
        static_cast<fixtures::RunTexts &>(o) = fixtures::run_texts();
        o.messages = user.messages;
        o.after = model::clone_data_model(model::data_model());
        o.saved = files::backup_text();
        return o;
    }
};

TEST_F(RowReuse, PassingKnownRowsGivesTheRunThatReadsEveryRow)
{
    for (const int depth : {1, 2, 3})
        for (const bool list_mode : {true, false}) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << (list_mode ? " list" : " network"));
            model::list_table().clear();
            model::program_state().stringgrid_regels_aantal = 0;
            boards(depth);
            const Outcome full = run(list_mode, false);
            ASSERT_FALSE(full.stopped) << full.messages.join(QLatin1Char('\n')).toStdString();
            ASSERT_FALSE(full.text.isEmpty());
            expect_same(full, run(list_mode, true));
            if (depth == 3 && !list_mode)
                expect_same(full, run(list_mode, true, 8));
        }
}

// The rows of four boards interleaved over 200 rows: a walk over one board finds the rows it
// enters past many words of 64 rows of other boards' known rows, its own rows on both sides of
// every word's edge.
TEST_F(RowReuse, BoardsInterleavedOverManyRowsGiveTheRunThatReadsEveryRow)
{
    model::list_table().clear();
    model::program_state().stringgrid_regels_aantal = 0;
    boards(3);
    row(10, "SB2", "V", "20", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("40")},
                               {kolom::opties, QStringLiteral("0")}});
    static const char *const kasten[] = {"MCC1", "DB1", "SB1", "SB2"};
    for (int r = 11; r <= 200; ++r) {
        const QByteArray tag = "M-" + QByteArray::number(r);
        row(r, tag.constData(), "DOL", r % 2 ? "0.55" : "0.75", on_board(kasten[(r * 7 / 3) % 4], "15"));
    }
    const Outcome full = run(false, false);
    ASSERT_FALSE(full.stopped) << full.messages.join(QLatin1Char('\n')).toStdString();
    expect_same(full, run(false, true));
    expect_same(full, run(false, true, 8));
}

// A walk stopped at a row of its board (an overrun answered Stop) has passed the known rows of
// other boards before that row and not those after it: each keeps the supply strengths of the
// walk that last passed it, as when every walk reads every row. The stop comes in the first
// walk of a lowest board, of a first-level board (after the lowest boards' walks) and of the
// main board (the last board of a pass).
TEST_F(RowReuse, ARunStoppedInAWalkLeavesEveryRowAsTheRunThatReadsEveryRow)
{
    struct Stop {
        int row;
        const char *tag;
    };
    for (const Stop stop : {Stop{8, "P-21"}, Stop{5, "P-11"}, Stop{2, "P-2"}}) {
        SCOPED_TRACE(stop.tag);
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(3);
        cell(stop.row, kolom::kw) = QStringLiteral("4000");
        const QString tag = QString::fromLatin1(stop.tag);
        const Outcome full = run(false, false, 1, tag);
        ASSERT_TRUE(full.stopped) << full.messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(full.search_word, tag);
        expect_same(full, run(false, true, 1, tag));
        expect_same(full, run(false, true, 8, tag));
    }
}

// The station the network is fed from, as the tests below couple it: the boards' levels, a
// standby set beside the transformer, and whether the list has a supply zuded of its own (without
// one the station's devices are made selective with the boards' supply rows: the lowest boards'
// with two levels, the first-level boards' with three).
struct CoupledStation {
    const char *name;
    int depth;
    bool standby_set;
    bool supply_zuded;
};
constexpr CoupledStation coupled_stations[] = {
    {"three levels, a standby set", 3, true, false},
    {"three levels, the list's supply zuded", 3, false, true},
    {"two levels, a standby set", 2, true, false},
};

// The boards of `c` alone in the list, fed by the station.
bool couple(const CoupledStation &c, const std::function<void(int)> &boards)
{
    model::list_table().clear();
    model::program_state().stringgrid_regels_aantal = 0;
    boards(c.depth);
    if (!fixtures::couple_the_station(200))
        return false;
    model::project_globals().trafoform_generator_is_actief = c.standby_set ? 1 : 0;
    model::project_globals().lijst_supplyvelmo_aanwezig = c.supply_zuded;
    // The transformer's and the set's devices selective with what the station feeds.
    model::data_model().schakeling_trafo.selektiviteit = 1;
    model::data_model().schakeling_generator[1].selektiviteit = 1;
    return true;
}

// Fed by the coupled transformer station, which is calculated again between the boards' walks and
// reads their supply rows: the walks' known rows stay known through it, and the run gives what
// the run that reads every row in every walk gives, down to every byte of the project as Save
// writes it (the station's records and results with it), on one thread and on eight.
TEST_F(RowReuse, ANetworkFedByTheCoupledStationGivesTheRunThatReadsEveryRow)
{
    for (const CoupledStation &c : coupled_stations) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(couple(c, [this](int depth) { boards(depth); }));
        const Outcome full = run(false, false);
        ASSERT_FALSE(full.stopped) << full.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_FALSE(full.text.isEmpty());
        for (const int threads : {1, 8}) {
            SCOPED_TRACE(threads);
            const Outcome reused = run(false, true, threads);
            expect_same(full, reused);
            EXPECT_TRUE(reused.saved == full.saved) << "the project as Save writes it";
        }
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    }
}

// The station's calculation as a coupled network run makes it between the boards' walks changes
// no row of the list (records or cells) and no parameter set that it does not say it changes
// first, so that a walk after it never passes a row it wrote as known. Made on the records a
// coupled run leaves, with the list's supply zuded sized and, where the list has one, not yet.
TEST_F(RowReuse, TheStationBetweenTheWalksWritesNoRowItDoesNotMark)
{
    for (const CoupledStation &c : coupled_stations) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(couple(c, [this](int depth) { boards(depth); }));
        fixtures::RunPutBack put_back;
        AnsweringUser user;
        platform::UserInteraction *previous = platform::install_interaction(&user);
        bereken_velmolijst(false, true);
        ASSERT_TRUE(velmolijst_laatst_voltooid()) << user.messages.join(QLatin1Char('\n')).toStdString();
        for (const bool supply_sized : {true, false}) {
            SCOPED_TRACE(supply_sized ? "the list's supply zuded sized" : "not sized yet");
            const std::shared_ptr<const model::DataModel> before = model::clone_data_model(model::data_model());
            const model::ListTable cells_before = model::list_table();
            wijzigingen_volgen(true);
            EXPECT_TRUE(station_tussen_de_walks(supply_sized)) << user.messages.join(QLatin1Char('\n')).toStdString();
            const std::vector<int> marked = gevolgde_wijzigingen();
            wijzigingen_volgen(false);
            const model::DataModel &now = model::data_model();
            const auto is_marked = [&](int r) { return std::find(marked.begin(), marked.end(), r) != marked.end(); };
            for (int r = 1; r <= model::list_rows; ++r) {
                QStringList changed = fixtures::record_differences("basis", before->basis_geg_grid[r], now.basis_geg_grid[r])
                    + fixtures::record_differences("zlk", before->zlk_grid[r], now.zlk_grid[r])
                    + fixtures::record_differences("zlk_r2", before->zlk_grid_r2[r], now.zlk_grid_r2[r])
                    + fixtures::record_differences("schakeling", before->schakeling_grid[r], now.schakeling_grid[r])
                    + fixtures::record_differences("schakeling_r2", before->schakeling_grid_r2[r], now.schakeling_grid_r2[r]);
                for (int col = 0; col < model::list_columns; ++col)
                    if (cells_before.cells[r][col] != model::list_table().cells[r][col])
                        changed << QStringLiteral("cell %1").arg(col);
                EXPECT_TRUE(changed.isEmpty() || is_marked(r))
                    << "row " << r << " written unmarked: " << changed.join(QStringLiteral(", ")).toStdString();
            }
            for (int p = 1; p <= model::max_paramset; ++p)
                if (before->basis_geg_paramset.is_written(p) || now.basis_geg_paramset.is_written(p)) {
                    const QStringList changed =
                        fixtures::record_differences("basis", before->basis_geg_paramset[p], now.basis_geg_paramset[p])
                        + fixtures::record_differences("zlk", before->zlk_paramset[p], now.zlk_paramset[p])
                        + fixtures::record_differences("schakeling", before->schakeling_paramset[p],
                                                       now.schakeling_paramset[p]);
                    EXPECT_TRUE(changed.isEmpty()) << "parameter set " << p << ": " << changed.join(QStringLiteral(", ")).toStdString();
                }
        }
        platform::install_interaction(previous);
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
    }
}

// Single-phase rows of other boards without a phase letter among the rows of the lowest board,
// with a row that overruns between them: the first walk reads the rows after the overrun on the
// pool, hands out letters and writes power factors there, and goes back over them to show the
// overrun. Answered to go on, the letters come out as when every walk reads every row, and so
// does everything after them; answered Stop, the rows after the overrun keep their cells as the
// walk in order, which never reads them, leaves them.
TEST_F(RowReuse, CellsWrittenBeforeAWalkGoesBackComeOutAsInOrder)
{
    for (const char *stop_at : {"", "P-23"}) {
        SCOPED_TRACE(stop_at);
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(3);
        const auto enkelfasig = [](const char *board) {
            return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)}, {kolom::lengte, QStringLiteral("20")},
                                          {kolom::fasen, QStringLiteral("1")}, {kolom::spanning, QStringLiteral("230")},
                                          {kolom::l123, QString()}};
        };
        row(10, "F-10", "V", "2", enkelfasig("MCC1"));
        row(11, "P-23", "DOL", "4000", on_board("SB1", "20"));
        row(12, "F-12", "V", "2", enkelfasig("MCC1"));
        row(13, "F-13", "V", "2", enkelfasig("DB1"));
        row(14, "P-24", "DOL", "5.5", on_board("SB1", "20"));
        row(15, "F-15", "V", "2", enkelfasig("DB1"));
        const QString stop = QString::fromLatin1(stop_at);
        const Outcome full = run(false, false, 1, stop);
        ASSERT_TRUE(full.messages.join(QLatin1Char('\n')).contains(QStringLiteral("P-23")))
            << full.messages.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(full.stopped, !stop.isEmpty());
        expect_same(full, run(false, true, 1, stop));
        expect_same(full, run(false, true, 8, stop));
    }
}

// A row of another board at a voltage the voltage question asks about, answered Doorgaan: the
// walks that do not ask it make it known, and a walk that asks it does not pass it for that; the
// rows at the supply's voltage it passes. The run comes out as when every walk reads every row.
TEST_F(RowReuse, ARowTheVoltageQuestionAsksAboutGivesTheRunThatReadsEveryRow)
{
    boards(3);
    cell(6, kolom::spanning) = QStringLiteral("230");
    model::zet_getoond(model::NoticeFlag::getoond_u5_overzet_alleenbijafgaand, 1);
    model::zet_getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet, 0);
    const Outcome full = run(false, false);
    ASSERT_FALSE(full.messages.filter(QStringLiteral("voltage and phases")).isEmpty())
        << full.messages.join(QLatin1Char('\n')).toStdString();
    expect_same(full, run(false, true));
    expect_same(full, run(false, true, 8));
    model::zet_getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet, 0);
    model::zet_getoond(model::NoticeFlag::getoond_u5_overzet_alleenbijafgaand, 0);
}

// A row of another board at another voltage than the supply: every walk over one board reads it
// in full, as before; its notice, the same at every walk, is shown once in the run.
TEST_F(RowReuse, ARowWhoseReadingShowsANoticeIsReadInFullEveryWalk)
{
    boards(3);
    cell(6, kolom::spanning) = QStringLiteral("230");
    model::zet_getoond(model::NoticeFlag::getoond_u5_overzet_alleenbijafgaand, 0);
    model::zet_getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet, 1);
    const Outcome full = run(false, false);
    ASSERT_EQ(full.messages.filter(QStringLiteral("at ratio")).filter(QStringLiteral("P-12")).size(), 1) << full.messages.join(QLatin1Char('\n')).toStdString();
    expect_same(full, run(false, true));
    model::zet_getoond(model::NoticeFlag::getoond_u5_tabel_spanningenkloppenniet, 0);
}

}  // namespace
}  // namespace velmo::list
