// The walk over the list: which rows it reads, when it stops and what it reports at its end.
#include "list_fixture.h"

#include "services/string_helpers.h"

namespace velmo::list {
namespace {

using fixtures::ListProject;

class ListWalkRules : public ListProject {};

TEST_F(ListWalkRules, StopRulesAsATable)
{
    struct Case {
        const char *name;
        int filled_rows;       // complete motor rows 1..n
        int tag_only_rows;     // rows after them with a tag but no board
        int flags;             // 0 no level flag, 1 all three, 2 only level 1 (a board that matches no row)
        std::vector<int> answers;
        const char *message;   // in the last message, nullptr: none
        bool stop;
        int ingevuld;          // -1: not set by the walk
    };
    const Case cases[] = {
        {"empty table without a level flag", 0, 0, 0, {1}, "no lines calculated, possibly a false switchboard code", true, 1},
        {"empty table with a level flag", 0, 0, 2, {}, nullptr, false, 1},
        {"a level filter matching no row", 2, 0, 2, {}, nullptr, false, 3},
        {"a full walk", 3, 0, 1, {}, nullptr, false, 4},
        {"five empty-field warnings end the walk", 0, 5, 1, {1, 1, 1, 1, 1, 1}, "Many overshoots occurred", true, 5},
        {"Stop in an empty-field warning", 1, 2, 1, {2}, "is the field for the power or the field with the distributor not filled", true, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        for (int r = 1; r <= c.filled_rows; ++r)
            row(r, "P1", "DOL", "11");
        for (int r = c.filled_rows + 1; r <= c.filled_rows + c.tag_only_rows; ++r) {
            cell(r, kolom::tag) = QStringLiteral("T%1").arg(r);
            cell(r, kolom::kw) = QStringLiteral("3");
            model::program_state().stringgrid_regels_aantal = r;
        }
        model::program_state().ingevulde_regels_aantal = -1;
        ListWalk walk = whole_walk();
        if (c.flags != 1)
            walk.filter_0delaag = walk.filter_1stelaag = walk.filter_2delaag = false;
        if (c.flags == 2) {
            walk.filter_1stelaag = true;
            model::data_model().kast.coden_1stelaag[1] = QStringLiteral("NOWHERE");
            model::data_model().kast.coden_1stelaag_aantal = 1;
            model::data_model().kast.codenr_1stelaag = 1;
        }
        test::ScriptedScope user;
        for (int a : c.answers)
            user->answer_message(a);
        lees_script(walk);
        if (c.message) {
            ASSERT_FALSE(user->messages().empty());
            EXPECT_TRUE(user->messages().back().line1.contains(QString::fromUtf8(c.message)))
                << user->messages().back().line1.toStdString();
        } else {
            EXPECT_TRUE(user->messages().empty());
        }
        EXPECT_EQ(stopped(), c.stop);
        EXPECT_EQ(model::program_state().ingevulde_regels_aantal, c.ingevuld);
        EXPECT_EQ(walk.aantal_motoren, c.flags == 1 ? c.filled_rows : 0);
    }
}

TEST_F(ListWalkRules, StopAtARowLeavesItsTagAsTheSearchWord)
{
    row(1, "P1", "DOL", "11");
    row(2, "P2", "DOL", "11", {{kolom::param, QStringLiteral("2001")}});
    row(3, "P3", "DOL", "11");
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("Parameter number not correct on line 2"));
    ListWalk walk = whole_walk();
    lees_script(walk);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(services::aantal_opgegeven_zoek_woorden, 1);
    EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("P2"));
    EXPECT_FALSE(model::data_model().basis_geg_grid.is_written(3));
}

TEST_F(ListWalkRules, NothingIsReadWhileTheRunIsStopped)
{
    row(1, "P1", "DOL", "11");
    list_run_state().stop_direct = true;
    test::ScriptedScope user;
    ListWalk walk = whole_walk();
    lees_script(walk);
    EXPECT_FALSE(model::data_model().basis_geg_grid.is_written(1));
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(ListWalkRules, ZeroPowerNeedsATrunkLink)
{
    row(1, "P1", "DOL", "0", {{kolom::opties, QStringLiteral("20300")}});
    {
        test::ScriptedScope user;
        ListWalk walk = whole_walk();
        lees_script(walk);
        EXPECT_FALSE(stopped());
        EXPECT_EQ(walk.aantal_motoren, 1);
    }
    cell(1, kolom::opties) = QStringLiteral("300");
    model::data_model().basis_geg_grid = {};
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("On line 1 is the field for the power"));
    ListWalk walk = whole_walk();
    lees_script(walk);
    EXPECT_FALSE(model::data_model().basis_geg_grid.is_written(1));
    EXPECT_EQ(list_run_state().number_of_errors_lijst, 1);
}

// A row named after a level-1 or level-2 board feeds it and needs no power of its own; a walk
// takes the board codes as they stand at its start, also after the walk before had other codes.
TEST_F(ListWalkRules, ARowFeedsABoardByTheCodesAtTheWalksStart)
{
    row(1, "SUB1", "V", "0,00001", {{kolom::opties, QStringLiteral("0")}});
    struct Case {
        std::vector<const char *> level1, level2;
        bool feeds;
    };
    const Case cases[] = {
        {{}, {"sub1"}, true},
        {{}, {"SUB2"}, false},
        {{"Sub1"}, {"SUB2"}, true},
        {{"SUB2"}, {"SUB3", "SUB1"}, true},
        {{"SUB2"}, {}, false},
    };
    model::lijst55 &kast = model::data_model().kast;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.level1.size()) + "/" + std::to_string(c.level2.size()) + (c.feeds ? " feeds" : ""));
        kast.coden_1stelaag_aantal = int(c.level1.size());
        for (std::size_t i = 0; i < c.level1.size(); ++i)
            kast.coden_1stelaag[int(i) + 1] = QString::fromUtf8(c.level1[i]);
        kast.coden_2delaag_aantal = int(c.level2.size());
        for (std::size_t i = 0; i < c.level2.size(); ++i)
            kast.coden_2delaag[int(i) + 1] = QString::fromUtf8(c.level2[i]);
        list_run_state() = {};
        test::ScriptedScope user;
        if (!c.feeds)
            user->answer_message(1, QStringLiteral("Power not filled in"));
        ListWalk walk = whole_walk();
        lees_script(walk);
        EXPECT_EQ(list_run_state().number_of_errors_lijst, c.feeds ? 0 : 1);
    }
}

