// Conductor temperature of a loaded zuded.
#include "sizing/capacity.h"
#include "sizing/conductor_temperature.h"
#include "sizing/temperature_checks.h"
#include "sizing_fixture.h"

#include "model/definition_globals.h"

namespace velmo::sizing {
namespace {

// The conductor warms with the square of the load: at its capacity it reaches its maximum
// (90 °C for XLPE), at half of it a quarter of the rise above the ambient (52.5 °C, whole degrees rounded to even).
TEST_F(SizingTest, ConductorTemperatureFollowsTheSquareOfTheLoad)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    zuded.temp_amb = 40;
    test::ScriptedScope user;
    bool stop = false;
    tabel_52(1, 0, QString(), 90, zuded, base, device, 0, stop);
    ASSERT_FALSE(stop);
    const double iz = zuded.iz_velmo_tabelA52_config_en_legfaktoren;
    struct Case {
        double load;
        int parallel;
        int expected;
    };
    const Case cases[] = {{iz, 1, 90}, {iz / 2, 1, 52}, {iz, 2, 52}, {0, 1, 40}};
    for (const Case &c : cases) {
        double surface = -1;
        const int t = bepaal_ader_temp(1, 0, QString(), zuded, device, base, {.size = zuded.doorsnedenr,
            .parallel = c.parallel, .current = c.load, .use_current = true, .code1 = 0, .code2 = 0}, surface, stop);
        EXPECT_EQ(t, c.expected) << c.load << " A over " << c.parallel;
        EXPECT_EQ(surface, -1) << "a given load leaves the surface temperature alone";
    }
    EXPECT_FALSE(stop);

    // At the design current the sheath surface lies below the conductor by the set drop,
    // scaled by the rise over 50 K.
    base.nom_stroom = iz;
    double surface = 0;
    const int t = bepaal_ader_temp(1, 0, QString(), zuded, device, base, {.size = zuded.doorsnedenr, .parallel = 1,
        .current = 0, .code1 = 0, .code2 = 0}, surface, stop);
    EXPECT_EQ(t, 90);
    EXPECT_DOUBLE_EQ(surface, 90 - 50.0 / 50 * model::definition_globals().dTemp_isolatieversusbuitenkantmantel);

    // A size number out of range or no cable stops the calculation.
    user->answer_message(1, QStringLiteral("out of range"));
    EXPECT_EQ(bepaal_ader_temp(1, 0, QString(), zuded, device, base, {.size = 40, .parallel = 1, .current = 10,
        .use_current = true, .code1 = 1, .code2 = 2}, surface, stop), 0);
    EXPECT_TRUE(stop);
    stop = false;
    EXPECT_EQ(bepaal_ader_temp(1, 0, QString(), zuded, device, base, {.size = 11, .parallel = 0, .current = 10,
        .use_current = true, .code1 = 1, .code2 = 2}, surface, stop), 0);
    EXPECT_TRUE(stop);
}

TEST_F(SizingTest, ConductorTemperatureCheckWarnsOnlyBeyondTwoDegrees)
{
    plain_three_phase_circuit();
    use_type(cu_xlpe);
    test::ScriptedScope user;
    zuded.zlk_adertemp = 92;
    EXPECT_TRUE(check_zlk_adertemp(1, 0, QString(), base, zuded, {}));
    EXPECT_TRUE(user->messages().empty());
    zuded.zlk_adertemp = 92.1;
    user->answer_message(1, QStringLiteral("very high, namely 92.1 °C in stead of 90°C."));
    EXPECT_TRUE(check_zlk_adertemp(1, 0, QString(), base, zuded, {}));
    EXPECT_EQ(user->messages().size(), 1u);
    zuded.zlk_adertemp = -31;
    user->answer_message(1, QStringLiteral("too low, namely -31 °C"));
    EXPECT_FALSE(check_zlk_adertemp(1, 0, QString(), base, zuded, {}));
    EXPECT_EQ(zuded.zlk_adertemp, 90);
}

} // namespace
} // namespace velmo::sizing
