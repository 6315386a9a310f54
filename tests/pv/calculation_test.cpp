// The PV array calculation against hand calculations with the shipped panel (34 V, 11.8 A at
// the maximum power point, 12.5 A short-circuit) and the shipped PV zuded.
#include "pv/pv_fixture.h"

#include "pv/pv_strings.h"

#include <functional>
#include <map>

namespace velmo::pv {
namespace {

using fixtures::mm2;
using fixtures::PvProject;

// IEC 60228 class 5 (flexible) plain copper, the shipped PV zuded's conductor: largest
// resistance at 20 °C in Ω/km by cross-section in mm², and copper's temperature coefficient.
const std::map<double, double> class5_cu = {{1.5, 13.3}, {2.5, 7.98}, {4, 4.95},   {6, 3.30},  {10, 1.91},
                                            {16, 1.21},  {25, 0.780}, {35, 0.554}, {50, 0.386}, {70, 0.272}};
constexpr double alpha_cu = 0.00393;

// A DC drop in % by hand: 2 · ρ(T) · L · I / (A · U), ρ(T)/A from the class 5 table.
double hand_du(const model::lijst2 &zuded, double length, double current, int volts)
{
    const double r20 = class5_cu.at(mm2(zuded.doorsnedenr)) / 1000 / std::max(1, int(zuded.parallel));
    return 2 * r20 * (1 + alpha_cu * (zuded.zlk_adertemp - 20)) * length * current / volts * 100;
}

class Calculation : public PvProject {};

// Strings of 12 panels of 34 V share a trunk: each segment carries the strings before it,
// every string zuded 11.8 A at 408 V, the drops are the hand calculation's and the losses the
// sum of drop times current.
TEST_F(Calculation, SharedTrunkSegmentsCarryTheStringsBeforeThem)
{
    for (int n : {2, 3}) {
        SCOPED_TRACE(n);
        array(n, 12, 20, 5);
        ASSERT_TRUE(calculate());
        const PvResultaat &r = pv_resultaat();
        EXPECT_EQ(r.spanning_totaal, QStringLiteral(" 408"));
        EXPECT_EQ(r.doorsnede[1][1], QString()); // string 1 has no segment
        for (int i = 2; i <= n; ++i)
            EXPECT_NEAR(r.I_berekend[1][i], 11.8 * i, 1e-9);
        for (int i = 1; i <= n; ++i)
            EXPECT_DOUBLE_EQ(r.I_berekend[2][i], 11.8);
        // The records hold the last segment and the last string sized, with the engine's
        // conductor temperature.
        EXPECT_NEAR(r.du_berekend[1][n], hand_du(m().zlk_pvarray1, 20, 11.8 * n, 408), 0.002);
        EXPECT_NEAR(r.du_berekend[2][n], hand_du(m().zlk_pvarray2, 5, 11.8, 408), 0.002);
        EXPECT_FALSE(r.doorsnede[1][n].isEmpty());
        double losses = 0, drop = r.du_berekend[2][1];
        for (int i = 1; i <= n; ++i)
            losses += r.du_berekend[2][i] / 100 * 408 * 11.8;
        for (int i = 2; i <= n; ++i) {
            losses += r.du_berekend[1][i] / 100 * 408 * 11.8 * i;
            drop += r.du_berekend[1][i];
        }
        EXPECT_NEAR(r.verlies, losses, 1e-9);
        EXPECT_NEAR(r.du_langste_route, drop, 1e-9);
        EXPECT_DOUBLE_EQ(r.langste_route, 5 + 20.0 * (n - 1));
        EXPECT_NEAR(r.piekvermogen, n * 12 * 34 * 11.8, 1e-9);
        // The shipped inverter efficiency is 97 %; the losses come off after it.
        EXPECT_NEAR(r.kWopbrengst, r.piekvermogen * 0.97 - losses, 1e-9);
        // Shown as the other tool results are, not coarsened to whole kW: two strings read "9.2 kW"
        // (it read "9 kW"), three "13.8 kW".
        ASSERT_TRUE(r.opbrengst_tekst.endsWith(QStringLiteral(" kW"))) << r.opbrengst_tekst.toStdString();
        const double shown = r.opbrengst_tekst.chopped(3).trimmed().toDouble();
        EXPECT_NEAR(shown, r.kWopbrengst / 1000, 0.005 * r.kWopbrengst / 1000) << r.opbrengst_tekst.toStdString();
    }
}

// A PV source delivers its short-circuit current continuously in strong light: a string zuded
// carries 1.25 x Isc of its string, a segment 1.25 x Isc of every string it carries
// (IEC 60364-7-712, 712.43 and 712.52), not the 11.8 A of the maximum power point.
TEST_F(Calculation, DcCablesCarryOneAndAQuarterTimesTheShortCircuitCurrent)
{
    array(2, 12, 20, 5);
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_DOUBLE_EQ(r.string_zekering, 0) << "two strings need no fuses";
    // 1.25 x 12.5 = 15.625 A and 2 x 15.625 = 31.25 A, each up to the rating of its device.
    EXPECT_DOUBLE_EQ(r.I_ontwerp[2][2], 16);
    EXPECT_DOUBLE_EQ(r.I_ontwerp[1][2], 32);
    EXPECT_GE(m().zlk_pvarray2.iz_velmo_tabelA52_config_en_legfaktoren * m().zlk_pvarray2.parallel, 1.25 * 12.5);
    EXPECT_GE(m().zlk_pvarray1.iz_velmo_tabelA52_config_en_legfaktoren * m().zlk_pvarray1.parallel, 1.25 * 12.5 * 2);
    // Voltage drop and losses stay at the operating current.
    EXPECT_DOUBLE_EQ(r.I_berekend[1][2], 23.6);
}

// Three strings of the shipped panel in parallel: (3 - 1) x 1.25 x 12.5 = 31.25 A is more than
// its 20 A maximum series fuse, so each string gets a gPV fuse within 1.5 x 12.5 = 18.75 A and
// 20 A: 20 A, and each string zuded carries at least that (gPV: I2 = 1.45 In, IEC 60269-6).
// A panel that allows only 15 A leaves no rating: the run stops with a message.
TEST_F(Calculation, ThreeStringsNeedGpvFusesAndTheirZudedsCarryThem)
{
    array(3, 12, 20, 5);
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_DOUBLE_EQ(r.string_zekering, 20);
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(r.I_ontwerp[2][i], 20) << i;
    EXPECT_GE(m().zlk_pvarray2.iz_velmo_tabelA52_config_en_legfaktoren * m().zlk_pvarray2.parallel, 20);
    EXPECT_DOUBLE_EQ(r.I_ontwerp[1][3], 50); // 3 x 15.625 = 46.875 A, up to the trunk device's 50 A

    pv().retour_stroom = 15;
    QStringList messages;
    EXPECT_FALSE(calculate(&messages));
    EXPECT_EQ(messages.filter(QStringLiteral("no fuse rating lies between 1.5 × Isc")).size(), 1)
        << messages.join(QLatin1Char('\n')).toStdString();
}

// Behind a string fuse the panels allow at most 20 A here (their maximum series fuse, below
// 2.4 x 12.5 = 30 A). The 80 % rule (20 A / 0.8 = 25 A) or one extra size step take the string
// device to 25 A, which no longer protects the panels: the run stops and says so. Two strings
// need no fuses, and there the 80 % rule stays the user's.
TEST_F(Calculation, AStringDeviceAboveWhatThePanelsAllowStopsTheRun)
{
    const struct {
        int n;
        double prcnt80;
        int stappen;
        bool ok;
    } cases[] = {{3, 1.0, 0, true}, {3, 1.25, 0, false}, {3, 1.0, 1, false}, {2, 1.25, 0, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.n << " strings, " << c.prcnt80 << ", " << c.stappen);
        array(c.n, 12, 20, 5);
        m().schakeling_pvarray2.prcnt80_is_nvt = c.prcnt80;
        m().schakeling_pvarray2.fuse_plus = c.stappen;
        QStringList messages;
        EXPECT_EQ(calculate(&messages), c.ok);
        const QStringList melding = messages.filter(QStringLiteral("does not protect the panels"));
        EXPECT_EQ(melding.size(), c.ok ? 0 : 1) << messages.join(QLatin1Char('\n')).toStdString();
        if (!c.ok && !melding.isEmpty()) {
            EXPECT_TRUE(melding.first().contains(QStringLiteral("25 A")) && melding.first().contains(QStringLiteral("20 A")))
                << melding.first().toStdString();
        }
    }
}

// A device protects the DC zuded it sits on only when that zuded carries its rating (Iz >= In).
// Short cables with a 5 % drop leave the current the only bound. Three strings: the trunk
// device for 3 x 1.25 x 12.5 = 46.875 A is the 50 A fuse, and the last segment carries 50 A,
// not the 46.875 A a 6 mm² zuded (48 A here) would carry. Four strings of panels that take
// 50 A back need no fuses: each string zuded carries (4 - 1) x 15.625 = 46.875 A and its
// device, again 50 A, sets 50 A.
TEST_F(Calculation, ADcZudedCarriesTheRatingOfTheDeviceThatProtectsIt)
{
    const struct {
        int n;
        double retour;
        int niveau, string_nr;
        double in;
    } cases[] = {{3, 20, 1, 3, 50}, {4, 50, 2, 4, 50}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        array(c.n, 12, 2, 2);
        for (int i = 1; i <= 36; ++i)
            pv().dumax[1][i] = pv().dumax[2][i] = 5;
        pv().retour_stroom = c.retour;
        ASSERT_TRUE(calculate());
        const PvResultaat &r = pv_resultaat();
        const model::lijst5 &device = c.niveau == 1 ? m().schakeling_pvarray1 : m().schakeling_pvarray2;
        const model::lijst2 &zuded = c.niveau == 1 ? m().zlk_pvarray1 : m().zlk_pvarray2;
        EXPECT_DOUBLE_EQ(device.zekering, c.in);
        EXPECT_DOUBLE_EQ(r.I_ontwerp[c.niveau][c.string_nr], c.in);
        EXPECT_GE(zuded.iz_velmo_tabelA52_config_en_legfaktoren * zuded.parallel, c.in);
    }
}

// In a chain of six strings the segment of string 2 is sized for what strings 3 to 6 feed back
// into it, 4 x 1.25 x 12.5 = 62.5 A, as the segment of string 4 is for strings 1 to 4; with
// short cables the current alone sets their size, so both get the same one.
TEST_F(Calculation, AChainSegmentIsSizedForTheStringsBeyondIt)
{
    array(6, 12, 2, 2);
    for (int i = 1; i <= 36; ++i)
        pv().dumax[1][i] = pv().dumax[2][i] = 5;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_DOUBLE_EQ(r.I_ontwerp[1][2], 62.5);
    EXPECT_DOUBLE_EQ(r.I_ontwerp[1][4], 62.5);
    EXPECT_EQ(r.doorsnede[1][2], r.doorsnede[1][4]);
    EXPECT_NEAR(r.I_berekend[1][2], 2 * 11.8, 1e-9); // the drop and the losses stay at the operating current
}

TEST_F(Calculation, CombinerBoxSizesTheLastSegmentOnly)
{
    array(3, 12, 20, 5, false, true);
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_EQ(r.doorsnede[1][2], QString());
    EXPECT_FALSE(r.doorsnede[1][3].isEmpty());
    EXPECT_NEAR(r.I_berekend[1][3], 35.4, 1e-9);
    EXPECT_NEAR(r.du_berekend[1][3], hand_du(m().zlk_pvarray1, 20, 35.4, 408), 0.002);
    EXPECT_DOUBLE_EQ(r.langste_route, 25);
    EXPECT_NEAR(r.du_langste_route, r.du_berekend[2][1] + r.du_berekend[1][3], 1e-12);
    EXPECT_NEAR(r.verlies, r.du_berekend[1][3] / 100 * 408 * 35.4 + 3 * r.du_berekend[2][1] / 100 * 408 * 11.8, 1e-9);
}

// Each string's route runs over the trunk from its own joint: a 40 m zuded of string 2 makes the
// longest route 40 + 2 x 20 = 80 m and its drop the largest, where string 1's 5 + 40 m and drop
// were shown.
TEST_F(Calculation, TheLongestRouteIsThatOfTheStringWithTheLongestWayToTheInverter)
{
    array(3, 12, 20, 5);
    pv().lengte[2][2] = 40;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_DOUBLE_EQ(r.langste_route, 80);
    const double trunk = r.du_berekend[1][2] + r.du_berekend[1][3];
    EXPECT_GT(r.du_berekend[2][2], r.du_berekend[2][1]);
    EXPECT_NEAR(r.du_langste_route, r.du_berekend[2][2] + trunk, 1e-12);
}

// One string behind a combiner box has no segment: the totals are the string zuded's alone,
// not what segment 1 held from an earlier run.
TEST_F(Calculation, OneStringBehindACombinerBoxIsItsStringZuded)
{
    array(1, 12, 20, 5, false, true);
    pv_resultaat().du_berekend[1][1] = 7;
    pv_resultaat().I_berekend[1][1] = 70;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_DOUBLE_EQ(r.langste_route, 5);
    EXPECT_DOUBLE_EQ(r.du_langste_route, r.du_berekend[2][1]);
    EXPECT_NEAR(r.verlies, r.du_berekend[2][1] / 100 * 408 * 11.8, 1e-9);
    EXPECT_EQ(r.doorsnede[1][1], QString());
}

TEST_F(Calculation, OwnCablesTakeTheLongestStringAndShowBothVoltages)
{
    array(3, 12, 20, 5, true);
    pv().aantal_panelenperstreng[2] = 8;
    pv().lengte[2][3] = 9;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_EQ(r.spanning_totaal, QStringLiteral(" 272- 408"));
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(r.doorsnede[1][i], QString());
    EXPECT_DOUBLE_EQ(r.langste_route, 9);
    EXPECT_DOUBLE_EQ(r.du_langste_route, std::max({r.du_berekend[2][1], r.du_berekend[2][2], r.du_berekend[2][3]}));
    EXPECT_NEAR(r.du_berekend[2][3], hand_du(m().zlk_pvarray2, 9, 11.8, 408), 0.002);
    EXPECT_NEAR(r.piekvermogen, 32 * 34 * 11.8, 1e-9);
}

// Micro inverters: each string zuded carries the panel count times the panel's current at one
// panel's voltage, and the one string device is chosen for the largest string.
TEST_F(Calculation, MicroInvertersAddTheirCurrentsAndTheDeviceCoversTheLargestString)
{
    array(2, 4, 20, 5, true);
    pv().ismetmicroomvormers = true;
    pv().Umpp = 230;
    pv().Impp = 1.1;
    pv().aantal_panelenperstreng[2] = 10;
    ASSERT_TRUE(calculate());
    const PvResultaat &r = pv_resultaat();
    EXPECT_NEAR(r.I_berekend[2][1], 4.4, 1e-9);
    EXPECT_NEAR(r.I_berekend[2][2], 11.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.I_ontwerp[2][2], r.I_berekend[2][2]); // AC cables: no short-circuit rule
    EXPECT_EQ(r.spanning_totaal, QStringLiteral(" 230"));
    EXPECT_TRUE(m().basis_geg_pvarray2.acdc_is_ac);
    EXPECT_GE(m().schakeling_pvarray2.zekering, 11.0);
    // Each string loses its drop times all of its current.
    EXPECT_NEAR(r.verlies, (r.du_berekend[2][1] * 4.4 + r.du_berekend[2][2] * 11.0) / 100 * 230, 1e-9);
}

TEST_F(Calculation, WrongSettingsAreRestoredWithOneMessageEach)
{
    array(2, 12, 20, 5);
    m().schakeling_pvarray2.th_bev = 0;
    m().basis_geg_pvarray1.doeGeenKortsluitberekening = false;
    m().basis_geg_pvarray2.doeGeenKortsluitberekening = false;
    QStringList messages;
    ASSERT_TRUE(calculate(&messages));
    EXPECT_EQ(messages.filter(QStringLiteral("sizes the zuded thermally on the design current")).size(), 1);
    EXPECT_EQ(messages.filter(QStringLiteral("does not calculate the short-circuit length")).size(), 1);
    EXPECT_EQ(m().schakeling_pvarray1.th_bev, 1);
    EXPECT_EQ(m().schakeling_pvarray2.th_bev, 1);
    EXPECT_TRUE(m().basis_geg_pvarray1.doeGeenKortsluitberekening);
    EXPECT_TRUE(m().basis_geg_pvarray2.doeGeenKortsluitberekening);
    messages.clear();
    ASSERT_TRUE(calculate(&messages));
    EXPECT_TRUE(messages.filter(QStringLiteral("Wrong program setting")).isEmpty());
}

// A K factor of 0 would divide every string voltage by zero: it is refused with its message
// and becomes 1.0 before any voltage is formed.
TEST_F(Calculation, AKFactorThatIsNoNumberAboveZeroBecomesOne)
{
    for (double k : {0.0, -1.0, std::nan("")}) {
        array(2, 12, 20, 5);
        pv().Kfaktor = k;
        QStringList messages;
        ASSERT_TRUE(calculate(&messages));
        EXPECT_EQ(messages.filter(QStringLiteral("The K-factor is wrong and is set to 1.0.")).size(), 1);
        EXPECT_DOUBLE_EQ(pv().Kfaktor, 1.0);
        EXPECT_EQ(pv_resultaat().spanning_totaal, QStringLiteral(" 408"));
    }
}

TEST_F(Calculation, TwoRunsGiveTheSameResults)
{
    array(4, 12, 20, 5);
    ASSERT_TRUE(calculate());
    const PvResultaat first = pv_resultaat();
    EXPECT_GT(first.lca.gewicht_kern, 0);
    ASSERT_TRUE(calculate());
    const PvResultaat second = pv_resultaat();
    // The totals start from 0: the material figures are those of one run, not of two.
    EXPECT_EQ(second.lca.gewicht_kern, first.lca.gewicht_kern);
    EXPECT_EQ(second.lca.aanslag_materiaal_kern, first.lca.aanslag_materiaal_kern);
    EXPECT_EQ(second.lca.emissie_transport, first.lca.emissie_transport);
    // The engine takes a zuded's energy-loss emission from the resistance its record held
    // before the run, so the first run after a New differs there; from then on runs agree.
    ASSERT_TRUE(calculate());
    EXPECT_EQ(pv_resultaat().lca, second.lca);
    EXPECT_EQ(second.verlies, first.verlies);
    EXPECT_EQ(second.kWopbrengst, first.kWopbrengst);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(second.doorsnede[1][i], first.doorsnede[1][i]);
}


// Losses show in W below 1099 W and in kW from there, with their share of the peak power.
TEST_F(Calculation, LossesShowInWattBelow1099AndInKilowattFromThere)
{
    const struct {
        double V, P;
        const char *unit;
        double shown;
    } cases[] = {{1098.9, 100000, "W / %", 1098.9}, {1099, 100000, "kW / %", 1.099}, {50, 0, "W / %", 50}, {234, 9000, "W / %", 234}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.V);
        const VerliesTekst t = verlies_teksten(c.V, c.P);
        EXPECT_EQ(t.eenheid, QString::fromLatin1(c.unit));
        const QStringList parts = t.tekst.split(QStringLiteral(" / "));
        ASSERT_EQ(parts.size(), 2);
        // To three figures: 234 W is no 230, a 2.6 % share no 3.
        EXPECT_NEAR(parts[0].trimmed().toDouble(), c.shown, c.shown * 0.005);
        EXPECT_NEAR(parts[1].toDouble(), c.P > 0 ? c.V / c.P * 100 : 0, 0.005 * c.V / std::max(c.P, 1.0) * 100 + 1e-9);
    }
}

// A run that stops, at a check (a string without length) or at the string device (25 A by the
// 80 % rule where the panels allow 20 A), shows none of the totals of the run before it beside
// its empty cross-sections (408 V, 35.40 A, 14.4 kWp, 13.8 kW).
TEST_F(Calculation, AStoppedRunShowsNoTotalsOfTheRunBefore)
{
    const std::function<void()> stops[] = {[] { pv().lengte[2][2] = 0; },
                                           [] { m().schakeling_pvarray2.prcnt80_is_nvt = 1.25; }};
    for (const auto &stop : stops) {
        array(3, 12, 20, 10);
        m().schakeling_pvarray2.prcnt80_is_nvt = 1.0;
        ASSERT_TRUE(calculate());
        const PvResultaat &r = pv_resultaat();
        ASSERT_EQ(r.spanning_totaal, QStringLiteral(" 408"));
        stop();
        ASSERT_FALSE(calculate());
        for (const QString &shown : {r.spanning_totaal, r.stroom_totaal, r.langsteafstand, r.du_langstevelmo, r.kWtotaal,
                                     r.verlies_eenheid, r.verlies_tekst, r.opbrengst_tekst, r.doorsnede[2][1]})
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        EXPECT_EQ(r.piekvermogen, 0);
        EXPECT_EQ(r.verlies, 0);
    }
}

} // namespace
} // namespace velmo::pv
