// A row of a calculated zuded list handed to the single-zuded calculation: calculated there it
// gives what the list gave the row; the load kinds, the protection step, the supply's extra
// cables and the chain of upstream boards arrive as the single zuded needs them.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/rollup/list_power_rollup.h"
#include "list/transfers/list_row_transfer.h"
#include "model/definition_globals.h"
#include "model/project_globals.h"
#include "platform/recording_canvas.h"
#include "print/motor_section.h"
#include "print/text_printer.h"
#include "zuded/bereken_afgaande_velmo.h"

#include <cmath>

namespace velmo::list {
namespace {

using fixtures::Records;

struct Outcome {
    int doorsnedenr = 0, parallel = 0, type = 0;
    double zekering = 0, du = 0, ik_max = 0, ik_min = 0;
};

class ListRowTransfer : public fixtures::WholeListRun {
protected:
    void SetUp() override
    {
        WholeListRun::SetUp();
        model::project_globals().lijst_supplyvelmo_aanwezig = false;
        model::data_model().schakeling_supply.extravelmo = {};
    }

    // The list calculated in list mode, as the list window's "Velmo list" does.
    static void calculate_list(int rows)
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        bereken_velmolijst(true, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
    }
    static Outcome of_row(int r)
    {
        return {zuded(r).doorsnedenr, zuded(r).parallel, device(r).veiligheidtype_volgnr, device(r).zekering,
                zuded(r).du_over_velmo, basis(r).kortsluitstroom_max, basis(r).kortsluitstroom_min};
    }
    static Outcome of_single()
    {
        const model::DataModel &dm = model::data_model();
        return {dm.zlk_afgaand.doorsnedenr, dm.zlk_afgaand.parallel, dm.schakeling_afgaand.veiligheidtype_volgnr,
                dm.schakeling_afgaand.zekering, dm.zlk_afgaand.du_over_velmo, dm.basis_geg_afgaand.kortsluitstroom_max,
                dm.basis_geg_afgaand.kortsluitstroom_min};
    }
    static void calculate_single()
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        ASSERT_TRUE(zuded::Bereken_afgaande_velmo(false, QString(), false, false, false));
    }
    // The row's records as a calculation leaves them: read and sized.
    static Records sized_row(int r)
    {
        Records x = read_records(r);
        size_as_single_zuded(x);
        model::DataModel &dm = model::data_model();
        dm.basis_geg_grid[r] = x.B;
        dm.zlk_grid[r] = x.K;
        dm.zlk_grid_r2[r] = x.K2;
        dm.schakeling_grid[r] = x.S;
        dm.schakeling_grid_r2[r] = x.S2;
        return x;
    }
    // A supply extra zuded of `metres`, copper at 50 °C.
    static void supply_extra(int slot, int metres)
    {
        model::lijst514 &e = model::data_model().schakeling_supply.extravelmo[slot];
        e.lengte = metres;
        e.doorsnedenr = 25;
        e.parallel = 1;
        e.nul = 1;
        e.adertemp = 50;
        e.cu_ipv_al = true;
    }

};

TEST_F(ListRowTransfer, EachRowCalculatedInTheSingleZudedGivesWhatTheListGaveIt)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(2, "P-2", "SD", "55", {{kolom::lengte, QStringLiteral("120")}});
    row(3, "H-1", "V", "30", {{kolom::lengte, QStringLiteral("40")}});
    row(4, "P-4", "DOL", "4", {{kolom::lengte, QStringLiteral("60")}, {kolom::opties, QStringLiteral("302")}});
    // A sub-distributor and a row on it: list mode sizes them on their own too.
    row(5, "MCC2", "V", "25", {{kolom::lengte, QStringLiteral("30")}});
    row(6, "P-6", "DOL", "7.5", {{kolom::lengte, QStringLiteral("70")}, {kolom::kast, QStringLiteral("MCC2")}});
    // The list sizes every row behind the supply's extra zuded: the single zuded must too.
    supply_extra(1, 30);
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max;
    supply.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min;
    calculate_list(6);

