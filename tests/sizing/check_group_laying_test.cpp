// Laying method, configuration, cables side by side and spacing of both routes before a
// calculation, with the drum, vertical and parallel notices.
#include "check_pass_fixture.h"
#include "engineering/zuded_texts.h"
#include "model/notice_flags.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class LayingChecks : public CheckPassTest {
protected:
    void SetUp() override
    {
        CheckPassTest::SetUp();
        route2 = zuded;
        zuded.naast_elkaar_ivmparallmeetellen = 0;
        // The notice on the length of a second route is not what these tests are about.
        model::zet_getoond(NoticeFlag::getoond_dubbele_legwijze_aanwezig, 1);
    }
};

TEST_F(LayingChecks, InvalidConfigurationBecomesThreeAfterTheHelpLoop)
{
    for (int configuration : {0, 7}) {
        zuded.configuratie = configuration;
        const QString error = QStringLiteral("Configuration not properly set (")
                              + engineering::velmoconfiguratie_nr_naar_text(configuration)
                              + QStringLiteral(") and is therefore set to 3.");
        test::ScriptedScope user;
        user->answer_message(second, error);
        user->answer_message(second, error);
        user->answer_message(first, error);
        run_pass();
        EXPECT_EQ(zuded.configuratie, 3);
        EXPECT_EQ(help_opened.size(), 2);
        EXPECT_EQ(help_opened.value(0), QStringLiteral("velmou1.CbB_velmo_configuratie"));
        EXPECT_EQ(user->messages()[0].line2, QString());
        EXPECT_EQ(user->messages()[0].kind, services::soort_fout);
        help_opened.clear();
    }
}

TEST_F(LayingChecks, SecondRouteIsCheckedAndNamed)
{
    zuded.dubbele_legwijze = true;
    route2.configuratie = 0;
    route2.legwijze = 9;
    route2.naast_elkaar = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("Configuration not properly set ("));
    user->answer_message(first, QStringLiteral("The way of laying of the zuded (")
                                    + engineering::legwijze_nr_naar_text(9, 2, false)
                                    + QStringLiteral(") is not properly set and is therefore set to 1."));
    user->answer_message(first, QStringLiteral("The number of the zuded together must be between 1 to '≥100', and will "
                                               "now be corrected to a general value."));
    run_pass();
    EXPECT_EQ(route2.configuratie, 3);
    EXPECT_EQ(route2.legwijze, 1);
    EXPECT_EQ(route2.naast_elkaar, 3);
    for (const auto &m : user->messages())
        EXPECT_EQ(m.line2, QStringLiteral("(second route)"));
    EXPECT_EQ(user->messages()[0].buttons.value(1), QString());
    EXPECT_EQ(user->messages()[2].buttons.value(1), QStringLiteral("Open &help"));
}

TEST_F(LayingChecks, RouteOneLayingMethodAndSideBySide)
{
    zuded.dubbele_legwijze = true;
    zuded.legwijze = 0;
    zuded.naast_elkaar = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("The way of laying of the zuded is not properly set and is therefore set "
                                               "to '") + engineering::legwijze_nr_naar_text(1, 2, false)
                                    + QStringLiteral("'."));
    user->answer_message(first, QStringLiteral("The number of the zuded together must be between 1 to"));
    run_pass();
    EXPECT_EQ(zuded.legwijze, 1);
    EXPECT_EQ(zuded.naast_elkaar, 3);
    EXPECT_EQ(user->messages()[0].line2, QStringLiteral("(first route)"));
    zuded.naast_elkaar = 23;
    run_pass();
    EXPECT_EQ(zuded.naast_elkaar, 23);
    // A count above the classes is a number of cables: its class, without a message.
    zuded.naast_elkaar = 24;
    route2.naast_elkaar = 45;
    test::ScriptedScope quiet;
    run_pass();
    EXPECT_EQ(zuded.naast_elkaar, 21);
    EXPECT_EQ(route2.naast_elkaar, 22);
}

