// The estimate of a supply's short-circuit strength: its table, and the physics the table
// stands for (a transformer on its own main distributor gives about S / (√3 · U · uk)).
#include "dialogs/short_circuit_estimate.h"
#include "engineering/electrical_formulas.h"
#include "model/lijst1.h"

#include <cmath>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

model::lijst1 known_supply(double max_ka)
{
    model::lijst1 b;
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

TEST(ShortCircuitEstimate, TheTableOfConnectionsDampingAndLimiting)
{
    const struct {
        const char *what;
        KortsluitSchatting answers;
        double ka;
    } cases[] = {
        {"630 kVA, last of the small divisor", direct(630), 630.0 / 28},
        {"631 kVA", direct(631), 631.0 / 35},
        {"1500 kVA", direct(1500), 1500.0 / 35},
        {"1600 kVA", direct(1600), 40},
        {"400 kVA, limiting", direct(400, 0, 1), 400.0 / 28 * 0.9},
        {"400 kVA, short thick extra zuded, limiting", direct(400, 1, 1), 400.0 / 28 / 1.15 * 0.95},
        {"400 kVA, long extra zuded, limiting", direct(400, 3, 1), 400.0 / 28 / 3},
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
        EXPECT_NEAR(b.kortsluitvermogen_voeding_max, c.ka, 1e-9);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_min, 0.8 * c.ka, 1e-9);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_max_onbegrensd, c.ka, 1e-9);
        EXPECT_NEAR(b.kortsluitvermogen_voeding_min_onbegrensd, 0.8 * c.ka, 1e-9);
        EXPECT_FALSE(b.RX_is_standaard);
        EXPECT_DOUBLE_EQ(b.RX, engineering::schat_RX_uit_vermogen_in_kA(int(std::lround(c.ka))));
    }
    // 800 kVA: 23 kA gives R/X 0.5.
    model::lijst1 b = known_supply(7);
    berekenen_geschat_kortsluitvermogen(direct(800), b);
    EXPECT_DOUBLE_EQ(b.RX, 0.5);
}

// Behind a transformer the three-phase current is S / (√3 · U · uk) at 400 V; the rule's
// divisors stand for uk 4 % up to 600 kVA and 5 % up to 1500 kVA and stay within a few percent
// of it, a little below (the supply network's own impedance is left out of that formula); the
// 4 % band of IEC 60076-5 ends at 630 kVA.
TEST(ShortCircuitEstimate, ADirectConnectionFollowsTheTransformersImpedance)
{
    const struct {
        double kva, uk;
    } cases[] = {{250, 0.04}, {400, 0.04}, {630, 0.04}, {1000, 0.05}, {1250, 0.05}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kva);
        model::lijst1 b = known_supply(7);
        berekenen_geschat_kortsluitvermogen(direct(c.kva), b);
        const double physics = c.kva * 1e3 / (std::sqrt(3.0) * 400 * c.uk) / 1e3;
        EXPECT_LE(b.kortsluitvermogen_voeding_max, physics);
        EXPECT_GT(b.kortsluitvermogen_voeding_max, 0.97 * physics);
    }
}

TEST(ShortCircuitEstimate, ARegulatedSupplyIsLeftAlone)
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
