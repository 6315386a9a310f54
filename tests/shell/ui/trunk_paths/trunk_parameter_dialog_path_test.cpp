// The trunk and branch parameter dialog through the program's real path: the main window's trunk
// item opens the trunk window, its Edit zuded data button the dialog, where the user types into
// both halves and closes; Save, New and Open bring back what was typed, shown again in the dialog,
// and Calculate gives the same sizes.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "model/ui/record_binding.h"
#include "shell/ui/module_openers.h"
#include "trunk/ui/velmou41_form.h"
#include "trunk/ui/velmou4_form.h"

#include <QFocusEvent>

namespace velmo::shell {
namespace {

class TrunkParameterDialogPath : public MainMenuCommands {
protected:
    void TearDown() override
    {
        trunk::release_velmou41_form();
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
    static void type(Form &form, const char *name, const QString &text)
    {
        auto *box = form.require<QComboBox>(QString::fromLatin1(name));
        box->setFocus();
        box->lineEdit()->selectAll();
        for (const QChar c : text)
            platform::press_key(box->lineEdit(), c.unicode(), Qt::NoModifier, QString(c));
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box->lineEdit(), &out);
    }
    static QString shown(Form &form, const char *name) { return form.require<QComboBox>(QString::fromLatin1(name))->currentText().trimmed(); }
    static QStringList calculate(trunk::Tvelmou4_form &window)
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        QStringList sizes;
        for (int n = 1; n <= 3; ++n)
            sizes << window.require<QLineEdit>(QStringLiteral("E_doorsnede_main_%1").arg(n))->text()
                  << window.require<QLineEdit>(QStringLiteral("E_doorsnede_sub_%1").arg(n))->text();
        return sizes;
    }
};

TEST_F(TrunkParameterDialogPath, WhatIsTypedInTheDialogComesBackAfterSaveNewOpen)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    ASSERT_TRUE(window.isVisible());
    model::lijst41 &t = model::data_model().trunk[0];
    for (int n = 1; n <= 3; ++n) {
        t.sub_kw[n] = 3;
        t.sub_lengte[n] = 10;
        t.main_lengte[n] = 25;
    }
    window.zet_stamvelmo_controls();
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
            type(form, "CbB_Tr_maxspanningsverlies", QStringLiteral("1,5"));
            type(form, "CbB_Br_maxspanningsverlies", QStringLiteral("0,75"));
            type(form, "CbB_Tr_omg_temp", QStringLiteral("45"));
            type(form, "CbB_Br_harmonischen", QStringLiteral("15"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
        EXPECT_EQ(driver.pending(), 0);
    }
    const QStringList before = calculate(window);
    EXPECT_NE(before[0], QStringLiteral(" -"));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("trunk41")), QStringLiteral(".zlk"), false));
    }
    {
        new_through_the_menu();
    }
    EXPECT_NE(model::data_model().zlk_trunk[0].dumax, 1.5);

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("trunk41")));
    terug_naar_berekening();
    ASSERT_TRUE(window.isVisible());
    const model::DataModel &m = model::data_model();
    EXPECT_DOUBLE_EQ(m.zlk_trunk[0].dumax, 1.5);
    EXPECT_DOUBLE_EQ(m.zlk_branch[0].dumax, 0.75);
    EXPECT_EQ(m.zlk_trunk[0].temp_amb, 45);
    EXPECT_EQ(m.zlk_branch[0].harmonischen, 15);
    {
        ModalDriver driver;
        driver.expect(QStringLiteral("velmou41_form"), [](Form &form) {
            EXPECT_EQ(model::read_typed_number(shown(form, "CbB_Tr_maxspanningsverlies")).value, 1.5);
            EXPECT_EQ(model::read_typed_number(shown(form, "CbB_Br_maxspanningsverlies")).value, 0.75);
            EXPECT_EQ(shown(form, "CbB_Tr_omg_temp"), QStringLiteral("45"));
            EXPECT_EQ(shown(form, "CbB_Br_harmonischen"), QStringLiteral("15"));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
        });
        ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
        EXPECT_EQ(driver.pending(), 0);
    }
    EXPECT_EQ(calculate(window), before);
}

// Inside the dialog the program's shortcut keys work, but New, Open and Exit wait until it is
// closed: they would replace the project whose records the dialog still holds (and puts back on
// Cancel).
TEST_F(TrunkParameterDialogPath, TheShortcutKeysWorkInTheDialogButNewAndOpenWait)
{
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    ASSERT_TRUE(window.isVisible());
    model::data_model().trunk[0].sub_kw[1] = 7;
    window.zet_stamvelmo_controls();
    user->clear_records();
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou41_form"), [this](Form &form) {
        for (const auto &[key, modifiers] : {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_O, Qt::ControlModifier},
                                             std::pair{Qt::Key_X, Qt::AltModifier}}) {
            user->answer_message(platform::ResultFirst, QStringLiteral("Close this window first"));
            platform::press_key(form, key, modifiers);
        }
        user.verify_done();
        EXPECT_TRUE(form.isVisible());
        platform::press_key(form, Qt::Key_1, Qt::ControlModifier);
        Form *memo = Form::find_form(QStringLiteral("vqmmemo_form"));
        ASSERT_NE(memo, nullptr);
        EXPECT_TRUE(memo->isVisible());
        memo->hide();
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_editCabledata")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(std::as_const(model::data_model().trunk)[0].sub_kw[1], 7) << "no New ran";
    EXPECT_TRUE(velmomnu_form().isVisible()) << "no Exit ran";
}

} // namespace
} // namespace velmo::shell
