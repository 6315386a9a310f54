// The zuded's temperatures and construction before a calculation: operating temperature against
// the type, converter harmonics, superconductor with fire retention, the zero voltage drop stop,
// the ambient range, sun, the divided earth core and the neutral against harmonics.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/string_helpers.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// The set-up gives the zuded a neutral value, so that a test sees just the notice it provokes.
// Tests that touch the shared type table or the notice flags set them up themselves and put table
// values back.
class ConstructionChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        // Far above the 0.005 % below which the pass stops, so the later checks are reached.
        zuded.dumax = 4;
        zuded.supergeleidend.is_supergeleidend = false;
        zuded.is_fb = 0;
        zuded.aarde = 1;
        zuded.nul = 1;
        zuded.EX_ja = false;
        // The cases below are worked out from a type maximum of 90: 91 is one too high, and the
        // ambient limit of 85 is 5 below it. If the shipped row differs, this fatal check in the
        // set-up keeps the test body from running on wrong numbers.
        ASSERT_EQ(model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp, 90);
    }
};

TEST_F(ConstructionChecks, OperatingTemperatureAboveTheTypes)
{
    const QString notice = QStringLiteral("Notice that the adjusted higher operating temperature of the zuded differs "
                                          "from the temperature of which is normal for the selected zuded type.");
    {
        // Exactly the type's own maximum is not "higher": no answer is scripted for this pass.
        zuded.temp_core_maxbedrijfstemp = 90;
        test::ScriptedScope user;
        run_pass();
    }
    // A flag value of 1 means the notice has been put away, the same value that button two leaves
    // behind. Setting it beforehand keeps this related notice out of the script.
    model::zet_getoond(NoticeFlag::getoond_hogerbedrijfstemp_versus_levensduur, 1);
    struct Case { int answer; int after; int flag; };
    // Button one keeps 91, button three returns to the type's 90, and button two keeps 91 and sets
    // the flag to 1. The order matters: the flags are not reset between rounds, so button two must
    // come last or the notice would not return for the next case.
    for (const Case &c : {Case{first, 91, 0}, Case{third, 90, 0}, Case{second, 91, 1}}) {
        // Needed in each round, because button three has put the value back to 90.
        zuded.temp_core_maxbedrijfstemp = 91;
        test::ScriptedScope user;
        user->answer_message(c.answer, notice);
        run_pass();
        EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, c.after);
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_maxbedrijfstemp_is_niet_default), c.flag);
        EXPECT_EQ(user->messages()[0].line2,
                  QStringLiteral("Adjusted is 91 °C versus 90 °C corresponding to zuded type  (The zuded ages faster, "
                                 "but is anyway an option in case less operational hours. About increase of more then "
                                 "30° the isolation breaks)."));
        EXPECT_EQ(user->messages()[0].buttons,
                  QStringList({QStringLiteral("True"), QStringLiteral("Not show &again"), QStringLiteral("90 °C")}));
        EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
    }
}

TEST_F(ConstructionChecks, ConverterHarmonicsMayStopAListCalculation)
{
    const QString notice = QStringLiteral("You have applied a frequency converter next to the motor. However, the "
                                          "portion of higher harmonics in the zuded to the frequency converter is set "
                                          "rather low. A general value is 10%.");
    device.circuit = 42;
    device.freqomv.fo_harmonische_minimum = 10;
    // 5 is below the minimum of 10 and raises the notice. At the end of the test 10 equals the
    // minimum and passes without one.
    zuded.harmonischen = 5;
    {
        test::ScriptedScope user;
        user->answer_message(first, notice);
        EXPECT_TRUE(run_pass());
        // In the default run the third button is empty, so the calculation cannot be stopped from
        // this dialog.
        EXPECT_EQ(user->messages()[0].buttons.value(2), QString());
    }
    {
        test::ScriptedScope user;
        user->answer_message(third, notice);
        // Called directly instead of through run_pass, because the name "Pump 7" has to be passed
        // along. Choosing Stop makes the pass return false and records that name as a search word.
        EXPECT_FALSE(do_checks_prior_to_calculate_zuded({5, 51, QStringLiteral("Pump 7")}, base, zuded, route2, device,
                                                        series, false, false));
        EXPECT_EQ(user->messages()[0].buttons.value(2), QStringLiteral("&Stop"));
        EXPECT_EQ(services::aantal_opgegeven_zoek_woorden, 1);
        // The search words are counted from 1, so with a count of 1 the first entry is at index 1.
        EXPECT_EQ(services::opgegeven_zoek_woorden[1], QStringLiteral("Pump 7"));
    }
    zuded.harmonischen = 10;
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
}

