// End group and touch safety before a calculation: the motor notices, touch safety for
// distribution and in Belgium, touch safety against the short-circuit options, and the tip
// that the short-circuit length calculation is off.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"
#include "services/settings_access.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// Checks how the pass reacts to the end group and touch safety settings: which question or tip
// appears, and what each answer changes in the record or in the notice flags. Most tests walk
// through a table of cases around a limit or across the buttons of one question. Touch safety
// starts at 2, the standard setting, and tests move it to 1 for touch-safe or to 0. The stored
// tips setting is saved before and restored after each test, because some tests overwrite it.
class EndGroupChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        // Saved without being changed here: tests that depend on tips write the value themselves,
        // and TearDown puts this one back.
        tips_before = services::read_from_registry(services::keyname_registry_tbv_generalsettings,
                                                   QStringLiteral("getoond_tips"));
        base.aanraak_veilig = 2;
    }
    void TearDown() override
    {
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                    tips_before);
        CheckPassTest::TearDown();
    }
    QString tips_before;
};

const QString not_end_group = QStringLiteral("You have set that it is not an end group, but a motor is.");
const QString loose = QStringLiteral("You have set for 'terminal group' that the connected device is installed loose.");

TEST_F(EndGroupChecks, MotorNotSetAsEndGroup)
{
    device.circuit = 10;
    device.is_eindgroep = 0;
    struct Case { double kw; int touch; bool notice; };
    // The notice needs less than 18 kW and touch safety at 2: 17.9 kW gives it, exactly 18 kW does
    // not, and at 17.9 kW touch safety 1 suppresses it.
    const Case cases[] = {{17.9, 2, true}, {18, 2, false}, {17.9, 1, false}};
    for (const Case &c : cases) {
        base.kW = c.kw;
        base.aanraak_veilig = c.touch;
        test::ScriptedScope user;
        if (c.notice)
            user->answer_message(first, not_end_group);
        run_pass();
        EXPECT_EQ(user->messages().size(), c.notice ? 1u : 0u) << c.kw << " " << c.touch;
    }
    // Help twice, then "niet meer tonen": no correction, and the notice stays away.
    base.kW = 10;
    base.aanraak_veilig = 2;
    test::ScriptedScope user;
    // All three answers are used in a single pass: help brings the question back twice, then the
    // second button ends it.
    user->answer_message(third, not_end_group);
    user->answer_message(third, not_end_group);
    user->answer_message(second, not_end_group);
    run_pass();
    EXPECT_EQ(help_opened, QStringList(2, QStringLiteral("velmou1.CbB_is_eindgroep")));
    // The help holds the field's related topics, as entering the field gives.
    EXPECT_EQ(services::infoHelp.zie_ook[5].link, QStringLiteral("General.stroomstelsel"));
    EXPECT_TRUE(services::infoHelp.zie_ook[8].link.isEmpty());
    EXPECT_EQ(user->messages()[0].kind, services::soort_info);
    EXPECT_EQ(device.is_eindgroep, 0);
    run_pass();
    // Still three after another pass, so the motor stays outside an end group without a further
    // notice.
    EXPECT_EQ(user->messages().size(), 3u);
}

TEST_F(EndGroupChecks, MotorSetUpLooseIsAskedAbout)
{
    device.circuit = 10;
    struct Case { int answer; int end_group_after; int flag_after; };
    // Only the first button changes the record, from 2 to 1. The second leaves it at 2 for this
    // time, and the third leaves it at 2 and also sets the flag.
    const Case cases[] = {{first, 1, 0}, {second, 2, 0}, {third, 2, 1}};
    for (const Case &c : cases) {
        // The third button's flag would otherwise keep the question away in a later case.
        model::reset_notice_flags();
        device.is_eindgroep = 2;
        test::ScriptedScope user;
        user->answer_message(c.answer, loose);
        run_pass();
        EXPECT_EQ(device.is_eindgroep, c.end_group_after);
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_motormaartoch_losopgesteld), c.flag_after);
        EXPECT_EQ(user->messages()[0].line2,
                  QStringLiteral("Will the program choose fixed setup?   (concerns >32 A and <=63 A)"));
    }
    // Answered "Ja", the question does not come again.
    model::reset_notice_flags();
    // Here the question stays away because the answer changed the end group to 1. The flag remains
    // 0, so setting 2 again would bring the question back.
    device.is_eindgroep = 2;
    test::ScriptedScope user;
    user->answer_message(first, loose);
    run_pass();
    run_pass();
    EXPECT_EQ(user->messages().size(), 1u);
}

TEST_F(EndGroupChecks, TouchSafeForDistributionOutsideBelgium)
{
    const QString tip = QStringLiteral("You have set for touch-safe, but for distribution this is not necessary and "
                                       "may lead to a thicker zuded than necessary.");
    base.aanraak_veilig = 1;
    // The limit includes 30 kW: the tip appears at exactly 30 and is gone at 29.9.
    base.kW = 30;
    {
        test::ScriptedScope user;
        user->answer_message(first, tip);
        run_pass();
        EXPECT_EQ(user->messages()[0].kind, services::soort_tip);
        // This is advice without a correction, so touch safety stays as the user set it.
        EXPECT_EQ(base.aanraak_veilig, 1);
    }
    base.kW = 29.9;
    {
        test::ScriptedScope user;
        run_pass();
    }
    base.kW = 30;
    // Country 11 is Belgium. The power is back at 30 kW, so the country is what keeps the tip away
    // this time.
    services::land = 11;
    services::taal = 0;
    test::ScriptedScope user;
    run_pass();
}

