// The main window reaches the engineering tools: its converter picture opens the converter,
// and after a cabinet calculation its print button and cabinet item print the cabinet's PDF
// as the ventilation window's Print does.
#include "shell/ui/main_menu_fixture.h"

#include "support/pdf_text.h"
#include "tools/ui/Edit_omrekentool_kWkVAI_al_form.h"
#include "tools/ui/Velmou6_al_form.h"

#include <QCheckBox>

namespace velmo::shell {
namespace {

TEST_F(MainMenuCommands, ConverterPictureOpensTheConverter)
{
    model::project_globals().laatste_form_dat_aktief_was = 3;
    user->answer_message(platform::ResultFirst, QStringLiteral("right mouse button"));
    ASSERT_TRUE(menu_control<QToolButton>("IMG_omrekentool")->isEnabled());
    menu_control<QToolButton>("IMG_omrekentool")->click();
    tools::TEdit_omrekentool_kWkVAI_al_form &converter = tools::Edit_omrekentool_kWkVAI_al_form();
    EXPECT_TRUE(converter.isVisible());
    EXPECT_TRUE(converter.require<QCheckBox>(QStringLiteral("CB_tooltje2_3fase"))->isChecked());
    tools::release_Edit_omrekentool_kWkVAI_al_form();
}

TEST_F(MainMenuCommands, PrintButtonAndCabinetItemWriteTheCabinetsPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("hall");
    EXPECT_FALSE(menu_item("MNU_Printchestcooling")->isEnabled());
    tools::start_velmou6();
    ASSERT_TRUE(platform::click(tools::Velmou6_al_form(), QStringLiteral("B_bereken_kastventilatie")));
    const QString pdf = folder.filePath(QStringLiteral("hall_cabinetventilation.pdf"));
    for (const bool button : {true, false}) {
        QFile::remove(pdf);
        ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
            platform::click(form, QStringLiteral("B_next"));
        });
        user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
        if (button) {
            ASSERT_TRUE(menu_control<QToolButton>("SB_print")->isEnabled());
            menu_control<QToolButton>("SB_print")->click();
        } else {
            ASSERT_TRUE(menu_item("MNU_Printchestcooling")->isEnabled());
            menu_item("MNU_Printchestcooling")->trigger();
        }
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << QDir(folder.path()).entryList().join(u' ').toStdString();
        EXPECT_TRUE(test::pdf_text(pdf).contains(QStringLiteral("HEATSOURCES")));
        user->clear_script();
    }
    // Afterwards the ventilation window, the one used last, is shown again.
    EXPECT_TRUE(tools::Velmou6_al_form().isVisible());
    tools::release_Velmou6_al_form();
}

} // namespace
} // namespace velmo::shell
