// The engineering calculator through the program's real path: the main window's picture opens it
// cleared, narrow and low, with its notices; a sheet worked out in it is saved with the project,
// a New clears it, and Open with the return to the last calculation brings it back, evaluated.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "engineering/calculator_sheet.h"
#include "model/calculator_state.h"
#include "model/project_globals.h"
#include "services/number_text.h"
#include "shell/ui/module_openers.h"
#include "support/user_input.h"
#include "tools/ui/Edit_rekenmachine_al_form.h"

#include <QComboBox>
#include <QLineEdit>

namespace velmo::shell {
namespace {

class CalculatorWindowPath : public MainMenuCommands {
protected:
    void TearDown() override
    {
        tools::release_Edit_rekenmachine_al_form();
        MainMenuCommands::TearDown();
    }
    static tools::TEdit_rekenmachine_al_form &window() { return tools::Edit_rekenmachine_al_form(); }
    static void type(const char *name, const char *text) { test::type_into(window(), name, QString::fromUtf8(text)); }
    static QString shown(const char *name) { return window().require<QLineEdit>(QString::fromLatin1(name))->text(); }
};

TEST_F(CalculatorWindowPath, PictureOpensItAndSaveNewOpenBringsTheSheetBack)
{
    QToolButton *picture = menu_control<QToolButton>("IMG_rekenmachine");
    ASSERT_TRUE(picture->isEnabled());
    user->answer_message(platform::ResultSecond, QStringLiteral("■ ► ▼"));   // not again
    user->answer_message(platform::ResultFirst);
    picture->click();
    user.verify_done();
    ASSERT_TRUE(window().isVisible());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 99);
    EXPECT_FALSE(window().is_breed());
    EXPECT_FALSE(window().is_hoog());
    EXPECT_EQ(shown("E_rekenmachine11"), QStringLiteral("?"));

    // 12 × 3 by the keys, then the voltage drop of 10 A over 50 m of 2.5 mm² copper at 230 V.
    type("E_rekenmachine11", "12*");
    type("E_rekenmachine12", "3");
    EXPECT_EQ(shown("E_rekenmachine_result1"), services::punt_naar_komma(QStringLiteral("36.00")));
    window().findChild<QAction *>(QStringLiteral("PMNU_InstellenvoordU1_Cu"))->trigger();
    type("E_rekenmachine12", "10");
    type("E_rekenmachine3", "50");
    type("E_rekenmachine4", "2.5");
    const QString drop = shown("E_rekenmachine_result6");
    EXPECT_EQ(drop, services::punt_naar_komma(QStringLiteral("3.18")));
    model::CalculatorState before = model::calculator_state();
    {
        // The file keeps Latin-1 only: the ρ and Ω of the captions and the note are told about.
        test::ScriptedScope told;
        told->answer_message(platform::ResultFirst, QStringLiteral("cannot keep"));
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("calculator")), QStringLiteral(".zlk"), false));
    }

    new_through_the_menu(false);
    EXPECT_FALSE(window().isVisible()) << "New closes the calculator with the calculation windows";
    EXPECT_EQ(model::calculator_state().E_rekenmachine11, QStringLiteral("?"));
    EXPECT_TRUE(model::calculator_state().E_rekenmachine3.isEmpty());
    EXPECT_TRUE(model::calculator_state().L_info12.isEmpty());
    EXPECT_EQ(model::calculator_state().CbB_operator3, 2);

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("calculator")));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 99) << "the project was saved from the calculator";
    // Its second notice was only closed, so it comes again.
    user->answer_message(platform::ResultFirst);
    terug_naar_berekening();
    user.verify_done();
    ASSERT_TRUE(window().isVisible());
    EXPECT_TRUE(window().is_breed());
    EXPECT_TRUE(window().is_hoog());
    model::CalculatorState after = model::calculator_state();
    for (int position = 0; position < 8; ++position)
        EXPECT_EQ(engineering::operand_veld(after, position), engineering::operand_veld(before, position));
    EXPECT_EQ(after.L_info12, before.L_info12);
    EXPECT_EQ(shown("E_rekenmachine12"), QStringLiteral("10"));
    EXPECT_EQ(shown("E_rekenmachine_result6"), drop) << "the sheet evaluated again";
}

} // namespace
} // namespace velmo::shell
