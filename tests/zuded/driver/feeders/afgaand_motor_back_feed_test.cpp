// The motors a single zuded feeds, feeding a fault back (IEC 60909-0 3.8), through the driver with
// the shipped data: its largest current at the end and the breaking capacity at its device count
// them in parallel with the supply, the report and the window say so; a small motor under the
// 1 % rule is left out.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "model/definition_globals.h"
#include "services/number_text.h"
#include "support/iec60228.h"
#include "support/single_zuded_report.h"

#include <cmath>
#include <complex>

namespace velmo::zuded {
namespace {

using BfZ = std::complex<double>;
constexpr double bf_sqrt3 = 1.7320508075688772;
constexpr double bf_cmax = 1.10;  // IEC 60909-0 Table 1
constexpr double bf_u0 = 400 / bf_sqrt3;

// IEC 60034-30-1: a 4-pole 50 Hz IE3 motor of 200 kW is at least 96.0 % efficient, one of 4 kW
// 88.6 %, one of 110 kW 95.4 %.
constexpr double bf_ie3_200kw = 0.960, bf_ie3_110kw = 0.954, bf_ie3_4kw = 0.886;

// A group of motors of rated current `i_rm` at 400 V: Z_M = U²/(5·√3·U·I_rM) at R_M/X_M 0.42.
BfZ bf_motor_group(double i_rm)
{
    const double zm = 400 / (5 * bf_sqrt3 * i_rm);
    return zm / std::sqrt(1 + 0.42 * 0.42) * BfZ{0.42, 1};
}

BfZ bf_parallel(BfZ a, BfZ b) { return a * b / (a + b); }

class MotorBackFeed : public AfgaandDriverTest {
protected:
    // A direct-on-line motor of `kw` over `length` m behind a supply of `ik_ka` (15) kA at R/X 0.1
    // entered; the user's multiple at the shipped 1.
    void motor_feeder(double kw, double length, double ik_ka = 15)
    {
        set_up_feeder(sizing::fixtures::loop_feeders[0]);
        base.kW = kw;
        zuded.lengte = length;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = ik_ka;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = ik_ka;
        base.RX_is_standaard = false;
        base.RX = 0.1;
        base.incl_terugwerking_en_nauwkeurigheidspanning = true;
        if (kw > 30)
            use_type(sizing::fixtures::gG_knife, 16);
        ASSERT_DOUBLE_EQ(model::definition_globals().terugwerking, 1) << "the shipped multiple";
    }
    // The supply of `ik_ka` kA per phase: Z_Q = c·U0/I"kQ at R/X 0.1.
    static BfZ supply(double ik_ka = 15)
    {
        const double zq = bf_cmax * bf_u0 / (ik_ka * 1000), xq = zq / std::sqrt(1.01);
        return {0.1 * xq, xq};
    }
    // The zuded as sized, per phase at 20 °C by IEC 60228, with the program's reactance.
    static BfZ cable()
    {
        const double mm2 = area_of(K().doorsnedenr);
        EXPECT_TRUE(velmo::test::iec60228_cu.count(mm2)) << mm2;
        return {velmo::test::iec60228_cu.at(mm2) / 1000 * K().lengte / std::max(K().parallel, 1), K().zlk_XL};
    }
    // A sub-board of direct-on-line motors as one motor feeder of `kw` (`motor_feeder`) on a board
    // of `ik_ka` kA, its motors `efficiency`: at the end c·U0/|(Z_Q + Z_L) ∥ Z_M|, at its device
    // c·U0/|Z_Q ∥ Z_M| (the group with its cables in the ratio 5). The multiple once the motor's
    // current gave some 10 % less.
    void sub_board_of_motors(double kw, double ik_ka, double efficiency)
    {
        AfgaandRun run;
        ASSERT_TRUE(calculate(run));
        const model::lijst1 &b = B();
        const double i_rm = kw * 1e3 / (bf_sqrt3 * 400 * b.cosphi * efficiency);
        ASSERT_NEAR(b.nom_stroom, i_rm, 0.01 * i_rm);
        const BfZ z_end = supply(ik_ka) + cable();
        const double end = bf_cmax * bf_u0 / std::abs(bf_parallel(z_end, bf_motor_group(i_rm)));
        EXPECT_NEAR(b.kortsluitstroom_max, end, 0.01 * end);
        EXPECT_GT(b.kortsluitstroom_max, 1.08 * (bf_cmax * bf_u0 / std::abs(z_end) + i_rm)) << "the multiple's";
        EXPECT_NEAR(b.kortsluitstroom_max_motoren, end - bf_cmax * bf_u0 / std::abs(z_end), 0.02 * bf_cmax * 5 * i_rm);
        const double at_device = bf_cmax * bf_u0 / std::abs(bf_parallel(supply(ik_ka), bf_motor_group(i_rm)));
        EXPECT_NEAR(S().kortsluitvastheid_automaat, at_device, 0.01 * at_device);
        EXPECT_GT(S().kortsluitvastheid_automaat, ik_ka * 1000 + 5 * i_rm);

        // The report says where the motors count, with their rated current and ratio.
        const QString printed = test::single_zuded_report_lines().join(QLatin1Char(' '));
        const QString rated = services::double_to_label(b.nom_stroom, false, false, 0, 0).trimmed();
        EXPECT_TRUE(printed.contains(QStringLiteral("Motors feeding back in parallel with the supply at the zuded's start")))
            << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("ΣI_rM %1 A, I_LR/I_rM 5").arg(rated))) << printed.toStdString();
    }
};