    for (int r = 1; r <= 6; ++r) {
        SCOPED_TRACE(r);
        const Outcome list = of_row(r);
        ASSERT_GT(list.doorsnedenr, 0);
        {
            test::ScriptedScope user;
            ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(r));
            user.verify_done();
        }
        EXPECT_EQ(model::data_model().schakeling_afgaand.extravelmo[1].lengte, 30) << "the supply's extra zuded goes along";
        calculate_single();
        const Outcome single = of_single();
        EXPECT_EQ(single.doorsnedenr, list.doorsnedenr);
        EXPECT_EQ(single.parallel, list.parallel);
        EXPECT_EQ(single.type, list.type);
        EXPECT_EQ(single.zekering, list.zekering);
        EXPECT_NEAR(single.du, list.du, 1e-6);
        // The transfer gives the single zuded the list's supply as its short-circuit strength
        // (choice 1): it finds the fault currents the list found behind that supply.
        EXPECT_NEAR(single.ik_max, list.ik_max, 1e-3 * list.ik_max);
        EXPECT_NEAR(single.ik_min, list.ik_min, 1e-3 * list.ik_min);
    }
}

// An IE1 motor of 8 poles, no sourced table's, sized on its row's nameplate efficiency: handed to
// the single zuded it keeps that efficiency, which Calculate then asks for no more, and gives the
// list's current and sizes.
TEST_F(ListRowTransfer, AnIe1RowsNameplateEfficiencyGoesAlong)
{
    model::lijst1 &set = model::data_model().basis_geg_paramset[1];
    set.IE = 1;
    set.rpm = 750;
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}, {kolom::typeplaat_rendement, QStringLiteral("88,5")}});
    row(2, "H-1", "V", "30", {{kolom::lengte, QStringLiteral("40")}});
    calculate_list(2);
    const Outcome list = of_row(1);
    const double ib = basis(1).nom_stroom;
    ASSERT_NEAR(ib, 15000 / (std::sqrt(3.0) * 400 * 0.85 * 0.885), 1e-6 * ib);
    {
        test::ScriptedScope user;
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
        user.verify_done();
    }
    EXPECT_DOUBLE_EQ(model::data_model().basis_geg_afgaand.motorrendement_typeplaat, 88.5);
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(zuded::Bereken_afgaande_velmo(false, QString(), false, false, false));
    EXPECT_TRUE(user->value_queries().empty()) << "nothing asked";
    EXPECT_NEAR(model::data_model().basis_geg_afgaand.nom_stroom, ib, 1e-9 * ib);
    const Outcome single = of_single();
    EXPECT_EQ(single.doorsnedenr, list.doorsnedenr);
    EXPECT_EQ(single.zekering, list.zekering);
}

