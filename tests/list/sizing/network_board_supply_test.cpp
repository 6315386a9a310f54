// The supply cables of the sub-distributors in a network run, against hand values (IEC 60909-0:
// the source Z_Q = c·U/(√3·I"kQ) split by its R/X with the c of each case, cmax 1.10 and cmin
// 0.95; the zudeds by IEC 60228's R20, at 20 °C for the largest current and at θe, the type's
// short-circuit limit, for the smallest, R = R20·(1 + 0.004·(θe − 20))). A board's supply zuded
// starts at the board that feeds it: what its device lets through at the largest current there
// must stay within its k²S² (IEC 60364-4-43 434.5.2, k = 143 for XLPE copper, Table 43A); a
// D-curve breaker does not limit the current and lets through Ik² over half a cycle, 10 ms at
// 50 Hz. A row's smallest current meets every supply zuded in front of it with its connections
// and its device, as the engine takes the row's own (their resistances the program's data).
#include "list/sizing/list_network_run_fixture.h"

#include "engineering/k_factor.h"
#include "engineering/transformer_choice.h"
#include "engineering/zuded_type_row.h"
#include "model/definition_globals.h"
#include "model/velmotype.h"
#include "sizing/current_limiting.h"

#include <QRegularExpression>

#include <complex>
#include <map>
#include <vector>

