// The engineering tools' windows after a New made through the main menu: none of them shows a
// figure or a value of the project the New replaced.
#include "shell/ui/main_menu_fixture.h"

#include "support/user_input.h"
#include "tools/ui/Edit_omrekentool_kWkVAI_al_form.h"
#include "tools/ui/Velmou6_al_form.h"
#include "tools/ui/Velmou7_form.h"

namespace velmo::shell {
namespace {

QString shown(Form &form, const char *name) { return form.require<QLineEdit>(QString::fromLatin1(name))->text(); }

// The ventilation window stays open over a New; when the user comes back to it, it shows the new
// project's cabinet and room and their results, not the 1500 mm cabinet with 900 W calculated
// before.
TEST_F(MainMenuCommands, VentilationWindowLeftOpenShowsTheNewProjectWhenItComesToTheFront)
{
    menu_item("MNU_Chestcooling1")->trigger();
    tools::TVelmou6_al_form &window = tools::Velmou6_al_form();
    const char *const fields[] = {"E_lengte", "E_apartberekend", "E_totaalvermogen", "E_advicedflow",
                                  "E_verversdebiet_ventilatievoud", "E_verversdebiet_Q"};
    QStringList new_project;
    for (const char *name : fields)
        new_project << shown(window, name);
    test::type_into(window, "E_lengte", QStringLiteral("1500"));
    test::type_into(window, "E_apartberekend", QStringLiteral("900"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_bereken_kastventilatie")));
    test::type_into(window, "E_verversdebiet_ventilatievoud", QStringLiteral("9"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate_verversdebiet")));
    ASSERT_EQ(shown(window, "E_totaalvermogen").trimmed(), QStringLiteral("900"));

    new_through_the_menu(false);
    ASSERT_TRUE(window.isVisible());
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    QStringList after;
    for (const char *name : fields)
        after << shown(window, name);
    EXPECT_EQ(after.join(QLatin1Char('|')).toStdString(), new_project.join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 6);
    tools::release_Velmou6_al_form();
}

// The converter started from a 37 kW feeder at 690 V closes with the project; opened again it
// starts from the new project, not from the replaced feeder.
TEST_F(MainMenuCommands, ConverterClosesWithTheProjectANewReplaces)
{
    model::project_globals().laatste_form_dat_aktief_was = 1;
    model::data_model().basis_geg_afgaand.kW = 37;
    model::data_model().basis_geg_afgaand.Unet = 690;
    user->answer_message(platform::ResultFirst, QStringLiteral("right mouse button"));
    menu_control<QToolButton>("IMG_omrekentool")->click();
    tools::TEdit_omrekentool_kWkVAI_al_form &converter = tools::Edit_omrekentool_kWkVAI_al_form();
    ASSERT_EQ(shown(converter, "E_tooltje1_U").trimmed(), QStringLiteral("690"));
    ASSERT_EQ(shown(converter, "E_tooltje1_kw").trimmed(), QStringLiteral("37"));

    new_through_the_menu(false);
    EXPECT_FALSE(converter.isVisible());
    user->answer_message(platform::ResultFirst, QStringLiteral("right mouse button"));
    menu_control<QToolButton>("IMG_omrekentool")->click();
    EXPECT_TRUE(converter.isVisible());
    EXPECT_NE(shown(converter, "E_tooltje1_U").trimmed(), QStringLiteral("690"));
    EXPECT_EQ(shown(converter, "E_tooltje1_kw").trimmed(), QStringLiteral("0"));
    tools::release_Edit_omrekentool_kWkVAI_al_form();
}

// 4 m³ buffered at 10 m³/h gives 1.25 starts an hour; the New's pump has no flow, so the
// switching frequencies are no figure, not those of the replaced tank.
TEST_F(MainMenuCommands, MiscellaneousWindowShowsNoSwitchingFrequencyOfTheReplacedTank)
{
    user->answer_message(platform::ResultFirst, QStringLiteral("rough estimation"));
    menu_item("MNU_diverse_berekening")->trigger();
    tools::TVelmou7_form &window = tools::Velmou7_form();
    for (const auto &[name, text] : {std::pair{"E_flow", "10"}, {"E_lengte", "2"}, {"E_breedte", "2"}, {"E_inpeil", "1,5"},
                                     {"E_uitpeil", "0,5"}})
        test::type_into(window, name, QString::fromLatin1(text));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate_pompas")));
    ASSERT_EQ(shown(window, "E_freq1").trimmed(), QStringLiteral("1.2"));

    new_through_the_menu();
    ASSERT_EQ(model::data_model().pompas.flow, 0) << "the New's pump";
    menu_item("MNU_diverse_berekening")->trigger();
    for (const char *frequency : {"E_freq1", "E_freq2", "E_freq3"})
        EXPECT_EQ(shown(window, frequency), QStringLiteral("  -")) << frequency;
    tools::release_Velmou7_form();
}

} // namespace
} // namespace velmo::shell