TEST_F(ConstructionChecks, SuperconductorLosesFireRetention)
{
    zuded.supergeleidend.is_supergeleidend = true;
    zuded.is_fb = 60;
    model::zet_getoond(NoticeFlag::getoond_FB_tegelijk_met_CPR, 1);
    {
        test::ScriptedScope user;
        // The script follows the order in which the pass asks: first the superconductor itself,
        // then its clash with fire retention. That is why the correction text is looked up in the
        // second message.
        user->answer_message(second, QStringLiteral("It is not the intention to choose super conductivity"));
        user->answer_message(first, QStringLiteral("Super conducting and functional preservation shall not prevail "
                                                   "together."));
        run_pass();
        EXPECT_EQ(zuded.is_fb, 0);
        EXPECT_EQ(user->messages()[1].line2, QStringLiteral("Functional preservation is now checked off."));
    }
    // 99 is exempt: unlike 60, it is not cleared for a superconductor, and no clash notice is
    // scripted for it.
    zuded.is_fb = 99;
    test::ScriptedScope user;
    run_pass();
    EXPECT_EQ(zuded.is_fb, 99);
}

// The pass stops below the lowest limit the window takes (0.005 %) and says so; a limit the
// window took (0.005 to 0.0099 % stopped with a text about zero) is calculated.
TEST_F(ConstructionChecks, AllowedVoltageDropBelowTheWindowsLowestStopsThePass)
{
    zuded.dumax = 0.0049;
    // The ambient temperature would be corrected by a later check: it stays as it is.
    zuded.temp_amb = 99;
    {
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("You have set the maximum allowed voltage loss below 0.005 %."));
        EXPECT_FALSE(run_pass());
        // With a type maximum of 90 the ambient check would bring 99 down to 85. An unchanged 99
        // proves that the pass ended before reaching it.
        EXPECT_EQ(zuded.temp_amb, 99);
        EXPECT_EQ(user->messages().size(), 1u);
    }
    zuded.dumax = 0.005;
    // Back within the ambient range, so that the pass at exactly 0.005 has no temperature to
    // correct and must return true.
    zuded.temp_amb = 30;
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
}

TEST_F(ConstructionChecks, AmbientTemperatureRange)
{
    struct Case { int ambient; int after; const char *word; };
    // Both limits are inclusive: 85 and -20 stay, 86 goes to 85 and -25 to -20. The upper limit is
    // the maximum temperature of 90 less 5. A null word marks a case without a notice.
    const Case cases[] = {{86, 85, "maximum"}, {-25, -20, "minimum"}, {85, 85, nullptr}, {-20, -20, nullptr}};
    for (const Case &c : cases) {
        zuded.temp_amb = c.ambient;
        zuded.temp_core_maxbedrijfstemp = 90;
        test::ScriptedScope user;
        if (c.word)
            user->answer_message(first, QStringLiteral("The ambient temperature of the zuded must be from -20 to 85 °C "
                                                       "(or 5° below the maximum temperature which the by you selected"));
        run_pass();
        EXPECT_EQ(zuded.temp_amb, c.after);
        if (c.word) {
            EXPECT_EQ(user->messages()[0].line2, QStringLiteral("\rThe ambient temperature will now be corrected to the ")
                                                     + QString::fromUtf8(c.word) + QStringLiteral(" value."));
        }
    }
}