namespace velmo::list {
namespace {

using fixtures::ListNetworkRun;

constexpr const char *mcb_B = "200";
constexpr const char *mcb_C = "201";
constexpr const char *mcb_D = "202";

// IEC 60228 class 2 plain copper, Ω/km at 20 °C.
const std::map<double, double> r20_koper{{1.5, 12.1}, {2.5, 7.41}, {4, 4.61},    {6, 3.08},    {10, 1.83},
                                         {16, 1.15},  {25, 0.727}, {35, 0.524},  {50, 0.387},  {70, 0.268},
                                         {95, 0.193}, {120, 0.153}, {150, 0.124}, {185, 0.0991}, {240, 0.0754}};

double doorsnede_mm2(const model::lijst2 &k) { return model::conductor_tables().sizes.mm2AWG[k.doorsnedenr]; }

// A sized copper zuded for the largest current: R20 of its size over its length, the reactance
// of the shipped data.
std::complex<double> koud(const model::lijst2 &k)
{
    return {r20_koper.at(doorsnede_mm2(k)) * 1e-3 * k.lengte / k.parallel, k.zlk_XL};
}

// The half of a sized copper zuded's smallest loop that a row behind it takes twice: the phase
// and an equal protective conductor at θe, with the connections at both ends and the device.
std::complex<double> warm_met_apparaat(const model::lijst1 &b, const model::lijst2 &k, const model::lijst5 &s)
{
    const double mm2 = doorsnede_mm2(k);
    const double theta_e = engineering::kortsluit_eindtemperatuur(engineering::velmotype_of(k), mm2);
    const double r = r20_koper.at(mm2) * 1e-3 * k.lengte / k.parallel * (1 + 0.004 * (theta_e - 20));
    const double verbindingen = engineering::bereken_kontaktweerstand(5, 50, QString(), k) * 2 / 1.2;
    return {r + verbindingen + sizing::bereken_weerstand_automaat(5, 50, QString(), b, s, true), k.zlk_XL};
}

// The first number before `eenheid` on the first line holding `label` after `board`'s heading:
// in the block of the board's supply zuded.
double gedrukt_getal(const QStringList &tekst, const QString &board, const QString &label, const QString &eenheid)
{
    qsizetype kop = 0;
    while (kop < tekst.size() && tekst[kop].trimmed() != QStringLiteral("Switchboard: ") + board)
        ++kop;
    const QRegularExpression getal(QStringLiteral("([0-9]+(?:[.,][0-9]+)?) \\[") + QRegularExpression::escape(eenheid));
    for (qsizetype i = kop + 1; i < tekst.size(); ++i)
        if (tekst[i].contains(label)) {
            const QRegularExpressionMatch m = getal.match(tekst[i]);
            return m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : 0;
        }
    return 0;
}

// Per depth the lowest board, fed by a D20 breaker over 30 m from the board above it, with two
// small feeders of its own: the current at the feeding board (the main board's, through the main
// supply zuded; with three levels also through the first-level board's supply zuded) by hand,
// and the printed size of the lowest board's supply zuded against it; its block names that
// current as the bus bar's. Before, the sizing took the current at the zuded's far end from the
// walk of its own board as the bound of the one at its start: 4 mm² where 18.6 kA needs 16 mm²
// (two levels) and 9.4 kA needs 10 mm² (three levels).
TEST_F(ListNetworkRun, ABoardsSupplyZudedHoldsWhatItsDeviceLetsThroughAtTheFeedingBoard)
{
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.RX_is_standaard = false;
    supply.RX = 0.2;
    for (const int depth : {2, 3}) {
        SCOPED_TRACE(depth);
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
        row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
        int r = 3;
        if (depth == 3)
            row(r++, "DB1", "V", "40", {{kolom::lengte, QStringLiteral("30")}, {kolom::opties, QStringLiteral("0")}});
        const char *voedend = depth == 3 ? "DB1" : "MCC1";
        const char *laagste = depth == 3 ? "SB1" : "DB2";
        const int voedingsrij = r;
        row(r++, laagste, "V", "10",
            {{kolom::kast, QString::fromLatin1(voedend)}, {kolom::lengte, QStringLiteral("30")},
             {kolom::opties, QStringLiteral("0")}, {kolom::veiligheid, QString::fromLatin1(mcb_D)}});
        for (const char *tag : {"P-31", "P-32"})
            row(r++, tag, "V", "2.2",
                {{kolom::kast, QString::fromLatin1(laagste)}, {kolom::lengte, QStringLiteral("25")},
                 {kolom::veiligheid, QString::fromLatin1(mcb_B)}});
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        ASSERT_EQ(model::data_model().kast.aantal_lagen, depth);

        constexpr double un = 400, ik_q = 25e3, rx = 0.2, c_max = 1.10;
        const double zq = c_max * un / (std::sqrt(3.0) * ik_q);
        std::complex<double> z = {zq * rx / std::hypot(1, rx), zq / std::hypot(1, rx)};
        z += koud(model::data_model().zlk_supply);
        if (depth == 3)
            z += koud(zuded(3));
        const double ik = c_max * un / (std::sqrt(3.0) * std::abs(z));
        // The program's own current there, the motors' back-feed added: the premise holds.
        const double ik_programma = depth == 3 ? basis(3).kortsluitstroom_max : supply.kortsluitstroom_max;
        ASSERT_NEAR(ik_programma, ik, 0.02 * ik);

        const model::lijst2 &k = zuded(voedingsrij);
        ASSERT_EQ(engineering::velmotype_of(k).velmomaxkortsltemp, 250) << "XLPE";
        const double i2t = ik * ik * 0.01, k2 = 143.0 * 143.0;
        const QStringList &tekst = list_zuded_run().resultaat;
        const QString bord = QString::fromLatin1(laagste);
        const double gedrukt = gedrukt_getal(tekst, bord, QStringLiteral("Cabletype"), QStringLiteral("mm"));
        ASSERT_GT(gedrukt, 0);
        EXPECT_GE(k2 * gedrukt * gedrukt, i2t) << gedrukt << " mm² at " << ik << " A";
        // Rounded up at its last figure: never below the current the switchgear must withstand.
        const double rail = gedrukt_getal(tekst, bord, QStringLiteral("bus bar"), QStringLiteral("kA"));
        EXPECT_GE(rail, ik_programma / 1000 - 1e-9);
        EXPECT_LE(rail, ik_programma / 1000 + 0.1);
        // With three levels the supply row keeps that size after the run.
        if (depth == 3) {
            EXPECT_DOUBLE_EQ(doorsnede_mm2(k), gedrukt);
        }
    }
}

// A list of `depth` levels whose boards stand 2 m apart, as in one switch room, where the
// connections and devices weigh most: MCC1 with two motors, DB1 (and with three levels SB1 below
// it) fed by a C breaker, and on the lowest board two small feeders behind B breakers. Returns
// the supply rows of DB1 and SB1, from the top down; the feeders follow them.
class BoardsInOneRoom : public ListNetworkRun {
protected:
    std::vector<int> keten(int depth)
    {
        model::DataModel &dm = model::data_model();
        dm.basis_geg_supply.RX_is_standaard = false;
        dm.basis_geg_supply.RX = 0.2;
        for (model::lijst2 *k : {&dm.zlk_supply, &dm.zlk_paramset[1]}) {
            k->nul = k->aarde = 1;
            k->afgeschermd = 0;
            k->extraAardedraadweerstand_R = 0;
        }
        dm.schakeling_supply.aardlek = dm.schakeling_paramset[1].aardlek = false;
        model::list_table().clear();
        model::program_state().stringgrid_regels_aantal = 0;
        row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("60")}});
        row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
        std::vector<int> voedingen;
        QString kast = QStringLiteral("MCC1");
        for (const char *board : {"DB1", "SB1"}) {
            if (int(voedingen.size()) == depth - 1)
                break;
            const int r = 3 + int(voedingen.size());
            row(r, board, "V", "1.5",
                {{kolom::kast, kast}, {kolom::lengte, QStringLiteral("2")}, {kolom::opties, QStringLiteral("0")},
                 {kolom::afgeschermd, QStringLiteral("0")}, {kolom::veiligheid, QString::fromLatin1(mcb_C)}});
            voedingen.push_back(r);
            kast = QString::fromLatin1(board);
        }
        const int rij = 3 + int(voedingen.size());
        for (int r = rij; r <= rij + 1; ++r)
            row(r, r == rij ? "P-31" : "P-32", "V", "0.37",
                {{kolom::kast, kast}, {kolom::lengte, QStringLiteral("2")}, {kolom::afgeschermd, QStringLiteral("0")},
                 {kolom::veiligheid, QString::fromLatin1(mcb_B)}});
        return voedingen;
    }
    static std::complex<double> bron(double c)
    {
        const double zq = c * un / (std::sqrt(3.0) * ik_q);
        return {zq * rx / std::hypot(1, rx), zq / std::hypot(1, rx)};
    }
    static constexpr double un = 400, ik_q = 25e3, rx = 0.2, c_max = 1.10, c_min = 0.95;
};

