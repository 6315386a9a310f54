// The motors that feed a fault back, as the engine counts them in every largest current, against
// IEC 60909-0 3.8 by hand: a group of low-voltage motors with their cables is an impedance
// Z_M = 1/(I_LR/I_rM) · U_rM²/S_rM with I_LR/I_rM = 5 and R_M/X_M = 0.42, in parallel with the
// supply at the fault, whose current is then c·U/(√3·|Z ∥ Z_M|); motors whose rated currents sum
// to at most 1 % of the current without them are left out; the smallest currents never take them.
#include "supply_path_fixture.h"

#include "engineering/circuit_kind.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "sizing/motor_contribution.h"
#include "sizing/short_circuit_extremes.h"

#include <cmath>
#include <complex>

namespace velmo::sizing {
namespace {

using Z = std::complex<double>;

constexpr double mc_cmax = 1.10;  // IEC 60909-0 Table 1, low voltage, +10 % systems
constexpr double mc_sqrt3 = 1.7320508075688772;
constexpr double mc_un = 400;

// A supply of `ik` A at 400 V given in kA, R/X 0.1: Z_Q = c·U/(√3·I"kQ).
Z kA_supply(double ik)
{
    const double zq = mc_cmax * mc_un / (mc_sqrt3 * ik);
    const double xq = zq / std::sqrt(1 + 0.1 * 0.1);
    return {0.1 * xq, xq};
}

// IEC 60909-0 (26): Z_M = U²/(ratio·S_rM), split at R_M/X_M = 0.42.
Z motor_impedance(double s_rm, double ratio)
{
    const double zm = mc_un * mc_un / (ratio * s_rm);
    const double xm = zm / std::sqrt(1 + 0.42 * 0.42);
    return {0.42 * xm, xm};
}

double ik3(Z z) { return mc_cmax * mc_un / (mc_sqrt3 * std::abs(z)); }

// Two motor sources alike to rounding.
void expect_same(const Motoren &a, const Motoren &b)
{
    EXPECT_DOUBLE_EQ(a.u, b.u);
    EXPECT_NEAR(std::abs(a.y - b.y), 0, 1e-12 * std::abs(b.y));
    EXPECT_NEAR(a.s_rm, b.s_rm, 1e-9 * b.s_rm);
}

class MotorContribution : public velmo::test::SupplyPathProject {
protected:
    void SetUp() override
    {
        SupplyPathProject::SetUp();
        b.Unet = 400;
        b.fasen_is_3 = true;
        b.acdc_is_ac = true;
        b.keuze_kortsluitvermogen_voeding = 1;  // given in kA: c, no dip
        b.incl_terugwerking_en_nauwkeurigheidspanning = true;
        set_globals([](model::DefinitionGlobals &g) {
            g.kortsluiting_is_driefasen_ipv_fasefase = 0;
            g.terugwerking = 1;
        });
        s.circuit = 51;  // a supply: the motors of the query are the only ones
    }
    // The engine's largest current of the half loop `z`, with the circuit's back-feed current `i`
    // (which the user's multiple applies to) and the motors `m` at the fault.
    double largest(Z z, double i, const Motoren &m)
    {
        return Bereken_grootste_kleinste_kortsluitstroom({1, 0, QString()}, z.real(), z.imag(), b, s,
            {.grootste = true, .terugwerking_stroom = i, .deelstromen = true, .foutnummer = 1, .motoren = m});
    }
    model::lijst1 b;
    model::lijst5 s;
};

// A sub-board of 200 kW of direct-on-line motors behind its feeder (360 A, 30 m of 185 mm²
// copper, IEC 60228 0.0991 mΩ/m at 20 °C and 0.08 mΩ/m) on a 15 kA board: at the sub-board the
// supply through the feeder in parallel with the group; at the board the supply in parallel
// with the group (its cables in the ratio 5). The shipped multiple, once the feeder's current,
// gave 9.7 % less; the motors' share is close to c·5·ΣI_rM (the phasor sum, angles close).
TEST_F(MotorContribution, AGroupOfMotorsFeedsTheFaultInParallelWithTheSupply)
{
    const double i_rm = 360, s_rm = mc_sqrt3 * mc_un * i_rm;
    const Z zq = kA_supply(15000), zl{0.0991e-3 * 30, 0.08e-3 * 30}, zm = motor_impedance(s_rm, 5);
    const Motoren groep = motor_bron(s_rm, 5, mc_un);
    const Z z_end = zq + zl;
    const double hand_end = ik3(z_end * zm / (z_end + zm));
    EXPECT_NEAR(largest(z_end, i_rm, groep), hand_end, 1e-6 * hand_end);
    EXPECT_NEAR(b.kortsluitstroom_max_symmetrisch, hand_end, 1e-6 * hand_end);
    EXPECT_NEAR(b.kortsluitstroom_max_motoren, hand_end - ik3(z_end), 1e-6 * hand_end);
    const double old = ik3(z_end) + i_rm;
    EXPECT_GT(hand_end, 1.09 * old);
    EXPECT_NEAR(hand_end - ik3(z_end), mc_cmax * 5 * i_rm, 0.02 * mc_cmax * 5 * i_rm);
    const double hand_board = ik3(zq * zm / (zq + zm));
    EXPECT_NEAR(largest(zq, i_rm, groep), hand_board, 1e-6 * hand_board);
    // The smallest current leaves them out.
    const double smallest = Bereken_grootste_kleinste_kortsluitstroom({1, 0, QString()}, z_end.real(), z_end.imag(), b,
        s, {.grootste = false, .terugwerking_stroom = i_rm, .deelstromen = true, .foutnummer = 1, .motoren = groep});
    EXPECT_NEAR(smallest, 0.95 * mc_un / mc_sqrt3 / (2 * std::abs(z_end)), 1e-6 * smallest);
}

// The user's multiple stays for back-feed the project does not know: it counts where it gives
// more than the motors (10 × 360 A above c·5·360 A), and at 0 the motors stay.
TEST_F(MotorContribution, TheMultipleRaisesTheMotorsShareButNeverLowersIt)
{
    const double i_rm = 360, s_rm = mc_sqrt3 * mc_un * i_rm;
    const Z z = kA_supply(15000) + Z{0.0991e-3 * 30, 0.08e-3 * 30};
    const Z zm = motor_impedance(s_rm, 5);
    const double with_motors = ik3(z * zm / (z + zm));
    set_globals([](model::DefinitionGlobals &g) { g.terugwerking = 10; });
    EXPECT_NEAR(largest(z, i_rm, motor_bron(s_rm, 5, mc_un)), ik3(z) + 10 * i_rm, 1e-6 * with_motors);
    set_globals([](model::DefinitionGlobals &g) { g.terugwerking = 0; });
    EXPECT_NEAR(largest(z, i_rm, motor_bron(s_rm, 5, mc_un)), with_motors, 1e-6 * with_motors);
    // Without the option the multiple goes, the motors stay.
    set_globals([](model::DefinitionGlobals &g) { g.terugwerking = 1; });
    b.incl_terugwerking_en_nauwkeurigheidspanning = false;
    EXPECT_NEAR(largest(z, i_rm, motor_bron(s_rm, 5, mc_un)), with_motors, 1e-6 * with_motors);
}

// IEC 60909-0 3.8.2: motors whose rated currents sum to at most 1 % of the current without them
// are left out, so a small motor on a strong board changes nothing (the multiple once its
// current); just above the 1 % they count.
TEST_F(MotorContribution, MotorsAtOnePercentOrLessAreLeftOut)
{
    const Z z = kA_supply(15000);
    const double ik = ik3(z);
    ASSERT_NEAR(ik, 15000, 1e-6);
    for (const double share : {0.0099, 0.0101}) {
        SCOPED_TRACE(share);
        const double i_rm = share * ik, s_rm = mc_sqrt3 * mc_un * i_rm;
        const Z zm = motor_impedance(s_rm, 5);
        const double expected = share < 0.01 ? ik + i_rm : ik3(z * zm / (z + zm));
        EXPECT_NEAR(largest(z, i_rm, motor_bron(s_rm, 5, mc_un)), expected, 1e-6 * ik);
        EXPECT_EQ(b.kortsluitstroom_max_motoren > 0, share > 0.01);
    }
    // A 4 kW motor (8.4 A) at 15 kA: left out.
    EXPECT_FALSE(motoren_tellen_mee(motor_bron(mc_sqrt3 * mc_un * 8.4, 5, mc_un), mc_un, true, ik));
}

// A circuit's own motors: a motor on line or behind a soft starter at its rated current and its
// typed start ratio, else the group's 5; none behind a frequency converter (IEC 60909-0 3.8.1),
// none on DC; a single-phase motor feeds the loop U/(2·Z) with I_LR.
TEST_F(MotorContribution, TheMotorsOfACircuitsLoad)
{
    model::lijst1 motor = b;
    model::lijst5 kind;
    motor.nom_stroom = 55;
    kind.circuit = 10;  // direct on line
    ASSERT_TRUE(engineering::is_motor(kind));
    const double s_rm = mc_sqrt3 * mc_un * 55;
    expect_same(motoren_van_circuit(motor, kind), motor_bron(s_rm, 5, mc_un));
    motor.aanloopstroom = 7.2;
    expect_same(motoren_van_circuit(motor, kind), motor_bron(s_rm, 7.2, mc_un));
    EXPECT_NEAR(motoren_deelstroom(motoren_van_circuit(motor, kind), mc_un, mc_cmax, 0), mc_cmax * 7.2 * 55, 1e-6);
    kind.circuit = 40;  // a frequency converter in the switchboard
    EXPECT_TRUE(motoren_van_circuit(motor, kind).leeg());
    kind.circuit = 30;  // a soft starter, bypassed once the motor runs
    EXPECT_FALSE(motoren_van_circuit(motor, kind).leeg());
    motor.acdc_is_ac = false;
    EXPECT_TRUE(motoren_van_circuit(motor, kind).leeg());
    kind.circuit = 51;
    motor.acdc_is_ac = true;
    EXPECT_TRUE(motoren_van_circuit(motor, kind).leeg());

    // A 230 V single-phase motor of 10 A at the end of its loop: I = U/|2·Z ∥ Z_M|.
    b.fasen_is_3 = false;
    b.Unet = 230;
    const Z half{0.2, 0.05};
    const double zm = 230.0 * 230 / (5 * 230 * 10);
    const Z z_m = zm / std::sqrt(1 + 0.42 * 0.42) * Z{0.42, 1};
    const Z loop = 2.0 * half;
    const double hand = mc_cmax * 230 / std::abs(loop * z_m / (loop + z_m));
    EXPECT_NEAR(largest(half, 0, motor_bron(230 * 10, 5, 230)), hand, 1e-6 * hand);
}

// A board's motors without those of one board below it, and the source with the motors in
// parallel: Z_Q ∥ Z_M1 ∥ Z_M2.
TEST_F(MotorContribution, ABoardsMotorsWithoutABoardBelowAndTheSourceWithThem)
{
    const double s1 = mc_sqrt3 * mc_un * 200, s2 = mc_sqrt3 * mc_un * 100;
    Motoren board = motor_bron(s2, 5, mc_un);
    board += motor_bron(s1, 7, mc_un);
    const Motoren rest = zonder(board, motor_bron(s1, 7, mc_un));
    expect_same(rest, motor_bron(s2, 5, mc_un));
    EXPECT_TRUE(zonder(motor_bron(s1, 7, mc_un), motor_bron(s1, 7, mc_un)).leeg());
    bool counted = false;
    const Z source = kA_supply(10000);
    const Z with = bron_met_motoren(source, board, mc_un, mc_cmax, counted);
    EXPECT_TRUE(counted);
    const Z y = 1.0 / source + 1.0 / motor_impedance(s2, 5) + 1.0 / motor_impedance(s1, 7);
    EXPECT_NEAR(std::abs(with - 1.0 / y), 0, 1e-12);
    // At 1 % or less of the source's 10 kA the source stays as it is.
    const Z alone = bron_met_motoren(source, motor_bron(mc_sqrt3 * mc_un * 99, 5, mc_un), mc_un, mc_cmax, counted);
    EXPECT_FALSE(counted);
    EXPECT_EQ(alone, source);
}

} // namespace
} // namespace velmo::sizing
