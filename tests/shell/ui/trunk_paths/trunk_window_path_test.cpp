// The AC trunk window through the program's real path: the main window's menu item and picture
// and the module chooser's row open it on the main trunk; a project saved from it reopens in it
// with the same rows, options and ring closing segment, and Calculate gives the same results.
#include "shell/ui/main_menu_fixture.h"

#include "files/project_open.h"
#include "shell/ui/module_openers.h"
#include "services/number_text.h"
#include "trunk/ui/velmou4_form.h"

#include <QCheckBox>

namespace velmo::shell {
namespace {

class TrunkWindowPath : public MainMenuCommands {
protected:
    void TearDown() override
    {
        trunk::release_velmou4_form();
        MainMenuCommands::TearDown();
    }
};

QStringList shown_results(trunk::Tvelmou4_form &window)
{
    QStringList shown;
    for (const char *name : {"E_kw_totaal", "E_m_totaal", "E_dU_totaal", "E_A_totaal", "E_fuse_main", "E_kriterium"})
        shown << window.require<QLineEdit>(QString::fromLatin1(name))->text();
    for (int n = 1; n <= 4; ++n)
        for (const QString &family : {QStringLiteral("E_doorsnede_sub_"), QStringLiteral("E_fuse_sub_"), QStringLiteral("E_doorsnede_main_")})
            shown << window.require<QLineEdit>(family + QString::number(n))->text();
    shown << window.require<QLineEdit>(QStringLiteral("E_doorsnede_main_56"))->text();
    return shown;
}

void type(QWidget *target, const QString &text)
{
    if (auto *edit = qobject_cast<QLineEdit *>(target))
        edit->selectAll();
    for (const QChar c : text)
        platform::press_key(target, c.unicode(), Qt::NoModifier, QString(c));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(target, &out);
}

TEST_F(TrunkWindowPath, MenuPictureAndChooserOpenTheMainTrunk)
{
    model::data_model().stamvelmo_volgnr = 5;
    ASSERT_TRUE(menu_item("MNU_trunk_berekening")->isEnabled());
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 4);
    window.hide();
    ASSERT_TRUE(menu_control<QToolButton>("IMG_stamvelmo")->isEnabled());
    menu_control<QToolButton>("IMG_stamvelmo")->click();
    EXPECT_TRUE(window.isVisible());
    window.hide();
    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) {
        EXPECT_TRUE(form.find<QToolButton>(QStringLiteral("IMG_stamvelmo1"))->isEnabled());
        EXPECT_TRUE(platform::click(form, QStringLiteral("L_stamvelmo")));
    });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(TrunkWindowPath, SaveNewOpenReopenTheTrunkWithTheSameRowsAndResults)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    // Four street lamps on a ring, typed in as a user does.
    for (int n = 1; n <= 4; ++n) {
        type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_%1").arg(n)), QStringLiteral("3"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_sub_%1").arg(n)), QStringLiteral("8"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_%1").arg(n)), QStringLiteral("30,5"));
    }
    type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_56")), QStringLiteral("33,3"));
    type(window.require<QLineEdit>(QStringLiteral("E_omschr0")), QStringLiteral("Street 1"));
    model::data_model().trunk[0].ring = 2;
    window.require<QCheckBox>(QStringLiteral("CB_subsallestegelijkin"))->click();
    const auto calculate = [&window] {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        return shown_results(window);
    };
    const QStringList before = calculate();
    EXPECT_NE(before[0], QStringLiteral(" -"));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("trunk")), QStringLiteral(".zlk"), false));
    }

    // No result of a project or a row before shows until the next Calculate.
    const auto nothing_shown = [&window](const char *when) {
        for (const QString &shown : shown_results(window))
            EXPECT_EQ(shown, QStringLiteral(" -")) << when;
    };
    new_through_the_menu();
    EXPECT_FALSE(window.isVisible()) << "no trunk window shows the project New replaced";
    EXPECT_EQ(model::data_model().trunk[0].sub_kw[1], 0);
    menu_item("MNU_trunk_berekening")->trigger();
    nothing_shown("after New");
    window.hide();

    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("trunk")));
    terug_naar_berekening();  // as the Open command and the start do after an Open
    EXPECT_TRUE(window.isVisible()) << "the project goes on in the window it was saved from";
    nothing_shown("after Open");
    const model::lijst41 &t = model::data_model().trunk[0];
    EXPECT_EQ(t.sub_kw[4], 3);
    EXPECT_EQ(t.main_lengte[4], 30.5);
    EXPECT_EQ(t.main_lengte[56], 33.3);
    EXPECT_TRUE(t.subsallestegelijkin);
    EXPECT_EQ(window.require<QLineEdit>(QStringLiteral("E_omschr0"))->text(), QStringLiteral("Street 1"));
    EXPECT_TRUE(window.require<QCheckBox>(QStringLiteral("CB_subsallestegelijkin"))->isChecked());
    EXPECT_EQ(window.require<QLineEdit>(QStringLiteral("E_lengte_main_56"))->text(), QStringLiteral(" 33"));
    EXPECT_EQ(calculate(), before);

    // A description changes no result; a power, a segment length and the ring do.
    type(window.require<QLineEdit>(QStringLiteral("E_omschr2")), QStringLiteral("lamp 2"));
    EXPECT_EQ(shown_results(window), before);
    type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_2")), QStringLiteral("2"));
    nothing_shown("after a power was typed");
    EXPECT_NE(calculate(), before);
    type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_3")), QStringLiteral("40"));
    nothing_shown("after a segment length was typed");
    calculate();
    window.require<QCheckBox>(QStringLiteral("CB_ring"))->click();
    nothing_shown("after the ring was opened");
}

