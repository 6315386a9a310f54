// Voltage drop in percent and the step that raises the size for it.
#include "sizing/voltage_drop.h"
#include "sizing_fixture.h"

#include "services/settings_access.h"

#include <cmath>

namespace velmo::sizing {
namespace {

// IEC 60364-5-52 Annex G: u = b (ρ1 L/S cosφ + λ L sinφ) IB with ρ1 = 0.0225 Ω mm²/m (copper
// in service), λ = 0.08 mΩ/m, b = 1 three-phase and 2 single-phase, Δu = 100 u / U0.
// 16 mm², 100 m, 50 A, cosφ 0.8: three-phase 400 V: u = 5.865 V over U0 = 230.94 V;
// single-phase 230 V: u = 11.73 V over 230 V; DC 220 V: 2 I R = 14.0625 V.
struct DropCase {
    const char *name;
    bool three_phase, ac;
    int unet;
    double expected_percent;
};
const DropCase drop_cases[] = {
    {"three-phase", true, true, 400, 2.53964},
    {"single-phase", false, true, 230, 5.1},
    {"DC", false, false, 220, 6.39205},
};

TEST_F(SizingTest, VoltageDropIsThatOfTheAnnexGFormula)
{
    const double r = 0.0225 * 100 / 16;
    const double x = 0.08e-3 * 100;
    test::ScriptedScope user;
    for (const DropCase &c : drop_cases) {
        base.fasen_is_3 = c.three_phase;
        base.acdc_is_ac = c.ac;
        base.Unet = c.unet;
        EXPECT_NEAR(spanningsverlies_du({1, 0, QString()}, base, 50, 0.8, r, x, 1e22, 0, 1), c.expected_percent, 1e-4)
            << c.name;
    }
    EXPECT_TRUE(user->messages().empty());
}

// A voltage of 0 V is refused with the subject of this step and the drop taken at the settings'
// voltage.
TEST_F(SizingTest, VoltageDropAtNoVoltageSaysWhatWasCalculated)
{
    const QString &key = services::keyname_registry_tbv_generalsettings;
    const QString before = services::read_from_registry(key, QStringLiteral("Voltage_LS"));
    services::write_to_registry(key, QStringLiteral("Voltage_LS"), QStringLiteral("230"));
    base.fasen_is_3 = false;
    base.acdc_is_ac = true;
    base.Unet = 0;
    {
        test::ScriptedScope user;
        user->answer_message(1, QStringLiteral("99216-7"));
        user->answer_message(1, QStringLiteral("now set to 230 V"));
        EXPECT_NEAR(spanningsverlies_du({1, 0, QString()}, base, 50, 0.8, 0.0225 * 100 / 16, 0.08e-3 * 100, 1e22, 0, 7),
                    5.1, 1e-4);
        ASSERT_EQ(user->messages().size(), 2u);
        EXPECT_EQ(user->messages()[0].line1,
                  QStringLiteral("Program error nr 99216-7, (divide by zero), wrong voltage during calculation voltage loss"));
        EXPECT_EQ(user->messages()[1].line1, QStringLiteral("The voltage was now set to 230 V."));
    }
    services::write_to_registry(key, QStringLiteral("Voltage_LS"), before);
}

TEST_F(SizingTest, VoltageDropStepRaisesTheSizeUntilTheDropIsAllowed)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    base.nom_stroom = 50;
    base.cosphi = 0.8;
    zuded.lengte = 200;
    zuded.doorsnedenr = 11;  // 16 mm² from the capacity step
    zuded.parallel = 1;
    test::ScriptedScope user;
    bool stop = false;

    // Check only: the record's own size, nothing recorded.
    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 10, .motor_start = false, .record_level = true, .check_only = true}, stop);
    EXPECT_FALSE(stop);
    const double at_16 = zuded.du_over_velmo;
    EXPECT_GT(at_16, 3);
    EXPECT_EQ(zuded.doorsnedenr, 11);

    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 3, .motor_start = false, .record_level = true, .check_only = false}, stop);
    ASSERT_FALSE(stop);
    EXPECT_GT(zuded.doorsnedenr, 11);
    EXPECT_EQ(zuded.parallel, 1);
    EXPECT_LE(zuded.du_over_velmo, 3);
    EXPECT_EQ(zuded.kriteriumgrens.i_keuze, 3);
    EXPECT_EQ(zuded.kriteriumgrens.s_keuze, QStringLiteral("Voltage drop over the zuded"));
    const int level = zuded.kriteriumgrens.spanningsverlies_niveau;
    EXPECT_GE(level, 0);
    EXPECT_LE(level, 100);

    // One size smaller would not do.
    const double chosen = zuded.du_over_velmo;
    bool unused = false;
    const double smaller = bepaal_du_over_velmo(1, 0, QString(), base, zuded, device, {.size = zuded.doorsnedenr - 1,
        .parallel = 1, .length = zuded.lengte, .current = 50, .cosphi = 0.8, .motor_start = false,
        .temperature_from_load = true, .temperature = 0, .error_number = 1}, unused);
    EXPECT_GT(smaller, 3);
    EXPECT_LT(chosen, smaller);
    EXPECT_TRUE(user->messages().empty());
}

