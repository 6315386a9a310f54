// The network calculation of the zuded list over one, two and three board levels: the passes
// each depth walks, the supply cables of the boards and of the list sized and written to the
// result text, the short-circuit current handed from the source down to a sub-distributor
// (checked by hand), and the design currents below a first-level board reaching its supply.
#include "list/sizing/list_sizing_fixture.h"

#include "list/calculation/list_calculation.h"
#include "list/network/list_network_calculation.h"
#include "list/rollup/list_power_rollup.h"
#include "list/run/list_export_table.h"
#include "list/network/list_transformer_transfer.h"
#include "transformer/station_results.h"
#include "engineering/electrical_formulas.h"
#include "engineering/k_factor.h"
#include "engineering/transformer_choice.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_type_row.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/velmotype.h"
#include "sizing/current_limiting.h"
#include "engineering/transformer_coupling.h"
#include "model/conductor_tables.h"
#include "model/project_globals.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>

#include <QRegularExpression>
#include <set>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class NetworkCalculation : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        installeer_velmolijst_vensters({.knoppen = {},
                                        .resultaat_gereed_zetten = [this](int soort) { prepared = soort; },
                                        .resultaat_tonen = [this] { ++shown; }});
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
        // The tips before a network run and the level information have their own test below.
        for (auto flag : network_tips)
            model::zet_getoond(flag, 1);
        fixtures::supply_of_25_kA_with_its_zuded();
        // Thermal selectivity: full selectivity raises each level's device so far above the one
        // below that three small levels already run out of sizes (the end notice of three
        // levels says so).
        model::data_model().schakeling_paramset[1].selektiviteit = 1;
        model::data_model().schakeling_supply.selektiviteit = 1;
    }
    void TearDown() override
    {
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        for (auto flag : network_tips)
            model::zet_getoond(flag, 0);
        installeer_velmolijst_vensters({});
        ListRowSizing::TearDown();
    }

    // MCC1 with two outgoing motors; `depth` 2 adds sub-distributor DB1 fed from MCC1, 3 adds
    // SB1 fed from DB1.
    void boards(int depth)
    {
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
        row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
        if (depth < 2)
            return;
        const auto in = [](const char *board, const char *length) {
            return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)},
                                          {kolom::lengte, QString::fromLatin1(length)}};
        };
        row(3, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("30")}, {kolom::opties, QStringLiteral("0")}});
        row(4, "P-11", "DOL", "7.5", in("DB1", "25"));
        row(5, "P-12", "DOL", "5.5", in("DB1", "35"));
        if (depth < 3)
            return;
        row(6, "SB1", "V", "30", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("45")},
                                  {kolom::opties, QStringLiteral("0")}});
        row(7, "P-21", "DOL", "18.5", in("SB1", "20"));
        row(8, "P-22", "DOL", "15", in("SB1", "30"));
    }

    QString text() const { return list_zuded_run().resultaat.join(QLatin1Char('\n')); }
    int shown = 0, prepared = 0;
    bool rollup_option = false;
};

// A network row behind a gG fuse is sized on the fuse (IEC 60364-4-43 433.1), not on its design
// current: 15 kW of heating at 400 V, cos phi 0.85, in sub-distributor DB1: Ib = 25.5 A, gG
// 32 A, I2 / 1.45 = 1.6 x 32 / 1.45 = 35.3 A; Cu/XLPE alone on a tray, method C, three loaded
// conductors (IEC 60364-5-52 B.52.5): 2.5 mm2 30 A, 4 mm2 40 A: 4 mm2.
TEST_F(NetworkCalculation, ARowBehindAFuseIsSizedOnTheFuse)
{
    model::lijst2 &set = model::data_model().zlk_paramset[1];
    set.aantalbanen_eronder = set.aantalbanen_ernaast = 0;
    model::data_model().schakeling_paramset[1].th_bev = 1;  // as an older project held it
    model::list_table().clear();
    model::program_state().stringgrid_regels_aantal = 0;
    boards(2);
    row(6, "H-11", "V", "15", {{kolom::kast, QStringLiteral("DB1")}, {kolom::lengte, QStringLiteral("25")}});
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    ASSERT_FALSE(stopped());
    EXPECT_NEAR(basis(6).nom_stroom, 15000 / (std::sqrt(3.0) * 400 * 0.85), 0.05);
    EXPECT_EQ(device(6).zekering, 32);
    EXPECT_EQ(model::conductor_tables().sizes.mm2AWG[zuded(6).doorsnedenr], 4);
}

