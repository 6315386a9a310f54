// Conductors and sizes before a calculation: the smallest size, multi-core control cables,
// the size limits of the zuded type, superconductor laying, busbars and the magnetic setting
// against the motor starting current.
#include "check_pass_fixture.h"
#include "sizing/check_group_conductor.h"
#include "sizing/check_pass_context.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

// Each test bends a few fields of the shared records (base, zuded, device), scripts the expected
// dialogs in a ScriptedScope, runs the pass, then compares the recorded messages and the fields
// the pass may have corrected.
class ConductorChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, so that the two values below are the ones left
        // standing when a test starts.
        CheckPassTest::SetUp();
        zuded.supergeleidend.is_supergeleidend = false;
        device.magnetische_instelling = 20;
    }
};

// The notice depends on phases and cores together: with nul at 1, three phases accept 3 cores and
// ask at 4, while a single phase accepts 2 and asks at 3.
TEST_F(ConductorChecks, ControlZudedNoticeOnEverySecondPass)
{
    const QString three = QStringLiteral("You have set more conductors than 3. This means that the zuded is a multi-core "
                                         "control zuded. Correct?");
    struct Case { bool three_phase; int cores; bool shown; };
    const Case cases[] = {{true, 4, true}, {true, 3, false}, {false, 3, true}, {false, 2, false}};
    for (const Case &c : cases) {
        // The notice counters outlive a case. Without the reset, the count left by the previous
        // case would shift the pass on which the notice appears.
        model::reset_notice_flags();
        base.fasen_is_3 = c.three_phase;
        zuded.nul = 1;
        zuded.stroomvoerendeaders = c.cores;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(first, c.three_phase ? three : QStringLiteral("You have set more conductors than 1."));
        run_pass();
        run_pass();  // the pass in between stays silent
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.three_phase << " " << c.cores;
        if (c.shown) {
            EXPECT_EQ(user->messages()[0].buttons.value(0), QStringLiteral("Correct"));
            // The third pass is due for the notice again and gets button two. Pass 5 would be the
            // next one due, yet the total stays at 2, so that button ends the notice for good.
            user->answer_message(second, QStringLiteral("You have set more conductors than"));
            run_pass();
            run_pass();
            run_pass();
            EXPECT_EQ(user->messages().size(), 2u);
        }
    }
    // Not in the trunk module.
    model::reset_notice_flags();
    base.fasen_is_3 = true;
    // Five cores exceed the three-phase limit of 3, so what keeps this pass from asking is its
    // arguments 4 and 41, not the core count.
    zuded.stroomvoerendeaders = 5;
    test::ScriptedScope user;
    run_pass(4, 41);
}

TEST_F(ConductorChecks, ControlZudedNoticeForSingleCoreCables)
{
    zuded.een_aderig = true;
    zuded.stroomvoerendeaders = 4;
    zuded.afgeschermd = 0;
    // The type table is shared by the tests, so the old value is kept and put back. That happens
    // before the messages are read, so that nothing in those checks can leave the row altered.
    const int single_core_before = model::velmotypen()[zuded.velmotype_volgnr].enkeladerig;
    model::velmotypen()[zuded.velmotype_volgnr].enkeladerig = 1;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("You have set more conductors than 3."));
    run_pass();
    model::velmotypen()[zuded.velmotype_volgnr].enkeladerig = single_core_before;
    EXPECT_EQ(user->messages()[0].line2, QStringLiteral("This should not be used for single core cables."));
    EXPECT_EQ(user->messages()[0].buttons.value(0), QStringLiteral("Oh"));
    // The single-core variant counts in its own flag: 2 after one showing answered with button
    // one, while the flag of the multi-core notice stays 0.
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_meer_aders_stuurstroomvelmo_enkeladerig), 2);
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_meer_aders_stuurstroomvelmo), 0);
}