// A 55 kW IE3 4-pole motor: IEC 60034-30-1's 94.6 % in the list and in the single zuded. The list
// row with its options' own power factor, 0.85, draws 55 kW / (√3 · 400 V · 0.85 · 0.946) =
// 98.73 A, and handed to the single zuded it does the same; a single zuded of that motor with
// the standard motor's power factor of its class (0.83) draws 101.11 A. Both reports say which
// power factor and efficiency they took.
TEST_F(ListRowTransfer, AMotorsCurrentDiffersOnlyByItsPowerFactorAndTheReportSaysWhich)
{
    row(1, "P-1", "DOL", "55", {{kolom::lengte, QStringLiteral("50")}});
    row(2, "H-1", "V", "30", {{kolom::lengte, QStringLiteral("40")}});
    calculate_list(2);
    const double typed = 55000 / (std::sqrt(3.0) * 400 * 0.85 * 0.946);
    const double standard = 55000 / (std::sqrt(3.0) * 400 * 0.83 * 0.946);
    ASSERT_NEAR(typed, 98.73, 0.005);
    ASSERT_NEAR(standard, 101.11, 0.005);
    EXPECT_NEAR(basis(1).nom_stroom, typed, 1e-9 * typed);
    const auto motor_lines = [] {
        const model::DataModel &dm = model::data_model();
        platform::RecordingCanvas canvas;
        print::TextPrinter printer(canvas);
        EXPECT_TRUE(printer.open_de_printer(true, 10, 1.1, QStringLiteral("Courier New")));
        print::printen_motor_gegevens(1, 0, QString(), dm.basis_geg_afgaand, dm.zlk_afgaand, dm.schakeling_afgaand, true, false);
        printer.sluit_de_printer();
        QStringList lines;
        for (const platform::DrawnText &t : canvas.texts())
            lines << t.text;
        return lines.join(QLatin1Char('\n'));
    };
    model::DataModel &dm = model::data_model();
    {
        test::ScriptedScope user;
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
        user.verify_done();
    }
    calculate_single();
    EXPECT_NEAR(dm.basis_geg_afgaand.nom_stroom, typed, 1e-9 * typed);
    const QString from_the_list = motor_lines();
    EXPECT_TRUE(from_the_list.contains(QStringLiteral("0.85   -   typed"))) << from_the_list.toStdString();
    EXPECT_TRUE(from_the_list.contains(QStringLiteral("94.6   %   table IE3"))) << from_the_list.toStdString();

    dm.basis_geg_afgaand.motor_heeft_standaard_cos = true;
    calculate_single();
    EXPECT_NEAR(dm.basis_geg_afgaand.nom_stroom, standard, 1e-9 * standard);
    const QString standard_motor = motor_lines();
    EXPECT_TRUE(standard_motor.contains(QStringLiteral("   -   standard IE3"))) << standard_motor.toStdString();
    EXPECT_TRUE(standard_motor.contains(QStringLiteral("94.6   %   table IE3"))) << standard_motor.toStdString();
}

// The load kinds the single zuded takes for the list's own: a converter beside the board is one
// in the board, every feeder a feeder given by its current, a transformer feeder one with inrush
// current; a T4 feeder stays one when the list was not calculated as a network. The transformer
// feeders keep their own step-up transformer, the others take the supply's.
TEST_F(ListRowTransfer, TheLoadKindArrivesAsTheSingleZudedKnowsIt)
{
    struct Case {
        int list_code;
        bool network;
        int single_code;
        bool own_stepup;
    };
    const Case cases[] = {{41, false, 40, false}, {50, false, 50, false}, {51, true, 50, false}, {52, false, 50, false},
                          {53, false, 50, false}, {54, false, 50, false}, {55, false, 50, false}, {56, false, 50, false},
                          {57, false, 50, false}, {66, true, 50, false},  {71, false, 52, true},  {71, true, 50, true},
                          {74, true, 50, true},   {74, false, 74, true},  {10, false, 10, false}};
    row(1, "F-1", "V", "30");
    row(2, "F-2", "V", "20");
    model::DataModel &dm = model::data_model();
    const Records sized = sized_row(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.list_code << (c.network ? " network" : " list"));
        dm.schakeling_grid[1] = sized.S;
        dm.schakeling_grid[1].circuit = c.list_code;
        dm.schakeling_grid[1].stepup.kVA = 160;
        dm.schakeling_supply.stepup = {};
        board_rollup().is_lijst_domberekenen = !c.network;
        test::ScriptedScope user;
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
        EXPECT_EQ(dm.schakeling_afgaand.circuit, c.single_code);
        EXPECT_EQ(dm.schakeling_afgaand.stepup.kVA, c.own_stepup ? 160 : 0);
        EXPECT_EQ(dm.printinfo.omschrijving, QStringLiteral(" MCC1 --> F-1"));
    }
}