TEST_F(ListWalkRules, LevelFiltersTakeTheRowsOfTheBoardNowCalculated)
{
    // MCC1 feeds the motor P-1 and the board DB1; DB1 feeds a heater and the board DB2; DB2
    // feeds two motors.
    row(1, "P-1", "DOL", "11");
    row(2, "DB1", "V", "30");
    row(3, "HE-1", "V", "4", {{kolom::kast, QStringLiteral("db1")}});
    row(4, "DB2", "V", "20", {{kolom::kast, QStringLiteral("DB1")}});
    row(5, "P-5", "DOL", "7.5", {{kolom::kast, QStringLiteral("DB2")}});
    row(6, "P-6", "DOL", "5.5", {{kolom::kast, QStringLiteral("DB2")}});
    model::lijst55 &kast = model::data_model().kast;
    kast.coden_1stelaag[1] = QStringLiteral("DB1");
    kast.coden_1stelaag_aantal = 1;
    kast.codenr_1stelaag = 1;
    kast.coden_2delaag[1] = QStringLiteral("DB2");
    kast.coden_2delaag_aantal = 1;
    kast.codenr_2delaag = 1;
    struct Case {
        bool f0, f1, f2;
        int motors, feeders;
    };
    for (const Case &c : {Case{true, false, false, 1, 1}, Case{false, true, false, 0, 2}, Case{false, false, true, 2, 0},
                          Case{true, true, true, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.f0) + std::to_string(c.f1) + std::to_string(c.f2));
        test::ScriptedScope user;
        ListWalk walk;
        walk.modus = modus::iolijst;
        walk.filter_0delaag = c.f0;
        walk.filter_1stelaag = c.f1;
        walk.filter_2delaag = c.f2;
        lees_script(walk);
        EXPECT_EQ(walk.aantal_motoren, c.motors);
        EXPECT_EQ(walk.aantal_voedingen, c.feeders);
        EXPECT_EQ(walk.regels_geevalueerd, c.motors + c.feeders);
        EXPECT_FALSE(stopped());
    }
}

}  // namespace
}  // namespace velmo::list