TEST_F(ConductorChecks, SizeLimitsOfTheTypeAndTheSeries)
{
    model::velmotype &row8 = model::velmotypen()[8];
    model::velmotype &row9 = model::velmotypen()[9];
    // These are full copies, whereas row8 and row9 are references into the table. Writing the
    // copies back at the end undoes the limit of 20 for later tests.
    const model::velmotype row8_before = row8;
    const model::velmotype row9_before = row9;
    row8.doorsneden_max = 20;
    row9.doorsneden_max = 20;
    struct Case { int row; int max_chosen; int min_chosen; int max_after; int min_after; };
    // Both rows have a type maximum of 20, but just row 8 is held to it (25 becomes 20). Row 9
    // keeps 25 and is cut at 31 when 40 is chosen. A minimum of 0 is raised to 1.
    const Case cases[] = {{8, 25, 0, 20, 1}, {9, 25, 2, 25, 2}, {9, 40, 1, 31, 1}};
    test::ScriptedScope user;
    for (const Case &c : cases) {
        zuded.velmotype_volgnr = c.row;
        zuded.doorsnedemax_gekozen = c.max_chosen;
        zuded.doorsnedemin_gekozen = c.min_chosen;
        // Set again in each round because the checks clear it for row 8. Row 9 must still have it
        // afterwards.
        zuded.is_awg = 1;
        // The user-defined rows carry no shipped data: the two groups alone, in pass order.
        CheckPassContext context{1, 17, QString(), base, zuded, route2, device, series, false, true};
        check_smallest_section(context);
        check_type_size_limits(context);
        EXPECT_EQ(zuded.doorsnedemax_gekozen, c.max_after) << c.row << " " << c.max_chosen;
        EXPECT_EQ(zuded.doorsnedemin_gekozen, c.min_after);
        EXPECT_EQ(zuded.is_awg, c.row <= 8 ? 0 : 1);
    }
    row8 = row8_before;
    row9 = row9_before;
}

TEST_F(ConductorChecks, SuperconductorIsLaidInItsOwnWay)
{
    zuded.supergeleidend.is_supergeleidend = true;
    zuded.legwijze = 5;
    zuded.configuratie = 2;
    // 40 lies above 31, the highest size the pass leaves here, so the cut shows that the size
    // limit also holds for a superconductor.
    zuded.doorsnedemax_gekozen = 40;
    test::ScriptedScope user;
    run_pass();
    EXPECT_EQ(zuded.legwijze, 7);
    EXPECT_EQ(zuded.configuratie, 5);
    EXPECT_EQ(zuded.doorsnedemax_gekozen, 31);
}

TEST_F(ConductorChecks, BusbarNotice)
{
    model::velmotype &row = model::velmotypen()[zuded.velmotype_volgnr];
    const int application_before = row.toepassing;
    row.toepassing = 78;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("Note that a busbar can hold more bars per phase. In that case use more "
                                                "in parallel."));
    run_pass();
    // No answer is scripted for this second pass: button two has already put the notice away.
    run_pass();
    row.toepassing = application_before;
    EXPECT_EQ(user->messages()[0].context, QString());
    EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
}

TEST_F(ConductorChecks, MagneticSettingAgainstTheMotorStart)
{
    device.circuit = 10;
    base.nom_stroom = 10;
    base.aanloopstroom = 7;
    struct Case { double setting; bool shown; };
    // The start is 7 times 10 A, or 70 A. A setting of 6 gives 60 A and warns; 7 gives exactly 70
    // A and stays silent, so equality is accepted.
    for (const Case &c : {Case{6, true}, Case{7, false}}) {
        model::reset_notice_flags();
        device.magnetische_instelling = c.setting;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(first, QStringLiteral("Attention to the setting Im or I>> on the circuit breaker. It may "
                                                       "be set too low versus the motor starting current."));
        run_pass();
        EXPECT_EQ(user->messages().size(), c.shown ? 1u : 0u) << c.setting;
        if (c.shown) {
            EXPECT_EQ(user->messages()[0].line2, QStringLiteral("(The motor starting current is 70 A and the setting on "
                                                                "the circuit breaker is 6.0x)."));
            // The notice is a warning and corrects nothing: the setting is still 6 after the pass.
            EXPECT_DOUBLE_EQ(device.magnetische_instelling, 6);
        }
    }
}

} // namespace
} // namespace velmo::sizing