// Selectivity with a delayed long-time stage only (kind 4) holds no short circuit above the supply
// device's instantaneous current (IEC 60947-2 2.17.4): DB1's supply device is raised as for full
// selectivity (kind 2), until its current at its magnetic time is above the largest fault current
// of the rows it feeds.
TEST_F(NetworkCalculation, ALongTimeDelayAloneRaisesTheSupplyDeviceAsFullSelectivityDoes)
{
    const auto supply_device = [this](int kind) {
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(2);
        model::data_model().schakeling_paramset[1].selektiviteit = kind;
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bereken_velmolijst(false, false);
        EXPECT_FALSE(stopped()) << kind;
        return device(3);
    };
    const model::lijst5 volledig = supply_device(2);
    const model::lijst5 ir_vertraagd = supply_device(4);
    EXPECT_EQ(ir_vertraagd.zekering, volledig.zekering);
    bool stop = false;
    model::lijst5 s = ir_vertraagd;
    const double magnetisch = sizing::bereken_ik_veiligheid(5, 50, QString(), s, basis(3),
                                                            {.t = s.tijd_magn_vanaf, .left = true}, stop);
    ASSERT_FALSE(stop);
    for (int r : {4, 5})
        EXPECT_GE(magnetisch, basis(r).kortsluitstroom_max) << r;
}

// Per depth: the passes the status names in order, every row and every board's supply sized,
// each supply device above the devices it feeds, and one block per supply zuded in the text.
TEST_F(NetworkCalculation, EachDepthWalksItsPassesAndSizesEveryBoardsSupply)
{
    struct Case {
        int depth;
        int steps;                    // the walks of the passes ("1 of 7" ...)
        std::vector<const char *> supplies;  // the boards' supply rows, each feeding the one after it
    };
    const Case cases[] = {{1, 2, {}}, {2, 7, {"DB1"}}, {3, 11, {"DB1", "SB1"}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.depth);
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(c.depth);
        shown = prepared = 0;
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        EXPECT_EQ(model::data_model().kast.aantal_lagen, c.depth);
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(prepared, 1);

        int next = 1;
        for (const QString &s : user->statuses())
            if (s.contains(QStringLiteral("(%1/%2)").arg(next).arg(c.steps)))
                ++next;
        EXPECT_EQ(next, c.steps + 1) << "every walk, in order";

        const int rows = model::program_state().stringgrid_regels_aantal;
        for (int r = 1; r <= rows; ++r)
            EXPECT_GT(zuded(r).doorsnedenr, 0) << r;
        EXPECT_EQ(list_zuded_run().lijst_velmo_export.lijst_velmo_export_rij, rows + 2) << "each row exported once";

        // Every device is below the supply device of its board.
        std::map<QString, double> voeding{{QStringLiteral("MCC1"), model::data_model().schakeling_supply.zekering}};
        for (int r = 1; r <= rows; ++r)
            voeding.emplace(cell(r, kolom::tag), device(r).zekering);
        for (int r = 1; r <= rows; ++r)
            EXPECT_GT(voeding[cell(r, kolom::kast)], device(r).zekering) << r;

        const QString t = text();
        EXPECT_EQ(t.count(QStringLiteral("MAINS POWER")), 1 + int(c.supplies.size()));
        EXPECT_TRUE(t.contains(QStringLiteral("Switchboard: MCC1")));
        for (const char *tag : c.supplies)
            EXPECT_TRUE(t.contains(QStringLiteral("Switchboard: ") + QLatin1String(tag))) << tag;
        EXPECT_EQ(t.count(QStringLiteral("P-11")), c.depth >= 2 ? 1 : 0) << "the short-circuit passes write no lines";
        EXPECT_EQ(list_zuded_run().resultaat.filter(QStringLiteral("HARMONICS")).size(), 1);

        // The same list calculated again gives the same text.
        const QStringList first = list_zuded_run().resultaat;
        bereken_velmolijst(false, false);
        user.verify_done();
        EXPECT_EQ(list_zuded_run().resultaat, first);
    }
}

// The factors typed on the row that feeds a sub-distributor are the user's: with the roll-up on,
// a second run finds them as typed (never the roll-up's mark, never 0.85 hours a day), and the
// board's power is counted once, the same in both runs.
TEST_F(NetworkCalculation, AFeedingRowKeepsItsTypedFactorsOverTwoRuns)
{
    model::program_state().calculate_mainspower_of_subdistributors = true;
    model::program_state().hierarchie_tonen_na_berekening = false;
    board_rollup() = {};
    boards(2);
    const QStringList typed = {QStringLiteral("0,8"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("0")};
    double supply_kw[2] = {0, 0}, board_kw[2] = {0, 0};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        QStringList factors;
        for (int c = kolom::belasting; c <= kolom::noodvoeding; ++c)
            factors << cell(3, c);
        EXPECT_EQ(factors, typed);
        board_kw[run] = basis(3).kW;
        supply_kw[run] = model::data_model().basis_geg_supply.kW;
    }
    // DB1's two motors, 7.5 and 5.5 kW at the load factor 0.8, and no more.
    EXPECT_GT(board_kw[0], 13 * 0.8);
    EXPECT_LT(board_kw[0], 13 * 0.8 / 0.85);
    EXPECT_DOUBLE_EQ(board_kw[1], board_kw[0]);
    EXPECT_DOUBLE_EQ(supply_kw[1], supply_kw[0]);
}