// 200 kW over 30 m on a 15 kA board.
TEST_F(MotorBackFeed, AMotorFeedsTheFaultAtTheZudedsEndAndAtItsBoard)
{
    motor_feeder(200, 30);
    sub_board_of_motors(200, 15, bf_ie3_200kw);
}

// 110 kW over 20 m on a 6 kA board, whose voltage dips while the motor starts (said once).
TEST_F(MotorBackFeed, AMotorFeedsTheFaultOnAWeakerBoardAlike)
{
    motor_feeder(110, 20, 6);
    user->answer_message(platform::ResultFirst, QStringLiteral("voltage decreases significantly during motorstarting"));
    sub_board_of_motors(110, 6, bf_ie3_110kw);
}

// A motor's own start ratio, where it is typed, is its I_LR/I_rM: 7.2 in place of the group's 5.
TEST_F(MotorBackFeed, ATypedStartRatioIsTheMotorsOwn)
{
    motor_feeder(200, 30);
    base.aanloopstroom = 7.2;
    ASSERT_TRUE(calculate());
    const double i_rm = B().nom_stroom;
    const double zm = 400 / (7.2 * bf_sqrt3 * i_rm);
    const BfZ z_m = zm / std::sqrt(1 + 0.42 * 0.42) * BfZ{0.42, 1};
    const double end = bf_cmax * bf_u0 / std::abs(bf_parallel(supply() + cable(), z_m));
    EXPECT_NEAR(B().kortsluitstroom_max, end, 0.01 * end);
}

// A 4 kW motor (8.5 A) over 5 m on the 15 kA board: its rated current is under 1 % of the
// current without it (IEC 60909-0 3.8.2), it is left out, and the multiple once its current stays.
TEST_F(MotorBackFeed, ASmallMotorUnderOnePercentIsLeftOut)
{
    motor_feeder(4, 5);
    ASSERT_TRUE(calculate());
    const double i_rm = 4e3 / (bf_sqrt3 * 400 * B().cosphi * bf_ie3_4kw);
    ASSERT_NEAR(B().nom_stroom, i_rm, 0.01 * i_rm);
    const double without = bf_cmax * bf_u0 / std::abs(supply() + cable());
    ASSERT_LT(i_rm, 0.01 * without);
    EXPECT_NEAR(B().kortsluitstroom_max, without + i_rm, 0.01 * without);
    EXPECT_DOUBLE_EQ(B().kortsluitstroom_max_motoren, 0);
    const QString printed = test::single_zuded_report_lines().join(QLatin1Char(' '));
    EXPECT_TRUE(printed.contains(QStringLiteral("Motors left out"))) << printed.toStdString();
}

} // namespace
} // namespace velmo::zuded
