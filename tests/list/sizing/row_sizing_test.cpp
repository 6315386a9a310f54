// Rows of the zuded list sized in a list-mode walk through the installed evaluator, against the
// same circuits sized by the engine as the single-zuded calculation runs it, and against hand
// calculations by IEC 60364-5-52 Annex G and IEC 60909-0.
#include "list/sizing/list_sizing_fixture.h"
#include "sizing/short_circuit_extremes.h"
#include "support/iec60228.h"
#include "transformer/transformer_impedance.h"

#include <map>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;
using fixtures::Records;

TEST_F(ListRowSizing, EachKindOfRowIsSizedAsTheSingleZudedSizesItsCircuit)
{
    struct Case {
        const char *tag, *typical, *kw, *length;
    };
    const Case cases[] = {
        {"P-1", "DOL", "15", "80"},   // direct-on-line motor
        {"P-2", "SD", "55", "120"},   // star-delta motor
        {"H-1", "V", "30", "50"},     // heating feeder
        {"H-2", "V", "3", "25"},      // small feeder
        {"P-3", "SS", "30", "60"},    // soft starter
        {"P-4", "FC", "22", "40"},    // converter in the board
        {"P-5", "FC1", "22", "40"},   // converter beside the board
        {"H-3", "L", "20", "30"},     // feeder with inrush
        {"S-1", "PV", "30", "70"},    // solar inverter
        {"U-1", "UPS", "20", "20"},   // UPS
        {"R-1", "R", "10", "10"},     // reserve
    };
    int r = 0;
    for (const Case &c : cases)
        row(++r, c.tag, c.typical, c.kw, {{kolom::lengte, QString::fromLatin1(c.length)}});
    std::vector<Records> hand;
    for (int i = 1; i <= r; ++i) {
        hand.push_back(read_records(i));
        size_as_single_zuded(hand.back());
    }
    size_list();
    for (int i = 1; i <= r; ++i) {
        const Records &x = hand[i - 1];
        SCOPED_TRACE(cases[i - 1].tag);
        EXPECT_GE(zuded(i).doorsnedenr, 1);
        EXPECT_EQ(zuded(i).doorsnedenr, x.K.doorsnedenr);
        EXPECT_EQ(zuded(i).parallel, x.K.parallel);
        EXPECT_EQ(device(i).veiligheidtype_volgnr, x.S.veiligheidtype_volgnr);
        EXPECT_DOUBLE_EQ(device(i).zekering, x.S.zekering);
        EXPECT_NEAR(basis(i).nom_stroom, x.B.nom_stroom, 1e-9);
        EXPECT_NEAR(zuded(i).du_over_velmo, x.K.du_over_velmo, 1e-9);
        EXPECT_NEAR(basis(i).kortsluitstroom_max, x.B.kortsluitstroom_max, 1e-6);
        EXPECT_NEAR(basis(i).kortsluitstroom_min, x.B.kortsluitstroom_min, 1e-6);
    }
}

