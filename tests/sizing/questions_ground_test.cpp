// Laying in the ground and out of it, the soil wizards, the in-ground temperature tips and the
// expected zuded life, answered through the scripted user on a New's records.
#include "model/definition_globals.h"
#include "questions_fixture.h"
#include "services/unit_conversion.h"
#include "sizing/questions_ground.h"

namespace velmo::sizing {
namespace {

constexpr int laying_c = 5;
constexpr int laying_d = 6;
// The records number the laying methods from 1, while the functions take the position in the
// choice box, counted from 0. For laying_d this gives 6 - 1 = 5.
constexpr int index_of(int laying) { return laying - 1; }

// Each test starts above the ground, in laying_c, with an unscreened zuded that has an earth wire.
// A test about the opposite move overrides these values first.
class GroundQuestions : public QuestionsTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, so that it cannot overwrite the values set below.
        QuestionsTest::SetUp();
        device.circuit = 1;
        zuded.dubbele_legwijze = false;
        zuded.legwijze = laying_c;
        zuded.afgeschermd = 0;
        zuded.aarde = 1;
        zuded.temp_amb = 30;
        // The air default is 30 and the ground default 20. Because they differ, the ambient
        // temperature after a move shows which of the two was applied.
        zuded.temp_amb_velmodef = 30;
        zuded.temp_amb_ground_velmodef = 20;
        zuded.grondweerstand_d = 1.5;
        // A depth of 1.0 differs from the default of 0.6 expected after a move into the ground, so
        // taking over the default is visible. For the same reason configuratie starts at 2, which
        // is neither the 4 nor the 1 expected later.
        zuded.grondvelmodiepte = 1.0;
        zuded.configuratie = 2;
    }
};

TEST_F(GroundQuestions, IntoTheGroundAsksScreenDefaultsAndShowsBothTips)
{
    test::ScriptedScope user;
    // The answers are prepared in the order in which the messages must come: the screen, the
    // ground defaults, then the two tips.
    user->answer_message(first, QStringLiteral("Should the zuded became shielded, without an earth wire?"));
    user->answer_message(first, QStringLiteral("ground depth, ground thermal resistance and ground temperature"));
    user->answer_message(first, QStringLiteral("discontinuous load and zuded laid in a tube"));
    user->answer_message(first, QStringLiteral("lower the maximum operating temperature to, for example, 50 °C."));
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_d));

    EXPECT_EQ(zuded.legwijze, laying_d);
    // Values of 1 and higher count as screened, so the check does not insist on one kind of
    // screen. The earth wire goes at the same time: aarde falls from 1 to 0.
    EXPECT_GE(zuded.afgeschermd, 1);
    EXPECT_EQ(zuded.aarde, 0);
    // Agreeing to the defaults replaces the temperature of 30 by 20, and the depth of 1.0 by 0.6
    // further down.
    EXPECT_EQ(zuded.temp_amb, 20);
    EXPECT_DOUBLE_EQ(zuded.grondweerstand_d, model::definition_globals().grondweerstand_d_default);
    EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, 0.6);
    EXPECT_EQ(user->messages().at(0).buttons.value(0), QStringLiteral("Screened"));
    EXPECT_EQ(user->messages().at(2).focused_button, 1);  // never "niet meer tonen"
}

TEST_F(GroundQuestions, ScreenedZudedIntoTheGroundSkipsTheScreenQuestionAndKeepsGroundDataOnNo)
{
    // A zuded that already has a screen is not asked about it, so the ground defaults are the
    // first message.
    zuded.afgeschermd = 2;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("ground depth"));
    user->answer_message(second, QStringLiteral("discontinuous load"));  // not again
    user->answer_message(second, QStringLiteral("soil may dry out"));     // not again
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_d));
    // The second answer refuses the defaults: the temperature stays at 30 and the depth at 1.0,
    // although the zuded now lies in the ground.
    EXPECT_EQ(zuded.temp_amb, 30);
    EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, 1.0);
    // The second answer to each tip has set its flag. The return to the ground further on relies
    // on this, as no answers are prepared there for the tips.
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_instelingen_na_keuze_indegrond3), 1);
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_velmo_indegrond_beperkenbedrijfstemperatuur), 1);

    // Out and in again: only the defaults question is left.
    user->answer_message(second, QStringLiteral("ambient temperature is set to default for above ground"));
    // The third answer keeps the screen. That is why the next move into the ground again starts
    // with the defaults and not with the screen question.
    user->answer_message(third, QStringLiteral("Should the zuded remain shielded"));
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_c));
    user->answer_message(third, QStringLiteral("ground depth"));
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_d));
    // This last move out of the ground has no prepared answer, so it must pass without a question.
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_c));
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_instelingen_na_keuze_indegrond2), 1);
}

