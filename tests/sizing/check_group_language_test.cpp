// Language, country and national standard before a calculation: the reminder when language
// and country do not belong together, a standard restriction lifted above its voltage scope,
// and the country set by a standard restriction.
#include "check_pass_fixture.h"
#include "engineering/installation_standards.h"
#include "model/notice_flags.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

TEST_F(CheckPassTest, LanguageReminderUntilSwitchedOff)
{
    struct Case { int land; int taal; bool reminded; };
    const Case cases[] = {{0, 1, true}, {11, 2, true}, {1, 0, true}, {2, 1, true}, {22, 0, true},
                          {0, 0, false}, {1, 1, false}, {22, 2, false}, {4, 1, false}, {3, 0, false}};
    // Belgium asks for touch safety; that question is not what these cases are about.
    model::zet_getoond(NoticeFlag::getoond_aanraakveilig_op_1_in_Belgie, 1);
    for (const Case &c : cases) {
        services::land = c.land;
        services::taal = c.taal;
        test::ScriptedScope user;
        if (c.reminded)
            user->answer_message(first);
        EXPECT_TRUE(run_pass());
        EXPECT_EQ(user->messages().size(), c.reminded ? 1u : 0u) << c.land << " " << c.taal;
        if (c.reminded) {
            EXPECT_EQ(user->messages()[0].kind, services::soort_waarschuwing);
            EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
        }
    }

    services::land = 0;
    services::taal = 1;
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("Make sure the language (English) and country (NL) are set correctly."));
        EXPECT_TRUE(run_pass());
        EXPECT_EQ(user->messages()[0].line2, QStringLiteral("You can set the language and the country for this "
                                                            "calculation at 'Show', and set fixed at 'Options' > 'Settings general'."));
    }
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_controle_land_tegen_taal), 1);
    test::ScriptedScope user;
    EXPECT_TRUE(run_pass());
}

TEST_F(CheckPassTest, StandardRestrictionIsLiftedAboveItsVoltageScope)
{
    services::land = 0;
    model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
    model::zet_getoond(NoticeFlag::getoond_toestel_bemeten_spanning_onbekend, 1);  // the fuse's rated voltage
    struct Case { int unet; bool ac; bool lifted; };
    const Case cases[] = {{1000, true, false}, {1001, true, true}, {1500, false, false}, {1501, false, true}};
    for (const Case &c : cases) {
        base.Unet = c.unet;
        base.acdc_is_ac = c.ac;
        base.fasen_is_3 = c.ac;
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        zuded.is_NEN1010 = true;
        test::ScriptedScope user;
        if (c.lifted)
            user->answer_message(first, QStringLiteral("You have set that calculation should be limited to the NEN 1010."
                                                       "\rHowever, the voltage is higher than the scope of the NEN 1010."));
        run_pass();
        EXPECT_EQ(zuded.is_NEN1010, !c.lifted) << c.unet;
        EXPECT_FALSE(engineering::eenvande_Enormen_b(zuded) && c.lifted);
        if (c.lifted) {
            EXPECT_EQ(user->messages()[0].line2,
                      QStringLiteral("\rThe restriction to the NEN 1010 is therefore now turned off."));
        }
    }
}

TEST_F(CheckPassTest, StandardRestrictionSetsItsCountry)
{
    services::land = 4;
    struct Case { bool model::lijst2::*flag; int land; const char *text; };
    const Case cases[] = {
        {&model::lijst2::is_NEN1010, 0, "You have set limited to the NEN 1010, but the country is not set to the Netherlands. This is now being corrected."},
        {&model::lijst2::is_AREI, 11, "You have set limited to the AREI, but the country is not set to Belgium. This is now being corrected."},
        {&model::lijst2::is_OVE8101, 22, "You have set limited to the OVE E 8101, but the country is not set to Austria. This is now being corrected."},
        {&model::lijst2::is_VDE0100, 2, "You have set limited to the VDE 0100, but the country is not set to Germany. This is now being corrected."},
        {&model::lijst2::is_BS7671, 1, "You have set limited to the BS 7671, but the country is not set to the UK. This is now being corrected."},
    };
    model::zet_getoond(NoticeFlag::getoond_aanraakveilig_op_1_in_Belgie, 1);
    for (const Case &c : cases) {
        services::land = 4;
        engineering::eenvande_Enormen_clr_all(zuded, -1);
        zuded.*c.flag = true;
        model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
        test::ScriptedScope user;
        user->answer_message(first, QString::fromUtf8(c.text));
        EXPECT_TRUE(run_pass());
        EXPECT_EQ(services::land, c.land);
        EXPECT_EQ(user->messages()[0].line1, QString::fromUtf8(c.text));
        // The corrected country satisfies the restriction: no second message.
        EXPECT_TRUE(run_pass());
    }

    // Two restrictions: two messages, the later row's country wins.
    services::land = 0;
    engineering::eenvande_Enormen_clr_all(zuded, -1);
    zuded.is_AREI = true;
    zuded.is_BS7671 = true;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("not set to Belgium"));
    user->answer_message(first, QStringLiteral("not set to the UK"));
    run_pass();
    EXPECT_EQ(services::land, 1);
}

TEST_F(CheckPassTest, StandardCountryMessageInDutchAndGerman)
{
    model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
    zuded.is_VDE0100 = true;
    struct Case { int taal; const char *line; };
    const Case cases[] = {
        {0, "U heeft beperkt tot de VDE 0100 ingesteld, maar het land staat niet op Duitsland. Dit wordt nu gecorrigeerd."},
        {2, "Sie haben auf die VDE 0100 beschränkt, aber das Land ist nicht auf Deutschland eingestellt. Dies wird jetzt korrigiert."},
    };
    for (const Case &c : cases) {
        services::taal = c.taal;
        services::land = 4;
        test::ScriptedScope user;
        user->answer_message(first, QString::fromUtf8(c.line));
        run_pass();
        EXPECT_EQ(services::land, 2);
    }
}

} // namespace
} // namespace velmo::sizing