TEST_F(EndGroupChecks, TouchSafetyInBelgiumIsAskedFor)
{
    services::land = 11;
    services::taal = 0;
    const QString nl = QStringLiteral("U heeft aanraakveilig op niet nodig ingesteld, maar dat is in principe wel "
                                      "voorgeschreven volgens de AREI afd 4.2.3.4. b. b2");
    struct Case { int touch; int answer; int touch_after; int flag_after; };
    // Button A sets 1 and button B sets 2, whatever the starting value. The third button keeps the
    // 2 already there and sets the flag that stops the question.
    const Case cases[] = {{0, first, 1, 0}, {0, second, 2, 0}, {2, second, 2, 0}, {2, third, 2, 1}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        base.aanraak_veilig = c.touch;
        test::ScriptedScope user;
        user->answer_message(c.answer, nl);
        run_pass();
        EXPECT_EQ(base.aanraak_veilig, c.touch_after);
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_aanraakveilig_op_1_in_Belgie), c.flag_after);
        EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
        // Just the first two captions are compared, as these two name the choices offered.
        EXPECT_EQ(user->messages()[0].buttons.mid(0, 2),
                  QStringList({QStringLiteral("A) Aanraakveilig"), QStringLiteral("B) 5 resp. 1 sec")}));
    }
    // English captions.
    services::taal = 1;
    model::reset_notice_flags();
    // Must follow the reset, which would clear it again. It keeps the check of country against
    // language from adding its own notice now that the language has changed.
    model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
    base.aanraak_veilig = 2;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral(" Will Velmo++ set to:\r   A) Touch safe,"));
    run_pass();
    EXPECT_EQ(user->messages()[0].buttons.mid(0, 2),
              QStringList({QStringLiteral("A) Touch safe"), QStringLiteral("B) 5 resp. 1 sec")}));
}

TEST_F(EndGroupChecks, TouchSafetyAgainstTheShortCircuitOptions)
{
    const QString without = QStringLiteral("You did set for touch safe, but however also that you set that a short "
                                           "circuit current not needs to be calculated.");
    const QString longer = QStringLiteral("You have set for touch safe, but however also that you set that a short "
                                          "circuit situation may stand longer.");
    // Tips are off because doeGeenKortsluitberekening also feeds the tip about the length
    // calculation, which would upset the message count.
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                QStringLiteral("1"));
    struct Case { bool no_short_circuit, longer; int module, context; QStringList messages; QString line2; };
    // With both options on, just the first message appears, so the missing calculation takes
    // precedence over the longer duration. At place 5, 51 the second line is empty, yet the
    // correction to 2 is still made.
    const Case cases[] = {
        {true, true, 1, 17, {without}, QStringLiteral("Touch safe will be set to standard!")},
        {true, false, 5, 51, {without}, QString()},
        {false, true, 1, 17, {longer}, QStringLiteral("Touch safe will set to standard!")},
    };
    for (const Case &c : cases) {
        // The previous case was corrected to 2, so touch-safe has to be chosen again or there
        // would be no conflict to report.
        base.aanraak_veilig = 1;
        // Below the 30 kW from which touch-safe draws the distribution tip.
        base.kW = 10;
        base.doeGeenKortsluitberekening = c.no_short_circuit;
        base.kortsluitingmaglangerduren = c.longer;
        test::ScriptedScope user;
        for (const QString &m : c.messages)
            user->answer_message(first, m);
        run_pass(c.module, c.context);
        EXPECT_EQ(base.aanraak_veilig, 2);
        // Fatal on purpose: the next line indexes the first message and needs it to exist. The
        // cast matches Qt's signed size to the unsigned count.
        ASSERT_EQ(user->messages().size(), size_t(c.messages.size()));
        EXPECT_EQ(user->messages()[0].line2, c.line2);
    }
}

TEST_F(EndGroupChecks, ShortCircuitLengthTipOnEveryEighthPass)
{
    const QString tip = QStringLiteral("Remember that you have set the short circuit length calculation off.");
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                QStringLiteral("0"));
    base.doeGeenKortsluitberekening = true;
    const NoticeFlag counter = NoticeFlag::getoond_kortsluitlengteberekening_niet_actief;
    // One scope spans the whole test, so the message counts below are totals.
    test::ScriptedScope user;
    for (int i = 0; i < 7; ++i)
        run_pass();
    EXPECT_TRUE(user->messages().empty());
    user->answer_message(first, tip);
    run_pass();
    // The first button restarts the count, so seven more silent passes come before the next tip.
    EXPECT_EQ(model::getoond(counter), 0);
    for (int i = 0; i < 7; ++i)
        run_pass();
    user->answer_message(second, tip);
    run_pass();
    // After the second button the counter stays at 8 instead of returning to 0, and the ten passes
    // that follow are silent.
    EXPECT_EQ(model::getoond(counter), 8);
    for (int i = 0; i < 10; ++i)
        run_pass();
    EXPECT_EQ(user->messages().size(), 2u);
    // Never in the PV array, never with tips switched off.
    model::zet_getoond(counter, 0);
    for (int i = 0; i < 10; ++i)
        run_pass(8, 0);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("getoond_tips"),
                                QStringLiteral("1"));
    // Cleared once more, so that this silence comes from the tips setting and not from the
    // counter.
    model::zet_getoond(counter, 0);
    for (int i = 0; i < 10; ++i)
        run_pass();
    EXPECT_EQ(user->messages().size(), 2u);
}

} // namespace
} // namespace velmo::sizing
