// Rows edited in the trunk window with its column buttons and branch-number menu are what Save
// writes: after New and Open the window shows the same rows and Calculate gives the same results.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "shell/ui/module_openers.h"
#include "trunk/ui/velmou4_form.h"

#include <QAction>
#include <QMouseEvent>

namespace velmo::shell {
namespace {

class TrunkEditingPath : public MainMenuCommands {
protected:
    void TearDown() override
    {
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
};

void typ_in(QWidget *target, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    for (const QChar c : text)
        platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(target, &out);
}

void muis_klik(QWidget *target)
{
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

QStringList getoonde_rijen(trunk::Tvelmou4_form &window)
{
    QStringList shown;
    for (const char *name : {"E_kw_totaal", "E_m_totaal", "E_dU_totaal", "E_A_totaal", "E_fuse_main", "E_gelijktijdigheid"})
        shown << window.require<QLineEdit>(QString::fromLatin1(name))->text();
    for (int n = 1; n <= 6; ++n)
        for (const QString &family : {QStringLiteral("E_kw_sub_"), QStringLiteral("E_lengte_main_"), QStringLiteral("E_omschr"),
                                      QStringLiteral("E_doorsnede_sub_"), QStringLiteral("E_doorsnede_main_")})
            shown << window.require<QLineEdit>(family + QString::number(n))->text();
    return shown;
}

TEST_F(TrunkEditingPath, EditedRowsComeBackAfterSaveNewOpen)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    // One lamp typed in, then copied down the columns with the buttons; each column's notice
    // comes once and is answered "niet meer tonen".
    for (const char *kolom : {"power", "length of the branch", "length of the trunk segment"})
        user->answer_message(platform::ResultSecond, QString::fromLatin1(kolom));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_kw_sub_1")), QStringLiteral("0,15"));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_lengte_sub_1")), QStringLiteral("6"));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_lengte_main_1")), QStringLiteral("35"));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_omschr1")), QStringLiteral("Mast 01"));
    for (const auto &[veld, knop] : {std::pair{"E_kw_sub_1", "B_sub_kw_omlaag"}, std::pair{"E_lengte_sub_1", "B_sub_lengte_omlaag"},
                                     std::pair{"E_lengte_main_1", "B_copy_mainlengte_omlaag"}, std::pair{"E_omschr1", "B_copy_omschr_down"}}) {
        muis_klik(window.require<QWidget>(QString::fromLatin1(veld)));
        for (int i = 0; i < 4; ++i)
            ASSERT_TRUE(platform::click(window, QString::fromLatin1(knop))) << knop;
    }
    // A branch inserted at row 3 through the red number's menu, then filled.
    muis_klik(window.require<QWidget>(QStringLiteral("L_branchnr_3")));
    window.require<QAction>(QStringLiteral("PMNU_Aftakkingtussenvoegen"))->trigger();
    typ_in(window.require<QLineEdit>(QStringLiteral("E_kw_sub_3")), QStringLiteral("2"));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_lengte_main_3")), QStringLiteral("12"));
    typ_in(window.require<QLineEdit>(QStringLiteral("E_gelijktijdigheid")), QStringLiteral("0,9"));
    const model::lijst41 &t = model::data_model().trunk[0];
    ASSERT_EQ(t.aantal_aftakkingen, 6);
    EXPECT_EQ(t.sub_omschr[6], QStringLiteral("Mast 05"));
    EXPECT_EQ(t.sub_kw[6], 0.15);

    const auto calculate = [&window] {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        return getoonde_rijen(window);
    };
    const QStringList before = calculate();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("rows")), QStringLiteral(".zlk"), false));
    }
    new_through_the_menu();
    EXPECT_EQ(model::data_model().trunk[0].sub_kw[6], 0);

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("rows")));
    terug_naar_berekening();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(model::data_model().trunk[0].sub_omschr[3], QString());
    EXPECT_EQ(model::data_model().trunk[0].gelijktijdigheid, 0.9);
    EXPECT_EQ(calculate(), before);
}

// The feed's extra-cables picture opens the extra-cables dialog on the trunk's own supply.
TEST_F(TrunkEditingPath, TheExtraCablesPictureOpensItsDialog)
{
    model::niet_meer_tonen(model::NoticeFlag::getoond_extra_velmo_is_geen_berekening);
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    QWidget *picture = window.require<QWidget>(QStringLiteral("IMG_extravelmos"));
    ASSERT_TRUE(picture->isVisible());
    ModalDriver driver;
    bool opened = false;
    driver.expect(QStringLiteral("Velmou14_al_form"), [&opened](Form &) { opened = true; });
    // The dialog reports the size numbers a New leaves at 0 on the trunk's extra zudeds, which it
    // corrects: that is the dialog's own, not the picture's.
    user->set_failure_handler([](const QString &) {});
    muis_klik(picture);
    user->set_failure_handler([](const QString &text) { ADD_FAILURE() << text.toStdString(); });
    EXPECT_TRUE(opened);
    EXPECT_EQ(driver.pending(), 0);
}

} // namespace
} // namespace velmo::shell