TEST_F(LayingChecks, SpacingIsClampedPerRouteAndLaying)
{
    struct Case { int method; int spacing; int after; bool message; };
    const Case cases[] = {{5, 4, 2, true}, {5, -1, 0, true}, {5, 2, 2, false}, {6, -1, 0, true}, {6, 5, 5, false}, {6, 6, 5, true}};
    for (const Case &c : cases) {
        zuded.legwijze = c.method;
        zuded.onderlinge_afstand = c.spacing;
        model::lijst2 old = zuded;
        model::lijst2 corrected = zuded;
        corrected.onderlinge_afstand = c.after;
        test::ScriptedScope user;
        if (c.message)
            user->answer_message(first, QStringLiteral("Number of cables bunched (")
                                            + engineering::maak_string_van_onderlinge_afstand(old)
                                            + QStringLiteral(") is not set correctly, and thus will be set to ")
                                            + engineering::maak_string_van_onderlinge_afstand(corrected)
                                            + QStringLiteral("."));
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_indegrond_naastelkaar_tweeinstelmogelijkheden, 1);
        model::zet_getoond(NoticeFlag::getoond_dubbele_legwijze_aanwezig, 1);
        zuded.grondweerstand_d = 1;
        zuded.grondvelmodiepte = 0.7;
        run_pass();
        EXPECT_EQ(zuded.onderlinge_afstand, c.after) << c.method << " " << c.spacing;
    }
    // Route 2 is corrected without a word.
    zuded.legwijze = 5;
    zuded.onderlinge_afstand = 0;
    zuded.dubbele_legwijze = true;
    struct Route2 { int method; int spacing; int after; };
    for (const Route2 &r : {Route2{6, -1, 5}, Route2{6, 6, 5}, Route2{5, 3, 2}, Route2{5, -1, 2}}) {
        route2.legwijze = r.method;
        route2.onderlinge_afstand = r.spacing;
        test::ScriptedScope user;
        run_pass();
        EXPECT_EQ(route2.onderlinge_afstand, r.after);
    }
}

TEST_F(LayingChecks, DrumVerticalAndParallelNotices)
{
    const QString drum = QStringLiteral("You have opted for the zuded configuration on drum, with a distance between "
                                        "cables 1D.");
    struct DrumCase { int answer; int spacing_after; int flag_after; };
    for (const DrumCase &c : {DrumCase{first, 0, 0}, DrumCase{second, 1, 0}, DrumCase{third, 1, 1}}) {
        model::reset_notice_flags();
        zuded.configuratie = 6;
        zuded.onderlinge_afstand = 1;
        test::ScriptedScope user;
        user->answer_message(c.answer, drum);
        run_pass();
        EXPECT_EQ(zuded.onderlinge_afstand, c.spacing_after);
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_configiuratiedrum_entoch_afstandis1), c.flag_after);
        EXPECT_EQ(user->messages()[0].focused_button, 2);  // never "niet meer tonen"
    }
    zuded.configuratie = 1;
    zuded.onderlinge_afstand = 0;
    zuded.vertikaalgelegd = true;
    zuded.naast_elkaar = 2;
    {
        test::ScriptedScope user;
        user->answer_message(second, QStringLiteral("You have set the cables being laid bundled (field configuration)."));
        run_pass();
        run_pass();
    }
    zuded.parallel = 2;
    zuded.naast_elkaar_ivmparallmeetellen = 1;
    test::ScriptedScope user;
    const QString parallel = QStringLiteral("Attention to the fact that multiple cables are calculated in parallel and "
                                            "so the factor for mutual distance between cables is now also applicable.");
    user->answer_message(third, parallel);
    user->answer_message(second, parallel);
    run_pass();
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CbB_onderlinge_afstand")});
    run_pass();
}

} // namespace
} // namespace velmo::sizing