// A 15 kW direct-on-line motor at 400 V, cos φ 0.85, over 80 m of copper alone on its tray,
// behind the gG fuse its start needs and without an overload relay (the New's parameter set has
// no thermal setting): the zuded is protected by the fuse, Iz >= In and Iz >= 1.6 In / 1.45
// (IEC 60364-4-43 433.1, IEC 60269-1), 88.3 A for 80 A, against Cu/XLPE, method C, three loaded
// conductors (IEC 60364-5-52 B.52.5).
TEST_F(ListRowSizing, AnEverydayMotorRowAgreesWithAHandCalculation)
{
    model::lijst2 &set = model::data_model().zlk_paramset[1];
    set.aantalbanen_eronder = set.aantalbanen_ernaast = 0;
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    size_list();
    const model::lijst1 &b = basis(1);
    const model::lijst2 &k = zuded(1);
    // Design current with the IE3 efficiency of a 15 kW four-pole motor, 92.1 % (IEC 60034-30-1).
    EXPECT_NEAR(b.nom_stroom, 15000 / (std::sqrt(3.0) * 400 * 0.85 * 0.921), 0.1);
    const double in = device(1).zekering;
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    const std::map<double, double> b52_5 = {{10, 71}, {16, 96}, {25, 119}, {35, 147}, {50, 179}};
    double hand = 0;
    for (const auto &[size, iz] : b52_5)
        if (hand == 0 && iz >= std::max(in, 1.6 * in / 1.45))
            hand = size;
    ASSERT_GT(hand, 0) << in;
    EXPECT_DOUBLE_EQ(mm2, hand) << "behind " << in << " A";
    // Voltage drop by IEC 60364-5-52 Annex G: √3·Ib·(R cos φ + X sin φ) over the zuded's R and X.
    const double sin = std::sqrt(1 - 0.85 * 0.85);
    const double du = std::sqrt(3.0) * b.nom_stroom * (k.zlk_R * 0.85 + k.zlk_XL * sin) / 400 * 100;
    EXPECT_NEAR(k.du_over_velmo, du, 0.01);
    // The resistance lies between that of the size at 20 °C and at 70 °C (IEC 60228 and 0.00393 /K
    // for copper).
    const double r20 = velmo::test::iec60228_cu.at(mm2);
    EXPECT_GT(k.zlk_R, 0.080 * r20);
    EXPECT_LT(k.zlk_R, 0.080 * r20 * (1 + 0.00393 * 50));
    // Largest fault current at the end by IEC 60909-0, c = 1.1, the 25 kA supply with R/X 0.1
    // and the zuded at 20 °C, with the motor feeding the fault in parallel at its terminals (3.8:
    // Z_M = U²/(5·√3·U·I_rM) at R/X 0.42; its 28.7 A lie just above 1 % of the 2.7 kA without it);
    // within 3 % for the program's own resistance figures.
    const double zq = 1.1 * 400 / (std::sqrt(3.0) * 25000);
    const double xq = zq / std::sqrt(1.01), rq = 0.1 * xq;
    const std::complex<double> z{rq + 0.080 * r20, xq + k.zlk_XL};
    const double without = 1.1 * 400 / (std::sqrt(3.0) * std::abs(z));
    ASSERT_GT(b.nom_stroom, 0.01 * without);
    const double zm = 400 / (5 * std::sqrt(3.0) * b.nom_stroom);
    const std::complex<double> z_m = zm / std::sqrt(1 + 0.42 * 0.42) * std::complex<double>{0.42, 1};
    const double ik = 1.1 * 400 / (std::sqrt(3.0) * std::abs(z * z_m / (z + z_m)));
    EXPECT_NEAR(b.kortsluitstroom_max, ik, 0.03 * ik);
}

// A switch in series with the row's fuse protects nothing against overload: the fuse's need holds
// (IEC 60364-4-43 433.1), and the zuded is the one the fuse alone gives, not one sized for Ib.
TEST_F(ListRowSizing, ASwitchInSeriesLeavesTheOverloadRuleToTheFuse)
{
    const auto size_with = [&](const char *series) {
        row(1, "H-1", "V", "48", {{kolom::lengte, QStringLiteral("50")}, {kolom::veiligheid2, QString::fromLatin1(series)}});
        size_list();
        return std::pair{zuded(1).doorsnedenr, device(1).I2_div_145};
    };
    const auto alone = size_with("-");
    const auto with_switch = size_with("770");
    ASSERT_TRUE(device(1).fuse_in_serie);
    ASSERT_GT(alone.first, 0);
    EXPECT_GT(alone.second, basis(1).nom_stroom) << "the fuse asks more than Ib";
    EXPECT_EQ(with_switch.first, alone.first);
    EXPECT_DOUBLE_EQ(with_switch.second, alone.second);
}

}  // namespace
}  // namespace velmo::list

