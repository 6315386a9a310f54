// The main window prints the trunk as the trunk window's Print does: its print button while the
// trunk window was the last active one, and its trunk print item.
#include "shell/ui/main_menu_fixture.h"

#include "trunk/ui/velmou4_form.h"

namespace velmo::shell {
namespace {

TEST_F(MainMenuCommands, PrintButtonAndTrunkItemWriteTheTrunksPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("lane");
    model::DataModel &m = model::data_model();
    model::lijst41 &t = m.trunk[0];
    for (int i = 1; i <= 3; ++i) {
        t.sub_kw[i] = 3;
        t.main_lengte[i] = 20;
        t.sub_lengte[i] = 10;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 3;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            model::niet_meer_tonen(flag, e);
    }
    trunk::start_stamvelmo();
    ASSERT_EQ(model::project_globals().laatste_form_dat_aktief_was, 4);
    // Calculate in the trunk window gives the main window the trunk's print commands.
    user->set_failure_handler([](const QString &) {});
    ASSERT_TRUE(platform::click(trunk::velmou4_form(), QStringLiteral("B_Calculate")));
    const QString pdf = folder.filePath(QStringLiteral("lane_trunc.pdf"));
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
            ASSERT_TRUE(menu_item("MNU_Print_trunk")->isEnabled());
            menu_item("MNU_Print_trunk")->trigger();
        }
        EXPECT_EQ(driver.pending(), 0);
        ASSERT_TRUE(QFileInfo::exists(pdf)) << QDir(folder.path()).entryList().join(u' ').toStdString();
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5).startsWith("%PDF"));
        user->clear_script();
    }
    for (const auto &message : user->messages())
        EXPECT_FALSE(message.line1.contains(QStringLiteral("not available"))) << message.line1.toStdString();
    trunk::release_velmou4_form();
}

// The print-job dialog may change what the main window's title shows: the title is made anew
// from the project once the dialog is closed, and a cancelled dialog leaves it.
TEST_F(MainMenuCommands, TrunkPrintRefreshesTheMainWindowTitleAfterTheDialog)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("lane");
    model::lijst41 &t = model::data_model().trunk[0];
    for (int i = 1; i <= 2; ++i) {
        t.sub_kw[i] = 3;
        t.main_lengte[i] = 20;
        t.sub_lengte[i] = 10;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 2;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    for (int i = 0; i < model::notice_flag_count(); ++i) {
        const model::NoticeFlag flag = model::notice_flag_at(i);
        for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
            model::niet_meer_tonen(flag, e);
    }
    trunk::start_stamvelmo();
    user->set_failure_handler([](const QString &) {});
    const QString stale = QStringLiteral("stale title");
    for (const bool accept : {false, true}) {
        velmomnu_form().setWindowTitle(stale);
        ModalDriver driver;
        driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [accept](Form &form) {
            form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
            if (accept)
                platform::click(form, QStringLiteral("B_next"));
            else
                form.reject();
        });
        user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
        ASSERT_TRUE(platform::click(trunk::velmou4_form(), QStringLiteral("B_print")));
        EXPECT_EQ(driver.pending(), 0);
        if (accept)
            EXPECT_TRUE(velmomnu_form().windowTitle().endsWith(QStringLiteral("lane]"))) << velmomnu_form().windowTitle().toStdString();
        else
            EXPECT_EQ(velmomnu_form().windowTitle(), stale);
        user->clear_script();
    }
    trunk::release_velmou4_form();
}

} // namespace
} // namespace velmo::shell
