// The zuded window's controls give their help references when the mouse enters them, and F1
// then opens the help on that reference; every input control has one.
#include "help/ui/vqmhelp_form.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/settings_access.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_help.h"
#include "zuded/ui/velmou1_hints.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCursor>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

// Controls of the table that belong to parts of the window not built yet.
const QSet<QString> not_built_yet = {QStringLiteral("E_rekenmachine11"), QStringLiteral("E_rekenmachine12"),
                                     QStringLiteral("L_wijze_van_aanlopen"), QStringLiteral("CbB_operator1")};

// Shared fixture for the tests of mouse-enter and F1 help. Entering a control fills the global
// services::infoHelp, and F1 hands over to the installed opener. The default opener here only
// records, so a test can look either at infoHelp after enter() or at `opened` after an F1.
class ZudedHelp : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failing ASSERT returns from SetUp at once, and googletest still runs TearDown.
        // saved_language then keeps its initial 1, so TearDown has a defined value to write back.
        ASSERT_TRUE(test::make_shipped_new_project());
        saved_language = services::taal;
        services::taal = 1;
        // Comes before set_help_opener below, so that the recording opener is the one in force
        // when a test presses F1.
        help::install_help_viewer();
        // F1 reaches the viewer's opener; the test takes the reference it would open.
        services::set_help_opener([this] { opened.push_back(services::infoHelp); });
    }
    void TearDown() override
    {
        // The recording opener captures `this`, and the fixture object is destroyed after each
        // test. Clearing the opener here keeps a later F1 from calling into a dead object.
        services::set_help_opener({});
        services::info_help_reset();
        services::taal = saved_language;
        release_velmou1_form();
    }
    static QWidget *control(const QString &name) { return velmou1_form().require<QWidget>(name); }
    // Delivers a synthetic Enter event straight to the control. sendEvent is synchronous, so the
    // control's reaction is complete on return and infoHelp can be read on the next line. The real
    // mouse pointer does not move.
    static void enter(const QString &name)
    {
        QEvent event(QEvent::Enter);
        QApplication::sendEvent(control(name), &event);
    }
    // Sends the key press to the named control whether or not it has the keyboard focus. Tests
    // where focus matters use platform::press_key on focusWidget() instead.
    static void press_f1(const QString &name)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(control(name), &press);
    }
    // Counts the filled see-also entries from the start of the list and stops at the first empty
    // link. With links in 0 to 4 and an empty one at 5 the result is 5, even if a later entry were
    // filled. The bound is tested before the index, so a full list ends at 70 without reading
    // entry 70.
    static int slots_of(const services::lijstinfoHelp &reference)
    {
        int n = 0;
        while (n < 70 && !reference.zie_ook[n].link.isEmpty())
            ++n;
        return n;
    }

    // One copy of infoHelp per F1, in order. Being copies, they keep their contents when a later
    // enter() fills infoHelp anew.
    std::vector<services::lijstinfoHelp> opened;
    int saved_language = 1;
};

TEST_F(ZudedHelp, ProtectionTypeOfAMotorCircuitOpensWithTheMotorTopics)
{
    velmou1_form().show();
    // Set before the mouse enters, because the list of topics is chosen from the circuit at that
    // moment. Changing the circuit afterwards needs a new enter(), as further down.
    model::data_model().schakeling_afgaand.circuit = 1;
    ASSERT_TRUE(model::is_motor(model::data_model().schakeling_afgaand));
    enter(QStringLiteral("CbB_type_veiligheid"));
    press_f1(QStringLiteral("CbB_type_veiligheid"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].item_tag, QStringLiteral("velmou1.CbB_type_veiligheid"));
    EXPECT_EQ(slots_of(opened[0]), 63);
    EXPECT_EQ(opened[0].zie_ook[52].link, QStringLiteral("velmou1.CbB_aanlooptijd"));

    // The picture of the device gives the same topics under its own key.
    enter(QStringLiteral("IMG_veiligheid"));
    // No F1 is pressed for the picture, so the reference is read from infoHelp and `opened` still
    // holds one entry.
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou1.IMG_veiligheid"));
    EXPECT_EQ(slots_of(services::infoHelp), 63);

    // A feeder gets the list without the motor topics.
    model::data_model().schakeling_afgaand.circuit = 0;
    services::taal = 0;
    enter(QStringLiteral("CbB_type_veiligheid"));
    // The count is 63 here as well and says nothing about which list was given. The last filled
    // entry, index 62, is therefore checked by its link too.
    EXPECT_EQ(slots_of(services::infoHelp), 63);
    EXPECT_EQ(services::infoHelp.zie_ook[62].link, QStringLiteral("general.Scope"));
}