namespace velmo::list {
namespace {

using ListRowRules = ListRowSizing;

TEST_F(ListRowRules, TheOptionsStepAndTheRowsOwnLargerRatingDecideTheRating)
{
    // A 3 kW feeder needs 6 A; Options units 9 ask for at least 16 A; a row that brings 63 A
    // of its own keeps it.
    row(1, "H-1", "V", "3");
    row(2, "H-2", "V", "3", {{kolom::opties, QStringLiteral("309")}});
    row(3, "H-3", "V", "3");
    model::data_model().schakeling_grid[3].zekering = 63;
    size_list();
    EXPECT_DOUBLE_EQ(device(1).zekering, 6);
    EXPECT_DOUBLE_EQ(device(2).zekering, 16);
    EXPECT_DOUBLE_EQ(device(3).zekering, 63);
    EXPECT_GT(zuded(3).doorsnedenr, zuded(1).doorsnedenr);
}

TEST_F(ListRowRules, ARowThatNowCarriesLessIsSizedSmaller)
{
    row(1, "H-1", "V", "55");
    size_list();
    const double before = basis(1).nom_stroom;
    const int size_before = zuded(1).doorsnedenr;
    model::data_model().schakeling_grid[1].zekering = 0;  // the rating is the calculation's
    cell(1, kolom::kw) = QStringLiteral("15");
    size_list();
    EXPECT_NEAR(basis(1).nom_stroom, before * 15 / 55, 0.01 * before);
    EXPECT_LT(zuded(1).doorsnedenr, size_before);
}

TEST_F(ListRowRules, TheLargestValuesOfTheWalkAreThoseOfItsLargestRow)
{
    row(1, "H-1", "V", "3");
    row(2, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(3, "H-2", "V", "30");
    test::ScriptedScope user;
    ListWalk w = list_walk();
    lees_script(w);
    const GrootsteAfgaand g = grootste_afgaand(w.uitkomst);
    EXPECT_DOUBLE_EQ(g.zekering, std::max({device(1).zekering, device(2).zekering, device(3).zekering}));
    EXPECT_DOUBLE_EQ(g.nom_stroom, std::max({basis(1).nom_stroom, basis(2).nom_stroom, basis(3).nom_stroom}));
    EXPECT_DOUBLE_EQ(g.kortsluitstroom_max,
                     std::max({basis(1).kortsluitstroom_max, basis(2).kortsluitstroom_max, basis(3).kortsluitstroom_max}));
    EXPECT_EQ(g.parallel, 1);
    EXPECT_EQ(g.doorsnedenr, std::max({zuded(1).doorsnedenr, zuded(2).doorsnedenr, zuded(3).doorsnedenr}));
    EXPECT_GT(g.ik_I2_tijd, g.zekering);
    EXPECT_EQ(list_zuded_run().velmolijst_grootste_kortsluitstroom_list_grid_regel,
              basis(1).kortsluitstroom_max >= basis(3).kortsluitstroom_max ? 1 : 3);
}

TEST_F(ListRowRules, TheTotalsSplitASinglePhaseRowOverItsPhases)
{
    struct Case {
        const char *phases;
        double l1, l2, l3;  // share of the row's power
    };
    for (const Case &c : {Case{"L13", 0.5, 0, 0.5}, Case{"l2", 0, 1, 0}}) {
        SCOPED_TRACE(c.phases);
        list_zuded_run() = {};
        row(1, "H-1", "V", "2", {{kolom::spanning, QStringLiteral("230")}, {kolom::fasen, QStringLiteral("1")},
                                 {kolom::l123, QString::fromLatin1(c.phases)}});
        size_list();
        const ListTotals &t = list_zuded_run().printer_velmo_totaal;
        ASSERT_GT(t.kWtotaal_gelijktijdig_klemmen, 0.8 * 2 * 0.99);  // load factor 0.8
        EXPECT_NEAR(t.kWtotaal_gelijktijdig_klemmen_L1, c.l1 * t.kWtotaal_gelijktijdig_klemmen, 1e-9);
        EXPECT_NEAR(t.kWtotaal_gelijktijdig_klemmen_L2, c.l2 * t.kWtotaal_gelijktijdig_klemmen, 1e-9);
        EXPECT_NEAR(t.kWtotaal_gelijktijdig_klemmen_L3, c.l3 * t.kWtotaal_gelijktijdig_klemmen, 1e-9);
        EXPECT_DOUBLE_EQ(t.lengte, 50);
    }
}

// A single-phase row whose set holds a half neutral: its return carries the whole current
// (IEC 60364-5-52 524.2.1) and is sized at the line's size, told once with the row named.
TEST_F(ListRowRules, ASinglePhaseRowTakesItsSetsThinReturnAtTheLinesSize)
{
    model::DataModel &dm = model::data_model();
    dm.zlk_paramset[1].nul = 2;
    list_zuded_run() = {};
    row(1, "H-7", "V", "2", {{kolom::spanning, QStringLiteral("230")}, {kolom::fasen, QStringLiteral("1")}});
    test::ScriptedScope user;
    user->set_failure_handler([](const QString &) {});
    ListWalk w = list_walk();
    lees_script(w);
    ASSERT_FALSE(stopped());
    EXPECT_EQ(zuded(1).nul, 1);
    EXPECT_FALSE(basis(1).fasen_is_3);
    const auto &shown = user->messages();
    const auto told = std::count_if(shown.begin(), shown.end(), [](const platform::MessageRequest &m) {
        return m.line1.contains(QStringLiteral("was thinner than the line conductor")) && m.context.contains(QStringLiteral("H-7"));
    });
    EXPECT_EQ(told, 1);
}

// A row's total carries its zuded's loss on what it draws, I·(1 + loss / P), and the loss is that
// of the whole route, its cables together (the zuded's R already holds them in parallel): n·I²·R,
// with a motor started star-delta on its pair of cables, six conductors of I/√3, 4·I²·R.
TEST_F(ListRowRules, TheTotalsCarryTheLossOfTheWholeZuded)
{
    struct Case {
        const char *typical;
        const char *kw;
        double n;  // the conductors' loss as a multiple of I²·R
    };
    for (const Case &c : {Case{"DOL", "55", 3}, Case{"DOL", "315", 3}, Case{"SD", "55", 4}}) {
        SCOPED_TRACE(std::string(c.typical) + " " + c.kw);
        list_zuded_run() = {};
        row(1, "P-1", c.typical, c.kw, {{kolom::lengte, QStringLiteral("150")}});
        size_list();
        const model::lijst1 &b = basis(1);
        const model::lijst2 &k = zuded(1);
        const double ib = b.nom_stroom * 0.8;  // the row's load factor
        const double loss_share = c.n * ib * ib * k.zlk_R / (b.kW * 1000 * 0.8);
        const double f_trafo = transformer::bereken_verliezen_voor_berekening_trafo(model::data_model().rail, false);
        const double kw = std::sqrt(3.0) * 400 * ib * (1 + loss_share) * f_trafo * b.cosphi / 1000;
        EXPECT_NEAR(list_zuded_run().printer_velmo_totaal.kWtotaal_gelijktijdig_klemmen, kw, 1e-6 * kw);
    }
}

TEST_F(ListRowRules, TheZudedBehindAConverterAddsOnlyItsLength)
{
    // The list calculation's pass per board sizes the 10 m zuded between the converter in the
    // board and its motor as a second zuded of the row.
    row(1, "P-1", "FC1", "15");
    size_list(modus::per_kast);
    const ListTotals alone = list_zuded_run().printer_velmo_totaal;
    list_zuded_run() = {};
    model::program_state().incl_velmovooranderezijdefo = true;
    size_list(modus::per_kast);
    model::program_state().incl_velmovooranderezijdefo = false;
    const ListTotals &t = list_zuded_run().printer_velmo_totaal;
    EXPECT_DOUBLE_EQ(t.lengte, alone.lengte + 10);
    EXPECT_DOUBLE_EQ(t.kWtotaal_gelijktijdig_klemmen, alone.kWtotaal_gelijktijdig_klemmen);
    EXPECT_DOUBLE_EQ(t.stroomtotaal_gelijktijdig_klemmen, alone.stroomtotaal_gelijktijdig_klemmen);
    EXPECT_DOUBLE_EQ(t.kWhtotaal_gelijktijdig_klemmen, alone.kWhtotaal_gelijktijdig_klemmen);
    EXPECT_GT(t.kWtotaal_gelijktijdig_klemmen, 0);
}

TEST_F(ListRowRules, PricesAreAddedOnlyWhenTheRunIncludesThem)
{
    row(1, "P-1", "DOL", "15");
    row(2, "H-1", "V", "30");
    for (bool prices : {true, false}) {
        SCOPED_TRACE(prices);
        list_zuded_run() = {};
        model::program_state().berekenen_incl_prijsinformatie = prices;
        size_list();
        model::program_state().berekenen_incl_prijsinformatie = false;
        const ListTotals &t = list_zuded_run().printer_velmo_totaal;
        EXPECT_DOUBLE_EQ(t.prijs, zuded(1).netto_prijs + zuded(2).netto_prijs);
        EXPECT_DOUBLE_EQ(t.montagetijd, zuded(1).montage_tijd + zuded(2).montage_tijd);
        EXPECT_EQ(t.prijs > 0, prices);
        if (!prices) {
            EXPECT_EQ(zuded(1).montage_tijd, 0);
        }
        EXPECT_EQ(list_zuded_run().eenvelmoprijs_konnietwordenberekend, 0);
    }
}

}  // namespace
}  // namespace velmo::list

namespace velmo::list {
namespace {

using ListRunChecks = ListRowSizing;

TEST_F(ListRunChecks, EachParameterSetIsCheckedOnceInRowOrderBeforeAnyRowIsSized)
{
    model::DataModel &dm = model::data_model();
    for (int set : {3, 7}) {
        dm.basis_geg_paramset[set] = std::as_const(dm.basis_geg_paramset)[1];
        dm.zlk_paramset[set] = std::as_const(dm.zlk_paramset)[1];
        dm.zlk_paramset_r2[set] = std::as_const(dm.zlk_paramset_r2)[1];
        dm.schakeling_paramset[set] = std::as_const(dm.schakeling_paramset)[1];
        dm.schakeling_paramset_r2[set] = std::as_const(dm.schakeling_paramset_r2)[1];
        // A feeder behind a fuse with its thermal setting on: the checks note that a fuse has
        // none and put it back.
        dm.schakeling_paramset[set].circuit = 51;
        dm.schakeling_paramset[set].th_bev = 1;
    }
    const int set_nine_before = std::as_const(dm.basis_geg_paramset)[9].keuze_kortsluitvermogen_voeding;
    for (int r = 1; r <= 20; ++r)
        row(r, qPrintable(QStringLiteral("H-%1").arg(r)), "V", "3", {{kolom::param, QStringLiteral("7")}});
    for (int r = 21; r <= 23; ++r)
        row(r, qPrintable(QStringLiteral("H-%1").arg(r)), "V", "3", {{kolom::param, QStringLiteral("3")}});
    row(2, "H-2", "V", "3", {{kolom::param, QStringLiteral("3")}});  // set 3 is named first on row 2
    model::zet_getoond(model::NoticeFlag::getoond_letop_zekering_enook_th_bev, 0);

    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("sized on the fuse's rating"));
    user->answer_message(1, QStringLiteral("sized on the fuse's rating"));
    controleer_paramtersets(ListCells());
    const QStringList statuses = user->statuses();
    EXPECT_EQ(statuses.filter(QStringLiteral("error in parametersets")),
              QStringList({QStringLiteral("error in parametersets nr. 7"), QStringLiteral("error in parametersets nr. 3")}));
    EXPECT_EQ(std::as_const(dm.schakeling_paramset)[7].th_bev, 0);
    EXPECT_EQ(std::as_const(dm.schakeling_paramset)[3].th_bev, 0);
    EXPECT_EQ(std::as_const(dm.basis_geg_paramset)[7].keuze_kortsluitvermogen_voeding, 4);
    EXPECT_EQ(std::as_const(dm.basis_geg_paramset)[9].keuze_kortsluitvermogen_voeding, set_nine_before);
    // The walk then sizes all rows without asking again.
    ListWalk w = list_walk();
    lees_script(w);
    EXPECT_FALSE(stopped());
    EXPECT_EQ(w.regels_geevalueerd, 23);
    EXPECT_EQ(user->messages().size(), 2u);
}

TEST_F(ListRunChecks, TheResetsClearTheirLevelsAndTheBoardSupplyRows)
{
    model::DataModel &dm = model::data_model();
    dm.kast.coden_1stelaag_aantal = 1;
    dm.kast.coden_1stelaag_gridregel[1] = 4;
    dm.kast.coden_2delaag_aantal = 1;
    dm.kast.coden_2delaag_gridregel[1] = 6;
    dm.kast.codenr_1stelaag = 1;
    for (int r : {4, 6, 8}) {
        dm.schakeling_grid[r].zekering = 125;
        dm.schakeling_grid[r].fuse_plus = 2;
        dm.basis_geg_grid[r].kW = 50;
        dm.basis_geg_grid[r].nom_stroom = 90;
    }
    dm.schakeling_supply.zekering = 250;
    do_reset_protection_and_fuse_plus();
    for (int r : {4, 6}) {
        EXPECT_DOUBLE_EQ(std::as_const(dm.schakeling_grid)[r].zekering, 6.0);
        EXPECT_EQ(std::as_const(dm.schakeling_grid)[r].fuse_plus, 0);
    }
    EXPECT_DOUBLE_EQ(std::as_const(dm.schakeling_grid)[8].zekering, 125);
    EXPECT_DOUBLE_EQ(dm.schakeling_supply.zekering, 250);

    ListZudedRun &run = list_zuded_run();
    run.laag_maxima[2].uitkomst_1 = run.laag_maxima[1].uitkomst_1 = 63;
    run.hoofdkast_maxima.uitkomst_3 = 40;
    run.walk_maxima.uitkomst_13 = 2;
    run.totalen.kW = 12;
    variabelen_nivo_1_resetten(2, true);
    EXPECT_EQ(run.laag_maxima[2].uitkomst_1, 0);
    EXPECT_EQ(run.laag_maxima[1].uitkomst_1, 63);
    EXPECT_EQ(std::as_const(dm.basis_geg_grid)[4].kW, 0);  // the supply row of board 1, now calculated
    EXPECT_EQ(std::as_const(dm.basis_geg_grid)[4].nom_stroom, 0);
    EXPECT_EQ(std::as_const(dm.basis_geg_grid)[6].kW, 50);
    variabelen_nivo_0_resetten(false);
    EXPECT_EQ(run.hoofdkast_maxima.uitkomst_3, 0);
    EXPECT_EQ(run.totalen.kW, 12);
    variabelen_nivo_0_resetten(true);
    EXPECT_EQ(run.totalen.kW, 0);
    variabelen_nivo_2_resetten();
    EXPECT_EQ(run.walk_maxima.uitkomst_13, 0);
}

}  // namespace
}  // namespace velmo::list

