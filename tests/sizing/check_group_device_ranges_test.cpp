// The last checks before a calculation: DC notices, the step-up voltage, medical rooms, the
// magnetic setting ranges, the switchboard temperature, the extra cables, the step-up ratio and
// the UPS.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"
#include "engineering/installation_standards.h"
#include "model/veiligheidtype_lookup.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// These tests also write to the shared data model (the transformer and the upstream device), so
// the fixture copies those records beforehand and writes them back afterwards. The set-up switches
// off the step-up transformer and the extra cables.
class DeviceRangeChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        trafo_before = model::data_model().basis_geg_trafo;
        upstream_before = model::data_model().schakeling_voorbev;
        parallel_max_before = model::program_state().velmo_parallel_max;
        device.stepup.kVA = 0;
        // 99 lies outside the range of -20 to 90 but is accepted without a notice. It is also the
        // value a rejected temperature is corrected to.
        device.temp_panel = 99;
        device.UPS.Ik = 1000;
        // The extra cables are counted from 1 to 3. With length 0 they give the pass nothing to
        // correct.
        for (int n = 1; n <= 3; ++n)
            device.extravelmo[n].lengte = 0;
    }
    void TearDown() override
    {
        // The data model outlives the test, so records changed through references, such as trafo
        // and upstream below, would otherwise carry over into the next one.
        model::data_model().basis_geg_trafo = trafo_before;
        model::data_model().schakeling_voorbev = upstream_before;
        CheckPassTest::TearDown();
    }
    // Leaves the flags alone, so a caller decides which of the two DC tips may appear by setting
    // the other one to 1.
    void single_phase_dc()
    {
        base.fasen_is_3 = false;
        base.acdc_is_ac = false;
        zuded.nul = 1;
    }
    model::lijst1 trafo_before;
    model::lijst5 upstream_before;
    int parallel_max_before = 0;
};

TEST_F(DeviceRangeChecks, DcDeviceTipOnEveryFourthPass)
{
    model::reset_notice_flags();
    // Comes after the reset, which would undo it. With the cable tip put away, the messages
    // counted below are those of the device tip.
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_ivm_velmo, 1);
    single_phase_dc();
    const QString tip = QStringLiteral("You have set that the voltage is DC. Please pay attention to whether your "
                                       "protection device is an AC or a DC type");
    test::ScriptedScope user;
    for (int pass = 1; pass <= 9; ++pass) {
        // Due on passes 1, 5 and 9, which gives the three messages counted after the loop.
        if (pass % 4 == 1)
            user->answer_message(first, tip);
        run_pass();
    }
    EXPECT_EQ(user->messages().size(), 3u);
    EXPECT_EQ(user->messages()[0].line2, QStringLiteral("\rSee the help for more info."));
    for (int pass = 10; pass <= 12; ++pass)
        run_pass();
    // This is pass 13, the next one due. Button two puts the tip away: passes 17 and 21 fall
    // within the eight that follow, yet the total stays at 4 and the flag at 1.
    user->answer_message(second, tip);
    run_pass();
    for (int pass = 0; pass < 8; ++pass)
        run_pass();
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_ac_is_dc_and_automaat_not), 1);
    EXPECT_EQ(user->messages().size(), 4u);
}

TEST_F(DeviceRangeChecks, DcZudedTipAndHighVoltageDc)
{
    model::reset_notice_flags();
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_and_automaat_not, 1);
    single_phase_dc();
    {
        test::ScriptedScope user;
        user->answer_message(third, QStringLiteral("The zuded can then be loaded with a higher or lower current"));
        // One pass uses both answers. Button three opens the help page and the same question comes
        // back, after which button two closes it. The help page is opened once.
        user->answer_message(second, QStringLiteral("The zuded can then be loaded with a higher or lower current"));
        run_pass();
        EXPECT_EQ(help_opened, QStringList{QStringLiteral("general.dc-energytranport")});
        EXPECT_EQ(user->messages()[0].line2, QStringLiteral("See the help for more info."));
    }
    engineering::eenvande_Enormen_clr_all(zuded, -1);
    zuded.isolatie_extra = true;
    // Together with the DC setting this raises the high-voltage notice. The DC cable tip was put
    // away by button two above and needs no answer here.
    base.Unet = 3000;
    test::ScriptedScope user;
    user->answer_message(third, QStringLiteral("You have set the voltage to be DC, at a high voltage."));
    run_pass();
    EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
    run_pass();
}

