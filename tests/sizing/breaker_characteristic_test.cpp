// Breaker and relay characteristics against IEC 60898-1, IEC 60947-4-1, IEC 60947-2 and the
// curve formulas of IEC 60255-151 and IEEE C37.112.
#include "protection_fixture.h"

#include <cmath>

namespace velmo::sizing::fixtures {

class BreakerCharacteristic : public ProtectionTest {
protected:
    // The magnetic setting and tolerance that span an instantaneous band, as the device
    // dialog sets them.
    void set_magnetic_band(double low, double high)
    {
        device.magnetische_instelling = (low + high) / 2;
        device.automaat_tolerantie_magnetisch = static_cast<int>(std::floor(100 * (high - low) / (high + low)));
        device.instantaneous = 0;
    }
};

TEST_F(BreakerCharacteristic, MiniatureBreakersMeetTheirConventionalCurrentsAndBands)
{
    const struct {
        int serial;
        double low, high;  // instantaneous band, multiples of In
    } types[] = {{mcb_B, 3, 5}, {mcb_C, 5, 10}, {mcb_D, 10, 20}};
    for (const auto &type : types) {
        for (double in : {16.0, 40.0}) {
            SCOPED_TRACE(type.serial);
            SCOPED_TRACE(in);
            use_type(type.serial, in);
            set_magnetic_band(type.low, type.high);
            EXPECT_GE(left_at(3600), 1.13 * in - 1e-9);   // 1.13 In: no trip within 1 h
            EXPECT_LE(right_at(3600), 1.45 * in + 1e-9);  // 1.45 In: trip within 1 h
            EXPECT_GE(left_at(1), 2.55 * in - 1e-9);      // 2.55 In: not before 1 s ...
            EXPECT_LE(right_at(in <= 32 ? 60 : 120), 2.55 * in + 1e-9);  // ... and within 60 s (120 s above 32 A)
            for (double t : {0.01, 0.1}) {
                EXPECT_GE(left_at(t), type.low * in - 1e-9);   // no trip within 0.1 s below the band
                EXPECT_LE(right_at(t), type.high * in + 1e-9); // trips at the top of the band
            }
        }
    }
    EXPECT_TRUE(user->messages().empty());
}

// IEC 60898-1 table 7: what surely clears a miniature breaker within 5 s, the longest a fault may
// last (IEC 60364-4-41 411.3.2.3), is only the top of its instantaneous band, since 2.55 In is sure
// to trip only by 60 s (120 s above 32 A). A C40 at 5 s needs 10 In = 400 A (the record's band
// 10.05 In: 402 A), not the 353 A of an overload curve with I²t constant before 2.55 In; a D16 at
// 1 s 20 In, not 19.75 In. From 5 s on the overload curve holds, as the overload rule and the
// selectivity of the overload region read it: 2.55 In × √(T / t) up to T, the time of the rating
// (60 s up to 32 A, 120 s above), then the straight log-log line to 1.45 In at the conventional
// time (1 h up to 63 A, 2 h above). A C40 needs 144.2 A at 60 s (2.55 √2 In, not 2.55 In: 102 A)
// and 93.7 A at 200 s (2.343 In, not 2.160 In: 86.4 A); a C125 at 1 h 2.55 × 30^(ln(1.45 / 2.55)
// / ln 60) In = 1.5954 In = 199.4 A, not 1.45 In. A breaker not made for DC needs 1.4 times its
// magnetic current there.
TEST_F(BreakerCharacteristic, MiniatureBreakersRightSideIsWhatTheStandardGuarantees)
{
    const struct {
        int serial;
        double high;  // the record's upper band limit, multiples of In
    } types[] = {{mcb_B, 5.0}, {mcb_C, 10.05}, {mcb_D, 20.1}};
    const auto overload = [](double t, double t_255, double t_145) {
        if (t <= t_255)
            return 2.55 * std::sqrt(t_255 / t);
        return 2.55 * std::exp(std::log(t / t_255) / std::log(t_145 / t_255) * std::log(1.45 / 2.55));
    };
    for (const auto &type : types) {
        for (double in : {16.0, 32.0, 40.0, 63.0, 125.0}) {
            SCOPED_TRACE(type.serial);
            SCOPED_TRACE(in);
            const double t_255 = in <= 32 ? 60 : 120;
            const double t_145 = in <= 63 ? 3600 : 7200;
            use_type(type.serial, in);
            for (double t : {0.1, 0.4, 1.0, 5.0}) {
                SCOPED_TRACE(t);
                EXPECT_NEAR(right_at(t), type.high * in, 1e-6);
            }
            for (double t : {10.0, 30.0, 60.0, 100.0, 120.0, 200.0, 1000.0, 3000.0}) {
                SCOPED_TRACE(t);
                // The file holds its points to five figures.
                EXPECT_NEAR(right_at(t), std::min(type.high, overload(t, t_255, t_145)) * in, 1e-5 * in);
            }
            EXPECT_NEAR(right_at(t_145), 1.45 * in, 1e-6);
        }
    }
    use_type(mcb_C, 40);
    EXPECT_NEAR(right_at(60), 144.25, 0.01);
    EXPECT_NEAR(right_at(200), 93.71, 0.01);
    use_type(mcb_C, 125);
    EXPECT_NEAR(right_at(3600), 199.43, 0.01);
    // C16 on DC, not DC-rated: 1.4 x 10.05 x 16 A = 225.12 A within 5 s.
    base.acdc_is_ac = false;
    use_type(mcb_C, 16);
    EXPECT_NEAR(right_at(5), 225.12, 1e-6);
    EXPECT_TRUE(user->messages().empty());
}

// IEC 60898-1 table 7: 2.55 In trips within 60 s up to 32 A and within 120 s above. The time the
// right side gives at 2.55 In is that time, for every curve letter; and from the instantaneous band
// on to beyond the hour the current it needs never rises as the time grows.
TEST_F(BreakerCharacteristic, MiniatureBreakersClearTwoAndAHalfTimesTheirRatingWithinTheTimeOfTheirRating)
{
    const struct {
        int serial;
        double in;
        double t_255;  // s
    } cases[] = {{mcb_B, 16, 60},  {mcb_C, 32, 60},  {mcb_D, 6, 60},   {mcb_B, 40, 120},
                 {mcb_C, 40, 120}, {mcb_C, 63, 120}, {mcb_D, 63, 120}, {mcb_C, 125, 120}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.serial);
        SCOPED_TRACE(c.in);
        use_type(c.serial, c.in);
        EXPECT_NEAR(bereken_tijd_veiligheid(1, 0, QString(), device, base, {.current = 2.55 * c.in, .e1 = 1, .e2 = 1,
            .right = true, .t_min = 5.5, .t_max = 100000}, stop),
                    c.t_255, 0.01 * c.t_255);
        double before = right_at(0.2);
        for (double t = 0.2; t < 20000; t *= 1.05) {
            const double now = right_at(t);
            EXPECT_LE(now, before + 1e-9) << t;
            before = now;
        }
    }
    EXPECT_FALSE(stop);
    EXPECT_TRUE(user->messages().empty());
}