namespace velmo::list {
namespace {

using ListStepUp = ListRowSizing;

// With the notice that the fuse's rated voltage for 690 V is to be checked.
constexpr model::NoticeFlag step_up_notices[] = {model::NoticeFlag::getoond_u5_transformatordus_inschakelstroom,
                                                 model::NoticeFlag::getoond_er_is_stepup_en_niet_IT,
                                                 model::NoticeFlag::getoond_toestel_bemeten_spanning_onbekend};

// A 400/690 V step-up transformer feeder: the device currents of the walk's largest values are
// referred to the supply side once, each of them.
TEST_F(ListStepUp, TheDeviceCurrentsOfAStepUpRowAreReferredToTheSupplyOnce)
{
    for (auto flag : step_up_notices)
        model::zet_getoond(flag, 1);
    row(1, "T-1", "T", "30", {{kolom::spanning, QStringLiteral("690")}});
    test::ScriptedScope user;
    ListWalk w = list_walk();
    lees_script(w);
    ASSERT_FALSE(stopped());
    const model::lijst5 &s = device(1);
    ASSERT_NEAR(s.overzet_stroom_u5, 400.0 / 690, 1e-9);
    bool stop = false;
    const auto current = [&](double t) {
        return sizing::bereken_ik_veiligheid(5, 52, QString(), s, basis(1),
            {.t = t, .converter_limit = true, .result_factor = s.stepup.overzet, .right = true}, stop);
    };
    const GrootsteAfgaand g = grootste_afgaand(w.uitkomst);
    EXPECT_NEAR(g.ik_I2_tijd, current(sizing::tijd_overbelasting_I2_tijd()) / s.overzet_stroom_u5, 1e-6);
    EXPECT_NEAR(g.ik_200s, current(200) / s.overzet_stroom_u5, 1e-6);
    EXPECT_NEAR(g.zekering, s.zekering / s.overzet_stroom_u5, 1e-9);
    EXPECT_NEAR(g.nom_stroom, basis(1).nom_stroom / s.overzet_stroom_u5, 1e-9);
    EXPECT_FALSE(stop);
    for (auto flag : step_up_notices)
        model::zet_getoond(flag, 0);
}

}  // namespace
}  // namespace velmo::list