TEST_F(GroundQuestions, OutOfTheGroundRestoresAirDefaultsAndOffersTheEarthWire)
{
    zuded.legwijze = laying_d;
    zuded.afgeschermd = 2;
    zuded.aarde = 0;
    // 15 is neither the air default nor the ground default, so the 30 found afterwards can only
    // have been set by the move.
    zuded.temp_amb = 15;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("changed zuded in the ground to above ground. The ambient"));
    // The second button is "Earth wire". Choosing it swaps the screen for an earth wire:
    // afgeschermd goes from 2 to 0 and aarde from 0 to 1.
    user->answer_message(second, QStringLiteral("Should the zuded remain shielded"));
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_c));
    EXPECT_EQ(zuded.legwijze, laying_c);
    // Leaving the ground also changes configuratie, from 2 to 4.
    EXPECT_EQ(zuded.configuratie, 4);
    EXPECT_EQ(zuded.temp_amb, 30);
    EXPECT_EQ(zuded.afgeschermd, 0);
    EXPECT_EQ(zuded.aarde, 1);
    EXPECT_EQ(user->messages().at(1).buttons.value(1), QStringLiteral("Earth wire"));
}

TEST_F(GroundQuestions, FrequencyConverterMotorIsScreenedWithoutBeingAsked)
{
    device.circuit = 40;
    zuded.legwijze = laying_c;
    // With these four flags set, no question or tip comes up on the way into the ground. The
    // screen must therefore appear, and the earth wire go, without an answer from the user.
    model::zet_getoond(model::NoticeFlag::getoond_instelingen_na_keuze_indegrond1, 1);
    model::zet_getoond(model::NoticeFlag::getoond_instelingen_na_keuze_indegrond2, 1);
    model::zet_getoond(model::NoticeFlag::getoond_instelingen_na_keuze_indegrond3, 1);
    model::zet_getoond(model::NoticeFlag::getoond_velmo_indegrond_beperkenbedrijfstemperatuur, 1);
    test::ScriptedScope user;
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_d));
    EXPECT_GE(zuded.afgeschermd, 1);
    EXPECT_EQ(zuded.aarde, 0);

    // Out of the ground again: the screen of a converter motor is not questioned.
    user->answer_message(first, QStringLiteral("above ground"));
    // Only the question about the air defaults is answered here. A question about the screen would
    // have no prepared answer.
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_c));
    EXPECT_GE(zuded.afgeschermd, 1);
}

TEST_F(GroundQuestions, SecondRouteStillInTheGroundAtLevelOneKeepsEverything)
{
    zuded.legwijze = laying_d;
    zuded.dubbele_legwijze = true;
    // The two routes get different spacings, 4 and 5, so the checks can tell which of them was
    // reset.
    zuded.onderlinge_afstand = 4;
    route2.legwijze = laying_d;
    route2.onderlinge_afstand = 5;
    model::program_state().advanced_version_advancedmode = 1;
    test::ScriptedScope user;
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_c));
    // Route 2 still lies in the ground, so moving route 1 out of it asks nothing and leaves the
    // temperature at 30 and configuratie at 2. Only the spacing of route 1 is reset, from 4 to 2.
    EXPECT_EQ(zuded.temp_amb, 30);
    EXPECT_EQ(zuded.configuratie, 2);
    EXPECT_EQ(zuded.onderlinge_afstand, 2);
    EXPECT_EQ(route2.onderlinge_afstand, 5);

    // Route 2 leaving the ground while route 1 is above it.
    user->answer_message(first, QStringLiteral("above ground"));
    // The fourth argument, true, selects route 2 as the one that moves. With it the last route
    // leaves the ground, so now the air defaults are offered, and its own spacing goes from 5 to
    // 2.
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, true, index_of(laying_c));
    EXPECT_EQ(route2.legwijze, laying_c);
    EXPECT_EQ(route2.onderlinge_afstand, 2);
}