// IEC 60898-1 clause 8.6.2: a B breaker trips instantaneously between 3 and 5 In, C between 5
// and 10 In, D between 10 and 20 In. Chosen as a type, without any setting of the user, the
// record's band must reach the upper limit (the current the device surely trips at) and the
// lower limit (the current it may already trip at), for every rating of the range.
TEST_F(BreakerCharacteristic, ChosenMiniatureBreakerTypesTakeTheirIecInstantaneousBand)
{
    const struct {
        int serial;
        double low, high;
    } types[] = {{mcb_B, 3, 5}, {mcb_C, 5, 10}, {mcb_D, 10, 20}};
    for (const auto &type : types) {
        for (double in : {6.0, 10.0, 13.0, 16.0, 20.0, 25.0, 32.0, 40.0, 50.0, 63.0, 80.0, 100.0, 125.0}) {
            SCOPED_TRACE(type.serial);
            SCOPED_TRACE(in);
            device.magnetische_instelling = 10;  // the New's general setting, which the type replaces
            device.automaat_tolerantie_magnetisch = 20;
            use_type(type.serial, in);
            EXPECT_GE(right_at(0.01), type.high * in - 1e-9);
            EXPECT_LE(right_at(0.01), 1.005 * type.high * in);
            EXPECT_LE(left_at(0.01), type.low * in + 1e-9);
            EXPECT_GE(left_at(0.01), 0.99 * type.low * in);
        }
    }
    // The everyday D16: IEC 60898-1 needs up to 320 A to trip it instantaneously.
    use_type(mcb_D, 16);
    EXPECT_GE(right_at(0.01), 320 - 1e-9);
    EXPECT_TRUE(user->messages().empty());
}

