// Screen, protective earth and neutral before a calculation: the ranges of the choices, thin
// screens, overhead conductors, the neutral's size and the screen of single-core cables.
#include "check_pass_fixture.h"
#include "engineering/installation_standards.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class ScreenChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        zuded.aarde = 1;
        zuded.nul = 1;
        application_before = model::velmotypen()[zuded.velmotype_volgnr].toepassing;
    }
    void TearDown() override
    {
        model::velmotypen()[zuded.velmotype_volgnr].toepassing = application_before;
        CheckPassTest::TearDown();
    }
    int application_before = 0;
};

TEST_F(ScreenChecks, ChoicesOutsideTheirRangeBecomeOne)
{
    zuded.afgeschermd = 60;
    zuded.aarde = 7;
    zuded.nul = -1;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("Error 345345, shield number not defined, 60"));
    user->answer_message(first, QStringLiteral("Error 345245, PE number not defined, 7"));
    user->answer_message(first, QStringLiteral("Error 345243, neutral number not defined, -1"));
    run_pass();
    EXPECT_EQ(zuded.afgeschermd, 1);
    EXPECT_EQ(zuded.aarde, 1);
    EXPECT_EQ(zuded.nul, 1);
}

TEST_F(ScreenChecks, ThinScreenNotices)
{
    const QString pe = QStringLiteral("Ensure that the shielding is set to thin and that a PE conductor should be at "
                                      "least half the phase conductor");
    const QString single_core = QStringLiteral("Please note that the cross-sectional area of the shielding of "
                                               "single-core high-voltage cables is often thinner than expected.");
    const QString multi_core = QStringLiteral("You have set a higher voltage (10000 V), but these zuded types are "
                                              "sometimes furnished with a thinner cross section of the screen/armour, "
                                              "and you didn't set thus.");
    struct Case { double kw; int unet; bool single; int screen; int earth; int module, context; QStringList messages; };
    const Case cases[] = {
        {200, 400, false, 2, 0, 1, 17, {pe}},
        {199, 400, false, 2, 0, 1, 17, {}},
        {200, 400, false, 2, 1, 1, 17, {}},
        {50, 10000, true, 5, 1, 1, 17, {single_core}},
        {50, 10000, true, 30, 1, 1, 17, {}},
        {50, 10000, false, 2, 1, 1, 17, {multi_core}},
        {50, 10000, false, 2, 1, 3, 31, {}},
        {50, 2999, false, 2, 1, 1, 17, {}},
    };
    for (const Case &c : cases) {
        model::reset_notice_flags();
        base.kW = c.kw;
        base.Unet = c.unet;
        zuded.isolatie_extra = c.unet > 2499;
        zuded.een_aderig = c.single;
        zuded.afgeschermd = c.screen;
        zuded.aarde = c.earth;
        test::ScriptedScope user;
        for (const QString &m : c.messages)
            user->answer_message(second, m);
        run_pass(c.module, c.context);
        EXPECT_EQ(user->messages().size(), size_t(c.messages.size())) << c.kw << " " << c.unet << " " << c.screen;
        if (!c.messages.isEmpty()) {
            EXPECT_EQ(user->messages()[0].kind, services::soort_tip);
            EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
            // "niet meer tonen": the same circuit passes in silence the next time.
            run_pass(c.module, c.context);
        }
    }
}

TEST_F(ScreenChecks, OverheadConductorLosesItsScreen)
{
    model::velmotypen()[zuded.velmotype_volgnr].toepassing = 89;
    struct Case { int module, context; QString line2; };
    const Case cases[] = {
        {1, 17, QStringLiteral("This zuded thus cannot be screened, and thus will be set to unscreened now.")},
        {5, 51, QStringLiteral("This zuded thus cannot be screened.")},
    };
    for (const Case &c : cases) {
        zuded.afgeschermd = 2;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("Remark: The type of zuded you chose is a free single core zuded on "
                                                   "a electricity post."));
        user->answer_message(first, QStringLiteral("You chose a zuded for in the air on posts: overhead lines."));
        run_pass(c.module, c.context);
        EXPECT_EQ(zuded.afgeschermd, 0);
        EXPECT_EQ(user->messages()[0].line2, c.line2);
        EXPECT_EQ(user->messages()[0].kind, services::soort_fout);
    }
}