namespace velmo::list {
namespace {

using ListRowFailure = ListRowSizing;

// A motor larger than the standard series: the load step fails and its one overrun message is
// answered. With OK the row fails alone: it is kept as failed and the next row is sized; Stop ends
// the run at the row.
TEST_F(ListRowFailure, ARowThatCannotBeSizedFailsAloneUnlessTheUserStops)
{
    for (int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        list_run_state() = {};
        list_zuded_run() = {};
        row(1, "P-1", "DOL", "5000", {{kolom::opties, QStringLiteral("0")}});
        row(2, "P-2", "DOL", "15");
        model::data_model().zlk_grid[2].doorsnedenr = 0;
        test::ScriptedScope user;
        user->answer_message(1, QStringLiteral("No standard motor size was found."));
        user->answer_message(answer, QStringLiteral("Overrun in powerconsumption calculation"));
        ListWalk w = list_walk();
        lees_script(w);
        EXPECT_EQ(user->messages().size(), 2u);
        EXPECT_EQ(zuded(1).doorsnedenr, 0);
        if (answer == 1) {
            EXPECT_FALSE(stopped());
            EXPECT_EQ(list_zuded_run().mislukte_regels, std::set<int>{1});
            EXPECT_GT(zuded(2).doorsnedenr, 0);
        } else {
            EXPECT_TRUE(stopped());
            EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("P-1"));
            EXPECT_EQ(zuded(2).doorsnedenr, 0);  // the run ended at the row
            EXPECT_EQ(list_zuded_run().printer_velmo_totaal.lengte, 0);
        }
    }
}

}  // namespace
}  // namespace velmo::list