// A New puts the shipped C breaker of the branch circuits with the type's own band.
TEST_F(BreakerCharacteristic, ANewGivesTheBreakerRecordsTheirTypesBand)
{
    model::lijst5 &branch = model::data_model().schakeling_branch[3];
    ASSERT_EQ(model::veiligheidtypen()[branch.veiligheidtype_volgnr].serienr, mcb_C);
    EXPECT_DOUBLE_EQ(branch.magnetische_instelling, 7.5);
    EXPECT_EQ(branch.automaat_tolerantie_magnetisch, 34);
    device = branch;
    device.zekering = 16;
    device.temp_panel = 99;
    EXPECT_GE(right_at(0.01), 160 - 1e-9);
    EXPECT_LE(left_at(0.01), 80 + 1e-9);
    EXPECT_FALSE(stop);
}

// A New's electronic trip, chosen as the type and left as it is: 10 In up to 0.1 s, 6 In from
// 0.2 to 0.4 s, 1.05 In from 10 s on, with the ± 20 % IEC 60947-2 gives a release whose maker
// states no band. A 400 A unit needs 4800 A to clear a fault at the magnetic-trip time of 0.1 s,
// 2880 A at 0.3 s, and may trip at 336 A after 10 s.
TEST_F(BreakerCharacteristic, ANewsElectronicTripClearsAtItsHighestSettingFirst)
{
    use_type(electronic, 400);
    base.nom_stroom = 400;
    EXPECT_NEAR(right_at(0.1), 1.2 * 10 * 400, 1e-9);
    EXPECT_NEAR(right_at(0.3), 1.2 * 6 * 400, 1e-9);
    EXPECT_NEAR(left_at(1000), 0.8 * 1.05 * 400, 1e-9);
    EXPECT_NEAR(right_at(1000), 1.2 * 1.05 * 400, 1e-9);
    EXPECT_FALSE(stop);
}

TEST_F(BreakerCharacteristic, DidtAndFullySettableKindsReadTheirFilesAlike)
{
    use_type(mcb_C, 16);
    set_magnetic_band(5, 10);
    const TypeRowGuard guard(device.veiligheidtype_volgnr);
    const double times[] = {0.01, 0.5, 20, 3600};
    double breaker[4];
    for (int i = 0; i < 4; ++i)
        breaker[i] = right_at(times[i]);
    for (int kind : {20, 85}) {
        row().soort = kind;
        for (int i = 0; i < 4; ++i)
            EXPECT_DOUBLE_EQ(right_at(times[i]), breaker[i]) << kind << " at " << times[i];
    }
    EXPECT_FALSE(stop);
}