// A board's feeding row is sized in an early walk and only read by the later ones; its
// earth-fault current and its capacity's correction factors are printed from its records as a
// row's own are. Each row's exported earth-fault current is the one its records hold, and the
// correction factors follow from the laying alone, so network mode prints those of list mode
// (the grouping factor here 0.71), for the boards' feeding rows too; so does the time each
// device was allowed (here 5 s, TN with no row set as a final circuit), which the inspection
// list reads the trip current at.
TEST_F(NetworkCalculation, EveryRowPrintsTheEarthFaultCurrentAndFactorsItWasSizedWith)
{
    boards(3);
    std::map<QString, QStringList> factors_of_list_mode;
    for (const bool lijst : {true, false}) {
        SCOPED_TRACE(lijst ? "list mode" : "network mode");
        {
            test::ScriptedScope user;
            user->set_failure_handler([](const QString &) {});
            bereken_velmolijst(lijst, false);
        }
        ASSERT_FALSE(stopped());
        const ListExportTable &t = list_zuded_run().lijst_velmo_export;
        std::set<QString> seen;
        for (int r = 1; r <= 8; ++r) {
            const QString tag = cell(r, kolom::tag);
            SCOPED_TRACE(tag.toStdString());
            int e = 3;
            while (e <= t.lijst_velmo_export_rij && t.cel(e, 1) != tag)
                ++e;
            ASSERT_LE(e, t.lijst_velmo_export_rij);
            seen.insert(tag);
            const double fout = basis(r).kortsluitstroom_foutstroom;
            EXPECT_GT(fout, 0.5 * basis(r).kortsluitstroom_min);
            EXPECT_LE(fout, basis(r).kortsluitstroom_max);
            EXPECT_NEAR(t.cel(e, 13).toDouble(), fout / 1000, 0.051 * fout / 1000);
            QStringList factors;
            for (int c = 20; c <= 30; ++c)
                factors << t.cel(e, c);
            EXPECT_EQ(factors[3], QStringLiteral("0.71"));
            factors << QString::number(device(r).aanraak_veilig_toegestanetijd_berekend);
            if (lijst)
                factors_of_list_mode[tag] = factors;
            else
                EXPECT_EQ(factors, factors_of_list_mode[tag]);
        }
        EXPECT_EQ(seen.size(), 8u);
    }
}

// A row that no size can serve is reported with the zuded that feeds its board and that board.
// List mode sizes DB1's supply row before the rows below it; a network run tells the refusal of
// its output pass, on the feeder as the run ends it (the first walks sized the row before DB1's
// supply row had a size); as the failing row fails alone the run goes on, and its overrun is
// shown that once.
TEST_F(NetworkCalculation, AnOverrunNamesTheSupplyZudedOfTheRowsBoard)
{
    boards(2);
    cell(4, kolom::lengte) = QStringLiteral("60000");
    cell(4, kolom::kw) = QStringLiteral("200");
    for (const bool list_mode : {true, false}) {
        SCOPED_TRACE(list_mode);
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        if (list_mode)
            user->answer_message(platform::ResultSecond, QStringLiteral("(5 filled lines)"));
        bereken_velmolijst(list_mode, false);
        QStringList shown;
        for (const auto &m : user->messages())
            if (m.line1.startsWith(QStringLiteral("Overrun in the cablecalculation")))
                shown << m.line2;
        ASSERT_FALSE(shown.isEmpty());
        for (const QString &s : shown)
            EXPECT_TRUE(s.startsWith(QStringLiteral("on line 4 with tagnumber P-11."))) << s.toStdString();
        const model::lijst2 &db1 = zuded(3);
        ASSERT_GE(db1.parallel, 1);
        const model::SizeSystems &sizes = model::conductor_tables().sizes;
        const QString size = (db1.parallel == 1 ? QString() : QString::number(db1.parallel) + QLatin1Char('x'))
                           + sizes.mm2AWG_s[db1.doorsnedenr] + sizes.mm2AWG_caption;
        EXPECT_TRUE(size.contains(QStringLiteral("mm²")));
        const QString named = QStringLiteral(", mains supply zuded =") + size + QStringLiteral(" from distributor DB1),");
        if (!list_mode) {
            ASSERT_EQ(shown.size(), 1);
        }
        EXPECT_TRUE(shown.back().endsWith(named)) << shown.back().toStdString();
    }
}