// A feeder whose current lies below the smallest design current arrives with that current and
// the power that belongs to it.
TEST_F(ListRowTransfer, ASmallFeederArrivesWithTheSmallestDesignCurrent)
{
    const double minimum = model::definition_globals().minimum_ontwerpstroom;
    ASSERT_GT(minimum, 0.01);
    row(1, "F-1", "V", "0.05");
    row(2, "F-2", "V", "20");
    // The list sizes it on the smallest design current.
    read_records(1);
    model::data_model().basis_geg_grid[1].nom_stroom = minimum;
    model::data_model().schakeling_grid[1].zekering = 2;
    board_rollup().is_lijst_domberekenen = true;
    test::ScriptedScope user;
    ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
    const model::lijst1 &b = model::data_model().basis_geg_afgaand;
    EXPECT_DOUBLE_EQ(b.nom_stroom, minimum);
    // Three phases at 400 V and the row's power factor 0.85.
    EXPECT_NEAR(b.kW, std::sqrt(3.0) * 400 * minimum * 0.85 / 1000, 1e-3);
}

// The Options units digit is the protection step the list sized with (1 to 8 steps, 9 at least
// 16 A); a list rating above the engine's own choice gives its number of steps when larger.
TEST_F(ListRowTransfer, TheProtectionStepIsTheListsOwn)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "DOL", "30");
    model::DataModel &dm = model::data_model();
    // The engine's rating for the row and the one two steps above it.
    const Records own = sized_row(1);
    const auto rating_with = [&](int steps) {
        Records x = own;
        bool stop = false;
        x.S.fuse_plus = steps;
        const bool inrush = model::is_motor(x.S) || model::is_voeding_kw_met_inschakelstroom(x.S);
        sizing::bepaal_zekering({5, 52, QString()}, inrush, x.B.nom_stroom, x.S, x.B, x.K, x.S.stepup.overzet,
                                x.S.stepup.bevlgng_is_prim_op_stepup, stop);
        EXPECT_FALSE(stop);
        return x.S.zekering;
    };
    const double engine = rating_with(0), two_up = rating_with(2);
    ASSERT_GT(two_up, engine);
    struct Case {
        const char *options;
        double list_rating;
        int step;
    };
    const Case cases[] = {{"300", engine, 0}, {"303", engine, 3}, {"307", engine, 7}, {"308", engine, 8},
                          {"309", engine, 116}, {"300", two_up, 2}, {"301", two_up, 2}, {"304", two_up, 4},
                          {"-3", engine, 0}, {"3x", engine, 0}};
    board_rollup().is_lijst_domberekenen = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.options << " at " << c.list_rating << " A");
        cell(1, kolom::opties) = QString::fromLatin1(c.options);
        dm.schakeling_grid[1] = own.S;
        dm.schakeling_grid[1].zekering = c.list_rating;
        test::ScriptedScope user;
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
        EXPECT_EQ(dm.schakeling_afgaand.fuse_plus, c.step);
        EXPECT_EQ(cell(1, kolom::opties), QString::fromLatin1(c.options)) << "the cell stays as it was";
        EXPECT_EQ(std::as_const(dm.schakeling_grid)[1].zekering, c.list_rating) << "the list's records stay as they were";
    }
}

// No row, the title row or an empty row: the error, and the single zuded keeps its records but
// for the upstream device's protection step.
TEST_F(ListRowTransfer, ARowThatIsNoFilledRowIsRefused)
{
    row(1, "P-1", "DOL", "15");
    model::DataModel &dm = model::data_model();
    dm.basis_geg_afgaand.tag_nr = QStringLiteral("KEEP");
    dm.zlk_afgaand.doorsnedenr = 9;
    dm.schakeling_voorbev.fuse_plus = 3;
    dm.printinfo.omschrijving = QStringLiteral("before");
    for (int r : {-1, 0, 5, 2001}) {
        SCOPED_TRACE(r);
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("You did not select a proper line"));
        EXPECT_FALSE(uit_grid_overzetten_naar_afgaand(r));
        user.verify_done();
        EXPECT_EQ(dm.basis_geg_afgaand.tag_nr, QStringLiteral("KEEP"));
        EXPECT_EQ(dm.zlk_afgaand.doorsnedenr, 9);
        EXPECT_EQ(dm.schakeling_voorbev.fuse_plus, 0);
        EXPECT_EQ(dm.printinfo.omschrijving, QStringLiteral("before"));
    }
}

