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
// Unet / (√3 · 1000 · Zg) kA three-phase, Unet / (1000 · Zg) kA single-phase (its sustained
// current set above that, so that this one is the smallest too).
TEST_F(AfgaandDriverTest, GeneratorSuppliesItsOwnFaultCurrent)
{
    for (const bool three_phase : {true, false}) {
        SCOPED_TRACE(three_phase);
        set_up_feeder(heater);
        device.circuit = 62;
        base.generator_lambda = 20;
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
            user->answer_message(platform::ResultFirst, QStringLiteral("Suggestions: if necessary choose a device that clears this current within the time"));
            user->answer_message(platform::ResultFirst, QStringLiteral("because a generator delivers only a small short-circuit current"));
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

// A generator of 100 kVA at 400 V with an entered X"d of 12 % (0.192 Ω) and cos φ 0.85: IEC
// 60909-0 takes its impedance as Z_GK = K_G·Z_G with K_G = c_max / (1 + 0.12·0.527) = 1.035
// (c_max 1.10). Its largest current c_max·U/(√3·Z_GK) is 1.063 times the bare impedance's; its
// smallest c_min·U/(√3·Z_GK) (c_min 0.95) is 0.918 times it, not the bare impedance's itself,
// where its sustained current lies higher (λ = 10 here; below, the sustained current decides).
TEST_F(AfgaandDriverTest, AnEnteredGeneratorReactanceGivesIecsLargestAndSmallestCurrents)
{
    set_up_feeder(heater);
    base.generator_lambda = 10;
    device.circuit = 62;
    base.Unet = 400;
    base.kW = 85;  // 100 kVA at cos φ 0.85
    base.cosphi = 0.85;
    base.keuze_kortsluitvermogen_voeding = 0;
    base.generatorXd_door_programma_berekend = false;
    base.generatorXd = 0.12 * 400.0 * 400 / 100e3;
    user->set_failure_handler([](const QString &) {});  // the weak source's notices are not the point
    calculate();
    ASSERT_NEAR(B().kVA, 100, 1e-6);
    const double zg = std::hypot(B().generator_R, B().generator_X);
    ASSERT_GT(zg, 0);
    const double ik = 400 / (std::sqrt(3.0) * 1000 * zg);
    const double kg_factor = 1 + 0.12 * std::sqrt(1 - 0.85 * 0.85);
    EXPECT_NEAR(B().kortsluitvermogen_voeding_max, ik * kg_factor, 1e-9 * ik);
    EXPECT_NEAR(B().kortsluitvermogen_voeding_max_onbegrensd, ik * kg_factor, 1e-9 * ik);
    const double k_g = 1.10 / kg_factor;
    EXPECT_NEAR(B().kortsluitvermogen_voeding_min, 0.95 * ik / k_g, 1e-9 * ik);
    EXPECT_NEAR(B().kortsluitvermogen_voeding_min_onbegrensd, 0.95 * ik / k_g, 1e-9 * ik);
}

// The same set where a fault outlasts the subtransient decay: its sustained current Ik = λ·IrG
// (IEC 60909-0), IrG = 100 kVA / (√3·400 V) = 144.34 A, at the default λ = 3 (433 A) or the one
// entered (1.5: 216.5 A), is the smallest current at its terminals, phase to earth. The supply
// strength that gives it there is twice that, as the engine's phase-to-earth loop from a supply
// strength Ik is c·U0/(2·c·U0/Ik) = Ik/2; it lies below the subtransient 1.097 kA.
TEST_F(AfgaandDriverTest, AGeneratorsSmallestCurrentIsItsSustainedOne)
{
    // Without a maker's λ a set with excitation support holds 3; one without λmin = 1 / x_d sat,
    // without a figure at the top of the makers' x_d sat (350 %): 1 / 3.5, whether its support was
    // stated as without or not stated at all (taken as without).
    const struct {
        bool stated, support;
        double lambda, taken;
    } cases[] = {{false, false, 0.0, 1 / 3.5}, {true, false, 0.0, 1 / 3.5}, {true, true, 0.0, 3.0}, {true, false, 1.5, 1.5}};
    for (const auto &c : cases) {
        const double lambda = c.lambda;
        SCOPED_TRACE(c.taken);
        set_up_feeder(heater);
        base.generator_bekrachtiging_opgegeven = c.stated;
        base.generator_bekrachtigingssteun = c.support;
        device.circuit = 62;
        base.Unet = 400;
        base.kW = 85;
        base.cosphi = 0.85;
        base.keuze_kortsluitvermogen_voeding = 0;
        base.generatorXd_door_programma_berekend = false;
        base.generatorXd = 0.12 * 400.0 * 400 / 100e3;
        base.generator_lambda = lambda;
        user->set_failure_handler([](const QString &) {});
        calculate();
        const double i_rg = 100e3 / (std::sqrt(3.0) * 400);
        const double taken = c.taken;
        EXPECT_NEAR(B().kortsluitvermogen_voeding_min, 2 * taken * i_rg / 1000, 1e-9);
        EXPECT_NEAR(B().kortsluitvermogen_voeding_min_onbegrensd, 2 * taken * i_rg / 1000, 1e-9);
        EXPECT_LT(B().kortsluitvermogen_voeding_min, 1.09);
        // The largest current stays the subtransient one.
        const double zg = std::hypot(B().generator_R, B().generator_X);
        EXPECT_NEAR(B().kortsluitvermogen_voeding_max, 400 / (std::sqrt(3.0) * 1000 * zg) * (1 + 0.12 * std::sqrt(1 - 0.85 * 0.85)),
                    1e-9);
    }
}

// A 2 kW load on 220 V DC over 20 m, fed by a regulated DC supply unit of 10 A rated: the cable
// alone would let about 235 A flow, so the unit's limits are the fault currents.
// The largest is the most the unit gives (for breaking capacity and let-through), whatever the
// device's time; the smallest the limit the unit still holds when the device clears (IEC
// 60364-4-41; IEC 61660-1 for the unit's current over time), and so is the fault current shown.
//  - A gG 10 A fuse: 100 A for 15 ms and 60 A up to 0.2 s clear it in neither (the shipped
//    curve needs 269 A at 10 ms and 83 A at 0.2 s); it clears at the long-term 50 A, between
//    2 s (57 A) and 5 s (46 A). Ik min 50 A, Ik max 100 A.
//  - A C 10 A breaker with a magnetic time of 20 ms, beyond the unit's 15 ms: its DC magnetic
//    band ends at 141 A, so the short-time 150 A clears it at 20 ms. Ik min 150 A, Ik max the
//    very-short 200 A.
TEST_F(AfgaandDriverTest, RegulatedDcUnitGivesTheCurrentThatFlowsWhenTheDeviceClears)
{
    const struct {
        const char *name;
        bool fuse;
        double veryshort, shortterm, longterm;  // × the unit's 10 A
        double ik_min, ik_max, t_from, t_to;
    } cases[] = {
        {"gG 10 A on its delayed range", true, 10, 6, 5, 50, 100, 2, 5},
        {"C 10 A at 20 ms", false, 20, 15, 5, 150, 200, 0.02, 0.02},
    };
    // The DC reminders and the unit's own notices are not what this test is about.
    for (const auto flag : {model::NoticeFlag::getoond_ac_is_dc_and_automaat_not,
                            model::NoticeFlag::getoond_ac_is_dc_ivm_velmo,
                            model::NoticeFlag::getoond_DCvoeding_kortsluitstroomteklein,
                            model::NoticeFlag::getoond_DCvoeding_kortsluittijdklein})
        silence(flag);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        set_up_feeder(heater);
        base.fasen_is_3 = false;
        base.acdc_is_ac = false;
        base.Unet = 220;
        base.kW = 2;
        zuded.lengte = 20;
        base.keuze_kortsluitvermogen_voeding = 3;
        base.DCvoeding.stroom_nom = 10;
        base.DCvoeding.stroom_veryshort = c.veryshort;
        base.DCvoeding.stroom_short = c.shortterm;
        base.DCvoeding.stroom_long = c.longterm;
        base.DCvoeding.time_veryshort = 0.015;
        base.DCvoeding.time_short = 0.2;
        if (c.fuse) {
            use_type(sizing::fixtures::gG_D, 10);
        } else {
            device.veiligheidtype_serienr = 201;
            model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
            model::apply_device_type_settings(device);
            device.zekering = 10;
            device.tijd_magn_vanaf = 0.02;
        }
        ASSERT_TRUE(calculate());
        EXPECT_EQ(S().zekering, 10);
        EXPECT_NEAR(B().kortsluitstroom_min, c.ik_min, 1e-9);
        EXPECT_NEAR(B().kortsluitstroom_foutstroom, c.ik_min, 1e-9);
        EXPECT_NEAR(B().kortsluitstroom_max, c.ik_max, 1e-9);
        EXPECT_GE(B().kortsluitstroom_afschakeltijd, c.t_from - 1e-9);
        EXPECT_LE(B().kortsluitstroom_afschakeltijd, c.t_to + 1e-9);
    }
}

// A UPS that gives at most 150 A bounds the earth-fault current the report and the hints show as
// it bounds Ik min: the phase-to-earth loop alone gives 233 A, more than the UPS can deliver.
TEST_F(AfgaandDriverTest, AUpsBoundsTheEarthFaultCurrentAsItBoundsIkMin)
{
    heater_behind_ups(150);
    ASSERT_TRUE(calculate());
    EXPECT_DOUBLE_EQ(B().kortsluitstroom_min, 150);
    EXPECT_DOUBLE_EQ(B().kortsluitstroom_foutstroom, 150);
}

} // namespace
} // namespace velmo::zuded