// An extra supply cable of 50 m, 16 mm² copper at 70 °C, carries the same 50 A at cos φ 0.8 ahead
// of the zuded. Annex G with the conductor's resistance at its temperature: R = 1.15 Ω/km
// (IEC 60228, 20 °C) × (1 + 0.00393 × 50) × 0.05 km = 0.0688 Ω, X = 0.08 mΩ/m × 50 m = 0.004 Ω,
// Δu = √3 × 50 A × (0.0688 × 0.8 + 0.004 × 0.6) / 400 V = 1.244 % (the flat ρ1 of the cases above
// would give 1.270 %). The step records it beside the zuded's own drop, which alone decides the size.
TEST_F(SizingTest, VoltageDropStepCountsTheExtraSupplyCable)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    base.nom_stroom = 50;
    base.cosphi = 0.8;
    zuded.lengte = 100;
    zuded.doorsnedenr = 11;  // 16 mm²
    zuded.parallel = 1;
    test::ScriptedScope user;
    bool stop = false;
    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 10, .motor_start = false, .record_level = true, .check_only = true}, stop);
    ASSERT_FALSE(stop);
    EXPECT_EQ(zuded.du_over_extravelmo, 0) << "no extra cable";
    const double own = zuded.du_over_velmo;

    model::lijst514 &cable = device.extravelmo[1];
    cable.lengte = 50;
    cable.doorsnedenr = 11;
    cable.parallel = 1;
    cable.nul = 1;
    cable.afscherming = 0;
    cable.adertemp = 70;
    cable.cu_ipv_al = true;
    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 10, .motor_start = false, .record_level = true, .check_only = true}, stop);
    ASSERT_FALSE(stop);
    EXPECT_NEAR(zuded.du_over_extravelmo, 1.244, 0.005);
    EXPECT_EQ(zuded.du_over_velmo, own) << "the zuded's own drop is unchanged";
    EXPECT_EQ(zuded.du_over_stepup, 0);
    EXPECT_EQ(zuded.du_over_ups, 0);
    EXPECT_TRUE(user->messages().empty());

    // A stop the caller already had stays.
    stop = true;
    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 10, .motor_start = false, .record_level = true, .check_only = true}, stop);
    EXPECT_TRUE(stop);
}

// The extra impedance ahead of the zuded (the supply side of a split converter circuit) enters
// the loop as it is given, on the zuded's side of a step-up transformer, and so does its drop:
// √3 × 50 A × 0.05 Ω × 0.8 / 400 V = 0.866 %, whatever the transformer's ratio.
TEST_F(SizingTest, TheExtraImpedanceDropsAtTheZudedsOwnCurrent)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    base.nom_stroom = 50;
    base.cosphi = 0.8;
    zuded.lengte = 100;
    zuded.doorsnedenr = 11;
    zuded.parallel = 1;
    device.stepup.kVA = 100;
    device.stepup.R_stepup = 0.001;
    device.stepup.X_stepup = 0.003;
    test::ScriptedScope user;
    for (const double ratio : {1.0, 2.0, 0.5}) {
        SCOPED_TRACE(ratio);
        device.stepup.overzet = ratio;
        bool stop = false;
        kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.r_extra = 0.05, .current = 50,
            .cosphi = 0.8, .allowed = 10, .motor_start = false, .record_level = true, .check_only = true}, stop);
        ASSERT_FALSE(stop);
        EXPECT_NEAR(zuded.du_over_extravelmo, std::sqrt(3.0) * 50 * 0.05 * 0.8 / 400 * 100, 1e-9);
    }
}

TEST_F(SizingTest, VoltageDropStepReportsWhenNoSizeIsEnough)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    base.nom_stroom = 50;
    zuded.lengte = 200;
    zuded.doorsnedenr = 11;
    zuded.parallel = 1;
    zuded.doorsnedemax_gekozen = 13;
    test::ScriptedScope user;
    user->answer_message(1, QStringLiteral("allowed voltage loss of 0.010% over the zuded length, by 50 A, 200 m length, and voltage 3x400 VAC."));
    bool stop = false;
    kontrole_spanningsverlies(1, 0, QString(), base, zuded, route2, device, {.current = 50, .cosphi = 0.8,
        .allowed = 0.01, .motor_start = false, .record_level = true, .check_only = false}, stop);
    EXPECT_TRUE(stop);
    EXPECT_EQ(zuded.kriteriumgrens.i_keuze, 3);
}

} // namespace
} // namespace velmo::sizing