TEST_F(ScreenChecks, NeutralUnderAStandardAndInSinglePhaseCircuits)
{
    {
        // Three-phase, restricted to the BS 7671 in the UK: half neutral, no single-phase notice.
        zuded.is_BS7671 = true;
        zuded.nul = 3;
        test::ScriptedScope user;
        user->answer_message(first, QStringLiteral("You have set that the BS 7671 must be complied with"));
        run_pass();
        EXPECT_EQ(zuded.nul, 2);
        EXPECT_EQ(user->messages()[0].line2,
                  QStringLiteral("It is therefore mandatory that the neutral conductor has a minimum cross section of "
                                 "50% and this is now being changed to."));
        zuded.is_BS7671 = false;
    }
    base.fasen_is_3 = false;
    {
        zuded.nul = 0;
        test::ScriptedScope user;
        run_pass();
        EXPECT_EQ(zuded.nul, 1);
    }
    // A thinner return in a single-phase or DC circuit is made the line's size on both routes
    // (IEC 60364-5-52 524.2.1); the notice can be put away, the correction not.
    const QString thinner = QStringLiteral("The neutral or return conductor of this two-wire circuit (single-phase or "
                                           "DC) was thinner than the line conductor");
    // In order: OK keeps the notice, "niet meer tonen" puts it away, then the correction alone.
    struct Case { bool ac; int nul; bool shown; int answer; int flag_after; };
    const Case cases[] = {{true, 2, true, first, 0}, {true, 5, true, second, 1}, {false, 4, false, 0, 1}};
    model::reset_notice_flags();
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_and_automaat_not, 1);
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_ivm_velmo, 1);
    for (const Case &c : cases) {
        base.acdc_is_ac = c.ac;
        zuded.nul = route2.nul = c.nul;
        zuded.nulvastedoorsnedenr = 1;
        test::ScriptedScope user;
        if (c.shown)
            user->answer_message(c.answer, thinner);
        run_pass();
        EXPECT_EQ(zuded.nul, 1) << c.ac << " " << c.nul;
        EXPECT_EQ(route2.nul, 1);
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_nul_als_1fase), c.flag_after);
        ASSERT_EQ(user->messages().size(), c.shown ? 1u : 0u);
        if (c.shown) {
            EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("524.2.1")));
        }
    }
    base.acdc_is_ac = true;
}

TEST_F(ScreenChecks, SingleCoreScreenTipComesThreeTimesInFour)
{
    const QString tip = QStringLiteral("Note that the cross-sectional area of the shielding of a single-core zuded may "
                                       "differ from what is usual for multicore cables.");
    const NoticeFlag counter = NoticeFlag::getoond_een_aderig_afwijkendedoorsnede_en_perdrie;
    // The tip follows the DC device notice's flag, which an AC circuit leaves at 0.
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_and_automaat_not, 0);
    zuded.een_aderig = true;
    zuded.afgeschermd = 2;
    test::ScriptedScope user;
    const int after[] = {2, 3, 4, 0, 2};
    for (int expected : after) {
        user->answer_message(first, tip);
        run_pass();
        EXPECT_EQ(model::getoond(counter), expected);
    }
    // Help, then "niet meer tonen": the counter stays 1 and the tip is gone.
    user->answer_message(third, tip);
    user->answer_message(second, tip);
    run_pass();
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CbB_een_aderig")});
    EXPECT_EQ(model::getoond(counter), 1);
    run_pass();
    EXPECT_EQ(model::getoond(counter), 1);
    EXPECT_EQ(user->messages().size(), 7u);
    // The other notice's flag silences the tip; the counter still advances.
    model::reset_notice_flags();
    model::zet_getoond(NoticeFlag::getoond_ac_is_dc_and_automaat_not, 1);
    run_pass();
    EXPECT_EQ(model::getoond(counter), 2);
    EXPECT_EQ(user->messages().size(), 7u);
}

TEST_F(ScreenChecks, PowerZudedScreenSizeTip)
{
    const QString tip = QStringLiteral("Info: Your zuded is of type power zuded. Notice that the screen of these "
                                       "cables are not good normalized.");
    zuded.afgeschermd = 2;
    struct Case { double length; double current; int level; bool tipped; };
    const Case cases[] = {{60, 80, 0, true}, {59.99, 80, 0, false}, {60, 79.9, 0, false}, {60, 80, 2, false}, {60, 80, 1, true}};
    for (const Case &c : cases) {
        model::program_state().advanced_version_advancedmode = c.level;
        zuded.lengte = c.length;
        base.nom_stroom = c.current;
        test::ScriptedScope user;
        if (c.tipped)
            user->answer_message(first, tip);
        run_pass();
        EXPECT_EQ(user->messages().size(), c.tipped ? 1u : 0u) << c.length << " " << c.current << " " << c.level;
    }
    services::taal = 2;
    services::land = 2;
    model::program_state().advanced_version_advancedmode = 0;
    zuded.lengte = 60;
    base.nom_stroom = 80;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("Info: Ihr Zuded ist vom Typ Energiezuded."));
    run_pass();
    EXPECT_EQ(user->messages()[0].buttons.mid(0, 2), QStringList({QStringLiteral("&OK"), QStringLiteral("Nicht mehr &zeigen")}));
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_dunne_afscherming_kortsluitlengte), 1);
}

} // namespace
} // namespace velmo::sizing