// A trunk calculated, then refused by its next Calculate (the ring switched on without a length
// of its closing segment, as a user can): the rows, the totals, the rows' hints and the trunk's
// records hold no figure of the run before, the inputs stay as typed, and Print, whose check is
// refused in the same way, prints nothing and shows no earlier figure either.
TEST_F(TrunkWindowPath, ARefusedCalculateAndItsPrintShowNoFigureOfTheRunBefore)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("lane");
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    for (int n = 1; n <= 3; ++n) {
        type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_%1").arg(n)), QStringLiteral("3"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_sub_%1").arg(n)), QStringLiteral("8"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_%1").arg(n)), QStringLiteral("30,5"));
    }
    {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
    }
    const model::lijst41 &t = model::data_model().trunk[0];
    ASSERT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    const QStringList before = shown_results(window);
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8})
        ASSERT_NE(before[i], QStringLiteral(" -")) << i;
    const double stroom = t.sub_stroom[1];
    ASSERT_GT(stroom, 0);
    ASSERT_GT(t.sub_Ik_voedingspunt[1], 0);
    QWidget *tak = window.require<QLineEdit>(QStringLiteral("E_doorsnede_sub_1"));
    const QString stroom_tekst = services::double_to_label(stroom, false, false, 0, 1).trimmed();
    ASSERT_TRUE(tak->toolTip().contains(stroom_tekst)) << tak->toolTip().toStdString();
    const int size_segment = t.main_doorsnedenr[1][1], size_tak = t.sub_doorsnedenr[1];

    window.require<QCheckBox>(QStringLiteral("CB_ring"))->click();
    ASSERT_EQ(t.ring, 2);
    const model::lijst41 inputs = t;
    user->answer_message(platform::ResultFirst, QStringLiteral("\"Back to supplypoint\""));
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
    user.verify_done();
    EXPECT_EQ(window.status(1).toStdString(), " Calculation stopped because of an error");
    const auto nothing_of_the_run_before = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const QString &shown : shown_results(window))
            EXPECT_EQ(shown, QStringLiteral(" -"));
        EXPECT_FALSE(tak->toolTip().contains(stroom_tekst)) << tak->toolTip().toStdString();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(t.sub_stroom[i], 0) << i;
            EXPECT_EQ(t.sub_zekering[i], 0) << i;
            EXPECT_EQ(t.sub_ik_min[i], 0) << i;
            EXPECT_EQ(t.sub_Ik_voedingspunt[i], 0) << i;
            EXPECT_EQ(t.main_stroom[i], 0) << i;
            EXPECT_EQ(t.main_du[i], 0) << i;
        }
        EXPECT_EQ(model::data_model().basis_geg_trunk[0].kortsluitstroom_max, 0);
        // What was typed, and the sizes a Calculate starts from, stay as they were.
        expect_trunk_inputs_kept(t, inputs);
        EXPECT_EQ(t.main_doorsnedenr[1][1], size_segment);
        EXPECT_EQ(t.sub_doorsnedenr[1], size_tak);
    };
    nothing_of_the_run_before("after the refused Calculate");

    print_refused(window, QStringLiteral("\"Back to supplypoint\""), folder.path());
    nothing_of_the_run_before("after Print");
}

