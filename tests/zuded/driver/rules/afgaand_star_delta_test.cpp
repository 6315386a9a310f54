// A star-delta motor's two cables through the single zuded's calculation after a New: one cable
// to each end of the windings, not two cables in parallel. Hand values from IEC 60909-0 (the
// smallest fault current with the conductors at θe), IEC 60228 (conductor resistance), IEC
// 60364-5-52 (Tables B.52.4 and B.52.5, the grouping factor of Table B.52.17 and Annex G's drop)
// and the gates of IEC 60269-1 for gG fuses.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "engineering/motor_starting.h"
#include "sizing/device_characteristic.h"
#include "support/iec60228.h"
#include "support/single_zuded_report.h"

#include <cmath>
#include <complex>
#include <map>
#include <vector>

namespace velmo::zuded {
namespace {

using sizing::fixtures::zuded_cu_pvc;
using sizing::fixtures::zuded_cu_xlpe;

// IEC 60364-5-52 Table B.52.4, copper PVC, method C, three loaded conductors (A).
const std::map<double, double> b52_4_pvc_c = {{1.5, 17.5}, {2.5, 24}, {4, 32},   {6, 41},   {10, 57},  {16, 76},
                                              {25, 96},    {35, 119}, {50, 144}, {70, 184}, {95, 223}, {120, 259}};
// Table B.52.17, item 2 (single layer on a wall, floor or tray): two circuits side by side.
constexpr double two_side_by_side = 0.85;
// IEC 60269-1 Table 3: the current that must melt a gG fuse within 5 s (A).
const std::map<double, double> gg_5s = {{25, 110}, {32, 150}, {40, 190},  {50, 250},  {63, 320},  {80, 425},
                                        {100, 580}, {125, 715}, {160, 950}, {200, 1250}, {250, 1650}};
constexpr double sqrt3 = 1.7320508075688772;

class StarDeltaTest : public AfgaandDriverTest {
protected:
    // A 400 V star-delta motor (IE3, 4 poles) on four-core cables (three phases and PE, no
    // neutral) behind a gG fuse; `fuse` fixes the fuse's rating (0: the program chooses).
    void star_delta(double kw, int type, double length, double fuse = 0)
    {
        set_up_feeder({"star_delta", 20, true, kw, type, length, 0});
        zuded.nul = 0;
        if (kw > 30 || fuse > 100)
            use_type(sizing::fixtures::gG_knife, 16);
        device.zekering_minimum = fuse;
        silence(model::NoticeFlag::getoond_motorbeveiliging_en_aanloopvoorziening);
    }
    static double mm2() { return area_of(K().doorsnedenr); }
    // A number of the detail window, as the run shows it.
    static double shown_detail(const char *control)
    {
        bool number = false;
        const double value = detail_window_text(display(), QString::fromLatin1(control)).trimmed().toDouble(&number);
        EXPECT_TRUE(number) << control;
        return value;
    }
    // One cable's Iz on the tray beside the other (A), from `table`.
    static double iz_of_one(const std::map<double, double> &table, double size)
    {
        return table.at(size) * two_side_by_side;
    }
    // The smallest size of `table` whose cable, beside the other, carries `current`.
    static double smallest_for(const std::map<double, double> &table, double current)
    {
        for (const auto &[size, iz] : table)
            if (iz * two_side_by_side >= current)
                return size;
        return 0;
    }
    // The smallest fault current at the motor (IEC 60909-0, c = 0.95, conductors at θe): the
    // loop of one cable's phase conductor and the protective conductors (as large) of both
    // cables, in series with the supply's impedance from its 6 kA smallest fault current (c = 1.1,
    // added to the resistance: a loop hand value a little below the vector sum).
    static double ik_min_at_motor(double size, double theta_e)
    {
        const double u0 = 400 / sqrt3;
        const double length = K().lengte;
        const double r_hot = velmo::test::iec60228_cu.at(size) / 1000 * (1 + velmo::test::alpha_iec60909 * (theta_e - 20));
        const double one_cable = length * r_hot, both_pe = one_cable / 2;
        const double zq = 1.1 * u0 / 6000;
        const double x = 0.08e-3 * length * 1.5;  // λ = 0.08 mΩ/m in the phase and the two PE
        return 0.95 * u0 / std::hypot(zq + one_cable + both_pe, x);
    }
};

// The earth fault at the motor flows through one cable's phase conductor: 15 kW behind gG 63 over
// 220 m of PVC gives about 230 A on 2 × 10 mm², below the 320 A a gG 63 needs within 5 s, and
// 2 × 16 mm² gives about 350 A. Taken as two cables in parallel, 2 × 10 mm² would give some 340 A
// and pass. On the long routes the current is checked against the one-cable loop by hand (within
// 3 %, where two cables in parallel give some 50 % more); on every route it clears the fuse in 5 s.
TEST_F(StarDeltaTest, TheEarthFaultAtTheMotorRunsThroughOneCable)
{
    struct Case {
        double kw;
        double length;
        double fuse;  // fixed rating; 0: the program's choice
        double mm2;   // the size by hand, 0: not checked
    };
    for (const Case c : {Case{15, 220, 63, 16}, Case{15, 220, 0, 10}, Case{15, 20, 0, 0}, Case{30, 200, 0, 0},
                         Case{55, 20, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW, " << c.length << " m, fuse " << c.fuse);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta(c.kw, zuded_cu_pvc, c.length, c.fuse);
        ASSERT_TRUE(calculate());
        EXPECT_EQ(K().parallel, 2);
        if (c.mm2 > 0) {
            EXPECT_EQ(mm2(), c.mm2);
        }
        if (c.fuse > 0) {
            EXPECT_DOUBLE_EQ(S().zekering, c.fuse);
        }
        const double ik = B().kortsluitstroom_min;
        if (c.length > 100) {
            EXPECT_NEAR(ik, ik_min_at_motor(mm2(), 160), 0.03 * ik) << mm2() << " mm²";
        }
        ASSERT_TRUE(gg_5s.count(S().zekering)) << S().zekering;
        EXPECT_GE(ik, gg_5s.at(S().zekering));
        EXPECT_LE(S().aanraak_veilig_afschakeltijd_berekend, 5);
    }
}

// The line fuse protects both cables against overload, and a line current I loads each with I/√3:
// one cable's Iz times √3 at least I2/1.45 of the fuse (I2 = 1.6 In, IEC 60269-1; IEC 60364-4-43
// 433.1). 55 kW behind gG 200 on PVC: 320 / 1.45 / √3 = 127.4 A, more than 50 mm²'s 144 × 0.85 =
// 122.4 A, so 2 × 70 mm²; 30 kW behind gG 100 on XLPE: 63.7 A, more than 10 mm²'s 71 × 0.85 =
// 60.4 A, so 2 × 16 mm². Held as two cables in parallel (2 × Iz), 2 × 50 and 2 × 10 would pass.
TEST_F(StarDeltaTest, TheLineFuseHoldsEachCableToALineCurrentOverRootThree)
{
    struct Case {
        double kw;
        int type;
        double fuse;
        double mm2;
    };
    for (const Case c : {Case{55, zuded_cu_pvc, 200, 70}, Case{30, zuded_cu_xlpe, 100, 16}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW behind gG " << c.fuse);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta(c.kw, c.type, 20, c.fuse);
        ASSERT_TRUE(calculate());
        const auto &table = c.type == zuded_cu_pvc ? b52_4_pvc_c : sizing::fixtures::iec_b52_5_cu_c;
        const double per_cable = 1.6 * c.fuse / 1.45 / sqrt3;
        EXPECT_DOUBLE_EQ(S().zekering, c.fuse);
        EXPECT_EQ(smallest_for(table, per_cable), c.mm2);
        EXPECT_EQ(mm2(), c.mm2);
        EXPECT_EQ(K().parallel, 2);
        // Iz as the window and the report give it is one cable's.
        EXPECT_NEAR(K().iz_velmo_tabelA52_config_en_legfaktoren, iz_of_one(table, c.mm2), 0.01 * iz_of_one(table, c.mm2));
    }
}

// Behind the starter's overload relay (sizing on Ib) each cable is held to the winding current
// the relay carries, In/√3 (the pair sized for 1.16 In): 55 kW, In 102 A, 59 A a cable, 16 mm²
// PVC (76 × 0.85 = 64.6 A), where its gG 125 alone needs 1.6 × 125 / 1.45 / √3 = 79.6 A a cable,
// 25 mm² (96 × 0.85 = 81.6 A); the report says that the relay is to be set at most at one
// cable's Iz.
TEST_F(StarDeltaTest, BehindAnOverloadRelayEachCableCarriesTheWindingCurrent)
{
    for (const bool relay : {false, true}) {
        SCOPED_TRACE(relay);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta(55, zuded_cu_pvc, 20);
        device.berekenenopbasisIbipvI2 = relay;
        ASSERT_TRUE(calculate());
        ASSERT_DOUBLE_EQ(S().zekering, 125);
        const double per_cable = relay ? B().nom_stroom / sqrt3 : 1.6 * 125 / 1.45 / sqrt3;
        EXPECT_EQ(mm2(), smallest_for(b52_4_pvc_c, per_cable));
        EXPECT_EQ(mm2(), relay ? 16 : 25);
        EXPECT_EQ(K().parallel, 2);
        const QString report = test::single_zuded_report_lines().join(QLatin1Char(' ')).simplified();
        const QString relay_line = QStringLiteral("overload relay of the starter in the windings' circuit, to be set at "
                                                  "most at Iz of one cable of the pair = %1 A")
                                       .arg(std::lround(iz_of_one(b52_4_pvc_c, mm2())));
        EXPECT_EQ(report.count(relay_line), relay ? 1 : 0) << relay_line.toStdString();
    }
}

// The running drop: each winding's current In/√3 out through one cable and back through the
// other, 2·(In/√3)·(R cos φ + X sin φ) over the line voltage with one cable's R and X (Annex G's
// R cos φ + X sin φ); taken for two cables in parallel, √3·In·(R/2 cos φ + X/2 sin φ), it would be
// 25 % lower.
TEST_F(StarDeltaTest, TheRunningDropIsTheWindingCurrentOutAndBack)
{
    for (const double length : {60.0, 220.0}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta(15, zuded_cu_pvc, length);
        zuded.dumax = 8;
        ASSERT_TRUE(calculate());
        const double r_one = velmo::test::iec60228_cu.at(mm2()) / 1000 * length
                             * (1 + velmo::test::alpha_cu * (K().du_adertemp - 20));
        const double x_one = 2 * K().zlk_XL;
        const double cosphi = B().cosphi, sine = std::sqrt(1 - cosphi * cosphi);
        const double du = 2 * B().nom_stroom / sqrt3 * (r_one * cosphi + x_one * sine) / 400 * 100;
        EXPECT_NEAR(K().du_over_velmo, du, 0.015 * du) << mm2() << " mm²";
    }
}

// The line fuse of a star-delta motor carries the star start, a third of the direct-on-line start,
// for the starting time, with the fuse choice's margin (its left side above 0.85 of it); 15 kW
// (In 29.3 A, a direct-on-line start of 9.5 In for 5 s) takes gG 32, whose band's left side at 5 s
// lies above 0.85 × 92.8 A (gG 40 was taken for 0.42 of the direct-on-line start); the report
// tells that start.
TEST_F(StarDeltaTest, TheLineFuseCarriesTheStarStart)
{
    star_delta(15, zuded_cu_pvc, 20);
    ASSERT_TRUE(calculate());
    model::lijst5 dol = S();
    dol.circuit = 10;
    const double star = engineering::motor_aanloopstroom(1, dol, B()) / 3;
    const double t = engineering::motor_aanlooptijd(S(), B());
    EXPECT_NEAR(star, 9.5 * B().nom_stroom / 3, 0.01);
    EXPECT_DOUBLE_EQ(S().zekering, 32);
    bool stop = false;
    const double left = sizing::bereken_ik_veiligheid(1, 0, QString(), S(), B(), {.t = t, .e1 = 1, .e2 = 2, .left = true},
                                                      stop);
    EXPECT_GE(left, 0.85 * star);
    const QStringList lines = test::single_zuded_report_lines();
    const QString start_line = QStringLiteral("%1 A, 5.0 s").arg(std::lround(star));
    EXPECT_TRUE(lines.filter(start_line).size() == 1) << start_line.toStdString();
    // The report tells the pair as the two cables they are, each held to the fuse over √3.
    EXPECT_EQ(lines.filter(QStringLiteral("Cables to both winding ends")).size(), 1);
    EXPECT_TRUE(lines.filter(QStringLiteral("Cables parallel")).isEmpty());
    EXPECT_EQ(lines.filter(QStringLiteral("the fuse alone: each cable of the pair")).size(), 1);
}

// The largest current at the motor (IEC 60909-0: c = 1.1, the conductors at 20 °C with IEC
// 60228's resistance, λ = 0.08 mΩ/m) through `phase_conductors` of the size in parallel, behind
// the supply of 10 kA with the R/X of 0.5 the tests enter (Z_Q = c·U0/I"kQ); with the motor of
// rated current `i_rm` in parallel at its terminals (IEC 60909-0 3.8: Z_M = U²/(5·√3·U·I_rM) at
// R/X 0.42, in delta once started), unless that is at most 1 % of the current without it.
double ik_max_at_motor(double size, double length, int phase_conductors, double i_rm = 0)
{
    const double c = 1.1, u0 = 400 / sqrt3;
    const double zq = c * u0 / 10000, xq = zq / std::sqrt(1 + 0.5 * 0.5), rq = 0.5 * xq;
    const double r = velmo::test::iec60228_cu.at(size) / 1000 * length / phase_conductors;
    const double x = 0.08e-3 * length / phase_conductors;
    const std::complex<double> z{rq + r, xq + x};
    const double without = c * u0 / std::abs(z);
    if (!(i_rm > 0.01 * without))
        return without;
    const double zm = 400.0 / (5 * sqrt3 * i_rm);
    const std::complex<double> z_m = zm / std::sqrt(1 + 0.42 * 0.42) * std::complex<double>{0.42, 1};
    return c * u0 / std::abs(z * z_m / (z + z_m));
}

class StarDeltaCurrentsTest : public StarDeltaTest {
protected:
    void star_delta_with_stated_supply(double kw, double length)
    {
        star_delta(kw, zuded_cu_pvc, length);
        base.RX = 0.5;
        base.RX_is_standaard = false;
        // No multiple of the user's for other back-feed: the motor's own by IEC 60909-0 stays.
        base.incl_terugwerking_en_nauwkeurigheidspanning = false;
    }
};

// A fault across both cables' terminals at the motor sees both cables: the largest current there
// takes them in parallel (IEC 60909-0), shown, printed and rounded up, some 20 to 80 % above the
// one cable the smallest current takes. The sizes stay those of one cable's fault.
TEST_F(StarDeltaCurrentsTest, TheLargestCurrentAtTheMotorTakesBothCables)
{
    struct Case {
        double kw, length, mm2;
    };
    for (const Case c : {Case{15, 20, 2.5}, Case{30, 20, 10}, Case{55, 20, 25}, Case{30, 100, 10}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW over " << c.length << " m");
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta_with_stated_supply(c.kw, c.length);
        ASSERT_TRUE(calculate());
        ASSERT_EQ(K().parallel, 2);
        ASSERT_EQ(mm2(), c.mm2);
        const double both = ik_max_at_motor(c.mm2, c.length, 2, B().nom_stroom);
        const double one = ik_max_at_motor(c.mm2, c.length, 1);
        const double ik = B().kortsluitstroom_max;
        EXPECT_NEAR(ik, both, 0.015 * both);
        EXPECT_GT(ik, 1.15 * one);
        const double shown = detail_window_text(display(), QStringLiteral("E_resultaat_stroom_ik_max")).toDouble();
        EXPECT_GE(shown + 1e-9, ik / 1000);
        EXPECT_LT(shown, ik / 1000 + 0.1 + 1e-9);
        const QStringList printed = test::single_zuded_report_lines()
                                        .filter(QStringLiteral("Short-circuit current maximum"))
                                        .filter(QStringLiteral("[kA]"));
        ASSERT_EQ(printed.size(), 1);
        EXPECT_TRUE(printed[0].contains(detail_window_text(display(), QStringLiteral("E_resultaat_stroom_ik_max")).trimmed()))
            << printed[0].toStdString();
        // The drop during the smallest fault follows its current through one cable's phase
        // conductors (cos φ 0.999), not through both cables as one feeder, nor through both in series.
        const double r_one = velmo::test::iec60228_cu.at(c.mm2) / 1000 * c.length
                             * (1 + velmo::test::alpha_cu * (K().zlk_adertemp - 20));
        const double du_fault = sqrt3 * B().kortsluitstroom_min
                                * (r_one * 0.999 + 0.08e-3 * c.length * std::sqrt(1 - 0.999 * 0.999)) / 400 * 100;
        EXPECT_NEAR(K().du_over_velmo_tijdens_kortsluiting, du_fault, 0.02 * du_fault);
        EXPECT_NEAR(shown_detail("E_resultaat_du_velmo_kortsluiting"), du_fault, 0.02 * du_fault);
    }
}

// One cable's k²S² is held to the largest current of a fault at its own terminals, which it alone
// carries (IEC 60364-4-43 434.5.2): 15 kW over 20 m behind 25 kA (R/X 0.5) stays on 2 × 2.5 mm² PVC
// (k = 115, k²S² = 82.7 kA²s), where the 3.2 kA a fault across both cables' terminals draws would
// let through at least (3.2 kA)² × 10 ms = 103 kA²s, more than one cable withstands, though that
// fault splits between the two: one cable's 1.66 kA lets through 28 kA²s.
TEST_F(StarDeltaCurrentsTest, EachCableIsHeldToAFaultAtItsOwnTerminals)
{
    star_delta_with_stated_supply(15, 20);
    base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 25;
    ASSERT_TRUE(calculate());
    const double c = 1.1, u0 = 400 / sqrt3;
    const double zq = c * u0 / 25000, xq = zq / std::sqrt(1.25), rq = 0.5 * xq;
    const auto ik = [&](int phase_conductors) {
        return c * u0 / std::hypot(rq + 7.41e-3 * 20 / phase_conductors, xq + 0.08e-3 * 20 / phase_conductors);
    };
    const double k2s2 = 115.0 * 115 * 2.5 * 2.5;
    ASSERT_GT(ik(2) * ik(2) * 0.01, k2s2);
    ASSERT_LT(ik(1) * ik(1) * 0.01, k2s2);
    EXPECT_NEAR(B().kortsluitstroom_max, ik(2), 0.015 * ik(2));
    EXPECT_EQ(K().parallel, 2);
    EXPECT_EQ(mm2(), 2.5);
}

// In star the line current flows out through one cable and back through the other, the star
// point in the starter: the start's drop is √3·I·2·(R cos φs + X sin φs) over U with one cable's R
// (IEC 60228 at the conductor temperature the result gives) and X (λ = 0.08 mΩ/m), at the star
// start, a third of the direct-on-line start of the motor's own current, the program's 9.5 In for
// an IE3 4-pole motor or a multiple entered; the pair is sized to hold it within 10 %. Taken over
// the pair as one feeder at the pair's 1.16 In and 0.42 of the direct start, as before, it came
// out between 1.15 and 2.7 times too low.
TEST_F(StarDeltaCurrentsTest, TheStartRunsThroughBothCablesInSeries)
{
    struct Case {
        double kw, length, entered;
        double cos_start;  // the power factor while starting the program takes for the power
    };
    for (const Case c : {Case{15, 100, 0, 0.41}, Case{15, 100, 7, 0.41}, Case{30, 150, 0, 0.36},
                         Case{30, 150, 7, 0.36}, Case{55, 200, 0, 0.30}, Case{55, 200, 7, 0.30}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW over " << c.length << " m, entered " << c.entered);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        FeederTest::SetUp();
        star_delta_with_stated_supply(c.kw, c.length);
        base.aanloopstroom = c.entered;
        zuded.doeGeen_dumax_motor_start = false;
        zuded.dumax_motor_start = 10;
        ASSERT_TRUE(calculate());
        ASSERT_EQ(K().parallel, 2);
        EXPECT_DOUBLE_EQ(engineering::cosinus_bij_aanloop(S(), B()), c.cos_start);
        const double in = B().nom_stroom;
        const double star = (c.entered > 0 ? c.entered : 9.5) * in / 3;
        EXPECT_NEAR(shown_detail("E_resultaat_stroom_ia"), star, 0.01 * star);
        const double r_one = velmo::test::iec60228_cu.at(mm2()) / 1000 * c.length
                             * (1 + velmo::test::alpha_cu * (K().zlk_adertemp - 20));
        const double x_one = 0.08e-3 * c.length;
        const double sine = std::sqrt(1 - c.cos_start * c.cos_start);
        const double du = sqrt3 * star * 2 * (r_one * c.cos_start + x_one * sine) / 400 * 100;
        EXPECT_NEAR(K().du_over_velmo_tijdens_motor_start, du, 0.02 * du) << mm2() << " mm²";
        EXPECT_LE(K().du_over_velmo_tijdens_motor_start, 10);
        EXPECT_NEAR(shown_detail("E_resultaat_du_velmo_aanloop"), du, 0.02 * du);
    }
}

// A multiple entered for a star-delta motor is its direct-on-line multiple: entering the 9.5 the
// program takes for an IE3 4-pole motor gives the same star start, fuse, size and drops as leaving
// it standard (15, 30 and 55 kW: gG 32, 63 and 125), where taken as the star start itself it gave
// three times the start and gG 80, 80 and 200; the window's "standard" names that multiple and the
// report tells the start as a third of the multiple set.
TEST_F(StarDeltaCurrentsTest, AnEnteredMultipleIsTheDirectOnLineOne)
{
    struct Case {
        double kw, fuse;
    };
    for (const Case c : {Case{15, 32}, Case{30, 63}, Case{55, 125}}) {
        SCOPED_TRACE(testing::Message() << c.kw << " kW");
        struct Outcome {
            double fuse, start;
            int size;
            double du_start;
        };
        std::vector<Outcome> outcomes;
        for (const double entered : {0.0, 9.5}) {
            ASSERT_TRUE(test::fresh_shipped_new_project());
            FeederTest::SetUp();
            star_delta_with_stated_supply(c.kw, 100);
            base.aanloopstroom = entered;
            zuded.doeGeen_dumax_motor_start = false;
            zuded.dumax_motor_start = 10;
            ASSERT_TRUE(calculate());
            outcomes.push_back({S().zekering, shown_detail("E_resultaat_stroom_ia"), K().doorsnedenr,
                                K().du_over_velmo_tijdens_motor_start});
            EXPECT_NEAR(outcomes.back().start, 9.5 * B().nom_stroom / 3, 0.01 * B().nom_stroom);
            const QString source = entered > 0 ? QStringLiteral("in star, a third of the multiple as set for direct-on-line starting")
                                                : QStringLiteral("in star, a third of the program default for direct-on-line starting");
            const QString report = test::single_zuded_report_lines().join(QLatin1Char(' ')).simplified();
            EXPECT_EQ(report.count(source), 1) << source.toStdString();
            EXPECT_EQ(report.count(QStringLiteral("Star-delta: the start in star is a third of the direct-on-line start")), 1);
        }
        EXPECT_DOUBLE_EQ(outcomes[0].fuse, c.fuse);
        EXPECT_DOUBLE_EQ(outcomes[1].fuse, c.fuse);
        EXPECT_DOUBLE_EQ(outcomes[1].start, outcomes[0].start);
        EXPECT_EQ(outcomes[1].size, outcomes[0].size);
        EXPECT_DOUBLE_EQ(outcomes[1].du_start, outcomes[0].du_start);
    }
}

} // namespace
} // namespace velmo::zuded
