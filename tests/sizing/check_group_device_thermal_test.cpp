// The protection device's thermal setting and the end-group setting before a calculation.
#include "check_pass_fixture.h"
#include "model/circuit_codes.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "services/settings_access.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// Runs the calculation pass on a prepared device record and compares both the messages shown to
// the user and the values the pass writes back into that record. Answers are queued in a scripted
// scope before the passes that should consume them, so each block reads as script, run, check.
// Notice flags carry over from one pass to the next, which is why tests reset or preset them
// between steps. The fixture also holds the stored tips setting at "1" for the length of a test
// and puts the old value back afterwards.
class ThermalChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        // The old value must be read before the write below, because the registry outlives the
        // test. "1" switches tips off; a test that needs them writes "0" itself.
        tips_before = services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                   QStringLiteral("getoond_tips"));
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                    QStringLiteral("1"));
        // The temperature test replaces this with a value 5 above the device's calibration
        // temperature to draw the compensation notice, then returns to 99 so that its next step is
        // about the breaker alone.
        device.temp_panel = 99;
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown even when an ASSERT ends the test body early, so the user's
        // stored setting comes back after a failure too. The base tear-down comes last, mirroring
        // the order in SetUp.
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                    tips_before);
        CheckPassTest::TearDown();
    }
    // A 16 A miniature circuit breaker of characteristic C.
    void use_breaker()
    {
        // The serial number has to be in the record before the lookup is called, since the lookup
        // receives the type through the device itself.
        device.veiligheidtype_serienr = 201;
        model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
        device.zekering = 16;
    }
    QString tips_before;
};

TEST_F(ThermalChecks, TemperatureCompensationAndTheDoubledBreaker)
{
    // Read from the type table through the device's own row, so the test follows the table: a
    // calibration of 30 would give a panel temperature of 35.
    const int calibration = model::veiligheidtypen()[device.veiligheidtype_volgnr].calibratietemp_veiligheid;
    device.temp_panel = calibration + 5;
    device.temp_panel_gecompenseerd = 0;
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("You have set the protection device as non-temperature compensated. "
                                                    "Is that right?"));
        // One answer is queued for two passes: the second button is expected to keep the notice
        // away from the second one.
        run_pass();
        run_pass();
        // Qt's value() gives an empty string for an index out of range, so a missing button shows
        // up as a failed comparison.
        EXPECT_EQ(user->messages()[0].buttons.value(0), QStringLiteral("&Thanks"));
    }
    device.temp_panel = 99;
    use_breaker();
    // Recreates what a doubled fuse leaves behind after the type was changed to a breaker: two in
    // parallel, marked as raised automatically. The pass clears the mark, so the second pass has
    // nothing left to report.
    device.fuse_plus = 2;
    device.fuse_plus_automatisch_verhoogd = true;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The previous protection device was type fuse and due to limited sizes it "
                                               "was doubled."));
    run_pass();
    EXPECT_FALSE(device.fuse_plus_automatisch_verhoogd);
    run_pass();
}

TEST_F(ThermalChecks, EndGroupThatMayBeDistributionOnEverySecondPass)
{
    const QString tip = QStringLiteral("Info: You have set that the zuded concerns a terminal group.");
    model::program_state().advanced_version_advancedmode = 2;
    struct Case { int end_group; double current; int level; bool shown; };
    // The rows vary one condition at a time. End group 1 gives the tip at 32 A but not at 40 A,
    // end group 2 still gives it at 40 A, and level 1 suppresses it even at 32 A.
    const Case cases[] = {{1, 32, 2, true}, {1, 40, 2, false}, {2, 40, 2, true}, {1, 32, 1, false}};
    for (const Case &c : cases) {
        // The tip alternates between passes, so a count left by the previous case would shift
        // which pass shows it.
        model::reset_notice_flags();
        model::program_state().advanced_version_advancedmode = c.level;
        device.is_eindgroep = c.end_group;
        base.nom_stroom = c.current;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(first, tip);
        run_pass();
        run_pass();  // skipped once
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.end_group << " " << c.current << " " << c.level;
        if (c.shown) {
            // Index 2 is the third button, the one pressed in the next step to set the end group
            // to 0. The following case sets the field again.
            EXPECT_EQ(user->messages()[0].buttons.value(2), QStringLiteral("no end terminal"));
            // The third pass shows it again; its own button drops the end group.
            user->answer_message(third, tip);
            run_pass();
            EXPECT_EQ(device.is_eindgroep, 0);
        }
    }
}

