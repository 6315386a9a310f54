// An IE1 motor that no sourced table holds (IEC 60034-30-1 gives IE1 no values at 8 poles or
// more from 0.75 kW, nor at 60 Hz) is sized on its nameplate efficiency: Calculate asks for it,
// refuses without it, and never takes another class's value.
#include "zuded/driver/afgaand_driver_fixture.h"

#include "engineering/motor_tables.h"

#include <algorithm>
#include <cmath>

namespace velmo::zuded {
namespace {

class Ie1Nameplate : public AfgaandDriverTest {
protected:
    // An 11 kW motor direct on line from the standard series at 400 V.
    void motor(int rpm, int hz)
    {
        set_up_feeder(sizing::fixtures::loop_feeders[0]);
        user->set_failure_handler([](const QString &) {});  // the motor's own notices are not the point
        base.kW = 11;
        base.IE = 1;
        base.rpm = rpm;
        base.freq = hz;
        base.motorrendement_typeplaat = 0;
    }
};

// 750 rpm is 8 poles. With 88.5 % typed: I = 11 kW / (√3 · 400 V · cos φ · 0.885), the power
// factor the standard motor's; kept for the next Calculate, which asks no more.
TEST_F(Ie1Nameplate, An8PoleIe1MotorIsSizedOnTheNameplateEfficiencyAskedFor)
{
    ASSERT_FALSE(engineering::rendement_in_tabel({11, true, true, 1, 750, 750, true}));
    ASSERT_TRUE(engineering::rendement_in_tabel({11, true, true, 1, 1500, 1500, true}));
    ASSERT_TRUE(engineering::rendement_in_tabel({0.55, true, true, 1, 750, 750, true}));
    ASSERT_FALSE(engineering::rendement_in_tabel({11, true, true, 1, 1800, 1800, false}));
    motor(750, 50);
    user->answer_values(QStringList{QString(), QStringLiteral("88,5")}, QStringLiteral("nameplate"));
    ASSERT_TRUE(calculate());
    EXPECT_DOUBLE_EQ(B().motorrendement_typeplaat, 88.5);
    const double expected = 11000 / (std::sqrt(3.0) * 400 * B().cosphi * 0.885);
    EXPECT_NEAR(B().nom_stroom, expected, 0.001 * expected);
    base = B();
    zuded = K();
    device = S();
    ASSERT_TRUE(calculate());
    EXPECT_NEAR(B().nom_stroom, expected, 0.001 * expected);
    EXPECT_TRUE(user->value_queries().size() == 1);
}

// Cancelled, or at 60 Hz without it: refused with the message, nothing sized.
TEST_F(Ie1Nameplate, WithoutANameplateEfficiencyTheMotorIsRefused)
{
    for (const auto &[rpm, hz] : {std::pair{750, 50}, std::pair{1800, 60}}) {
        SCOPED_TRACE(testing::Message() << rpm << " rpm at " << hz << " Hz");
        ASSERT_TRUE(test::fresh_shipped_new_project());
        base = B();
        zuded = K();
        device = S();
        route2 = model::data_model().zlk_afgaand_r2;
        motor(rpm, hz);
        const int size_before = zuded.doorsnedenr;
        user->answer_values(std::nullopt, QStringLiteral("nameplate"));
        user->answer_message(1, QStringLiteral("No sourced table gives the efficiency of an IE1 motor"));
        EXPECT_FALSE(calculate());
        EXPECT_EQ(K().doorsnedenr, size_before);
        EXPECT_EQ(B().motorrendement_typeplaat, 0);
    }
}

// The question takes what every nameplate field takes, 31 to 99.9 %: one past either end (and
// 0.01 %, at which an 11 kW motor would draw 220 kA) is refused naming that range, the motor then
// refused for want of it.
TEST_F(Ie1Nameplate, TheQuestionTakesTheBoundedRangeAndNamesItWhenItRefuses)
{
    const struct {
        const char *typed;
        double kept;
    } cases[] = {{"31", 31}, {"99,9", 99.9}, {"30,9", 0}, {"100", 0}, {"0,01", 0}, {"0", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(test::fresh_shipped_new_project());
        base = B();
        zuded = K();
        device = S();
        route2 = model::data_model().zlk_afgaand_r2;
        motor(750, 50);
        user->answer_values(QStringList{QString(), QString::fromLatin1(c.typed)}, QStringLiteral("nameplate"));
        if (c.kept == 0) {
            user->answer_message(1, QStringLiteral("it takes a number from 31 to 99.9 %"));
            user->answer_message(1, QStringLiteral("No sourced table gives the efficiency of an IE1 motor"));
        }
        EXPECT_EQ(calculate(), c.kept > 0);
        EXPECT_DOUBLE_EQ(B().motorrendement_typeplaat, c.kept);
    }
}

// A nameplate efficiency the zuded holds (a list row handed it over) goes before its class's
// table: an IE3 4-pole 11 kW motor with 84.7 % on its plate takes I = P / (√3 · 400 V · cos φ ·
// 0.847), not IEC 60034-30-1's IE3 91.4 %, and the Calculate says so once.
TEST_F(Ie1Nameplate, ANameplateEfficiencyGoesBeforeTheClassTableAndIsToldOnce)
{
    motor(1500, 50);
    base.IE = 3;
    base.motorrendement_typeplaat = 84.7;
    ASSERT_TRUE(calculate());
    const double expected = 11000 / (std::sqrt(3.0) * 400 * B().cosphi * 0.847);
    EXPECT_NEAR(B().nom_stroom, expected, 1e-6 * expected);
    EXPECT_TRUE(user->value_queries().empty());
    const auto shown = user->messages();
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(),
                            [](const platform::MessageRequest &m) {
                                return m.line1.contains(QStringLiteral("efficiency on its nameplate is taken, 84.7 %; the IE3 table gives 91.4 %"));
                            }),
              1);
}

// A 4-pole IE1 motor at 50 Hz takes the standard's IE1 table, asked nothing.
TEST_F(Ie1Nameplate, A4PoleIe1MotorTakesItsTable)
{
    motor(1500, 50);
    ASSERT_TRUE(calculate());
    EXPECT_TRUE(user->value_queries().empty());
    EXPECT_GT(B().nom_stroom, 0);
}

} // namespace
} // namespace velmo::zuded