// The short-circuit current at a sub-distributor, by hand: the largest current from the source
// through the main supply zuded and the board's supply zuded in series (IEC 60909-0: the source
// Z_Q = c·U/(√3·I"kQ), split by its R/X ratio, both zudeds at 20 °C, c = cmax). The source is
// strong (100 kA) and the main supply zuded long, so that taking it at its operating temperature
// would show (some 10 % low); the board's two motors feed some 70 A back, under 2 %.
// The bar runs forward over the whole run at every depth: each walk's start shows its share of
// the walks counted before the first, from where the start steps left it, never back and never
// beyond 100 until the run has ended.
TEST_F(NetworkCalculation, ProgressRunsForwardFromTheStartToTheEndOverEveryWalk)
{
    for (const auto &[depth, rollup] : {std::pair{1, false}, std::pair{2, false}, std::pair{3, false}, std::pair{2, true},
                                        std::pair{3, true}}) {
        SCOPED_TRACE(testing::Message() << depth << (rollup ? " with the roll-up first" : ""));
        model::program_state().calculate_mainspower_of_subdistributors = rollup;
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        boards(depth);
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        std::vector<int> values;
        for (const auto &[percent, state] : user->progress())
            values.push_back(percent);
        ASSERT_GE(values.size(), 4u);
        EXPECT_EQ(values.front(), 0);
        EXPECT_EQ(values.back(), 100);
        EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << ::testing::PrintToString(values);
        EXPECT_LE(*std::max_element(values.begin(), values.end()), 100);
        // Each walk moved the bar on by its share, short of full until the run's end (the first
        // walk of the network's passes starts where the roll-up's walks left it).
        int walks = 0;
        for (const QString &s : user->statuses())
            walks += QRegularExpression(QStringLiteral("\\(\\d+/\\d+\\)")).match(s).hasMatch() ? 1 : 0;
        std::set<int> between;
        for (const int v : values)
            if (v > 0 && v < 100)
                between.insert(v);
        EXPECT_GE(int(between.size()), walks - (rollup ? 1 : 0)) << ::testing::PrintToString(values);
    }
}

TEST_F(NetworkCalculation, TheCurrentAtASubDistributorIsTheSourceThroughBothSupplyCables)
{
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max_onbegrensd = 100;
    supply.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min_onbegrensd = 100;
    model::data_model().zlk_supply.lengte = 80;
    boards(2);
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    ASSERT_FALSE(stopped());

    constexpr double un = 400;
    const double c = model::data_model().rail.Cmax_spanning;
    ASSERT_GE(c, 1.0);
    const double rx = supply.RX_is_standaard ? engineering::schat_RX_uit_vermogen_in_kA(100) : supply.RX;
    const double zq = c * un / (std::sqrt(3.0) * 100e3);
    const double rq = zq * rx / std::sqrt(1 + rx * rx), xq = zq / std::sqrt(1 + rx * rx);
    const model::lijst2 &m = model::data_model().zlk_supply;
    const model::lijst2 &b = zuded(3);
    ASSERT_GT(m.zlk_R, 0);
    ASSERT_GT(b.zlk_R, 0);
    const auto r20 = [](const model::lijst2 &z) { return z.zlk_R / (1 + 0.00393 * (z.zlk_adertemp - 20)); };  // copper
    const double ik = c * un / (std::sqrt(3.0) * std::hypot(rq + r20(m) + r20(b), xq + m.zlk_XL + b.zlk_XL));
    EXPECT_NEAR(basis(3).kortsluitstroom_max, ik, ik * 0.025)
        << "main " << m.zlk_R << " at " << m.zlk_adertemp << " " << m.zlk_XL << " board " << b.zlk_R << " at "
        << b.zlk_adertemp << " " << b.zlk_XL;
    // The board's rows are fed from there: none sees more.
    for (int row : {4, 5})
        EXPECT_LT(basis(row).kortsluitstroom_max, basis(3).kortsluitstroom_max) << row;
}

