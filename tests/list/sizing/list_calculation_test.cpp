// The list calculation in list mode from its start: the checks that end a run before any row is
// sized, the rows sized as the single zuded sizes their circuits behind the list's supply, what
// the run leaves in the parameter sets, and one calculation at a time.
#include "list/sizing/list_sizing_fixture.h"
#include "sizing/upstream_impedance.h"

#include "list/calculation/list_calculation.h"
#include "list/rollup/list_power_rollup.h"

#include <algorithm>
#include <set>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;
using fixtures::Records;

class ListCalculation : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        shown = 0;
        prepared = 0;
        installeer_velmolijst_vensters({.knoppen = [this](bool, bool berekend) { locks.push_back(berekend); },
                                        .resultaat_gereed_zetten = [this](int soort) { prepared = soort; },
                                        .resultaat_vervallen = [this] { ++closed; },
                                        .resultaat_tonen = [this] { ++shown; }});
        model::zet_getoond(model::NoticeFlag::getoond_dommelijstvoedingsvelmosnietkorrekt, 0);
        // The driver's own steps; the roll-up before the walk has its test below.
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
    }
    void TearDown() override
    {
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        installeer_velmolijst_vensters({});
        ListRowSizing::TearDown();
    }
    static ListExportTable &export_table() { return list_zuded_run().lijst_velmo_export; }

    int shown = 0, prepared = 0, closed = 0;
    std::vector<bool> locks;
    bool rollup_option = false;
};

// With the option on, list mode rolls the boards' power up before its walk: the roll-up ends
// (its hierarchy menu offered) and the run still sizes every row and shows its result.
TEST_F(ListCalculation, TheRollUpRunsBeforeTheWalkWhenTheOptionIsOn)
{
    model::program_state().calculate_mainspower_of_subdistributors = true;
    model::program_state().hierarchie_tonen_na_berekening = false;
    board_rollup() = {};
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(2, "H-1", "V", "30", {{kolom::lengte, QStringLiteral("40")}});
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
    bereken_velmolijst(true, false);
    user.verify_done();
    ASSERT_FALSE(stopped());
    EXPECT_TRUE(board_rollup().hierarchie_menu_aan);
    EXPECT_EQ(shown, 1);
    EXPECT_GT(zuded(1).doorsnedenr, 0);
    EXPECT_GT(zuded(2).doorsnedenr, 0);
}

