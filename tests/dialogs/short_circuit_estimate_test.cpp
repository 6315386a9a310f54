// The estimate of a supply's short-circuit strength: its table, and behind a transformer on the
// main distributor the current of IEC 60909-0, read with the shipped transformer table.
#include "dialogs/short_circuit_estimate.h"
#include "engineering/electrical_formulas.h"
#include "model/lijst1.h"
#include "support/shipped_new_project.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

// A known supply of a three-phase 400 V circuit.
model::lijst1 known_supply(double max_ka)
{
    model::lijst1 b;
    b.Unet = 400;
    b.fasen_is_3 = true;
    b.acdc_is_ac = true;
    b.keuze_kortsluitvermogen_voeding = 0;
    b.kortsluitvermogen_voeding_max = max_ka;
    b.RX_is_standaard = true;
    return b;
}

KortsluitSchatting direct(double kva, int extra = 0, int limiting = 0)
{
    KortsluitSchatting a;
    a.aansluiting = 0;
    a.trafo_kVA = kva;
    a.extravelmo = extra;
    a.limiterend = limiting;
    return a;
}

KortsluitSchatting distributor(int size, int extra)
{
    KortsluitSchatting a;
    a.aansluiting = 1;
    a.aangesloten = 0;
    a.grootte_verdeler = size;
    a.extravelmo = extra;
    return a;
}

KortsluitSchatting grid(int size, int distance, int extra, int limiting)
{
    KortsluitSchatting a;
    a.aansluiting = 1;
    a.aangesloten = 1;
    a.netaansluiting = size;
    a.afstand = distance;
    a.extravelmo = extra;
    a.limiterend = limiting;
    return a;
}

// The shipped data folders (the transformer table).
class ShortCircuitEstimate : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::use_shipped_new_project()); }
};

// IEC 60909-0 at 400 V behind the least uk of IEC 60076-5 (kA): 400 kVA (4 %) 15.558,
// 630 kVA (4 %) 24.504, 1000 kVA (5 %) 31.298, 1600 kVA (6 %) 41.974.
constexpr double iec_400 = 15.558, iec_630 = 24.504, iec_1000 = 31.298, iec_1600 = 41.974;

TEST_F(ShortCircuitEstimate, TheTableOfConnectionsDampingAndLimiting)
{
    const struct {
        const char *what;
        KortsluitSchatting answers;
        double ka;
    } cases[] = {
        {"630 kVA", direct(630), iec_630},
        {"1000 kVA", direct(1000), iec_1000},
        {"1600 kVA", direct(1600), iec_1600},
        {"400 kVA, limiting", direct(400, 0, 1), iec_400 * 0.9},
        {"400 kVA, short thick extra zuded, limiting", direct(400, 1, 1), iec_400 / 1.15 * 0.95},
        {"400 kVA, long extra zuded, limiting", direct(400, 3, 1), iec_400 / 3},
        {"very large distributor", distributor(0, 0), 40},
        {"lamp distributor 63 A, long extra zuded", distributor(4, 3), 2},
        {"grid >1600 kVA far, not long extra zuded, limiting", grid(4, 1, 2, 1), 16 / 1.9 * 0.98},
        {"grid >6300 kVA near", grid(6, 0, 0, 0), 60},
        {"grid <80 A, distance unanswered counts as long", grid(0, -1, 0, 0), 2},
        {"limiting with the extra zuded unanswered", grid(3, 0, -1, 1), 10},
        {"no size chosen keeps the stored maximum", grid(-1, 0, 0, 0), 7},
        {"no connection kind keeps the stored maximum", KortsluitSchatting{}, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        model::lijst1 b = known_supply(7);
        berekenen_geschat_kortsluitvermogen(c.answers, b);
        EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 1);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_max, c.ka, 1e-3);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_min, 0.8 * b.kortsluitvermogen_voeding_max, 1e-9);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_max_onbegrensd, b.kortsluitvermogen_voeding_max, 1e-9);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_min_onbegrensd, 0.8 * b.kortsluitvermogen_voeding_max, 1e-9);
        EXPECT_FALSE(b.RX_is_standaard);
        EXPECT_DOUBLE_EQ(b.RX, engineering::schat_RX_uit_vermogen_in_kA(int(std::lround(c.ka))));
    }
    // 800 kVA: 25 kA gives R/X 0.5.
    model::lijst1 b = known_supply(7);
    berekenen_geschat_kortsluitvermogen(direct(800), b);
    EXPECT_DOUBLE_EQ(b.RX, 0.5);
}

// IEC 60909-0 by hand for a transformer on an infinite network at 400 V, with the least uk of
// IEC 60076-5 and the largest load losses of EU 548/2014 (oil, Ak): Z_T = uk·U²/S,
// x_T = √(uk² − (Pk/S)²), K_T = 0.95·1.10 / (1 + 0.6·x_T), I"k3 = 1.10·U / (√3·K_T·Z_T):
//   100 kVA:  4 %, 1250 W: x_T 3.800 %, K_T 1.0217, I"k3  3.885 kA (kVA/28 gave 3.571)
//   630 kVA:  4 %, 4600 W: x_T 3.933 %, K_T 1.0209, I"k3 24.494 kA (kVA/28 gave 22.500)
//  1000 kVA:  5 %, 7600 W: x_T 4.942 %, K_T 1.0149, I"k3 31.288 kA (kVA/35 gave 28.571)
//  2500 kVA:  6 %, 18500 W: x_T 5.954 %, K_T 1.0090, I"k3 65.568 kA (kVA/40 gave 62.500)
// The estimate takes x_T = uk, so that no transformer of the size gives more: never below the
// hand value and within 0.2 % of it. On the single-phase 230 V circuit of the same board the
// transformer's line voltage counts; a 230 V three-phase board gets 400/230 times as much.
TEST_F(ShortCircuitEstimate, ADirectConnectionIsNeverBelowIec60909)
{
    const struct {
        double kva, iec;
    } cases[] = {{100, 3.885}, {630, 24.494}, {1000, 31.288}, {2500, 65.568}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kva);
        model::lijst1 b = known_supply(7);
        berekenen_geschat_kortsluitvermogen(direct(c.kva), b);
        EXPECT_GE(b.kortsluitvermogen_voeding_max, c.iec);
        EXPECT_LT(b.kortsluitvermogen_voeding_max, 1.002 * c.iec);
        model::lijst1 single = known_supply(7);
        single.Unet = 230;
        single.fasen_is_3 = false;
        berekenen_geschat_kortsluitvermogen(direct(c.kva), single);
        EXPECT_NEAR(single.kortsluitvermogen_voeding_max, b.kortsluitvermogen_voeding_max, 1e-9);
        model::lijst1 low = known_supply(7);
        low.Unet = 230;
        berekenen_geschat_kortsluitvermogen(direct(c.kva), low);
        EXPECT_NEAR(low.kortsluitvermogen_voeding_max, b.kortsluitvermogen_voeding_max * 400 / 230, 1e-9);
    }
}

TEST_F(ShortCircuitEstimate, ARegulatedSupplyIsLeftAlone)
{
    model::lijst1 b = known_supply(7);
    b.keuze_kortsluitvermogen_voeding = 3;
    berekenen_geschat_kortsluitvermogen(direct(630), b);
    EXPECT_EQ(b.keuze_kortsluitvermogen_voeding, 3);
    EXPECT_DOUBLE_EQ(b.kortsluitvermogen_voeding_max, 7);
    EXPECT_TRUE(b.RX_is_standaard);
}

} // namespace
} // namespace velmo::dialogs