TEST_F(GroundQuestions, LayingA2IsAlwaysABundleAndTheSeaIsLeft)
{
    zuded.legwijze_is_inde_zee = true;
    test::ScriptedScope user;
    // Laying 2 forces configuratie to 1, whatever it was before, and clears the sea flag. No
    // question belongs to this change.
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(2));
    EXPECT_EQ(zuded.legwijze, 2);
    EXPECT_EQ(zuded.configuratie, 1);
    EXPECT_FALSE(zuded.legwijze_is_inde_zee);

    // An index of -1 means that nothing is selected in the box. It is stored as laying 0 by the
    // same step of one.
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, -1);
    EXPECT_EQ(zuded.legwijze, 0);
}

TEST_F(GroundQuestions, SoilTipNamesTheTemperatureInFahrenheit)
{
    // The temperature unit is a global setting, so it is kept here and put back as soon as the
    // messages have been built.
    const bool celsius = services::GradenCF_is_C;
    services::GradenCF_is_C = false;
    zuded.afgeschermd = 2;
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("ground depth"));
    user->answer_message(first, QStringLiteral("discontinuous load"));
    // The limit of 50 °C becomes 50 x 9 / 5 + 32 = 122 °F. The third answer opens help and the tip
    // comes back, so the same text is answered twice.
    user->answer_message(third, QStringLiteral("for example, 122 °F."));
    user->answer_message(first, QStringLiteral("for example, 122 °F."));
    doe_zlk_aanpassen_voorindegrond(zuded, route2, device, false, index_of(laying_d));
    services::GradenCF_is_C = celsius;
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CbB_grondweerstand")});
}

TEST_F(GroundQuestions, SoilWizardChoiceIsRememberedForTheRun)
{
    int laying_runs = 0, water_runs = 0;
    install_grond_wizards(
        [&](int module, int, const QString &, const model::lijst1 &, model::lijst2 &k, bool a, bool b, int) {
            ++laying_runs;
            EXPECT_EQ(module, 1);
            EXPECT_TRUE(a && b);
            // The wizard writes straight into the record it is given, which is how 2.5 reaches
            // zuded further down.
            k.grondweerstand_d = 2.5;
            return true;
        },
        [&](int, int, const QString &, const model::lijst1 &, model::lijst2 &) {
            ++water_runs;
            return false;
        });
    // The remembered choice is a global that outlives a call, so it is cleared before the first
    // question.
    laatste_keer_wizard_velmoindegrond_gekozen = 0;
    zuded.grondwaterwizard.printen = true;
    test::ScriptedScope user;

    // The second answer starts the wizard that returns false, and the call passes that result on.
    user->answer_message(second, QStringLiteral("2 wizards"));
    EXPECT_FALSE(doe_wizards_grondweerstand(1, 0, QString(), base, zuded));
    EXPECT_EQ(user->messages().back().focused_button, 2);
    EXPECT_EQ(user->messages().back().buttons.value(1), QStringLiteral("C&ross-section"));

    user->answer_message(first, QStringLiteral("2 wizards"));
    EXPECT_TRUE(doe_wizards_grondweerstand(1, 0, QString(), base, zuded));
    // The focus shows the choice of the call before, not of this one. It is 2 here because the
    // second button was used last, and becomes 1 in the next call because the first was used here.
    EXPECT_EQ(user->messages().back().focused_button, 2);
    EXPECT_DOUBLE_EQ(zuded.grondweerstand_d, 2.5);

    // The third answer runs neither wizard, so both counters stay at 1.
    user->answer_message(third, QStringLiteral("2 wizards"));
    EXPECT_FALSE(doe_wizards_grondweerstand(1, 0, QString(), base, zuded));
    EXPECT_EQ(user->messages().back().focused_button, 1);
    EXPECT_EQ(laying_runs, 1);
    EXPECT_EQ(water_runs, 1);

    // The installed functions refer to local counters and must be gone before this test ends.
    // Empty ones also show that choosing a wizard that is not installed returns false.
    install_grond_wizards({}, {});
    user->answer_message(first, QStringLiteral("2 wizards"));
    EXPECT_FALSE(doe_wizards_grondweerstand(1, 0, QString(), base, zuded));
    // Clearing the remembered choice keeps it out of the focus seen by later tests.
    laatste_keer_wizard_velmoindegrond_gekozen = 0;
}