// Three levels: the largest current at each board is the source's through the main supply zuded
// and the boards' supply cables as the result prints them, cold, with the motors' back-feed the
// program adds (its factor times the design current). Before, the boards were calculated
// behind the main supply zuded of pass 2, sized on what pass 1 left (120 mm² where 95 mm² was
// printed): DB1 had 19.0 kA where the hand gives 18.5 kA.
TEST_F(BoardsInOneRoom, TheLargestCurrentAtEachBoardIsTheSourceThroughThePrintedSupplyCables)
{
    const std::vector<int> voedingen = keten(3);
    test::ScriptedScope user;
    bereken_velmolijst(false, false);
    user.verify_done();
    ASSERT_FALSE(stopped());
    ASSERT_EQ(model::data_model().kast.aantal_lagen, 3);
    const model::DataModel &dm = model::data_model();
    const double terug = model::definition_globals().terugwerking;
    std::complex<double> z = bron(c_max) + koud(dm.zlk_supply);
    struct Kast {
        QString naam;
        const model::lijst1 &b;
        std::complex<double> z;
    };
    std::vector<Kast> kasten{{QStringLiteral("MCC1"), dm.basis_geg_supply, z}};
    for (const int r : voedingen) {
        z += koud(zuded(r));
        kasten.push_back({cell(r, kolom::tag), basis(r), z});
    }
    for (const Kast &k : kasten) {
        SCOPED_TRACE(k.naam.toStdString());
        const double ik3_max = c_max * un / (std::sqrt(3.0) * std::abs(k.z)) + terug * k.b.nom_stroom;
        EXPECT_NEAR(k.b.kortsluitstroom_max, ik3_max, 0.01 * ik3_max);
    }
}

// A row 2 m behind its board (two or three levels): Ik1 min = cmin·U0/|loop|, the loop the
// source twice, every supply zuded's half twice and the row's own loop with its device. Within
// 1.5 %: the program's 0.00393 1/K against IEC's 0.004. Before, the supply cables entered
// without their connections and devices: 1545 A where the hand gives 1433 A with two levels.
TEST_F(BoardsInOneRoom, ARowsSmallestCurrentMeetsTheConnectionsAndDevicesOfTheSupplyCablesInFront)
{
    const model::DataModel &dm = model::data_model();
    for (const int depth : {2, 3}) {
        SCOPED_TRACE(depth);
        const std::vector<int> voedingen = keten(depth);
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
        ASSERT_EQ(dm.kast.aantal_lagen, depth);
        const int rij = voedingen.back() + 1;
        std::complex<double> half =
            bron(c_min) + warm_met_apparaat(dm.basis_geg_supply, dm.zlk_supply, dm.schakeling_supply);
        for (const int r : voedingen)
            half += warm_met_apparaat(basis(r), zuded(r), device(r));
        half += warm_met_apparaat(basis(rij), zuded(rij), device(rij));
        const double ik1_min = c_min * un / std::sqrt(3.0) / std::abs(2.0 * half);
        EXPECT_NEAR(basis(rij).kortsluitstroom_min, ik1_min, 0.015 * ik1_min);
    }
}

}  // namespace
}  // namespace velmo::list