// The list's supply zuded against IEC 60909-0 by hand, at the main board (its far end): the
// source Z_Q = c·U/(√3·I"kQ) split by its R/X with the c of each case (cmax 1.10, cmin 0.95 of
// Table 1), the zuded by IEC 60228's R20 of its size at 20 °C for the largest current and at θe
// (its type's short-circuit limit) for the smallest, R = R20·(1 + 0.004·(θe − 20)), and the
// reactance of the shipped data. I"k3 max = cmax·U/(√3·|Z_Q + Z_20|) with the motors' feedback
// the program adds (its factor times the board's design current); Ik1 min = cmin·U0/|loop|, the
// loop phase and an equal protective earth at θe, the source twice (a supply in kA) and the
// resistance of the supply device and its connections in both conductors (the program's data).
// Within 1.5 %: the program's 0.00393 1/K against IEC's 0.004.
TEST_F(NetworkCalculation, TheListsSupplyZudedByHand)
{
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    model::lijst2 &k = model::data_model().zlk_supply;
    k.lengte = 80;
    k.nul = k.aarde = 1;
    k.afgeschermd = 0;
    k.extraAardedraadweerstand_R = 0;
    model::data_model().schakeling_supply.aardlek = false;
    supply.RX_is_standaard = false;
    supply.RX = 0.2;
    boards(1);
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    ASSERT_FALSE(stopped());

    // IEC 60228 class 2 plain copper, Ω/m at 20 °C.
    const std::map<int, double> r20{{16, 1.15e-3}, {25, 0.727e-3}, {35, 0.524e-3}, {50, 0.387e-3}, {70, 0.268e-3},
                                    {95, 0.193e-3}, {120, 0.153e-3}, {150, 0.124e-3}, {185, 0.0991e-3},
                                    {240, 0.0754e-3}};
    const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
    ASSERT_TRUE(r20.count(int(mm2))) << mm2;
    ASSERT_TRUE(engineering::is_koper(k.velmotype_volgnr));
    const int p = k.parallel;
    const double theta_e = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), mm2);
    ASSERT_TRUE(theta_e == 160 || theta_e == 250) << theta_e;
    const double x = k.zlk_XL;  // the shipped reactance, at the zuded's length
    const double r_20 = r20.at(int(mm2)) * k.lengte / p, r_e = r_20 * (1 + 0.004 * (theta_e - 20));

    constexpr double un = 400, ik_q = 25e3, rx = 0.2;
    const auto bron = [&](double c) {
        const double zq = c * un / (std::sqrt(3.0) * ik_q);
        return std::complex<double>(zq * rx / std::hypot(1, rx), zq / std::hypot(1, rx));
    };
    const double terug = supply.incl_terugwerking_en_nauwkeurigheidspanning
        ? model::definition_globals().terugwerking * supply.nom_stroom : 0;
    const double ik3_max = 1.10 * un / (std::sqrt(3.0) * std::abs(bron(1.10) + std::complex<double>(r_20, x))) + terug;
    EXPECT_NEAR(supply.kortsluitstroom_max, ik3_max, 0.015 * ik3_max);

    const model::lijst5 &s = model::data_model().schakeling_supply;
    const double r_device = sizing::bereken_weerstand_automaat(5, 50, QString(), supply, s, true)
        + engineering::bereken_kontaktweerstand(5, 50, QString(), k) * 2 / 1.2;
    const std::complex<double> loop = 2.0 * bron(0.95) + 2.0 * std::complex<double>(r_e + r_device, x);
    const double ik1_min = 0.95 * un / std::sqrt(3.0) / std::abs(loop);
    EXPECT_NEAR(supply.kortsluitstroom_min, ik1_min, 0.015 * ik1_min);
}

