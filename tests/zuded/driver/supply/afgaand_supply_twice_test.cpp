// A supply given by its short-circuit current in kA counts in both conductors of the fault loop
// (the program's convention, on the safe side): where that raises the zuded's size for the short
// circuit, the window's criterion and the report say so and name the size that holds with the
// supply counted once.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "support/iec60228.h"
#include "support/single_zuded_report.h"

#include <cmath>
#include <complex>

namespace velmo::zuded {
namespace {

using Z = std::complex<double>;

// 35 kW of heating (50.5 A, gG 63) over 100 m of Cu/XLPE in TN from a supply of 2 kA largest and
// 1 kA smallest at R/X 0.2. By hand, phase and protective conductor at θe (250 °C, IEC 60228's
// R20, 0.004 1/K) and 0.08 mΩ/m, the supply Zs = c min·U0 / Ik = 0.2194 Ω (the devices'
// resistances left out: they only lower the currents): at 16 mm² the smallest current is some
// 408 A with the supply once in the loop, and some 317 A with it in both conductors, below the
// 320 A within which IEC 60269-1 has a gG 63 melt in 5 s. The convention alone raised the size.
TEST_F(AfgaandDriverTest, ASizeTheSupplyCountedTwiceRaisedSaysSo)
{
    const double u0 = 400 / std::sqrt(3.0), zs = 0.95 * u0 / 1000;
    const Z supply = Z(zs * 0.2, zs) / std::hypot(1.0, 0.2);
    const auto smallest = [&](double mm2, double times) {
        const double r = 2 * velmo::test::iec60228_cu.at(mm2) / 1000 * 100 * (1 + velmo::test::alpha_iec60909 * 230);
        return 0.95 * u0 / std::abs(Z(r, 2 * 0.08e-3 * 100) + times * supply);
    };
    ASSERT_GT(smallest(16, 1), 1.2 * 320);
    ASSERT_LT(smallest(16, 2), 320);

    const struct {
        double ka_min;
        bool raised;
    } cases[] = {{1, true}, {25, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ka_min);
        set_up_feeder(heater);
        base.kW = 35;
        base.RX = 0.2;
        base.RX_is_standaard = false;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 2 * c.ka_min;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = c.ka_min;
        zuded.lengte = 100;
        ASSERT_TRUE(calculate());
        ASSERT_DOUBLE_EQ(S().zekering, 63);
        const QString note = QStringLiteral("raised as the supply in kA counts in both conductors of the fault loop; "
                                            "with the supply once 1 x 16 mm² held");
        const QString shown = zuded_window_text(display(), QStringLiteral("E_keuze"));
        const QString printed = test::single_zuded_report_lines().join(QLatin1Char(' ')).simplified();
        EXPECT_EQ(shown.contains(note), c.raised) << shown.toStdString();
        EXPECT_EQ(printed.contains(note), c.raised) << printed.toStdString();
        if (c.raised) {
            EXPECT_GT(area_of(K().doorsnedenr), 16);
        }
    }
}

} // namespace
} // namespace velmo::zuded