TEST_F(ZudedHelp, F1OpensTheViewerOnTheFieldWithItsRelatedTopics)
{
    // Replaces the recording opener by the real viewer, so `opened` stays empty in this test. The
    // first callback loads the topic into the viewer, the second resets the viewer's state.
    services::set_help_opener([] { help::vqmhelp_form().load_help_text_nuecht(); },
                              [] { help::vqmhelp_form().reset_state(); });
    // dir_help is global and outlives the test, so it is put back at the end. The checks in
    // between are EXPECTs, which do not return early and so cannot skip that.
    const QString saved_folder = services::dir_help;
    services::dir_help = QStringLiteral(VELMO_SOURCE_DATA_DIR) + QStringLiteral("/Help");
    velmou1_form().show();
    // A field without pictures of its own: the shipped help holds no picture files.
    const QString field = QStringLiteral("CbB_fuse_magnetisch");
    // Each pair is a language and the number of titles the see-also chooser must list in it: 19
    // for language 0, 18 for 1 and 2.
    const std::pair<int, int> languages[] = {{1, 18}, {0, 19}, {2, 18}};
    for (const auto &[language, titles] : languages) {
        // The language is set before enter(), so that the reference is fetched in that language.
        services::taal = language;
        enter(field);
        // A new driver for each language, so that pending() below counts the dialogs of this pass
        // alone. The handlers must be registered before the key press, because the modal viewer
        // holds up press_key until it is closed.
        platform::ModalDriver driver;
        QString text;
        // Stays -1 if the chooser never opens, which cannot be mistaken for an empty list of 0
        // titles.
        int listed = -1;
        driver.expect(QStringLiteral("vqmhelp_form"), [&](platform::Form &viewer) {
            // The text is copied out while the viewer is open. The click on B_zie_ook then brings
            // up the chooser, handled by the second expectation, and B_close ends the viewer so
            // that press_key can return.
            text = viewer.findChild<QTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
            platform::click(viewer, QStringLiteral("B_zie_ook"));
            platform::click(viewer, QStringLiteral("B_close"));
        });
        driver.expect(QStringLiteral("vqmhelpzieook_form"), [&](platform::Form &chooser) {
            listed = chooser.findChild<QListWidget *>(QStringLiteral("ListBox1"))->count();
            chooser.set_modal_result(2);
        });
        platform::press_key(control(field), Qt::Key_F1);
        EXPECT_TRUE(help::vqmhelp_form().topic_found()) << language;
        // Zero pending means that both the viewer and the chooser really appeared. Without this
        // check a dialog that stayed away would show up only through the empty text or the -1.
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_TRUE(text.contains(language == 0 ? QStringLiteral("Magnetische instelling")
                                  : language == 1 ? QStringLiteral("Magnetic setting")
                                                  : QStringLiteral("Magnetische Einstellung")))
            << text.toStdString();
        EXPECT_EQ(listed, titles) << language;
    }
    services::dir_help = saved_folder;
}