// A trunk calculated, then its supply-strength button: Cancel, and OK on the values as they were,
// keep the results shown; OK on a weaker supply (6 and 3 kA) is an input change as any other, so
// the rows and the totals show " -" and no figure of the run on the supply before, until the next
// Calculate, which works on the new supply.
TEST_F(TrunkWindowPath, ASupplyChangeInItsDialogForgetsTheResultsAnUnchangedOkOrCancelKeepsThem)
{
    menu_item("MNU_trunk_berekening")->trigger();
    trunk::Tvelmou4_form &window = trunk::velmou4_form();
    for (int n = 1; n <= 3; ++n) {
        type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_%1").arg(n)), QStringLiteral("3"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_sub_%1").arg(n)), QStringLiteral("8"));
        type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_%1").arg(n)), QStringLiteral("30,5"));
    }
    const auto calculate = [&window] {
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        ASSERT_EQ(window.status(1).toStdString(), " Calculation done, data on display updated");
    };
    calculate();
    const QStringList before = shown_results(window);
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8})
        ASSERT_NE(before[i], QStringLiteral(" -")) << i;
    const model::lijst1 &supply = model::data_model().basis_geg_trunk[0];
    const double ik_before = supply.kortsluitstroom_max;
    ASSERT_GT(ik_before, 0);
    QWidget *tak = window.require<QLineEdit>(QStringLiteral("E_doorsnede_sub_1"));
    const QString hint_before = tak->toolTip();

    const auto in_the_dialog = [&window](const std::function<void(Form &)> &steps) {
        ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), steps);
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_instellen_voedingskracht_u4")));
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_TRUE(driver.unexpected().isEmpty()) << driver.unexpected().join(u' ').toStdString();
    };
    const auto type_supply = [](Form &dialog) {
        for (const auto &[name, text] : {std::pair{"E_kortsluitvermogen_voeding_max_envoedingsdaling", "6"},
                                         std::pair{"E_kortsluitvermogen_voeding_min", "3"}})
            type(dialog.require<QLineEdit>(QString::fromLatin1(name)), QString::fromLatin1(text));
    };
    in_the_dialog([&type_supply](Form &dialog) {
        type_supply(dialog);
        platform::click(dialog, QStringLiteral("B_cancel"));
    });
    EXPECT_EQ(shown_results(window), before) << "Cancel changed nothing";
    EXPECT_EQ(tak->toolTip(), hint_before);
    in_the_dialog([](Form &dialog) { platform::click(dialog, QStringLiteral("B_close")); });
    EXPECT_EQ(shown_results(window), before) << "an OK that changed nothing";
    EXPECT_EQ(tak->toolTip(), hint_before);

    in_the_dialog([&type_supply](Form &dialog) {
        type_supply(dialog);
        platform::click(dialog, QStringLiteral("B_close"));
    });
    ASSERT_DOUBLE_EQ(supply.kortsluitvermogen_voeding_max, 6);
    ASSERT_DOUBLE_EQ(supply.kortsluitvermogen_voeding_min, 3);
    for (const QString &shown : shown_results(window))
        EXPECT_EQ(shown, QStringLiteral(" -"));

    calculate();
    EXPECT_LE(supply.kortsluitstroom_max, 6000 * 1.1) << "behind a supply of at most 6 kA (c max 1.1)";
    EXPECT_LT(supply.kortsluitstroom_max, ik_before) << "a weaker supply than the New's";
}

// The rows' area tells the run's summary (the total power and its share per phase) in its hint:
// the window opened again on the project an Open or a New gives shows the area's own hint, no
// summary of the trunk calculated before.
TEST_F(TrunkWindowPath, OpenAndNewForgetTheRunSummaryOfTheTrunkBefore)
{
    model::zet_getoond(model::NoticeFlag::getoond_general_tips_weertonen_bijnieuwberekening, 1);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("plain")), QStringLiteral(".zlk"), false));
    }
    enum class Then { open, create_new };
    for (const Then then : {Then::open, Then::create_new}) {
        SCOPED_TRACE(then == Then::open ? "Open" : "New");
        menu_item("MNU_trunk_berekening")->trigger();
        trunk::Tvelmou4_form &window = trunk::velmou4_form();
        QWidget *rows = window.require<QWidget>(QStringLiteral("ScrollBox1"));
        const QString own = rows->toolTip();
        for (int n = 1; n <= 4; ++n) {
            type(window.require<QLineEdit>(QStringLiteral("E_kw_sub_%1").arg(n)), QStringLiteral("1,5"));
            type(window.require<QLineEdit>(QStringLiteral("E_lengte_main_%1").arg(n)), QStringLiteral("30,5"));
        }
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(window, QStringLiteral("B_Calculate")));
        platform::install_interaction(scripted);
        ASSERT_TRUE(rows->toolTip().contains(QStringLiteral("6.0 kW"))) << rows->toolTip().toStdString();
        if (then == Then::open)
            ASSERT_TRUE(do_open(documents.path(), QStringLiteral("plain")));
        else
            new_through_the_menu();
        menu_item("MNU_trunk_berekening")->trigger();
        EXPECT_EQ(rows->toolTip().toStdString(), own.toStdString());
        window.hide();
    }
}

} // namespace
} // namespace velmo::shell