// Four 30 kW direct-on-line motors on sub-distributor DB3 feed back every fault on the board
// (IEC 60909-0 3.8): the group with its cables is Z_M = U²/(5·S_rM) at R_M/X_M = 0.42 in parallel
// with the source through the list's supply zuded and DB3's; the board's largest current
// c·U/(√3·|Z ∥ Z_M|) is what its supply row gives at its end and what its other circuit, a
// 10 kW feeder, has in front, and the main board MCC1 has them as a group at it (DB3's supply zuded
// left out, on the safe side). The source 15 kA at R/X 0.2 entered, the zudeds by IEC 60228 at 20 °C
// with the shipped reactance; within 2.5 %. The result text says where they count.
TEST_F(NetworkCalculation, TheMotorsOfABoardFeedEveryLargestCurrentOnItAndAbove)
{
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.RX_is_standaard = false;
    supply.RX = 0.2;
    supply.kortsluitvermogen_voeding_max = supply.kortsluitvermogen_voeding_max_onbegrensd = 15;
    supply.kortsluitvermogen_voeding_min = supply.kortsluitvermogen_voeding_min_onbegrensd = 15;
    const auto in = [](const char *board, const char *length) {
        return std::map<int, QString>{{kolom::kast, QString::fromLatin1(board)},
                                      {kolom::lengte, QString::fromLatin1(length)}};
    };
    row(1, "H-1", "V", "20", {{kolom::lengte, QStringLiteral("20")}});
    row(2, "DB3", "V", "140", {{kolom::lengte, QStringLiteral("30")}, {kolom::opties, QStringLiteral("0")}});
    for (int r = 3; r <= 6; ++r)
        row(r, ("M-" + std::to_string(r - 2)).c_str(), "DOL", "30", in("DB3", "25"));
    row(7, "H-3", "V", "10", in("DB3", "15"));
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    ASSERT_FALSE(stopped());

    using Z = std::complex<double>;
    constexpr double un = 400, c = 1.10;
    const double sqrt3 = std::sqrt(3.0);
    // IEC 60228 class 2 plain copper, Ω/m at 20 °C.
    const std::map<int, double> r20{{1, 18.1e-3}, {2, 12.1e-3}, {3, 7.41e-3}, {4, 4.61e-3}, {6, 3.08e-3}, {10, 1.83e-3},
                                    {16, 1.15e-3}, {25, 0.727e-3}, {35, 0.524e-3}, {50, 0.387e-3}, {70, 0.268e-3},
                                    {95, 0.193e-3}, {120, 0.153e-3}, {150, 0.124e-3}, {185, 0.0991e-3},
                                    {240, 0.0754e-3}, {300, 0.0601e-3}};
    const auto cold = [&](const model::lijst2 &k) {
        const double mm2 = model::conductor_tables().sizes.mm2AWG[k.doorsnedenr];
        EXPECT_TRUE(r20.count(int(mm2))) << mm2;
        return Z{r20.at(int(mm2)) * k.lengte / k.parallel, k.zlk_XL};
    };
    const double zq = c * un / (sqrt3 * 15e3);
    const Z source{zq * 0.2 / std::hypot(1, 0.2), zq / std::hypot(1, 0.2)};
    const Z main_board = source + cold(model::data_model().zlk_supply);
    // The motors' rated currents: 30 kW at the IE3 efficiency of IEC 60034-30-1, 93.6 %.
    double i_rm = 0;
    for (int r = 3; r <= 6; ++r) {
        EXPECT_NEAR(basis(r).nom_stroom, 30e3 / (sqrt3 * un * basis(r).cosphi * 0.936), 0.01 * basis(r).nom_stroom);
        i_rm += basis(r).nom_stroom;
    }
    const double zm = un / (5 * sqrt3 * i_rm);
    const Z motors = zm / std::sqrt(1 + 0.42 * 0.42) * Z{0.42, 1};
    const auto ik = [&](Z z) { return c * un / (sqrt3 * std::abs(z)); };
    const auto with_motors = [&](Z z) {
        EXPECT_GT(i_rm, 0.01 * ik(z)) << "more than 1 %";
        return z * motors / (z + motors);
    };
    const Z db3 = with_motors(main_board + cold(zuded(2)));
    EXPECT_NEAR(basis(2).kortsluitstroom_max, ik(db3), 0.025 * ik(db3));
    EXPECT_GT(basis(2).kortsluitstroom_max, 1.05 * (ik(main_board + cold(zuded(2))) + basis(2).nom_stroom))
        << "the multiple once the supply row's current";
    EXPECT_NEAR(basis(7).kortsluitstroom_max, ik(db3 + cold(zuded(7))), 0.025 * ik(db3 + cold(zuded(7))));
    const Z mcc1 = with_motors(main_board);
    EXPECT_NEAR(basis(1).kortsluitstroom_max, ik(mcc1 + cold(zuded(1))), 0.025 * ik(mcc1 + cold(zuded(1))));
    EXPECT_TRUE(text().contains(QStringLiteral("Motors feeding back into this board: ΣI_rM"))) << text().toStdString();
}