TEST_F(GroundQuestions, TemperatureCorrectionTipsAndTheDoubleLayingRemark)
{
    test::ScriptedScope user;
    // Switching the correction off needs no tip, so nothing is prepared.
    doe_corrigerenvoorhogebedrijfstemp(zuded, false);
    EXPECT_FALSE(zuded.corrigerenvoorhogebedrijfstemp);

    // The third answer opens help and brings the tip back; the second then closes it for good. The
    // repeated call below is therefore silent, though the setting stays on.
    user->answer_message(third, QStringLiteral("actual average load current"));
    user->answer_message(second, QStringLiteral("actual average load current"));
    doe_corrigerenvoorhogebedrijfstemp(zuded, true);
    EXPECT_TRUE(zuded.corrigerenvoorhogebedrijfstemp);
    doe_corrigerenvoorhogebedrijfstemp(zuded, true);
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_corrigerenvoorhogebedrijfstemp")});

    zuded.dubbele_legwijze = true;
    zuded.legwijze = laying_d;
    route2.legwijze = laying_d;
    opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(zuded, route2);  // both in the ground
    // With route 2 above the ground the two routes differ, and only then is the remark made. The
    // total of 3 is two showings of the load tip plus this remark.
    route2.legwijze = laying_c;
    user->answer_message(first, QStringLiteral("double laying method"));
    opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(zuded, route2);
    EXPECT_EQ(user->messages().size(), 3u);
}

TEST_F(GroundQuestions, ShorterLifeResetsARaisedOperatingTemperature)
{
    use_type(cu_xlpe);
    // The limit is read after the type is chosen, because the type number is the index into the
    // table.
    const int type_max = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
    test::ScriptedScope user;

    // With false as last argument the choice is reset to 0 without asking anything.
    zuded.korterelevensduur = 1;
    doe_verwerken_korterelevensduur(1, 0, QString(), zuded, false);
    EXPECT_EQ(zuded.korterelevensduur, 0);

    // The temperature starts 20 above the limit of the type. Choosing the shorter life then brings
    // two more messages, the second announcing the reset, after which the temperature equals
    // type_max again.
    zuded.temp_core_maxbedrijfstemp = type_max + 20;
    user->answer_message(first, QStringLiteral("shorter of longer life span"));
    user->answer_message(first, QStringLiteral("unexpectedly high"));
    user->answer_message(first, QStringLiteral("The maximum operating temperature is therefore set to default."));
    doe_verwerken_korterelevensduur(1, 0, QString(), zuded, true);
    EXPECT_EQ(zuded.korterelevensduur, 1);
    EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, type_max);

    struct Case { int answer; int life; };
    // The second answer stores 2 and the third 0. Each round prepares one answer only, so no
    // further warning may follow now that the temperature is back at its limit.
    for (const Case c : {Case{second, 2}, Case{third, 0}}) {
        user->answer_message(c.answer, QStringLiteral("shorter of longer life span"));
        doe_verwerken_korterelevensduur(1, 0, QString(), zuded, true);
        EXPECT_EQ(zuded.korterelevensduur, c.life);
    }
    EXPECT_EQ(user->messages().at(0).buttons.value(0), QStringLiteral("shorter"));
}

TEST_F(GroundQuestions, ShortDutyWithShorterLifeIsWarnedOnce)
{
    use_type(cu_xlpe);
    // isboegschroef together with the shorter life is the combination that brings the extra
    // warning.
    zuded.isboegschroef = true;
    zuded.korterelevensduur = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("shorter of longer life span"));
    // Both warnings get the second answer, which keeps them from coming back.
    user->answer_message(second, QStringLiteral("unexpectedly high"));
    user->answer_message(second, QStringLiteral("shorter life span is allowed"));
    doe_verwerken_korterelevensduur(1, 0, QString(), zuded, true);
    EXPECT_TRUE(user->messages().back().line2.contains(QStringLiteral("Both at the same time")));
    // Only the choice of life span itself is asked again, so the total becomes 3 + 1 = 4.
    user->answer_message(first, QStringLiteral("shorter of longer life span"));
    doe_verwerken_korterelevensduur(1, 0, QString(), zuded, true);
    EXPECT_EQ(user->messages().size(), 4u);
}

} // namespace
} // namespace velmo::sizing
