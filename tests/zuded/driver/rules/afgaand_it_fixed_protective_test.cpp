// The driver in IT with a distributed neutral and a protective conductor of a fixed size: the
// second fault (IEC 60364-4-41 411.6.4) runs over the neutral and the protective conductor, the
// one conductor the user typed, laid once beside the set of cables.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "sizing/upstream_impedance.h"
#include "sizing/current_limiting.h"
#include "support/iec60228.h"
#include "support/single_zuded_report.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace velmo::zuded {
namespace {

using Z = std::complex<double>;

constexpr double cmin = 0.95;
constexpr double u0 = 400 / 1.7320508075688772;
constexpr double ik_min_voeding = 6;  // kA, the supply's smallest (the fixture's)
constexpr double rx = 0.2;
constexpr double length = 60;
// XLPE copper at θe, 250 °C (IEC 60364-4-43 Table 43A), from IEC 60228's R20 with IEC 60909-0's
// 0.004 1/K.
double r_at_theta_e(double mm2)
{
    return velmo::test::iec60228_cu.at(mm2) / 1000 * length * (1 + velmo::test::alpha_iec60909 * (250 - 20));
}

// 18 kW of heating at 400 V (26 A) behind a C32 breaker over 60 m of Cu/XLPE, IT with the neutral
// distributed and the protective conductor fixed at `pe_mm2`, from the fixture's supply of
// 10/6 kA at R/X 0.2; no size above `largest_mm2`, so that more cables are the way further. The C32 needs at most 10 × 32 = 320 A to
// trip instantly (IEC 60898-1 type C). By hand the second fault's current is
// c min·U0 / (2·|Z's|), Z's the loop of neutral and protective conductor with the supply and the
// device in both conductors of the loop as the program counts them (IEC 60364-4-41 411.6.4 b):
// the neutral of every cable in parallel, the protective conductor once.
class ItFixedProtective : public AfgaandDriverTest {
protected:
    void circuit(double pe_mm2, double largest_mm2)
    {
        set_up_feeder(heater);
        base.kW = 18;
        base.stelsel = 3;
        base.RX = rx;
        base.RX_is_standaard = false;
        zuded.lengte = length;
        zuded.nul = 1;
        zuded.aarde = 5;
        zuded.aardevastedoorsnedenr = size_of(pe_mm2);
        zuded.doorsnedemax_gekozen = size_of(largest_mm2);
        zuded.kontaktweerstand = 0;
        zuded.aardverspreidingsweerstand = 0;
        use_type(sizing::fixtures::mcb_C, 16);
    }
    // The second fault's current by hand with `p` cables of `neutral` mm² and `pe_count`
    // protective conductors of `pe_mm2`.
    static double by_hand(double pe_mm2, double neutral, int p, int pe_count = 1)
    {
        const double zs = cmin * u0 / (ik_min_voeding * 1000);
        Z loop = 2.0 * Z(zs * rx / std::hypot(1, rx), zs / std::hypot(1, rx));
        loop += 2.0 * sizing::bereken_weerstand_automaat(1, 0, QString(), B(), S(), true);
        loop += 2.0 * sizing::kontaktweerstand_halve_lus({1, 0, QString()}, K());
        loop += Z(r_at_theta_e(neutral) / p, 0.08e-3 * length / p);
        loop += Z(r_at_theta_e(pe_mm2) / pe_count, 0.08e-3 * length / pe_count);
        return cmin * u0 / (2 * std::abs(loop));
    }
};

TEST_F(ItFixedProtective, TheSecondFaultTakesTheTypedProtectiveConductorOnce)
{
    // A 4 mm² conductor alone, with no neutral and no supply in the loop, gives at most
    // c·U0 / (2·R) = 208 A: no size and no count of cables reaches the C32's 320 A, and the
    // refusal says the fixed conductor is the limit. Two cables whose 4 mm² would each count
    // (as 2 × 4 mm²) were signed before.
    ASSERT_LT(cmin * u0 / (2 * r_at_theta_e(4)), 320);
    QStringList told;
    user->set_failure_handler([&told](const QString &message) { told << message; });
    {
        SCOPED_TRACE("4 mm²");
        circuit(4, 240);
        EXPECT_FALSE(calculate());
        const QString all = told.join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QStringLiteral("Cannot calculate a zuded for the short circuit length"))) << all.toStdString();
        EXPECT_TRUE(all.contains(QStringLiteral("The protective conductor has the fixed size you set (4.0 mm²)")))
            << all.toStdString();
        EXPECT_FALSE(all.contains(QStringLiteral("No shortcircuit length calculation"))) << all.toStdString();
    }
    // A 10 mm² conductor with no cable above 16 mm²: one cable of 16 mm² gives less than 320 A, so
    // two are laid; the neutral is the two cables', the protective conductor one, and the report
    // and the window print it once, outside the cables' bracket.
    SCOPED_TRACE("10 mm² beside two cables");
    ASSERT_LT(by_hand(10, 16, 1), 320);
    told.clear();
    circuit(10, 16);
    ASSERT_TRUE(calculate()) << told.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(K().parallel, 2);
    ASSERT_DOUBLE_EQ(S().zekering, 32);
    const double mm2 = area_of(K().doorsnedenr);
    const double ik = by_hand(10, mm2, 2);
    EXPECT_NEAR(B().kortsluitstroom_min, ik, 0.02 * ik);
    EXPECT_GE(ik, 320);
    // Sized for the second fault on the one conductor: 2 × 16 mm²; with the 10 mm² counted in
    // each cable (2 × 10 mm²) 2 × 6 mm² would have given some 350 A.
    EXPECT_EQ(mm2, 16);
    EXPECT_GT(by_hand(10, 6, 2, 2), 1.05 * 320);
    const QString shown = display().velmou1.doorsnede_label.text.value_or(QString());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("2x(4x%1)+10").arg(mm2))) << shown.toStdString();
    const QStringList report = test::single_zuded_report_lines();
    const QString pe = report.filter(QStringLiteral("Protective conductor (PE)")).value(0).simplified();
    EXPECT_TRUE(pe.endsWith(QStringLiteral(": 10.0 [mm²]"))) << pe.toStdString();
    EXPECT_FALSE(pe.contains(QStringLiteral("2x"))) << pe.toStdString();
}

} // namespace
} // namespace velmo::zuded