// The supply's own extra cables take the slots the chain of boards leaves; one of exactly 1 m is
// copied too. With the supply zuded and its board's zuded in slots 1 and 2 only the first fits.
TEST_F(ListRowTransfer, TheSupplysExtraCablesTakeTheSlotsTheChainLeaves)
{
    row(1, "MCC2", "V", "40");
    row(2, "P-2", "DOL", "15", {{kolom::kast, QStringLiteral("MCC2")}});
    model::DataModel &dm = model::data_model();
    sized_row(1);
    sized_row(2);
    dm.zlk_grid[1].lengte = 36.5;  // halves go to the even metre
    dm.zlk_grid[1].doorsnedenr = 14;
    dm.schakeling_grid[1].zekering = 125;
    dm.zlk_supply.lengte = 20.4;
    dm.zlk_supply.doorsnedenr = 20;
    dm.schakeling_supply.zekering = 400;
    model::project_globals().lijst_supplyvelmo_aanwezig = true;

    // List mode: no chain, every supply extra zuded of 1 m or more, the upstream device kept.
    board_rollup().is_lijst_domberekenen = true;
    supply_extra(1, 1);
    supply_extra(2, 12);
    dm.schakeling_voorbev.zekering = 63;
    {
        test::ScriptedScope user;
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(2));
        user.verify_done();
    }
    const auto &slots = dm.schakeling_afgaand.extravelmo;
    EXPECT_EQ(slots[1].lengte, 1);
    EXPECT_EQ(slots[2].lengte, 12);
    EXPECT_EQ(slots[3].lengte, 0);
    EXPECT_DOUBLE_EQ(slots[1].adertemp, 50);
    EXPECT_EQ(dm.schakeling_voorbev.zekering, 63);

    // A network with a first level: the supply zuded, the board's zuded, then what fits.
    board_rollup().is_lijst_domberekenen = false;
    dm.kast.allekasten = true;
    dm.kast.er_is_een_tweede_laag = true;
    dm.kast.coden_1stelaag[1] = QStringLiteral("MCC2");
    dm.kast.coden_1stelaag_gridregel[1] = 1;
    dm.kast.coden_1stelaag_aantal = 1;
    supply_extra(1, 8);
    supply_extra(2, 12);
    supply_extra(3, 5);
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Only 1 extra cables"));
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(2));
        user.verify_done();
    }
    EXPECT_EQ(slots[1].lengte, 20);
    EXPECT_EQ(slots[1].doorsnedenr, 20);
    EXPECT_EQ(slots[2].lengte, 36);
    EXPECT_EQ(slots[2].doorsnedenr, 14);
    EXPECT_EQ(slots[3].lengte, 8);
    EXPECT_EQ(dm.schakeling_voorbev.zekering, 125) << "the board's supply device is upstream";
    EXPECT_EQ(dm.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 1);
}