TEST_F(BreakerCharacteristic, MotorBreakerTripClassesAt72TimesTheSetting)
{
    // IEC 60947-4-1: at 7.2 Ir class 10 trips between 4 s and 10 s, class 20 between 6 s and
    // 20 s, class 30 between 9 s and 30 s.
    const struct {
        int trip_class;
        double earliest, latest;
    } classes[] = {{10, 4, 10}, {20, 6, 20}, {30, 9, 30}};
    for (const auto &c : classes) {
        use_type(motor_breaker, 10);
        device.Tripclass = c.trip_class;
        device.magnetische_instelling = 12;
        device.automaat_tolerantie_magnetisch = 10;
        EXPECT_GE(left_at(c.earliest), 7.2 * 10 - 1e-9) << c.trip_class;
        EXPECT_LE(right_at(c.latest), 7.2 * 10 + 1e-9) << c.trip_class;
    }
    use_type(motor_breaker, 10);
    device.Tripclass = 10;
    EXPECT_GE(left_at(7200), 1.05 * 10 - 1e-9);  // 1.05 Ir: no trip within 2 h
    EXPECT_LE(right_at(7200), 1.2 * 10 + 1e-9);  // 1.2 Ir: trip within 2 h
    EXPECT_LE(right_at(120), 1.5 * 10 + 1e-9);   // 1.5 Ir: trip within 2 min
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(BreakerCharacteristic, MouldedCaseBreakerConventionalCurrentsAndInstantaneousTrip)
{
    use_type(mccb, 250);
    device.magnetische_instelling = 10;
    device.instantaneous = 1;
    device.instantaneous_instelling = 10;
    device.automaat_tolerantie_instantaneous = 20;  // IEC 60947-2: ± 20 % of the setting
    EXPECT_GE(left_at(7200), 1.05 * 250 - 1e-9);   // conventional non-tripping current
    EXPECT_LE(right_at(7200), 1.30 * 250 + 1e-9);  // conventional tripping current
    EXPECT_NEAR(left_at(0.02), 0.8 * 10 * 250, 1e-9);
    EXPECT_NEAR(right_at(0.02), 1.2 * 10 * 250, 1e-9);
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(BreakerCharacteristic, InverseTimeRelaysFollowThePublishedCurves)
{
    // The operating time t(M) = TMS k / (M^a - 1) of IEC 60255-151 and
    // TD (A / (M^p - 1) + B) of IEEE C37.112; the relay's time setting is the time at 10 times
    // the setting for the IEC curves and the time dial for IEEE.
    struct Case {
        int curve;
        double k, a, b;  // k (A), exponent, B (0 for IEC)
        bool iec;
        double dial;     // TMS or TD
        double multiple; // M
    };
    const Case cases[] = {
        {1, 0.14, 0.02, 0, true, 0.1, 2}, {2, 13.5, 1, 0, true, 0.5, 5}, {3, 80, 2, 0, true, 1, 4},
        {5, 0.0515, 0.02, 0.114, false, 2, 4}, {6, 19.61, 2, 0.491, false, 1, 3},
    };
    for (const Case &c : cases) {
        use_type(relay, 100);
        device.inversetimetype = c.curve;
        device.automaat_tolerantie_thermisch = 0;
        device.instantaneous = 0;
        const double t = c.dial * (c.k / (std::pow(c.multiple, c.a) - 1) + c.b);
        device.Tr_timeshift = c.iec ? c.dial * c.k / (std::pow(10.0, c.a) - 1) : c.dial;
        EXPECT_NEAR(right_at(t), c.multiple * 100, 0.002 * c.multiple * 100) << c.curve;
        device.automaat_tolerantie_thermisch = 10;
        EXPECT_NEAR(left_at(t), 0.9 * c.multiple * 100, 0.002 * c.multiple * 100) << c.curve;
    }
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(BreakerCharacteristic, SettableKindsTakeTheirSettings)
{
    // Electronic trip unit: the highest multiple up to t1, flat between t2 and t3, the lowest
    // after t4, straight lines on log-log axes in between; the band is its margin.
    use_type(electronic, 400);
    device.dt_t1 = 0.05;
    device.dt_i1 = 10;
    device.dt_t2 = 0.2;
    device.dt_i2 = 6;
    device.dt_t3 = 0.5;
    device.dt_t4 = 50;
    device.dt_i4 = 1.1;
    device.automaat_marge_electrtrip_release = 10;
    base.nom_stroom = 400;
    EXPECT_NEAR(right_at(0.01), 11 * 400, 1e-9);
    EXPECT_NEAR(left_at(0.3), 0.9 * 6 * 400, 1e-9);
    EXPECT_NEAR(right_at(5), 1.1 * std::sqrt(6 * 1.1) * 400, 1e-9);
    EXPECT_NEAR(left_at(1000), 0.9 * 1.1 * 400, 1e-9);  // not raised to the design current

    // Definite-time relays: without magnetic part the setting at every time; with it the
    // thermal multiple after the delay (1.05 when no index above 1 is set).
    use_type(relay, 100);
    const TypeRowGuard guard(device.veiligheidtype_volgnr);
    device.magnetische_instelling = 8;
    device.automaat_tolerantie_magnetisch = 10;
    device.automaat_tolerantie_thermisch = 0;
    device.Tr_timeshift = 0.3;
    row().soort = 16;
    EXPECT_NEAR(right_at(1000), 8.8 * 100, 1e-9);
    row().soort = 17;
    EXPECT_NEAR(right_at(0.2), 8.8 * 100, 1e-9);
    EXPECT_NEAR(right_at(1000), 1.05 * 100, 1e-9);

    // A switch and a terminal carry their rating; two in parallel carry twice as much.
    for (int serial : {switch_disconnector, terminal}) {
        use_type(serial, 63);
        device.fuse_parallel_ingesteld_door_gebruiker = 1;
        EXPECT_DOUBLE_EQ(left_at(0.01), 63);
        device.fuse_parallel_ingesteld_door_gebruiker = 2;
        EXPECT_DOUBLE_EQ(right_at(1000), 126);
    }
    // Called after a failure, nothing is evaluated.
    stop = true;
    EXPECT_EQ(bereken_ik_veiligheid(1, 0, QString(), device, base, {.t = 1, .e1 = 1, .e2 = 1, .left = true}, stop),
              0);
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(BreakerCharacteristic, ConverterLimitsTheRightSideToItsShortCircuitCurrent)
{
    // A frequency converter in the cabinet delivers at most its limit times the design current.
    use_type(mcb_C, 32);
    set_magnetic_band(5, 10);
    device.circuit = 40;
    device.freqomv.fo_kortsl_begrenzing = 1.5;
    base.nom_stroom = 20;
    const auto limited = [&](double t, bool left) {
        stop = false;
        return bereken_ik_veiligheid(1, 0, QString(), device, base, {.t = t, .converter_limit = true, .e1 = 1,
            .e2 = 1, .left = left, .right = !left}, stop);
    };
    EXPECT_NEAR(limited(0.01, false), 1.5 * 20, 1e-9);
    EXPECT_NEAR(limited(1, false), 1.5 * 20, 1e-9);
    EXPECT_NEAR(limited(0.01, true), left_at(0.01), 1e-9);  // the left side is left alone
    EXPECT_FALSE(stop);
}

TEST_F(BreakerCharacteristic, TimeAtACurrentInvertsTheCurve)
{
    use_type(relay, 100);
    device.inversetimetype = 1;
    device.automaat_tolerantie_thermisch = 0;
    device.Tr_timeshift = 0.1 * 0.14 / (std::pow(10.0, 0.02) - 1);
    const double expected = 0.1 * 0.14 / (std::pow(2.0, 0.02) - 1);  // TMS 0.1 at 2 times the setting
    EXPECT_NEAR(bereken_tijd_veiligheid(1, 0, QString(), device, base, {.current = 200, .e1 = 1, .e2 = 1,
        .right = true, .t_min = 0.001, .t_max = 100000}, stop),
                expected, 0.002 * expected);
    use_type(mcb_C, 16);
    EXPECT_NEAR(bereken_tijd_veiligheid(1, 0, QString(), device, base, {.current = 1.45 * 16, .e1 = 1, .e2 = 1,
        .right = true, .t_min = 0.001, .t_max = 100000}, stop),
                3600, 1);
    EXPECT_FALSE(stop);
}

} // namespace velmo::sizing::fixtures