// F1 opens the topic of the field under the mouse, as the start tip says; once the mouse has
// left it, that of the field with the keyboard focus. The power field's picture is not shipped:
// the topic says so in its text, and no box comes in front of it.
TEST_F(ZudedHelp, F1OpensTheTopicOfTheFieldUnderTheMouseElseOfTheFocusedField)
{
    Tvelmou1_form &form = velmou1_form();
    form.show();
    QApplication::setActiveWindow(&form);
    // Mouse and focus are put on two different fields, so the tag that F1 yields tells which of
    // them decided.
    enter(QStringLiteral("CbB_fuse_magnetisch"));
    control(QStringLiteral("CbB_kw"))->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(form.focusWidget(), control(QStringLiteral("CbB_kw")));
    platform::press_key(form.focusWidget(), Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].item_tag, QStringLiteral("velmou1.CbB_fuse_magnetisch"));
    // The Leave event undoes the enter() above, and the pointer is then placed 50 pixels up and to
    // the left of the window. Neither the event state nor the real pointer position leaves a field
    // under the mouse, so the focused field is what remains.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(control(QStringLiteral("CbB_fuse_magnetisch")), &leave);
    QCursor::setPos(form.mapToGlobal(QPoint(-50, -50)));
    platform::press_key(form.focusWidget(), Qt::Key_F1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].item_tag, QStringLiteral("velmou1.CbB_kw"));

    services::set_help_opener([] { help::vqmhelp_form().load_help_text_nuecht(); },
                              [] { help::vqmhelp_form().reset_state(); });
    const QString saved_folder = services::dir_help;
    // The ASSERTs of this test all stand above this change. One that failed below it would return
    // before the folder is restored.
    services::dir_help = QStringLiteral(VELMO_SOURCE_DATA_DIR) + QStringLiteral("/Help");
    // Takes the message boxes for the rest of the test, so that messages() can show that none was
    // raised.
    test::ScriptedScope user;
    platform::ModalDriver driver;
    QString topic, text;
    driver.expect(QStringLiteral("vqmhelp_form"), [&](platform::Form &viewer) {
        // Both values are read inside the handler, while the viewer is still open, and are checked
        // after it has closed.
        topic = services::infoHelp.item_tag;
        text = help::vqmhelp_form().text();
        platform::click(viewer, QStringLiteral("B_close"));
    });
    platform::press_key(form.focusWidget(), Qt::Key_F1);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(user->messages().empty()) << "no box in front of the topic";
    EXPECT_EQ(topic, QStringLiteral("velmou1.CbB_kw"));
    EXPECT_TRUE(text.contains(QStringLiteral("is not present"))) << text.toStdString();
    services::dir_help = saved_folder;
}

