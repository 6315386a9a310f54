// Reminders on the operating temperature, the sheath and the sun before a calculation; none of
// them changes a record.
#include "check_pass_fixture.h"
#include "model/notice_flags.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"

namespace velmo::sizing {
namespace {

using model::NoticeFlag;

class TemperatureChecks : public CheckPassTest {};

TEST_F(TemperatureChecks, RaisedMaximumTemperatureAndContinuousLoad)
{
    const int type_maximum = model::velmotypen()[zuded.velmotype_volgnr].velmomaxbedrijfstemp;
    ASSERT_EQ(type_maximum, 90);
    const QString raised = QStringLiteral("You have set an higher maximum operating temperature for the zuded. This "
                                          "shortens the lifespan!");
    const QString continuous = QStringLiteral("You have set an higher permissible maximum operating temperature for "
                                              "the zuded, and at the same time set that the zuded is loaded "
                                              "continuously and at maximum load.");
    struct Case { int maximum; int continuous_load; QStringList notices; };
    const Case cases[] = {{90, 1, {}}, {91, 0, {raised}}, {91, 1, {raised, continuous}}};
    for (const Case &c : cases) {
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_maxbedrijfstemp_is_niet_default, 1);
        zuded.temp_core_maxbedrijfstemp = c.maximum;
        zuded.kontinuebelasting_enmaximaal = c.continuous_load;
        test::ScriptedScope user;
        for (const QString &n : c.notices)
            user->answer_message(first, n);
        run_pass();
        EXPECT_EQ(user->messages().size(), size_t(c.notices.size())) << c.maximum << " " << c.continuous_load;
        EXPECT_EQ(zuded.temp_core_maxbedrijfstemp, c.maximum);
    }
    // The Dutch text is one line.
    services::taal = 0;
    services::land = 0;
    model::reset_notice_flags();
    model::zet_getoond(NoticeFlag::getoond_controle_land_tegen_taal, 1);
    model::zet_getoond(NoticeFlag::getoond_hogerbedrijfstemp_versus_levensduur, 1);
    model::zet_getoond(NoticeFlag::getoond_maxbedrijfstemp_is_niet_default, 1);
    test::ScriptedScope user;
    user->answer_message(second, QStringLiteral("Dit lijkt geen praktische instelling."));
    run_pass();
    EXPECT_EQ(user->messages()[0].line2, QString());
    EXPECT_EQ(model::getoond(NoticeFlag::getoond_kontinue_maximalebelasting_tegelijkmet_hogebedrijfstemp), 1);
}

TEST_F(TemperatureChecks, ShorterLifeReminderWithHelp)
{
    const QString reminder = QStringLiteral("You have opted for a shorter zuded life. Please remember that the operating "
                                            "temperature of the zuded can be unexpectedly high.");
    zuded.korterelevensduur = 1;
    test::ScriptedScope user;
    user->answer_message(third, reminder);
    user->answer_message(first, reminder);
    run_pass();
    EXPECT_EQ(help_opened, QStringList{QStringLiteral("velmou1.CB_korterelevensduur")});
    EXPECT_EQ(user->messages()[0].focused_button, 1);  // never "niet meer tonen"
    // OK keeps the reminder coming.
    user->answer_message(first, reminder);
    run_pass();
    EXPECT_EQ(user->messages().size(), 3u);
}

TEST_F(TemperatureChecks, SheathAndSun)
{
    const QString sheath = QStringLiteral("Note that you have set that the material of the sheath gives rise to a "
                                          "higher current carrying capacity.");
    zuded.manteleigenschappen.manteluitvoering = 2;
    {
        test::ScriptedScope user;
        user->answer_message(second, sheath);
        run_pass();
        EXPECT_EQ(model::getoond(NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u11), 1);
        run_pass();
    }
    {
        // The sheath dialog's own flag keeps it silent as well.
        model::reset_notice_flags();
        model::zet_getoond(NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u1, 1);
        test::ScriptedScope user;
        run_pass();
    }
    zuded.manteleigenschappen.manteluitvoering = 0;
    zuded.manteleigenschappen.mantelkleur = 4;
    zuded.eris_zon = 1;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("To attention that you have set that the zuded is influenced by the "
                                               "black color in the sun, but also that the zuded receives irradiation. "
                                               "This is double and therefore incorrect."));
    run_pass();
    zuded.eris_zon = 0;
    run_pass();
    EXPECT_EQ(user->messages().size(), 1u);
}

} // namespace
} // namespace velmo::sizing