namespace velmo::list {
namespace {

using ListRowSources = ListRowSizing;

// A generator feeder sizes against the generator as its source, one conductor's impedance as
// every source in front of a row: an entered X''d of 0.05 Ω as IEC 60909-0's K_G·Z_G, with
// R = 0.15 X''d. 100 kW at cos φ 0.85 on 400 V: x''d = 0.05·117.6 kVA/400² = 3.68 %, K_G =
// 1.10 / (1 + 0.0368·0.527) = 1.0796. Half the bare impedance, as the feeder took before, gave
// every fault current nearly twice the generator's.
TEST_F(ListRowSources, AGeneratorFeederIsSizedBehindAMostlyReactiveSource)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_paramset[1].generatorXd = 0.05;
    dm.basis_geg_paramset[1].generatorXd_door_programma_berekend = false;
    dm.basis_geg_paramset[1].kW = 100;
    dm.basis_geg_paramset[1].cosphi = 0.85;
    // Its sustained current above the subtransient one, which is the subject here.
    dm.basis_geg_paramset[1].generator_lambda = 20;
    row(1, "G-1", "G", "100", {{kolom::lengte, QStringLiteral("30")}});
    Records x = read_records(1);
    ASSERT_FALSE(x.B.generatorXd_door_programma_berekend);
    ASSERT_DOUBLE_EQ(sizing::spanningsfactor(true, x.B), 1.10);
    size_list();
    const double xd = basis(1).generatorXd;
    ASSERT_DOUBLE_EQ(xd, 0.05);
    const double x_pu = 0.05 * (100 / 0.85) * 1000 / (400.0 * 400);
    const double k_g = 1.10 / (1 + x_pu * std::sqrt(1 - 0.85 * 0.85));
    const double xg = k_g * xd;
    Records hand = x, halved = x;
    size_as_single_zuded(hand, {0.15 * xg, xg, 0.15 * xg, xg});
    size_as_single_zuded(halved, {0.15 * xd / 2, 0.85 * xd / 2, 0.15 * xd / 2, 0.85 * xd / 2});
    EXPECT_EQ(zuded(1).doorsnedenr, hand.K.doorsnedenr);
    EXPECT_DOUBLE_EQ(device(1).zekering, hand.S.zekering);
    EXPECT_NEAR(zuded(1).du_over_velmo, hand.K.du_over_velmo, 1e-9);
    EXPECT_NEAR(basis(1).kortsluitstroom_max, hand.B.kortsluitstroom_max, 1e-6);
    EXPECT_NEAR(basis(1).kortsluitstroom_min, hand.B.kortsluitstroom_min, 1e-6);
    EXPECT_LT(basis(1).kortsluitstroom_min, 0.7 * halved.B.kortsluitstroom_min);
}

// The same feeder where a fault outlasts the subtransient decay: the generator's sustained
// current λ·IrG (IEC 60909-0), IrG = 117.6 kVA / (√3·400 V) = 169.8 A, stands before the row's
// loop as the half loop h = c_min·U0 / (2·λ·IrG) at the source's R/X, so that its terminals see
// λ·IrG phase to earth; the largest current keeps K_G·Z_G. At λ = 8 (1358 A) h = 0.0808 Ω lies
// above K_G·|Z_G| = 0.0546 Ω.
TEST_F(ListRowSources, AGeneratorFeedersSmallestCurrentIsTheSustainedOne)
{
    model::DataModel &dm = model::data_model();
    dm.basis_geg_paramset[1].generatorXd = 0.05;
    dm.basis_geg_paramset[1].generatorXd_door_programma_berekend = false;
    dm.basis_geg_paramset[1].kW = 100;
    dm.basis_geg_paramset[1].cosphi = 0.85;
    dm.basis_geg_paramset[1].generator_lambda = 8;
    row(1, "G-1", "G", "100", {{kolom::lengte, QStringLiteral("30")}});
    Records x = read_records(1);
    size_list();
    const double x_pu = 0.05 * (100 / 0.85) * 1000 / (400.0 * 400);
    const double xg = 1.10 / (1 + x_pu * std::sqrt(1 - 0.85 * 0.85)) * 0.05;
    const double i_rg = 100 / 0.85 * 1000 / (std::sqrt(3.0) * 400);
    const double h = 0.95 * 400 / std::sqrt(3.0) / (2 * 8 * i_rg);
    ASSERT_NEAR(h, 0.0808, 0.0005);
    const double scale = h / std::hypot(0.15 * xg, xg);
    ASSERT_GT(scale, 1);
    Records hand = x;
    size_as_single_zuded(hand, {0.15 * xg, xg, 0.15 * xg * scale, xg * scale});
    ASSERT_GT(hand.K.doorsnedenr, 0);
    EXPECT_EQ(zuded(1).doorsnedenr, hand.K.doorsnedenr);
    EXPECT_NEAR(basis(1).kortsluitstroom_max, hand.B.kortsluitstroom_max, 1e-6);
    EXPECT_NEAR(basis(1).kortsluitstroom_min, hand.B.kortsluitstroom_min, 1e-6);
    EXPECT_LT(basis(1).kortsluitstroom_min, 8 * i_rg);
}

// After sizing, a discrete instrument's zuded is at least 0.5 mm², wherever the engine alone
// would go below it.
TEST_F(ListRowSources, ADiscreteInstrumentGetsItsMinimumCrossSection)
{
    // An instrument draws 20 mA, below the shipped Options' least design current of 0.1 A.
    model::ProgramState &options = model::program_state();
    const double least = options.minimum_ontwerpstroom;
    options.minimum_ontwerpstroom = 0.01;
    row(1, "LS-1", "ID", "0.1", {{kolom::lengte, QStringLiteral("5")}, {kolom::spanning, QStringLiteral("24")},
                                 {kolom::fasen, QStringLiteral("1")}});
    Records hand = read_records(1);
    size_as_single_zuded(hand);
    size_list();
    options.minimum_ontwerpstroom = least;
    const auto &mm2 = model::conductor_tables().sizes.mm2AWG;
    int expected = hand.K.doorsnedenr;
    ASSERT_LT(mm2[expected], 0.5);
    while (mm2[expected] < 0.49999)
        ++expected;
    EXPECT_EQ(zuded(1).doorsnedenr, expected);
    EXPECT_EQ(zuded(1).parallel, hand.K.parallel);
}


// A generator feeder adds its length and the fixed small amounts only; a solar inverter adds
// those amounts and its own power into the PV sums.
TEST_F(ListRowSources, GeneratorAndSolarFeedersAddTheirFixedAmountsToTheTotals)
{
    model::DataModel &dm = model::data_model();
    // A generator strong enough to blow the feeder's fuse: at 0.2 Ω the 200 A fuse cannot
    // protect the feeder at all.
    dm.basis_geg_paramset[1].generatorXd = 0.05;
    dm.basis_geg_paramset[1].kW = 100;
    dm.basis_geg_paramset[1].cosphi = 0.85;
    dm.basis_geg_paramset[1].generator_lambda = 20;
    row(1, "G-1", "G", "100", {{kolom::lengte, QStringLiteral("30")}});
    size_list();
    const ListTotals g = list_zuded_run().printer_velmo_totaal;
    EXPECT_DOUBLE_EQ(g.lengte, 30);
    EXPECT_DOUBLE_EQ(g.stroomtotaal_gelijktijdig_klemmen, 0.07);
    EXPECT_DOUBLE_EQ(g.kWtotaal_gelijktijdig_klemmen, 0.1);
    EXPECT_DOUBLE_EQ(g.kVArtotaal_gelijktijdig_klemmen, 0.1);
    EXPECT_DOUBLE_EQ(g.kVAtotaal_gelijktijdig_klemmen, 0.1);
    for (double phase : {g.kWtotaal_gelijktijdig_klemmen_L1, g.kWtotaal_gelijktijdig_klemmen_L2,
                         g.kWtotaal_gelijktijdig_klemmen_L3})
        EXPECT_DOUBLE_EQ(phase, 0.03);
    EXPECT_EQ(g.kWhtotaal_gelijktijdig_klemmen, 0);
    EXPECT_EQ(g.harmonischen_gelijktijdig_klemmen, 0);

    list_zuded_run() = {};
    model::list_table().clear();
    row(1, "S-1", "PV", "30", {{kolom::lengte, QStringLiteral("70")}});
    size_list();
    const ListTotals pv = list_zuded_run().printer_velmo_totaal;
    EXPECT_DOUBLE_EQ(pv.lengte, 70);
    EXPECT_DOUBLE_EQ(pv.kWtotaal_gelijktijdig_klemmen, 0.1);
    EXPECT_DOUBLE_EQ(pv.kWtotaal_gelijktijdig_klemmen_L1, 0.03);
    // 30 kW at a load factor of 0.8, within the zuded's losses and the supply's loss factor.
    EXPECT_NEAR(pv.kWtotaal_gelijktijdig_klemmen_PV, 24, 0.5);
    EXPECT_NEAR(pv.kWhtotaal_gelijktijdig_klemmen_PV, 8 * pv.kWtotaal_gelijktijdig_klemmen_PV, 1e-9);
    EXPECT_EQ(pv.kWtotaal_gelijktijdig_klemmen_UPS, 0);
}

}  // namespace
}  // namespace velmo::list