TEST_F(ListCalculation, EveryRowIsSizedAsTheSingleZudedSizesItsCircuitBehindTheListsSupply)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(2, "P-2", "SD", "55", {{kolom::lengte, QStringLiteral("120")}});
    row(3, "H-1", "V", "30", {{kolom::omschrijving, QStringLiteral("Heater 1.5 m")}});
    // A run takes the supply's strengths as its unlimited ones too.
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max;
    supply.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min;
    // Every row is fed from the network in front of it (supply choice 4) and the source in
    // front of the supply: its sizes and fault currents are those of the same circuit sized on
    // its own behind that source. (Without the source the sizes agreed only while the smallest
    // fault current decided nothing; at θe it decides the 80 m motor feeder.)
    sizing::ExtraImpedances bron;
    for (const bool maximum : {false, true}) {
        double r = 0, x = 0, rx = 0;
        bool rx_standaard = false, stop = false;
        sizing::BovenstroomseSpanningsverliezen du;
        sizing::Bereken_extravelmos_en_stepup_en_R_extra_en_ingevoerde_kA_contact_en_aardedraad({1, 0, QString()},
            supply, model::data_model().zlk_supply, model::data_model().schakeling_supply, {.maximum = maximum}, {r, x,
            du, rx_standaard, rx}, stop);
        ASSERT_FALSE(stop);
        (maximum ? bron.r_max : bron.r_min) = r;
        (maximum ? bron.x_max : bron.x_min) = x;
    }
    std::vector<Records> hand;
    for (int i = 1; i <= 3; ++i) {
        hand.push_back(read_records(i));
        hand.back().B.keuze_kortsluitvermogen_voeding = 4;
        size_as_single_zuded(hand.back(), bron);
    }

    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
    bereken_velmolijst(true, false);
    user.verify_done();

    ASSERT_FALSE(stopped());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(prepared, 11);
    EXPECT_EQ(locks, std::vector<bool>({false, true})) << "locked for the run, given back after it";
    for (int i = 1; i <= 3; ++i) {
        const Records &x = hand[std::size_t(i - 1)];
        SCOPED_TRACE(i);
        EXPECT_EQ(zuded(i).doorsnedenr, x.K.doorsnedenr);
        EXPECT_EQ(zuded(i).parallel, x.K.parallel);
        EXPECT_EQ(device(i).zekering, x.S.zekering);
        EXPECT_EQ(device(i).veiligheidtype_volgnr, x.S.veiligheidtype_volgnr);
        EXPECT_NEAR(basis(i).nom_stroom, x.B.nom_stroom, 1e-6);
        EXPECT_NEAR(zuded(i).du_over_velmo, x.K.du_over_velmo, 1e-6);
        // The same currents, neither beyond the supply's strength.
        EXPECT_NEAR(basis(i).kortsluitstroom_max, x.B.kortsluitstroom_max, 1e-6 * x.B.kortsluitstroom_max);
        EXPECT_NEAR(basis(i).kortsluitstroom_min, x.B.kortsluitstroom_min, 1e-6 * x.B.kortsluitstroom_min);
        EXPECT_LE(basis(i).kortsluitstroom_max, supply.kortsluitvermogen_voeding_max * 1000);
        EXPECT_LT(basis(i).kortsluitstroom_min, basis(i).kortsluitstroom_max);
    }
    const ListExportTable &t = export_table();
    ASSERT_EQ(t.lijst_velmo_export_rij, 5);
    EXPECT_EQ(t.cel(0, 1), QStringLiteral("Tagnr"));
    EXPECT_EQ(t.cel(3, 1), QStringLiteral("P-1"));
    EXPECT_EQ(t.cel(5, 2), QStringLiteral("Heater 1.5 m"));
    const QString text = list_zuded_run().resultaat.join(QLatin1Char('\n'));
    for (const char *tag : {"P-1", "P-2", "H-1"})
        EXPECT_TRUE(text.contains(QLatin1String(tag))) << tag;
    EXPECT_TRUE(user->statuses().join(QLatin1Char('|')).contains(QStringLiteral("Zuded list ready")))
        << user->statuses().join(QLatin1Char('|')).toStdString();

    // Every parameter set, one no row names included, leaves the run fed from the list's supply.
    const model::DataModel &dm = model::data_model();
    for (int set : {1, 1500}) {
        EXPECT_EQ(std::as_const(dm.basis_geg_paramset)[set].keuze_kortsluitvermogen_voeding, 4) << set;
        EXPECT_EQ(std::as_const(dm.basis_geg_paramset)[set].kortsluitvermogen_voeding_max,
                  dm.basis_geg_supply.kortsluitvermogen_voeding_max) << set;
    }

    // The same list calculated again gives the same text.
    const QStringList first = list_zuded_run().resultaat;
    user->answer_message(platform::ResultSecond, QStringLiteral("(3 filled lines)"));
    bereken_velmolijst(true, false);
    user.verify_done();
    EXPECT_EQ(list_zuded_run().resultaat, first);
}

TEST_F(ListCalculation, ARunThatEndsBeforeItsWalkSizesNothingAndShowsNoResult)
{
    struct Case {
        const char *what;
        int rows;
        bool two_boards;
        const char *question;  // the message answered with its first button
        bool rows_prepared;    // the rows' sizes were cleared for the walk before it ended
        // Past its notices the run wrote the supply's starting values (and perhaps cleared the
        // rows): the result window of a run before is closed.
        bool closes;
    };
    const Case cases[] = {
        {"an empty list", 0, false, "None or just one line has values", false, true},
        {"one row", 1, false, "None or just one line has values", false, true},
        {"Stop at the warning on several boards", 3, true, "mutual short-circuit currents", false, false},
        {"Cancel at the information", 2, false, "(2 filled lines)", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        for (int r = 1; r <= c.rows; ++r)
            row(r, QStringLiteral("P-%1").arg(r).toLatin1().constData(), "DOL", "15");
        if (c.two_boards) {
            row(2, "MCC2", "V", "30");
            row(3, "P-3", "DOL", "15", {{kolom::kast, QStringLiteral("MCC2")}});
        }
        model::data_model().zlk_grid[1].doorsnedenr = 7;
        uitvoer_van_run_beginnen();
        shown = closed = 0;
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.question));
        bereken_velmolijst(true, false);
        user.verify_done();
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(closed, int(c.closes));
        EXPECT_EQ(zuded(1).doorsnedenr, c.rows_prepared ? 0 : 7);
        EXPECT_EQ(export_table().lijst_velmo_export_rij, 2);
        EXPECT_FALSE(user->statuses().contains(QStringLiteral("stopped")));
        EXPECT_FALSE(velmolijst_berekening_loopt());
    }
}