TEST_F(ThermalChecks, TrunkEndGroupStepUpAndEarthLeakageTip)
{
    device.is_eindgroep = 1;
    base.nom_stroom = 16;
    {
        test::ScriptedScope user;
        // The trunk notice is tied to the place given to run_pass, here 4, 41; the second button
        // covers both passes.
        user->answer_message(second, QStringLiteral("The trunk zuded is set as a terminal group."));
        run_pass(4, 41);
        run_pass(4, 41);
    }
    {
        device.stepup.kVA = 10;
        base.stelsel = 1;
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("Mind that the voltage system on the secondary side of a step-up transformer "
                                                    "may be of type IT."));
        run_pass();
        base.stelsel = 3;
        // Without this reset, silence in the next pass could come from the button pressed above
        // and would say nothing about stelsel 3.
        model::reset_notice_flags();
        run_pass();
        // Removes the step-up transformer so that its notice cannot mix with the tip counted
        // below.
        device.stepup.kVA = 0;
    }
    // Tips go back on here, because SetUp switched them off and the earth fault tip would not
    // appear.
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                QStringLiteral("0"));
    model::reset_notice_flags();
    test::ScriptedScope user;
    // The tip comes on every eighth pass: seven silent ones, then the one with a queued answer.
    // The end group and the 16 A set at the top still hold, which is within the tip's 20 A limit.
    for (int i = 0; i < 7; ++i)
        run_pass();
    user->answer_message(first, QStringLiteral("Mind to apply earth fault protection for final circuits of 20 A or less"));
    run_pass();
    // Back at 0, the count starts a new round; the first button does not silence the tip for good.
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_eindgroep_voor_leken_20A), 0);
    EXPECT_EQ(user->messages()[0].focused_button, 1);
}

// Follows th_bev through three kinds of load behind the same fuse: for a motor 2 becomes 1, for
// circuit 51 a 1 becomes 0, and for a converter 0 becomes 1.
TEST_F(ThermalChecks, ThermalSettingOfFusesAndConverters)
{
    ASSERT_TRUE(model::is_zekering(device));
    // A motor's fuse with thermal on: the starter's overload relay protects the zuded; a note.
    device.circuit = 10;
    ASSERT_TRUE(model::is_motor(device));
    device.th_bev = 2;
    {
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The overload relay of the motor starter is now the overload protection"));
        run_pass();
        EXPECT_EQ(device.th_bev, 1);
        EXPECT_EQ(user->messages()[0].kind, services::soort_info);
    }
    // Any other load: a fuse has no thermal setting, so a setting in the record (an older
    // project's or a typed one) is put back to "no" with one note, and the zuded is sized on the
    // fuse's rating and I2 (IEC 60364-4-43 433.1).
    device.circuit = 51;
    ASSERT_FALSE(model::is_motor(device));
    device.th_bev = 1;
    {
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("Note that you have selected a fuse as the protection"));
        run_pass();
        EXPECT_EQ(device.th_bev, 0);
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->messages()[0].kind, services::soort_info);
        EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("sized on the fuse's rating")));
    }
    // "Do not show again": still put back, silently.
    model::zet_getoond(NoticeFlag::getoond_letop_zekering_enook_th_bev, 1);
    // The previous pass already cleared the setting, so it is put back to give this one something
    // to correct.
    device.th_bev = 1;
    {
        test::ScriptedScope user;
        run_pass();
        EXPECT_EQ(device.th_bev, 0);
        EXPECT_TRUE(user->messages().empty());
    }
    device.circuit = 10;
    // A converter in the switchboard is always thermally adjustable.
    device.circuit = 40;
    device.th_bev = 0;
    // Both notices are marked as already shown, leaving the converter message as the one under
    // test.
    model::zet_getoond(NoticeFlag::getoond_letop_zekering_enook_th_bev, 1);
    model::zet_getoond(NoticeFlag::getoond_vsdnaastmotor_min_harmonischen, 1);
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("Because a frequency converter is always thermal adjustable"));
        run_pass();
        EXPECT_EQ(device.th_bev, 1);
    }
    // Set to 0 again with no answer queued: the correction to 1 must happen whether or not the
    // message is shown.
    device.th_bev = 0;
    test::ScriptedScope user;
    run_pass();
    EXPECT_EQ(device.th_bev, 1);
}

TEST_F(ThermalChecks, MotorAndSmallFeederQuestions)
{
    use_breaker();
    // Precondition for both halves of the test: the breaker has no thermal adjustment of its own.
    ASSERT_FALSE(model::automaat_is_therm_instelbaar(1, 17, QString(), 0, device, false));
    model::program_state().advanced_version_advancedmode = 1;
    device.circuit = 10;
    device.th_bev = 0;
    device.magnetische_instelling = 20;
    model::zet_getoond(NoticeFlag::getoond_magnetisch_nietgoedingesteld_voormotorstartstroom, 1);
    {
        // A motor behind a fixed-trip breaker is normally guarded by its starter's overload relay.
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("A note to be sure: A motor is normally guarded by a thermic adjustable "
                                                   "release, whether or not as an additional part."));
        run_pass();
        EXPECT_EQ(device.th_bev, 1);
        EXPECT_EQ(user->messages()[0].focused_button, 2);  // never "niet meer tonen"
    }
    // A small feeder whose fixed-trip breaker's record holds a setting: put back to "no" without
    // a question, the breaker has none.
    device.circuit = 50;
    device.th_bev = 1;
    base.nom_stroom = 10;
    test::ScriptedScope user;
    run_pass(5, 51, true);
    EXPECT_EQ(device.th_bev, 0);
    // Other notices may appear in this pass, so the loop rules out just the feeder question
    // instead of demanding an empty list.
    for (const auto &m : user->messages())
        EXPECT_FALSE(m.line1.contains(QStringLiteral("small offgoing feeder"))) << m.line1.toStdString();
}

} // namespace
} // namespace velmo::sizing
