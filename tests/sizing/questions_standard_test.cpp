// Restricting a zuded to one installation standard: the notices and questions on the way and
// what ends up in the records, the country and the copper resistivity.
#include "engineering/installation_standards.h"
#include "questions_fixture.h"
#include "services/language.h"
#include "sizing/questions_standard.h"

namespace velmo::sizing {
namespace {

// The functions tested here change the program settings and the country, both shared by the whole
// program. The class keeps a copy of each and starts every test without a standard.
class StandardQuestions : public QuestionsTest {
protected:
    void SetUp() override
    {
        QuestionsTest::SetUp();
        // The copy is taken after the base set-up and written back before the base tear-down, so
        // the base class finds its own state again.
        saved = model::program_state();
        land_before = services::land;
        model::ProgramState &p = model::program_state();
        p.advanced_version_advancedmode = 0;
        // With these resistivities and the correction switched on, no message about resistivity
        // appears. Tests that do not deal with it need no answer for it.
        p.elektrische_weerstand_coeff_Cu = 0.0183;
        p.elektrische_weerstand_coeff_Al = 0.0283;
        p.weerstandcorrigerenvooriec60228 = true;
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        // At 0 the question about the 'bunched' factor stays away; the test that needs it sets 3.
        zuded.naast_elkaar_ivmparallmeetellen = 0;
        zuded.dumax = 4;
        zuded.is_Enorm_is_verlichting = false;
        zuded.is_Enorm_incl_flexibel = false;
    }
    void TearDown() override
    {
        model::program_state() = saved;
        services::land = land_before;
        QuestionsTest::TearDown();
    }