// The list fed by a station unit without a supply zuded of its own, on one board: the board is
// the station's busbar, which counts the motors the list feeds there as a group (IEC 60909-0 3.8,
// I"kM = c·5·ΣI_rM from (26)) beside the unit, where that is more than the shipped multiple once
// the busbar's rated current. The same rows behind converters feed nothing back. The board's
// largest current in the result is the busbar's with the motors on the first run as on the next
// one, which opens on the station as the first left it.
TEST_F(NetworkCalculation, TheStationsBusbarCountsTheListsMotorsOnTheFirstRunAsOnTheNext)
{
    model::DataModel &dm = model::data_model();
    model::project_globals().lijst_supplyvelmo_aanwezig = false;
    model::project_globals().trafoform_generator_is_actief = 0;
    dm.rail.aantal_trafos = 1;
    engineering::do_verbonden_aanzetten(5, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    const auto fill = [&](const char *motor) {
        for (int r = 1; r <= 2; ++r)
            row(r, ("M-" + std::to_string(r)).c_str(), motor, "55", {{kolom::lengte, QStringLiteral("20")}});
        for (int r = 3; r <= 6; ++r)
            row(r, ("M-" + std::to_string(r)).c_str(), motor, "30", {{kolom::lengte, QStringLiteral("25")}});
        row(7, "H-3", "V", "10", {{kolom::lengte, QStringLiteral("15")}});
    };
    const auto run = [&] {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        overdrachtswaarden() = {};
        bereken_velmolijst(false, false);
        return !stopped();
    };
    fill("FC");
    ASSERT_TRUE(run());
    const double busbar_without = dm.rail.Ik, rated = dm.rail.nom_stroom_rail;
    EXPECT_NEAR(rated, dm.rail.kVA_trafo * 1e3 / (std::sqrt(3.0) * 400), 0.01 * rated);
    EXPECT_FALSE(transformer::station_resultaat().motoren_ik);

    fill("DOL");
    ASSERT_TRUE(run());
    EXPECT_NEAR(dm.rail.nom_stroom_rail, rated, 1e-9 * rated) << "the same unit";
    double i_rm = 0;
    for (int r = 1; r <= 6; ++r)
        i_rm += basis(r).nom_stroom;
    const double ikm = 1.10 * 5 * i_rm;
    ASSERT_GT(ikm, rated) << "more than the multiple";
    ASSERT_TRUE(transformer::station_resultaat().motoren_stroom && transformer::station_resultaat().motoren_ik);
    EXPECT_NEAR(*transformer::station_resultaat().motoren_stroom, i_rm, 1e-6 * i_rm);
    EXPECT_NEAR(*transformer::station_resultaat().motoren_ik, ikm, 1e-6 * ikm);
    ASSERT_TRUE(dm.basis_geg_trafo.incl_terugwerking_en_nauwkeurigheidspanning);
    EXPECT_NEAR(dm.rail.Ik - busbar_without, ikm - rated, 0.005 * ikm);
    const QString first = text();
    const QRegularExpression icu(QStringLiteral("Short circuit strength Icu: +([0-9.]+) kA maximum"));
    const QRegularExpressionMatch printed = icu.match(first);
    ASSERT_TRUE(printed.hasMatch()) << first.toStdString();
    EXPECT_GE(printed.captured(1).toDouble() * 1000, dm.rail.Ik);
    EXPECT_LT(printed.captured(1).toDouble() * 1000, dm.rail.Ik + 1000);
    const double busbar = dm.rail.Ik;

    ASSERT_TRUE(run());
    EXPECT_EQ(text(), first);
    EXPECT_DOUBLE_EQ(dm.rail.Ik, busbar);
    engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
}

// With three levels the supply of a first-level board and the main supply are chosen for at least
// the design current of the boards below them, as with two levels.
TEST_F(NetworkCalculation, ThreeLevelsCarryTheLowestBoardsDesignCurrentUp)
{
    boards(3);
    // Supply rows typed far below what their boards carry: the rows below must set the currents.
    cell(3, kolom::kw) = QStringLiteral("0.5");
    cell(6, kolom::kw) = QStringLiteral("0.5");
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    ASSERT_FALSE(stopped());
    const double sb1 = basis(6).nom_stroom, db1 = basis(3).nom_stroom;
    EXPECT_GE(sb1, basis(7).nom_stroom - 1e-6) << "SB1's largest row";
    EXPECT_GE(db1, sb1 - 1e-6) << "DB1 carries SB1";
    EXPECT_GE(model::data_model().basis_geg_supply.nom_stroom, db1 - 1e-6);
}

// The level information: shown once per run unless F9 started it or it was put away; Cancel ends
// the run before anything is sized.
TEST_F(NetworkCalculation, TheLevelInformationAndItsAnswers)
{
    struct Case {
        bool zonder_info;
        int flag;
        int answer;  // 0: not shown
        bool calculated;
        int flag_after;
    };
    const Case cases[] = {
        {false, 0, platform::ResultSecond, true, 0},  // "Verder"
        {false, 0, platform::ResultThird, true, 1},   // "niet meer tonen"
        {false, 0, platform::ResultFirst, false, 0},  // "Annuleren"
        {true, 0, 0, true, 0},                        // F9
        {false, 1, 0, true, 1},
    };
    boards(2);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.zonder_info << c.flag << c.answer);
        model::zet_getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5, c.flag);
        uitvoer_van_run_beginnen();
        shown = 0;
        test::ScriptedScope user;
        if (c.answer != 0)
            user->answer_message(c.answer, QStringLiteral("2 levels of (sub)distributors.  (5 filled lines)"));
        bereken_velmolijst(false, c.zonder_info);
        user.verify_done();
        EXPECT_FALSE(stopped());
        EXPECT_EQ(shown, c.calculated ? 1 : 0);
        EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_uw_installatie_omvat_u5), c.flag_after);
    }
}