TEST_F(DeviceRangeChecks, StepUpTransformerVoltage)
{
    model::lijst1 &trafo = model::data_model().basis_geg_trafo;
    trafo.Unet = 400;
    trafo.fasen_is_3 = true;
    base.Unet = 230;
    base.fasen_is_3 = false;
    zuded.nul = 1;
    device.stepup.kVA = 10;
    // With ratio 1 the primary stays at the circuit's own 230 V, and the notice concerns the
    // secondary side. Button two keeps it out of the next block.
    device.stepup.overzet = 1;
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("Mind that the voltage system on the secondary side of a step-up transformer"));
        run_pass();
    }
    // The primary voltage is the circuit voltage times the ratio: 230 x 2 = 460 V. That differs
    // from the transformer's 400 V, so the pass asks about both the device rating and the primary
    // voltage, in that order.
    device.stepup.overzet = 2;
    {
        test::ScriptedScope user;
        // The device on the primary is used at 460 V: its rated voltage is asked after.
        user->answer_message(first, QStringLiteral("check that the device is rated for this circuit's 460 V"));
        user->answer_message(first, QStringLiteral("Please check the primary voltage of the stepup transformer, namely "
                                                   "3x400 V versus 460 V (1-phase)."));
        run_pass();
    }
    // Without a step-up transformer the ratio goes back to 1.
    device.stepup.kVA = 0;
    test::ScriptedScope user;
    run_pass();
    EXPECT_DOUBLE_EQ(device.stepup.overzet, 1);
}

TEST_F(DeviceRangeChecks, MedicalRoomSwitchboardTemperatureAndParallelLimit)
{
    base.medisch = true;
    base.stelsel = 1;
    device.aardlek = false;
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("In medical room in combination with a TN or TT system, an "
                                                    "earthfault detection shall be applied."));
        run_pass();
        // The missing earth fault detection is still there, but button two has put the notice
        // away.
        run_pass();
    }
    base.medisch = false;
    struct Case { int temperature; int answer; int after; };
    // 90 is still within the range. For 91, button two keeps the value and button one replaces it
    // by 99; -21 gets 99 as well. An answer of 0 marks a case without a notice.
    for (const Case &c : {Case{90, 0, 90}, Case{91, second, 91}, Case{91, first, 99}, Case{-21, first, 99}}) {
        device.temp_panel = c.temperature;
        model::zet_getoond(NoticeFlag::getoond_beveiligingstoestel_is_niet_temp_gecompenseerd, 1);
        test::ScriptedScope user;
        if (c.answer)
            user->answer_message(c.answer, QStringLiteral("The temperature in the panel (") + QString::number(c.temperature)
                                               + QStringLiteral(" °C) is mostly between -20 to 90 °C."));
        run_pass();
        EXPECT_EQ(device.temp_panel, c.after);
    }
    device.temp_panel = 99;
    // Zero would leave no permitted number of cables in parallel. The pass reports it and puts the
    // limit back to 10.
    model::program_state().velmo_parallel_max = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The variable to monitor the maximum number of cables in parallel is "
                                               "disrupted"));
    run_pass();
    EXPECT_EQ(model::program_state().velmo_parallel_max, 10);
}