    model::ProgramState saved;
    int land_before = 0;
};

// The name of the standard is left out of this text, so the same fragment fits the notice of each
// of them.
const QString standard_notice = QStringLiteral("is now not only set, but:");
const QString country_notice = QStringLiteral("This changed choice for another country");
const QString lighting = QStringLiteral("Is the connected system lighting");

TEST_F(StandardQuestions, SwitchingNen1010OnSetsTheCountryAndOnlyItsFlag)
{
    // The country starts at 2, so finding 0 afterwards shows that the call has set it.
    services::land = 2;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The standard NEN 1010 is now not only set, but:"));
    user->answer_message(first, QStringLiteral("NEN 1010 is not a law"));
    user->answer_message(first, country_notice);
    user->answer_message(second, lighting);
    // The code selects the standard and is also the country number stored with it: 0 stands for
    // NEN 1010.
    verwerk_alleen_volgens_E_norm(0, base, zuded);

    EXPECT_EQ(services::land, 0);
    EXPECT_TRUE(zuded.is_NEN1010);
    EXPECT_EQ(engineering::eenvande_Enormen_s(zuded), QStringLiteral("NEN 1010"));
    EXPECT_FALSE(zuded.is_Enorm_is_verlichting);
    EXPECT_FALSE(zuded.is_Enorm_incl_flexibel);
    EXPECT_EQ(base.aanraak_veilig, 2);
    // The second button has the focus while the lighting flag is off, and the second answer leaves
    // that flag off.
    EXPECT_EQ(user->messages().back().focused_button, 2);
    EXPECT_EQ(user->messages().back().buttons.value(0), QStringLiteral("Lighting"));
}

TEST_F(StandardQuestions, EachStandardOnAndOffEndsInItsCountryTouchSafetyAndFlags)
{
    struct Case {
        int code;
        bool preset_on;
        int lighting_answer;   // 0: not asked
        double dumax_after;
        int touch_safety;
    };
    // Only the answer "lighting" under AREI changes the voltage-drop limit here, from 4 to 3, and
    // that row is also the only one to end with touch safety 1. Switching AREI off ends with 2
    // again.
    const Case cases[] = {
        {1, false, 0, 4, 2},        // BS 7671: no lighting question
        {99, false, 0, 4, 2},       // NEC likewise
        {11, false, first, 3, 1},   // AREI: lighting lowers the voltage-drop limit
        {2, false, second, 4, 2},
        {11, true, 0, 4, 2},        // switching off
    };
    for (const Case &c : cases) {
        model::reset_notice_flags();
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        // The limit is put back for each row, because the AREI row lowers it to 3 and the next row
        // expects 4.
        zuded.dumax = 4;
        if (c.preset_on) {
            // A standard that is already on is switched off by the same call. There is no separate
            // argument for on or off.
            zuded.is_AREI = true;
            zuded.is_NEN1010 = true;   // a stray flag is cleared too
        }
        test::ScriptedScope user;
        if (!c.preset_on)
            user->answer_message(first, standard_notice);
        else
            user->answer_message(first, QStringLiteral("Note that the currently selected country is still set to"));
        // Switching off also brings the country notice. In the last row the country goes from 2,
        // left by the row before, to 11, although no standard remains.
        user->answer_message(first, country_notice);
        if (c.lighting_answer)
            user->answer_message(c.lighting_answer, lighting);
        verwerk_alleen_volgens_E_norm(c.code, base, zuded);
        EXPECT_EQ(services::land, c.code) << c.code;
        // The result is the reverse of the starting state: some standard is set after switching
        // on, none after switching off.
        EXPECT_EQ(engineering::eenvande_Enormen_b(zuded), !c.preset_on) << c.code;
        EXPECT_DOUBLE_EQ(zuded.dumax, c.dumax_after) << c.code;
        EXPECT_EQ(base.aanraak_veilig, c.touch_safety) << c.code;
    }
}

TEST_F(StandardQuestions, CancellingTheSimplerViewLeavesNoRestrictionButTheCountry)
{
    // In this mode an extra agreement is asked before the restriction is applied. The other tests
    // here run in mode 0 and do not meet it.
    model::program_state().advanced_version_advancedmode = 2;
    zuded.is_NEN1010 = true;
    test::ScriptedScope user;
    user->answer_message(first, standard_notice);
    // The second answer refuses. The standard asked for is not set and NEN 1010, which was on, is
    // gone too, but the country still moves to 2.
    user->answer_message(second, QStringLiteral("Agree that no longer visible variables are reset"));
    user->answer_message(first, country_notice);
    verwerk_alleen_volgens_E_norm(2, base, zuded);
    EXPECT_FALSE(engineering::eenvande_Enormen_b(zuded));
    EXPECT_EQ(services::land, 2);
    EXPECT_EQ(base.aanraak_veilig, 2);
}

TEST_F(StandardQuestions, CopperResistivityIsBroughtToIec60228)
{
    model::ProgramState &p = model::program_state();
    // Both values differ from those of the set-up, yet only copper is corrected, from 0.0175 to
    // 0.0183. Aluminium stays at 0.029.
    p.elektrische_weerstand_coeff_Cu = 0.0175;
    p.elektrische_weerstand_coeff_Al = 0.029;
    test::ScriptedScope user;
    user->answer_message(first, standard_notice);
    user->answer_message(first, country_notice);
    user->answer_message(first, QStringLiteral("resistivity of copper is brought into compliance"));
    verwerk_alleen_volgens_E_norm(1, base, zuded);
    EXPECT_DOUBLE_EQ(p.elektrische_weerstand_coeff_Cu, 0.0183);
    EXPECT_DOUBLE_EQ(p.elektrische_weerstand_coeff_Al, 0.029);
    // BS 7671 ends with this flag on, whereas NEN 1010 above ends with it off.
    EXPECT_TRUE(zuded.is_Enorm_incl_flexibel);

    // With the correction setting off the warning comes also when switching off.
    p.weerstandcorrigerenvooriec60228 = false;
    user->answer_message(first, QStringLiteral("currently selected country"));
    // The country is already 1 from the first call and the notice still comes, so it does not
    // depend on a real change.
    user->answer_message(first, country_notice);
    user->answer_message(first, QStringLiteral("resistivity of copper"));
    // The first call left BS 7671 on, so repeating it with the same code switches it off.
    verwerk_alleen_volgens_E_norm(1, base, zuded);
    EXPECT_FALSE(zuded.is_BS7671);
}

TEST_F(StandardQuestions, ParallelCountingGoesBackToItsDefault)
{
    // Both fields start away from their defaults: the call must bring 3 back to 2 and clear the
    // correction flag.
    zuded.naast_elkaar_ivmparallmeetellen = 3;
    zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    // This copy of the shared record serves to show that only the zuded passed in is changed.
    model::lijst2 other = model::data_model().zlk_afgaand;
    test::ScriptedScope user;
    user->answer_message(first, standard_notice);
    user->answer_message(first, country_notice);
    // The third answer opens help and the message returns. The second then closes it and sets the
    // flag, so one call needs both answers.
    user->answer_message(third, QStringLiteral("factor for 'bunched' is automatically adjusted"));
    user->answer_message(second, QStringLiteral("factor for 'bunched' is automatically adjusted"));
    verwerk_alleen_volgens_E_norm(99, base, zuded);
    EXPECT_EQ(zuded.naast_elkaar_ivmparallmeetellen, 2);
    EXPECT_FALSE(zuded.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_naast_elkaar_ivmparallmeetellen")});
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_naast_elkaar_ivmparallmeetellen), 1);
    EXPECT_EQ(model::data_model().zlk_afgaand.naast_elkaar_ivmparallmeetellen, other.naast_elkaar_ivmparallmeetellen);
}

TEST_F(StandardQuestions, LanguageNoticeUntilNotWanted)
{
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("another language is saved"));
    taal_opslaan_inbestand_melden();
    EXPECT_EQ(user->messages().back().focused_button, 1) << "Enter never answers \"niet meer tonen\"";
    // The first answer lets the notice come again and the second stops it, so three calls give
    // only two messages.
    user->answer_message(second, QStringLiteral("another language is saved"));
    taal_opslaan_inbestand_melden();
    taal_opslaan_inbestand_melden();
    EXPECT_EQ(user->messages().size(), 2u);
}

} // namespace
} // namespace velmo::sizing