TEST_F(ListCalculation, AStopInTheWalkEndsTheRunStoppedWithTheCommandsGivenBack)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "V", "0.00001");
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
    user->answer_message(platform::ResultFirst, QStringLiteral("P-2"));
    bereken_velmolijst(true, false);
    user.verify_done();
    EXPECT_TRUE(stopped());
    EXPECT_EQ(shown, 0) << "nothing of a stopped run is shown";
    EXPECT_EQ(locks, std::vector<bool>({false, true}));
    ASSERT_FALSE(user->statuses().isEmpty());
    EXPECT_EQ(user->statuses().back(), QStringLiteral("stopped"));
    EXPECT_FALSE(velmolijst_berekening_loopt());
}

TEST_F(ListCalculation, ACoupledTransformerModuleIsUncoupledForListMode)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "DOL", "30");
    model::program_state().trafomodule_verbonden_netwerk = true;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("The transformer module is now disconnected."));
    user->answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
    bereken_velmolijst(true, false);
    user.verify_done();
    EXPECT_FALSE(model::program_state().trafomodule_verbonden_netwerk);
    EXPECT_EQ(shown, 1);
}

// List mode's bar runs forward from 0 to 100 over the run and moves on as the walk reaches its
// rows (it went in three steps of 20 before): never back, never beyond 100, and with many values
// between for a list of many rows, in order, with and without the roll-up's walks first.
TEST_F(ListCalculation, ProgressRunsForwardFromTheStartToTheEndRowByRow)
{
    constexpr int rows = 40;
    for (int r = 1; r <= rows; ++r)
        row(r, QStringLiteral("P-%1").arg(r).toLatin1().constData(), "DOL", "4", {{kolom::lengte, QStringLiteral("30")}});
    for (const bool rollup : {false, true}) {
        SCOPED_TRACE(rollup ? "with the roll-up first" : "list walk only");
        model::program_state().calculate_mainspower_of_subdistributors = rollup;
        model::program_state().hierarchie_tonen_na_berekening = false;
        board_rollup() = {};
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        bereken_velmolijst(true, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        std::vector<int> values;
        for (const auto &[percent, state] : user->progress())
            values.push_back(percent);
        ASSERT_FALSE(values.empty());
        EXPECT_EQ(values.front(), 0);
        EXPECT_EQ(values.back(), 100);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << ::testing::PrintToString(values);
        EXPECT_GE(*std::min_element(values.begin(), values.end()), 0);
        EXPECT_LE(*std::max_element(values.begin(), values.end()), 100);
        const std::set<int> between(std::find_if(values.begin(), values.end(), [](int v) { return v > 0; }),
                                    std::find(values.begin(), values.end(), 100));
        EXPECT_GE(int(between.size()), rows / 2) << ::testing::PrintToString(values);
    }
}

// Answers like the scripted user, and starts the calculation once more from the first message.
class ReenteringUser final : public platform::UserInteraction {
public:
    explicit ReenteringUser(platform::ScriptedInteraction &inner) : inner(inner) {}
    int show_message(const platform::MessageRequest &request) override
    {
        if (!reentered) {
            reentered = true;
            bereken_velmolijst(true, false);
        }
        return inner.show_message(request);
    }
    std::optional<QString> choose_file(const platform::FileChoice &choice) override { return inner.choose_file(choice); }
    void set_progress(int percent, platform::ProgressState state) override { inner.set_progress(percent, state); }
    void set_busy(bool busy) override { inner.set_busy(busy); }
    void set_status(const QString &text) override { inner.set_status(text); }

private:
    platform::ScriptedInteraction &inner;
    bool reentered = false;
};

TEST_F(ListCalculation, ASecondStartWhileOneRunsIsRefused)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "DOL", "30");
    platform::ScriptedInteraction inner;
    inner.set_failure_handler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
    ReenteringUser user(inner);
    platform::UserInteraction *previous = platform::install_interaction(&user);
    inner.answer_message(platform::ResultFirst, QStringLiteral("already running"));
    inner.answer_message(platform::ResultSecond, QStringLiteral("(2 filled lines)"));
    bereken_velmolijst(true, false);
    platform::install_interaction(previous);
    EXPECT_EQ(inner.pending(), 0);
    EXPECT_EQ(shown, 1) << "the first run goes on to its result";
    EXPECT_EQ(locks, std::vector<bool>({false, true}));
    EXPECT_FALSE(velmolijst_berekening_loopt());
}

}  // namespace
}  // namespace velmo::list