TEST_F(DeviceRangeChecks, MagneticSettingRanges)
{
    device.veiligheidtype_serienr = 240;
    // Only the series number was set, so the matching type is looked up before asking whether its
    // magnetic trip is adjustable. Without an adjustable trip the range cases have no meaning and
    // the test is skipped.
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
    if (!model::automaat_is_magn_instelbaar(1, 17, QString(), device))
        GTEST_SKIP() << "the shipped moulded-case breaker has no adjustable magnetic trip";
    model::zet_getoond(NoticeFlag::getoond_let_op_limitingfunctie_automaat, 1);
    struct Case { double setting; int module, context; double after; };
    // The upper limit has a small margin: 1000.1 is kept and 1000.2 becomes 10. In module 5 a
    // setting of 0 is left alone, whereas 0.5 is below 1.0 and becomes 10.
    for (const Case &c : {Case{1000.1, 1, 17, 1000.1}, Case{1000.2, 1, 17, 10}, Case{0, 5, 51, 0}, Case{0.5, 5, 51, 10}}) {
        device.magnetische_instelling = c.setting;
        device.instantaneous = 0;
        test::ScriptedScope user;
        // The result of 10 doubles as the mark that a notice is expected. No case starts at 10, so
        // the two cannot be confused.
        if (c.after == 10)
            user->answer_message(first, QStringLiteral("The overcurrent setting I>> must be between 1.0 to 1000 xIn A and "
                                                       "will now be corrected to a general value."));
        run_pass(c.module, c.context, false);
        EXPECT_DOUBLE_EQ(device.magnetische_instelling, c.after) << c.setting << " " << c.module;
    }
    // The upstream device of the single zuded is corrected in its own record.
    model::lijst5 &upstream = model::data_model().schakeling_voorbev;
    // Copies the breaker into the data model through the reference, so that the upstream device
    // has the same adjustable type. Its setting is then 0.5 while the device itself has a valid
    // 10, leaving one record to correct.
    upstream = device;
    upstream.magnetische_instelling = 0.5;
    device.magnetische_instelling = 10;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The overcurrent setting I>> must be between 1.0"));
    run_pass();
    EXPECT_DOUBLE_EQ(upstream.magnetische_instelling, 10);
}

TEST_F(DeviceRangeChecks, ExtraCablesStepUpRatioAndUps)
{
    // The upper limit in the notice, "between 1 to 10", comes from this value.
    model::program_state().velmo_parallel_max = 10;
    device.extravelmo[1].lengte = 1;
    device.extravelmo[1].parallel = 0;
    // Cable 1 has length 1 and keeps its parallel count of 0, while cable 2 with length 2 is
    // corrected to 1. Cable 3 exceeds 10000 metres and goes back to length 0.
    device.extravelmo[2].lengte = 2;
    device.extravelmo[2].parallel = 0;
    device.extravelmo[3].lengte = 20000;
    {
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The number of parallel for the extra zuded nr. 2, must be between 1 "
                                                   "to 10 and will now be corrected to one."));
        user->answer_message(first, QStringLiteral("The length of the extra zuded 3 must be between 0 to 10000 meter, and "
                                                   "will now be corrected to zero."));
        run_pass();
        EXPECT_EQ(device.extravelmo[1].parallel, 0);
        EXPECT_EQ(device.extravelmo[2].parallel, 1);
        EXPECT_EQ(device.extravelmo[3].lengte, 0);
    }
    device.stepup.overzet = 0.0099;
    device.circuit = 56;
    device.UPS.soort = 1;
    // A UPS kind with a short-circuit current of 0 is switched off: soort goes from 1 to 0, with
    // no answer scripted for it.
    device.UPS.Ik = 0;
    {
        // A spare circuit still gets the ratio and the UPS checks.
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The ratio of the stepup transform is set to"));
        EXPECT_TRUE(run_pass());
        EXPECT_DOUBLE_EQ(device.stepup.overzet, 1);
        EXPECT_EQ(device.UPS.soort, 0);
    }
    // 0.01 is the lowest ratio accepted and stays as set, whereas 0.0099 was replaced by 1.
    device.stepup.overzet = 0.01;
    test::ScriptedScope user;
    run_pass();
    EXPECT_DOUBLE_EQ(device.stepup.overzet, 0.01);
}

} // namespace
} // namespace velmo::sizing