TEST_F(ConstructionChecks, MaximumBelowAmbientPlusTen)
{
    const QString warning = QStringLiteral("You set a maximum operating temperature of the zuded which is less than the "
                                           "ambient temperature + 10 °C.");
    struct Case { int maximum; int ambient; int answer; int after; };
    // 55 + 10 is 65, so a maximum of 60 is too low: button two raises it to 65 and button one
    // leaves 60. With an ambient of 82 the sum is 92, above the type's 90, and the expected result
    // is 82.
    const Case cases[] = {{60, 55, second, 65}, {60, 55, first, 60}, {80, 82, second, 82}, {90, 85, first, 90}};
    for (const Case &c : cases) {
        zuded.temp_core_maxbedrijfstemp = c.maximum;
        zuded.temp_amb = c.ambient;
        test::ScriptedScope user;
        // A maximum equal to the type's 90 is not asked about, even though 85 + 10 is 95. The
        // answer in that case is therefore not used.
        if (c.maximum != 90)
            user->answer_message(c.answer, warning);
        run_pass();
        EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, c.after) << c.maximum << " " << c.ambient;
    }
}

TEST_F(ConstructionChecks, SunDividedEarthAndHarmonics)
{
    {
        zuded.manteleigenschappen.mantelkleur = 4;
        zuded.temp_amb = 41;
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("You have set the ambient temperature to be quite high and also that "
                                                    "the zuded is black"));
        run_pass();
        // The second pass has no scripted answer, since button two has put the notice away. Colour
        // and temperature are then set back so that the blocks below do not meet this check.
        run_pass();
        zuded.manteleigenschappen.mantelkleur = 0;
        zuded.temp_amb = 30;
    }
    {
        model::velmotype &row = model::velmotypen()[zuded.velmotype_volgnr];
        const int single_core_before = row.enkeladerig;
        row.enkeladerig = 2;
        zuded.een_aderig = true;
        zuded.aarde = 4;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("A zuded with by 3 divided earth core, cannot be single core."));
        run_pass(5, 51, false);
        // The row belongs to the shared table and is restored before the results are read. The
        // pass itself has changed aarde from 4 to 1.
        row.enkeladerig = single_core_before;
        EXPECT_EQ(zuded.aarde, 1);
        EXPECT_EQ(user->messages()[0].line2, QString());
        zuded.een_aderig = false;
    }
    const QString more = QStringLiteral("Mind that when the share of higher harmonics is greater than 33 %, ");
    // The reminder starts at 33 itself: level 2 with 33 gives it, level 1 with 32 does not. Level
    // 0 stays silent even at 40, and the full or single neutral makes no difference to that.
    struct Case { int level; bool three_phase; int nul; int harmonics; QStringList notices; };
    // The reminder for a full neutral above 33 % only at the detailed levels; a reduced neutral
    // under harmonics is no notice of the check pass, the sizing makes it the phase size.
    const Case cases[] = {{1, true, 2, 15, {}}, {1, true, 2, 32, {}}, {1, true, 2, 14, {}},
                          {2, true, 2, 33, {more}}, {1, true, 1, 40, {more}}, {1, true, 1, 20, {}},
                          {0, true, 2, 20, {}}, {0, true, 4, 40, {}}, {0, true, 1, 40, {}},
                          {1, false, 2, 20, {}}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        // Must follow the reset, which would otherwise clear it. It puts away another neutral
        // notice that would disturb the message count.
        model::zet_getoond(NoticeFlag::getoond_nul_als_1fase, 1);
        model::program_state().advanced_version_advancedmode = c.level;
        base.fasen_is_3 = c.three_phase;
        zuded.nul = c.nul;
        zuded.harmonischen = c.harmonics;
        test::ScriptedScope user;
        for (const QString &n : c.notices)
            user->answer_message(first, n);
        run_pass();
        EXPECT_EQ(user->messages().size(), size_t(c.notices.size())) << c.level << c.three_phase << c.nul << c.harmonics;
    }
}

} // namespace
} // namespace velmo::sizing
