// The driver with the device on the secondary of a three-phase isolating transformer in the
// circuit: the earth fault behind a Yyn transformer meets its zero-sequence impedance.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "sizing/current_limiting.h"
#include "sizing/primary_side_fault.h"
#include "sizing/upstream_impedance.h"
#include "support/iec60228.h"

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
// A 63 kVA 400/400 V transformer, uk 4 % and 1350 W short-circuit loss, entered as R and X at the
// 400 V side: Z1 = 0.04 × 400²/63 000 = 0.1016 Ω, R = 1350 × 400²/63 000² = 0.0544 Ω.
constexpr double z_base = 400.0 * 400 / 63000;
const double r1 = 1350 * z_base / 63000;
const double x1 = std::sqrt(std::pow(0.04 * z_base, 2) - r1 * r1);
// The zero-sequence impedance of a Yyn transformer of three-limb core at its low end, 0.4 per
// unit of its rating: 1.016 Ω.
const double z0_low = 0.4 * z_base;

// 60 kW (87.5 A, gG 100) or 38 kW (55 A, gG 63) of heating at 400 V behind the transformer, the
// device on its secondary, over 10 m of 25 mm² Cu/XLPE with a protective conductor of the phase's
// size, in TN, from the fixture's supply of 10/6 kA at R/X 0.2. By hand, the earth fault of
// IEC 60909-0: c min·U0 over the supply and the device in both conductors of the loop as the
// program counts them, the transformer as (2·Z1 + Z0)/3 (Z0 at Z1's angle) or, behind a Dyn
// transformer, as the 2·Z1 the program takes of every transformer, and phase and protective
// conductor at θe (250 °C, IEC 60228's R20 of 0.727 Ω/km). A gG 100 needs 580 A within 5 s
// (IEC 60269-1): behind the Dyn transformer about 760 A, behind the Yyn one with Z0 at 0.4 per
// unit about 450 A, so the gG 100 is not proven there, and a gG 63 (320 A) is. Without Z0 the
// calculation refuses the Yyn transformer's earth fault with a message that asks for it.
class YynSecondary : public AfgaandDriverTest {
protected:
    void circuit(int group, double z0, double kw)
    {
        set_up_feeder(heater);
        base.kW = kw;
        base.RX = rx;
        base.RX_is_standaard = false;
        zuded.lengte = 10;
        zuded.doorsnedemin_gekozen = zuded.doorsnedemax_gekozen = size_of(25);
        zuded.kontaktweerstand = 0;
        use_type(sizing::fixtures::gG_knife, 16);
        device.stepup.kVA = 63;
        device.stepup.overzet = 1;
        device.stepup.keuze_RX_opgegeven = true;
        device.stepup.R_stepup = r1;
        device.stepup.X_stepup = x1;
        device.stepup.bevlgng_is_prim_op_stepup = false;
        device.stepup.schakelgroep = group;
        device.stepup.Z0_stepup = z0;
    }

    static double by_hand(Z transformer_loop)
    {
        const double zs = cmin * u0 / (ik_min_voeding * 1000);
        Z loop = 2.0 * Z(zs * rx / std::hypot(1, rx), zs / std::hypot(1, rx));
        loop += 2.0 * sizing::bereken_weerstand_automaat(1, 0, QString(), B(), S(), true);
        loop += 2.0 * sizing::kontaktweerstand_halve_lus({1, 0, QString()}, K());
        loop += transformer_loop;
        const double r25 = velmo::test::iec60228_cu.at(25) / 1000 * 10 * (1 + velmo::test::alpha_cu * (250 - 20));
        loop += 2.0 * Z(r25, 0.08e-3 * 10);
        return cmin * u0 / std::abs(loop);
    }
};

TEST_F(YynSecondary, TheEarthFaultBehindAYynTransformerTakesItsZeroSequenceImpedance)
{
    const Z z1(r1, x1);
    const Z yyn_loop = (2.0 * z1 + z0_low * z1 / std::abs(z1)) / 3.0;
    const struct {
        const char *name;
        int group;
        double z0, kw;
        bool proven;
        double ik;  // by hand, A; 0: refused
    } cases[] = {
        {"Dyn, no Z0", sizing::schakelgroep_Dyn, 0, 60, true, by_hand(2.0 * z1)},
        {"Dyn, a Z0 typed is no part of it", sizing::schakelgroep_Dyn, z0_low, 60, true, by_hand(2.0 * z1)},
        {"Yyn, no Z0", sizing::schakelgroep_Yyn, 0, 60, false, 0},
        {"Yyn, Z0 0.4 p.u., gG 100", sizing::schakelgroep_Yyn, z0_low, 60, false, by_hand(yyn_loop)},
        {"Yyn, Z0 0.4 p.u., gG 63", sizing::schakelgroep_Yyn, z0_low, 38, true, by_hand(yyn_loop)},
        // A Z0 as small as Z1 (a Yyn with a delta tertiary) keeps the 2·Z1 of every transformer.
        {"Yyn, Z0 equal to Z1", sizing::schakelgroep_Yyn, std::abs(z1), 60, true, by_hand(2.0 * z1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        circuit(c.group, c.z0, c.kw);
        QStringList told;
        user->set_failure_handler([&told](const QString &message) { told << message; });
        EXPECT_EQ(calculate(), c.proven);
        const bool asked_for_z0 = std::any_of(told.begin(), told.end(), [](const QString &m) {
            return m.contains(QLatin1String("zero-sequence impedance Z0, which is not given"));
        });
        EXPECT_EQ(asked_for_z0, c.ik == 0) << told.join(QLatin1Char('\n')).toStdString();
        if (c.ik == 0)
            continue;
        ASSERT_DOUBLE_EQ(S().zekering, c.kw > 50 ? 100 : 63);
        if (!c.proven) {
            // Refused for the short circuit: the gG 100's 580 A within 5 s is more than the loop
            // gives even at the largest size allowed.
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const QString &m) {
                return m.contains(QLatin1String("is 580 A, the short circuit current"));
            })) << told.join(QLatin1Char('\n')).toStdString();
            // The tip says what changes it there (a Dyn transformer, the device, earth-leakage
            // detection), not the check switched off.
            EXPECT_TRUE(std::any_of(told.begin(), told.end(), [](const QString &m) {
                return m.contains(QLatin1String("behind a Yyn transformer the earth fault meets its zero-sequence "
                                                "impedance Z0: a Dyn transformer"));
            })) << told.join(QLatin1Char('\n')).toStdString();
            EXPECT_LT(c.ik, 580 * 0.95) << "below what a gG 100 needs within 5 s";
            EXPECT_GT(by_hand(2.0 * z1), 580 * 1.05) << "where the Dyn transformer's loop passed it";
            continue;
        }
        ASSERT_EQ(area_of(K().doorsnedenr), 25);
        EXPECT_NEAR(B().kortsluitstroom_min, c.ik, 0.02 * c.ik);
        EXPECT_NEAR(B().kortsluitstroom_foutstroom, c.ik, 0.02 * c.ik);
    }
}

} // namespace
} // namespace velmo::zuded
