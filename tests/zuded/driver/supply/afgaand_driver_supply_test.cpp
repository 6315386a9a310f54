// The driver on its supply: a long high-voltage zuded sized twice, a size raised by the charging
// current, and a generator that supplies its own fault current.
#include "zuded/driver/afgaand_driver_fixture.h"
#include "zuded/zuded_window_shown.h"

#include <cmath>

namespace velmo::zuded {
namespace {

// Only a high-voltage zuded longer than 2000 m is sized a second time, with its capacitive
// charging current. A 2 kW load keeps the 400 V zuded within its voltage drop.
TEST_F(AfgaandDriverTest, LongHighVoltageZudedIsSizedTwice)
{
    const struct {
        int unet;
        double length;
        int sizings;
    } cases[] = {{10000, 2500, 2}, {400, 2500, 1}, {10000, 2000, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.unet);
        SCOPED_TRACE(c.length);
        set_up_feeder(heater);
        base.kW = 2;
        base.Unet = c.unet;
        zuded.lengte = c.length;
        if (c.unet > 1000) {
            // The checks on a low-voltage zuded type at 10 kV run before each sizing; within the
            // one calculation the user sees them once.
            user->answer_message(platform::ResultFirst, QStringLiteral("higher than the scope of the IEC 60364"));
            user->answer_message(platform::ResultFirst, QStringLiteral("check for extra isolation"));
            user->answer_message(platform::ResultSecond, QStringLiteral("coding 3-30kV"));
        }
        AfgaandRun run;
        EXPECT_TRUE(calculate(run));
        user.verify_done();
        EXPECT_EQ(run.dimensioneringen, c.sizings);
        EXPECT_TRUE(run.keuze_toevoeging.isEmpty()) << "the charging current of 2 kW's zuded changes no size";
    }
}

// Where the charging current of a long 10 kV zuded pushes its voltage drop over the limit, the
// second sizing ends one size up and the deciding criterion is marked. The load at which that
// happens lies just below where the design current alone would need the larger size; it is
// found by bisection between a load that stays on 1.5 mm² and one that needs 2.5 mm².
TEST_F(AfgaandDriverTest, SizeRaisedByTheChargingCurrentIsMarked)
{
    const auto run_at = [&](double kw, AfgaandRun &run) {
        set_up_feeder(heater);
        base.kW = kw;
        base.Unet = 10000;
        zuded.lengte = 2500;
        zuded.isolatie_extra = true;  // a zuded insulated for the voltage: no notices on its type
        // The drop decides here: the fault loop of 2.5 km would let the gG fuse's disconnection
        // time raise the size first.
        base.doeGeenKortsluitberekening = true;
        user->answer_message(platform::ResultFirst, QStringLiteral("higher than the scope of the IEC 60364"));
        run = {};
        run.voortgang_tonen = false;
        EXPECT_TRUE(calculate(run));
        user.verify_done();
        return area_of(K().doorsnedenr);
    };
    AfgaandRun run;
    double lo = 100, hi = 200;
    ASSERT_EQ(run_at(lo, run), 1.5);
    ASSERT_GT(run_at(hi, run), 1.5);
    for (int step = 0; step < 40 && hi - lo > 1e-9 * hi; ++step) {
        const double mid = (lo + hi) / 2;
        (run_at(mid, run) > 1.5 ? hi : lo) = mid;
    }
    ASSERT_EQ(run_at(hi, run), 2.5);
    EXPECT_EQ(run.dimensioneringen, 2);
    EXPECT_EQ(run.keuze_toevoeging, QStringLiteral("(cap.current)"));
    EXPECT_TRUE(zuded_window_text(display(), QStringLiteral("E_keuze")).endsWith(QStringLiteral(" (cap.current)")));
    // The records keep the design current of the load; the charging current is in its own value.
    EXPECT_LT(B().nom_stroom, stroom_incl_capacitieve_lekstroom_u1);
    ASSERT_EQ(run_at(lo, run), 1.5);
    EXPECT_TRUE(run.keuze_toevoeging.isEmpty());
}

// A generator feeds its load with the fault current of its own impedance:
// Unet / (√3 · 1000 · Zg) kA three-phase, Unet / (1000 · Zg) kA single-phase.
TEST_F(AfgaandDriverTest, GeneratorSuppliesItsOwnFaultCurrent)
{
    for (const bool three_phase : {true, false}) {
        SCOPED_TRACE(three_phase);
        set_up_feeder(heater);
        device.circuit = 62;
        base.fasen_is_3 = three_phase;
        base.Unet = three_phase ? 400 : 230;
        base.keuze_kortsluitvermogen_voeding = 0;
        // A generator's fault current is small beside the load's current: the check says so.
        user->answer_message(platform::ResultFirst, QStringLiteral("may be too low"));
        // Three-phase, its own fault current (about 0.4 kA, 0.2 kA in the loop) cannot melt the
        // 50 A gG fuse within 5 s (IEC 60269-1 Table 3: up to 250 A), so no size protects the
        // zuded and the calculation says so.
        if (three_phase) {
            user->answer_message(platform::ResultFirst, QStringLiteral("Cannot calculate a zuded for the short circuit length"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Suggestions: Choose e.g. if necessary for"));
            user->answer_message(platform::ResultFirst, QStringLiteral("a generator can just deliver a low shortcircuit current"));
        }
        EXPECT_EQ(calculate(), !three_phase);
        const double zg = std::hypot(B().generator_R, B().generator_X);
        ASSERT_GT(zg, 0);
        const double ik = base.Unet / ((three_phase ? std::sqrt(3.0) : 1.0) * 1000 * zg);
        EXPECT_EQ(B().keuze_kortsluitvermogen_voeding, 1);
        for (double value : {B().kortsluitvermogen_voeding_max, B().kortsluitvermogen_voeding_min,
                             B().kortsluitvermogen_voeding_max_onbegrensd, B().kortsluitvermogen_voeding_min_onbegrensd})
            EXPECT_NEAR(value, ik, 1e-9 * ik);
    }
}

} // namespace
} // namespace velmo::zuded
