// The protection device's first checks before a calculation: its type, a DC power supply unit
// against the device, time delay against full selectivity, current limiting, the instantaneous
// setting and an inverse-time relay.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "sizing/device_characteristic.h"

#include <functional>

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// Sets up one device property at a time, runs the pass and checks which messages appear, which
// help pages open and what is corrected in the record. Tests that need a certain kind of device
// search the shipped type table by property instead of relying on a fixed row. Where a notice
// depends on the place in the program, the module and context numbers given to run_pass select
// that place. Notices that would get in the way are marked as already shown beforehand.
class DeviceTypeChecks : public CheckPassTest {
protected:
    // The first shipped device type for which `fits` holds; false when there is none.
    bool use_device_where(const std::function<bool(const model::lijst5 &)> &fits)
    {
        // Row 0 is left out because it stands for an invalid type. Rows without a positive serial
        // number are skipped before the predicate sees them.
        for (int row = 1; row <= 2000; ++row) {
            // Working on a copy lets the predicate see the record's other fields as the test set
            // them, and leaves the device untouched when nothing fits. Row and serial number are
            // filled together so that both point to the same type.
            model::lijst5 candidate = device;
            candidate.veiligheidtype_volgnr = row;
            candidate.veiligheidtype_serienr = model::veiligheidtypen()[row].serienr;
            if (candidate.veiligheidtype_serienr > 0 && fits(candidate)) {
                device = candidate;
                return true;
            }
        }
        return false;
    }
};

TEST_F(DeviceTypeChecks, InvalidDeviceTypeStopsThePassExceptForSpareCircuits)
{
    device.veiligheidtype_volgnr = 0;
    {
        // The pass returns false after the message, yet it leaves a row that exists in the table,
        // so a next calculation can start from a valid type.
        test::ScriptedScope user;
        user->answer_message(first);
        EXPECT_FALSE(run_pass());
        EXPECT_TRUE(model::veiligheidtypen().contains(device.veiligheidtype_volgnr));
    }
    // The row was replaced by the pass above, so it is made invalid again. For circuit 56 the same
    // 0 is accepted and stays as it is.
    device.veiligheidtype_volgnr = 0;
    device.circuit = 56;
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
    EXPECT_EQ(device.veiligheidtype_volgnr, 0);
}

TEST_F(DeviceTypeChecks, DcPowerSupplyUnitAgainstTheDevice)
{
    base.keuze_kortsluitvermogen_voeding = 3;
    // Marked as shown so that the limiting notice does not take the place of the power supply
    // messages.
    model::zet_getoond(NoticeFlag::getoond_let_op_limitingfunctie_automaat, 1);
    base.fasen_is_3 = false;
    base.acdc_is_ac = false;
    zuded.nul = 1;
    // A 16 A miniature circuit breaker of characteristic C.
    device.veiligheidtype_serienr = 201;
    model::veiligheidtype_serienr_naar_volgnr(0, 0, QString(), device, true);
    device.zekering = 16;
    device.stepup.overzet = 1;
    device.stepup.bevlgng_is_prim_op_stepup = false;
    device.tijd_magn_vanaf = 0.02;
    bool stop = false;
    // The threshold is computed with the same function and the device's own time and factor
    // fields, so the cases below sit exactly at, under and over it whatever the breaker's curve
    // gives.
    const double trip = bereken_ik_veiligheid(1, 17, QString(), device, base, {.t = device.tijd_magn_vanaf,
        .converter_limit = true, .result_factor = device.stepup.overzet,
        .apply_factor = device.stepup.bevlgng_is_prim_op_stepup, .e1 = 93534, .e2 = 91235, .right = true}, stop);
    // The short-time current is fixed at 1 below, so the trip current has to lie above that. From
    // there the steps vary stroom_nom: equal to the trip passes, 0.9 times falls short, twice is
    // ample.
    ASSERT_GT(trip, 1);
    base.DCvoeding.stroom_short = 1;
    base.DCvoeding.time_short = 0.1;
    // Longer than the 0.02 s from which the magnetic trip acts, so duration plays no part in the
    // first two steps. The last step lowers it to 0.01 s, under that limit.
    base.DCvoeding.time_veryshort = 0.03;
    // The comparison is strict: a unit delivering exactly the trip current passes.
    base.DCvoeding.stroom_nom = trip;
    {
        test::ScriptedScope user;
        run_pass();
    }
    base.DCvoeding.stroom_nom = trip * 0.9;
    {
        test::ScriptedScope user;
        // The "0.10 sec" in the text is time_short, 0.1 s, written with two decimals.
        user->answer_message(second, QStringLiteral("To attention that for 0.10 sec the power supply device cannot supply "
                                                    "enough current to trigger the protection device"));
        run_pass();
        run_pass();
    }
    // Doubling the current takes away the previous complaint, so what remains is the pulse of 0.01
    // s, reported as 10 msec.
    base.DCvoeding.stroom_nom = trip * 2;
    base.DCvoeding.time_veryshort = 0.01;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("msec is too short in time for the protection device to respond at all."));
    run_pass();
    EXPECT_TRUE(user->messages()[0].line1.startsWith(QStringLiteral("To note that the short circuit current that power "
                                                                     "supply device can deliver during 10")));
    // Compares two conditions, so it holds for either kind of device: a second line for a circuit
    // breaker, an empty one otherwise.
    EXPECT_EQ(user->messages()[0].line2.isEmpty(), !model::is_automaat(device));
}