// The tip on thicker supply cables, once put away, makes way for the selectivity tip from the
// next network run on; the two-fields tip needs more than one board.
TEST_F(NetworkCalculation, TheTipsBeforeANetworkRun)
{
    using model::NoticeFlag;
    const NoticeFlag kortsluit = NoticeFlag::getoond_velmolijstberekening_onderlingebeinvloedingkortsluitstromen;
    const NoticeFlag selectief = NoticeFlag::getoond_velmolijstberekening_onderlingebeinvloedingselektiviteit;
    model::zet_getoond(kortsluit, 0);
    model::zet_getoond(selectief, 0);
    model::zet_getoond(NoticeFlag::getoond_eenverdelermoetminimaal_tweeaftakkingenhebben, 0);
    boards(2);
    test::ScriptedScope user;
    user->answer_message(platform::ResultSecond, QStringLiteral("thicker or thinner main power zuded"));
    user->answer_message(platform::ResultSecond, QStringLiteral("at least two outgoing fields"));
    bereken_velmolijst(false, true);
    user.verify_done();
    EXPECT_EQ(model::getoond(kortsluit), 2);
    EXPECT_EQ(shown, 1);
    // The next run: the selectivity tip, shown again while it is answered with its other button.
    for (int run = 0; run < 2; ++run) {
        user->answer_message(platform::ResultFirst, QStringLiteral("full selectivity for the main power supply"));
        bereken_velmolijst(false, true);
        user.verify_done();
    }
    user->answer_message(platform::ResultSecond, QStringLiteral("full selectivity for the main power supply"));
    bereken_velmolijst(false, true);
    user.verify_done();
    EXPECT_EQ(model::getoond(selectief), 1);
    bereken_velmolijst(false, true);
    user.verify_done();
}

// With the transformer module coupled the station is calculated again between the boards; when
// it refuses (here a load no transformer of the shipped data can feed), the run stops, shows
// nothing and gives the commands back.
TEST_F(NetworkCalculation, AFailedTransformerCalculationStopsTheRun)
{
    boards(2);
    engineering::do_verbonden_aanzetten(5, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    model::data_model().basis_geg_trafo.kW = 100000;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("Needed transformersize too large"));
    user->answer_message(platform::ResultFirst, QStringLiteral("too large for the program to select a transformer"));
    bereken_velmolijst(false, false);
    user.verify_done();
    EXPECT_TRUE(stopped());
    EXPECT_EQ(shown, 0);
    ASSERT_FALSE(user->statuses().isEmpty());
    EXPECT_EQ(user->statuses().back(), QStringLiteral("stopped"));
    EXPECT_FALSE(velmolijst_berekening_loopt());
    engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
}

// The end notice of three levels comes once, in the first three-level run.
TEST_F(NetworkCalculation, TheThreeLevelNoticeComesOnce)
{
    model::zet_getoond(model::NoticeFlag::getoond_3nivos_velmolijst_geenoplossing_mogelijk, 0);
    boards(3);
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("no optimal solution of the mains zuded"));
    bereken_velmolijst(false, false);
    user.verify_done();
    bereken_velmolijst(false, false);
    user.verify_done();
    EXPECT_EQ(shown, 2);
}

// The harmonics block of a network run; without power its shares are 0 %.
TEST_F(NetworkCalculation, TheHarmonicsBlock)
{
    struct Case {
        double kw, harmonischen;
        const char *procent, *derating;
    };
    const Case cases[] = {{100, 20, "20 %", "9 %"}, {0, 0, "0 %", "0 %"}};
    for (const Case &c : cases) {
        list_zuded_run().totalen = {.kW = c.kw, .kW_harmonischen = c.harmonischen};
        QStringList lines;
        harmonischen_printen(lines);
        ASSERT_EQ(lines.size(), 6);
        EXPECT_TRUE(lines[2].endsWith(QStringLiteral("HARMONICS")));
        EXPECT_TRUE(lines[4].endsWith(QLatin1String(c.procent))) << lines[4].toStdString();
        EXPECT_TRUE(lines[5].endsWith(QLatin1String(c.derating))) << lines[5].toStdString();
    }
}

}  // namespace
}  // namespace velmo::list