TEST_F(ZudedHelp, ControlsGiveTheirReferences)
{
    struct Case {
        const char *control;
        const char *key;
        // The expected result of slots_of. A value of -1 leaves the count unchecked, whereas 0
        // demands that there are no see-also topics.
        int slots;
    };
    // The key need not repeat the control's name: B_print gives B_printen and
    // CB_limiterend_voorbev shares CB_limiterend. The comparison is case-sensitive, so the capital
    // in Velmou1.B_CO2 counts.
    const Case cases[] = {
        {"CbB_freq", "velmou1.CbB_freq", -1},
        {"CbB_type_veiligheid_voorbev", "velmou1.CbB_type_veiligheid_voorbev", 6},
        {"B_print", "velmou1.B_printen", 0},
        {"B_totrafo", "velmou1.B_totrafo", 34},
        {"IMG_trafo", "velmou1.IMG_trafo1", 34},
        {"E_veiligheid_Icu", "velmou1.E_veiligheid_Icu", 21},
        {"CbB_aarde_buitenlangs_velmo", "velmou1.CbB_aarde_buitenlangs_velmo", 8},
        {"E_CO2kWh", "velmou1.E_resultaat_montage_tijd", 0},
        {"CbB_fuse_magnetisch_r2", "velmou1.CbB_fuse_magnetisch", 18},
        {"IMG_UPS_sec", "velmou1.B_UPS", -1},
        {"B_CO2", "Velmou1.B_CO2", 9},
        {"CB_voorbev_meetellen_in_kortsluitlengte_afgaand", "velmou1.CB_voorbev_meetellen_in_kortsluitlengte_afgaand", 11},
        {"CB_supergeleidend", "velmou1.CB_supergeleidend", 1},
        {"CB_limiterend_voorbev", "velmou1.CB_limiterend", 14},
    };
    for (const Case &c : cases) {
        enter(QString::fromLatin1(c.control));
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(c.key)) << c.control;
        if (c.slots >= 0) {
            EXPECT_EQ(slots_of(services::infoHelp), c.slots) << c.control;
        }
    }
    // infoHelp holds the reference of the latest control entered, which after the loop is the last
    // row's. Each control is entered again before its details are read.
    enter(QStringLiteral("B_totrafo"));
    EXPECT_EQ(services::infoHelp.zie_ook[10].link, QStringLiteral("velmou1.CB_afgaande_voorbev_is_trafo_beveiliging"));
    EXPECT_EQ(services::infoHelp.zie_ook[10].visible,
              QStringLiteral("Check whether the backup release is the same as the release in the transformer calculation form"));
    EXPECT_EQ(services::infoHelp.zie_ook[11].link, QStringLiteral("general.TLF"));
    enter(QStringLiteral("CB_kleinerezekeringtoegestaan"));
    EXPECT_EQ(services::infoHelp.image_filenaam[0], QStringLiteral("Siemens_3GH.jpg"));
    enter(QStringLiteral("CbB_type_veiligheid_voorbev"));
    EXPECT_EQ(services::infoHelp.zie_ook[0].visible, QStringLiteral("info by choice protection release"));
}

TEST_F(ZudedHelp, SupplyFieldKeyFollowsHowTheShortCircuitStrengthIsGiven)
{
    const QString field = QStringLiteral("E_kortsluiting_spanningsdaling_voedingspunt");
    // Choices 1 and 6 share one key, 2 has its own, and 0 gives an empty reference.
    const std::pair<int, const char *> cases[] = {
        {0, ""},
        {1, "velmou1.E_kortsluiting_spanningsdaling_voedingspunt1"},
        {2, "velmou1.E_kortsluiting_spanningsdaling_voedingspunt2"},
        {6, "velmou1.E_kortsluiting_spanningsdaling_voedingspunt1"},
    };
    for (const auto &[choice, key] : cases) {
        // Fills infoHelp with another field's reference first. For choice 0 the empty tag then
        // proves that entering the field clears the old contents, not that nothing had been set.
        enter(QStringLiteral("CbB_type_velmo"));   // something to be cleared
        model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding = choice;
        enter(field);
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(key)) << choice;
        EXPECT_EQ(slots_of(services::infoHelp), 0) << choice;
        EXPECT_TRUE(services::infoHelp.image_filenaam[0].isEmpty()) << choice;
    }
}