TEST_F(DeviceTypeChecks, TimeDelayAgainstFullSelectivityPerPlace)
{
    device.selektiviteit = 2;
    device.magnvertraagd = true;
    const QString notice = QStringLiteral("Please note that you have set the protection device to time delayed so that "
                                          "there is no more full selectivity.");
    {
        test::ScriptedScope user;
        // The third button opens help and the question returns, so one pass consumes all three
        // answers and the help page is recorded twice.
        user->answer_message(third, notice);
        user->answer_message(third, notice);
        user->answer_message(first, notice);
        run_pass();
        EXPECT_EQ(help_opened, QStringList(2, QStringLiteral("velmou1.CbB_magnvertraagd")));
    }
    {
        test::ScriptedScope user;
        // The second button silences the notice for place 3, 32 alone: the repeat there is quiet,
        // while 3, 33 still asks. That makes two messages in total.
        user->answer_message(second, notice);
        run_pass(3, 32);
        run_pass(3, 32);
        user->answer_message(first, notice);
        run_pass(3, 33);
        // A place outside the table hears nothing.
        run_pass(8, 0);
        EXPECT_EQ(user->messages().size(), 2u);
    }
}

TEST_F(DeviceTypeChecks, CurrentLimitingTips)
{
    {
        base.keuze_kortsluitvermogen_voeding = 1;
        base.kortsluitvermogen_voeding_max = base.kortsluitvermogen_voeding_max_onbegrensd = 10;
        base.kortsluitvermogen_voeding_min = base.kortsluitvermogen_voeding_min_onbegrensd = 5;
        const QString tip = QStringLiteral("For information that the short-circuit current can be limited by a limiting "
                                           "function of an upstreams protection device.");
        test::ScriptedScope user;
        // Help first, then the button that stops the tip, so the second pass needs no answer.
        user->answer_message(third, tip);
        user->answer_message(second, tip);
        run_pass();
        EXPECT_EQ(help_opened, QStringList{QStringLiteral("general.filiatie")});
        run_pass();
        // Switches the supply choice off again, so the part below hears just the notice about a
        // limiting breaker.
        base.keuze_kortsluitvermogen_voeding = 0;
    }
    ASSERT_TRUE(use_device_where([](const model::lijst5 &d) { return model::is_automaat(d); }));
    device.limiterend = 2;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("You have set that the circuit breaker is limiting or have chosen a "
                                               "limiting type.  Velmo++ will determine the value of the cut-off current."));
    run_pass();
    run_pass(8, 0);
    // The count spans both passes, so the one at 8, 0 must add nothing.
    EXPECT_EQ(user->messages().size(), 1u);
}

TEST_F(DeviceTypeChecks, InstantaneousBelowMagneticIsRaised)
{
    ASSERT_TRUE(use_device_where(
        [](const model::lijst5 &d) { return model::automaat_is_magn_instelbaar(1, 17, QString(), d); }));
    device.instantaneous = 1;
    model::zet_getoond(NoticeFlag::getoond_magnetisch_nietgoedingesteld_voormotorstartstroom, 1);
    struct Case { double magnetic; double after; };
    // Both values are exact in binary. Twice 7.25 is 14.5 and the result is 14; twice 7.75 is 15.5
    // and the result is 16. Rounding the doubled value half up would give 15 for the first and
    // fail.
    for (const Case &c : {Case{7.25, 14}, Case{7.75, 16}}) {
        device.magnetische_instelling = c.magnetic;
        // Has to be set for each case, because the previous pass raised it. The flags are not
        // reset, so the first button must leave the notice free to return.
        device.instantaneous_instelling = 5;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("The adjusted value for instantaneous (5x) in the protection device "
                                                   "(type "));
        run_pass();
        EXPECT_DOUBLE_EQ(device.instantaneous_instelling, c.after);
        EXPECT_EQ(user->messages()[0].line2, QStringLiteral("The limit setting will be set to 2x the magnetic value."));
    }
    // The PV array neither reports nor corrects.
    device.magnetische_instelling = 7.25;
    device.instantaneous_instelling = 5;
    test::ScriptedScope user;
    run_pass(8, 0);
    EXPECT_DOUBLE_EQ(device.instantaneous_instelling, 5);
}

TEST_F(DeviceTypeChecks, InverseTimeRelayMultiplierThenCurve)
{
    // Whether such a relay exists depends on the shipped table, so its absence skips the test
    // instead of failing it.
    if (!use_device_where([](const model::lijst5 &d) { return model::automaat_is_invers(1, 17, QString(), d); }))
        GTEST_SKIP() << "no inverse-time relay among the shipped device types";
    // Both fields start at 0, which the pass rejects. The multiplier and the curve are each
    // replaced by 1, and the general notice about inverse-time devices follows.
    device.Tr_timeshift = 0;
    device.inversetimetype = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The time shift is set to 0. Default shall be supposed 1 as a multiplier."));
    user->answer_message(first, QStringLiteral("Wrong choice for the inverse characteristic. Assumed is normal inverse"));
    user->answer_message(first, QStringLiteral("A protection device type with an inverse-time characteristic"));
    run_pass();
    EXPECT_DOUBLE_EQ(device.Tr_timeshift, 1);
    EXPECT_EQ(device.inversetimetype, 1);
}

} // namespace
} // namespace velmo::sizing