// The supply transfer: the supply's records, described after the top board in the language.
TEST_F(ListRowTransfer, TheSupplyZudedIsDescribedAfterTheTopBoard)
{
    model::DataModel &dm = model::data_model();
    dm.zlk_supply.lengte = 25;
    dm.zlk_supply.overdimensionering = 2;
    const struct {
        int language;
        const char *text;
    } cases[] = {{0, "Inkomend --> MCC1"}, {1, "Mains --> MCC1"}, {2, "Inkommend --> MCC1"}, {5, "Mains --> MCC1"}};
    for (const auto &c : cases) {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        doe_supply_velmo_overzetten_naar_afgaand(c.language);
        EXPECT_EQ(dm.printinfo.omschrijving, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(dm.zlk_afgaand.lengte, 25);
        EXPECT_EQ(dm.zlk_afgaand.overdimensionering, 0);
    }
    dm.printinfo.omschrijving = QStringLiteral("kept");
    doe_supply_velmo_overzetten_naar_afgaand(7);
    EXPECT_EQ(dm.printinfo.omschrijving, QStringLiteral("kept"));
}

// A transformer feeder cannot go to the single zuded when the supply has a step-up transformer.
TEST_F(ListRowTransfer, ATransformerFeederBehindAStepUpSupplyIsRefused)
{
    model::DataModel &dm = model::data_model();
    row(1, "P-1", "DOL", "15");
    row(2, "T-1", "T4", "50");
    row(3, "T-2", "t4", "50");
    dm.schakeling_supply.stepup.kVA = 250;
    EXPECT_TRUE(check_op_stepup_tegelijk_in_afgaande_en_in_supply(false, 1, true));
    EXPECT_TRUE(check_op_stepup_tegelijk_in_afgaande_en_in_supply(false, 3, true)) << "lower case is no code";
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("not allowed to setup a stepdown"));
        EXPECT_FALSE(check_op_stepup_tegelijk_in_afgaande_en_in_supply(false, 2, true));
        user.verify_done();
    }
    EXPECT_FALSE(check_op_stepup_tegelijk_in_afgaande_en_in_supply(true, 0, false));
    dm.schakeling_supply.stepup = {};
    EXPECT_TRUE(check_op_stepup_tegelijk_in_afgaande_en_in_supply(true, 0, true));
}

// A network the transformer module feeds: the single zuded is coupled to the module, its
// upstream device is the transformer's when the list has no supply zuded, and a row without a
// short-circuit calculation is told that the single zuded will uncouple the transformer, until
// the user asks not to be told again.
TEST_F(ListRowTransfer, ANetworkFedByTheTransformerModuleCouplesTheSingleZuded)
{
    row(1, "P-1", "DOL", "15");
    row(2, "P-2", "DOL", "30");
    sized_row(1);
    model::DataModel &dm = model::data_model();
    model::ProgramState &ps = model::program_state();
    board_rollup().is_lijst_domberekenen = false;
    ps.trafomodule_verbonden_netwerk = true;
    ps.trafomodule_verbonden_afgaand = false;
    dm.schakeling_trafo.zekering = 1600;
    dm.basis_geg_grid[1].doeGeenKortsluitberekening = true;
    model::zet_getoond(model::NoticeFlag::getoond_actieveregelovernemen_en_trafoverbonden_engeenkortsluitberekening, 0);
    for (const int time : {1, 2}) {
        SCOPED_TRACE(time);
        test::ScriptedScope user;
        if (time == 1)
            user->answer_message(platform::ResultSecond, QStringLiteral("the transformer will be disconnected"));
        ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(1));
        user.verify_done();
        EXPECT_TRUE(ps.trafomodule_verbonden_afgaand);
        EXPECT_EQ(dm.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 2);
        EXPECT_DOUBLE_EQ(dm.basis_geg_afgaand.kortsluit_spanningsdaling_voeding, 0);
        EXPECT_EQ(dm.schakeling_voorbev.zekering, 1600);
        EXPECT_EQ(dm.schakeling_voorbev.fuse_plus, 0);
        EXPECT_EQ(dm.schakeling_afgaand.extravelmo[1].lengte, 0) << "no supply zuded, no chain";
    }
    ps.trafomodule_verbonden_netwerk = false;
    ps.trafomodule_verbonden_afgaand = false;
}

}  // namespace
}  // namespace velmo::list