TEST_F(ZudedHelp, CablesSideBySideShowTheEnteredNumberAgain)
{
    model::data_model().zlk_afgaand.naast_elkaar = 3;
    auto *box = velmou1_form().require<QComboBox>(QStringLiteral("CbB_velmo_naast_elkaar"));
    // The box text and the model now differ, "3 (+2)" against 3. Entering must rewrite the text
    // from the model's naast_elkaar.
    box->setEditText(QStringLiteral("3 (+2)"));   // as a calculation that added parallel cables shows it
    enter(QStringLiteral("CbB_velmo_naast_elkaar"));
    EXPECT_EQ(box->currentText().trimmed(), QStringLiteral("3"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou1.CbB_velmo_naast_elkaar"));
    EXPECT_EQ(slots_of(services::infoHelp), 8);
}

TEST_F(ZudedHelp, TraysOfSingleCoreCablesAddTheirLayingTopics)
{
    const QString field = QStringLiteral("CB_aantalbanen_ernaastonder");
    // The single-core case comes last on purpose for the check after the loop: entry 6 is the
    // seventh topic, which exists only in the list of 7, not in that of 5.
    for (const bool single : {false, true}) {
        model::data_model().zlk_afgaand.een_aderig = single;
        enter(field);
        EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou1.CB_aantalbanen_ernaastonder"));
        EXPECT_EQ(slots_of(services::infoHelp), single ? 7 : 5);
    }
    EXPECT_EQ(services::infoHelp.zie_ook[6].link, QStringLiteral("velmou1.CB_platvlakgelegd"));
}

// The input panels give their own topic when the mouse is on them between the fields; the
// supply panel keeps the see-also topics of the supply strength.
TEST_F(ZudedHelp, PanelsGiveTheirTopicsAndTheStartingMethodPanelDarkensUnderAnimation)
{
    const std::pair<const char *, const char *> panels[] = {
        {"P_schakeling", "velmou1.P_schakeling"},   {"P_velmo_konstruktie", "velmou1.P_velmo_konstruktie"},
        {"P_voeding", "velmou1.P_voeding"},         {"P_voorbeveiliging", "velmou1.P_voorbeveiliging"},
        {"P_velmo_ligging", "velmou1.P_velmo_ligging"}, {"P_basis_geg", "velmou1.P_power"},
        {"P_bargraaf", "velmou1.E_bargraaf"},       {"P_voorachterFO", "velmou1.RG_voorachterFO"},
        {"P_wijze_van_aanloop", "velmou1.P_wijze_van_aanloop"},
    };
    for (const auto &[panel, key] : panels) {
        enter(QString::fromLatin1(panel));
        EXPECT_EQ(services::infoHelp.item_tag, QString::fromLatin1(key)) << panel;
        // The names are C strings, so they are compared by content. A comparison of the pointers
        // would not be reliable.
        if (qstrcmp(panel, "P_voeding") == 0) {
            EXPECT_EQ(services::infoHelp.zie_ook[0].link, QStringLiteral("Edit_voedingskracht_al.CbB_keuze_kortsluitvermogen_voeding"));
        }
    }

    model::ProgramState &g = model::program_state();
    const int saved_level = g.advanced_version_advancedmode;
    const QString general = services::keyname_registry_tbv_generalsettings;
    // The animation setting is stored outside the program state and would outlast this test, so
    // the old value is kept and written back at the end.
    const QString saved_animation = services::read_from_registry(general, QStringLiteral("Animatie"));
    g.Kleur_schakeling = 0xE0F0D0;
    QWidget *starting = control(QStringLiteral("P_wijze_van_aanloop"));
    // Darkening needs both the animation setting and a level above 0. The second row takes away
    // the level, the third the animation.
    const struct {
        const char *animation;
        int level;
        bool darker;
    } cases[] = {{"TRUE", 1, true}, {"TRUE", 0, false}, {"FALSE", 2, false}};
    for (const auto &c : cases) {
        services::write_to_registry(general, QStringLiteral("Animatie"), QString::fromLatin1(c.animation));
        g.advanced_version_advancedmode = c.level;
        // Refills the panels from Kleur_schakeling, so that each pass starts from the base colour
        // and not from one darkened in the pass before.
        velmou1_form().set_kleuren_vande_panelen_u1();
        const int before = platform::colour(starting);
        enter(QStringLiteral("P_wijze_van_aanloop"));
        // Only the middle byte changes when the panel darkens: 0xE0F0D0 becomes 0xE0E0D0, 16 steps
        // lower. In the other cases the colour read just before entering must stay.
        EXPECT_EQ(platform::colour(starting), c.darker ? 0xE0E0D0 : before) << c.animation << c.level;
    }
    velmou1_form().set_kleuren_vande_panelen_u1();
    EXPECT_EQ(platform::colour(starting), 0xE0F0D0) << "the refill of the colours restores it";
    services::write_to_registry(general, QStringLiteral("Animatie"), saved_animation);
    g.advanced_version_advancedmode = saved_level;
}

// After a calculation the length field shows the maximum length; the mouse on the field brings
// back the length entered.
TEST_F(ZudedHelp, LengthFieldShowsTheEnteredLengthAgainUnderTheMouse)
{
    model::lijst2 &k = model::data_model().zlk_afgaand;
    // Two clearly different lengths, so the text in the box tells which of them is shown: 321
    // after the call with true, 50 once the mouse has entered.
    k.lengte = 50;
    k.max_afstand = 321;
    auto *length = velmou1_form().require<QComboBox>(QStringLiteral("CbB_velmo_lengte"));
    zet_CbB_velmo_lengte(velmou1_form(), true);
    // An ASSERT, because the check for 50 means something only if the box first showed the maximum
    // length.
    ASSERT_EQ(length->currentText().trimmed(), QStringLiteral("321"));
    enter(QStringLiteral("CbB_velmo_lengte"));
    EXPECT_EQ(length->currentText().trimmed(), QStringLiteral("50"));
    EXPECT_EQ(services::infoHelp.item_tag, QStringLiteral("velmou1.CbB_velmo_lengte"));
}

TEST_F(ZudedHelp, EveryTableRowNamesAControlAndAReference)
{
    const services::DataTable &rows = services::resource_table(QStringLiteral(":/zuded_help/velmou1_help.tsv"), 5);
    // With an empty table the loop would check nothing and the test would pass, so this stops it
    // first.
    ASSERT_FALSE(rows.isEmpty());
    for (const QStringList &row : rows) {
        if (!not_built_yet.contains(row[0])) {
            EXPECT_NE(velmou1_form().findChild<QWidget *>(row[0]), nullptr) << row[0].toStdString();
        }
        // A row may leave its key empty. For such a row only the existence of the control is
        // checked.
        if (!row[1].isEmpty()) {
            EXPECT_TRUE(services::has_help_reference(row[1])) << row[1].toStdString();
        }
    }
}

// The reverse of the table test: it starts from the widgets in the window, so a newly added input
// without a reference is found even though no table row mentions it.
TEST_F(ZudedHelp, EveryInputControlHasAReference)
{
    // Input controls for which no help reference is given: their handlers open lists, wizards
    // or menus, or the control is a result field.
    const QSet<QString> elsewhere = {
        QStringLiteral("B_advanced"), QStringLiteral("B_afscherming_info"), QStringLiteral("B_doe_edit_DCinstellingen"),
        QStringLiteral("B_keuze_kortsluitvermogen_voeding_wizard"), QStringLiteral("B_naast_elkaar_wizard"),
        QStringLiteral("B_type_veiligheid_wizard"), QStringLiteral("B_type_velmo_wizard"), QStringLiteral("B_zoom115"), QStringLiteral("B_zoom85"),
        QStringLiteral("IMG_notitie"),
        QStringLiteral("E_resultaat_du_velmo"), QStringLiteral("CB_tooltje2_3fase")};
    // Names are gathered first and reported together, so one run lists all the controls concerned.
    QStringList without;
    for (QWidget *w : velmou1_form().findChildren<QWidget *>()) {
        const bool input = qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w)
                           || qobject_cast<QAbstractButton *>(w) || qobject_cast<QAbstractSpinBox *>(w);
        // Unnamed widgets and those whose names start with qt_ are internal parts that Qt makes
        // inside its own controls, not fields of this window.
        if (!input || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            continue;   // the edit inside an editable box
        // The exception list counts only when no reference is found. A name in it that does get a
        // reference still passes.
        if (!toekennen_velmou1_help(w->objectName()) && !elsewhere.contains(w->objectName()))
            without << w->objectName();
    }
    // Sorting makes the failure text independent of the order in which the widgets were created.
    without.sort();
    EXPECT_TRUE(without.isEmpty()) << without.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace velmo::zuded
