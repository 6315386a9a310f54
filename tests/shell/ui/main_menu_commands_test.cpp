// The main window's own commands driven as a user would after a real start: the module
// chooser after New, the language and country items, the print items, the help switches,
// the About and picture windows and the coupling diagram.
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "engineering/country_settings.h"
#include "engineering/module_window.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "files/project_writer.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/settings_store.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_driver.h"
#include "platform/ui/panel.h"
#include "platform/user_interaction.h"
#include "services/command_line.h"
#include "services/delay.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/note_pads.h"
#include "services/ui/vqmmemo_form.h"
#include "shell/active_module.h"
#include "shell/ui/about_al_form.h"
#include "shell/ui/coupling_diagram.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/program_start.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqminfoplaatje_form.h"
#include "sizing/laying_wizard.h"
#include "transformer/ui/velmou3_form.h"
#include "start_options_fixture.h"
#include "support/scripted.h"
#include "support/zuded_place_records.h"
#include "velmo_version.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/velmou1_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QFile>
#include <QDir>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

using platform::Form;
using platform::ModalDriver;

class MainMenuCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = returning_user_start(QStringLiteral("velmo-menu-test-"), documents);
        user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
        const StartOutcome outcome = start_program(options);
        ASSERT_TRUE(outcome.run_event_loop);
        EXPECT_TRUE(outcome.show_module_chooser) << "started without a project";
        user.verify_done();
        user->clear_records();
    }
    void TearDown() override
    {
        release_velmomnu_form();
        services::set_command_line_arguments({});
        services::taal = 1;
        services::land = 0;
        model::reset_notice_flags();
    }
    template <class T> T *menu_control(const char *name)
    {
        return velmomnu_form().find<T>(QString::fromLatin1(name));
    }
    QAction *menu_item(const char *name) { return menu_control<QAction>(name); }

    const QString key = QStringLiteral("Software\\Velmo");
    QTemporaryDir documents;
    StartOptions options;
    test::ScriptedScope user;
};

TEST_F(MainMenuCommands, NewEndsInTheModuleChooserWhoseChoicesRunTheMainMenusCommands)
{
    // Two recent projects; the chooser lists them with the item number blanked out.
    services::write_to_registry(key, QStringLiteral("menu_path_1"), QStringLiteral("/work"));
    services::write_to_registry(key, QStringLiteral("menu_file_1"), QStringLiteral("Station"));
    services::write_to_registry(key, QStringLiteral("menu_ext_1"), QStringLiteral("zlk"));
    services::write_to_registry(key, QStringLiteral("menu_path_2"), QStringLiteral("/work"));
    services::write_to_registry(key, QStringLiteral("menu_file_2"), QStringLiteral("Plant B"));
    services::write_to_registry(key, QStringLiteral("menu_ext_2"), QStringLiteral("zlk"));
    Tvelmomnu_form &main = velmomnu_form();
    main.read_menu_lastfiles_from_registry(key, 20);
    // The file commands the chooser hands over to, switched on for this test.
    QAction *open = menu_item("MNU_Open1");
    QAction *recent2 = menu_item("MNU_lastfile2");
    int opened = 0, reopened = 0;
    QObject::connect(open, &QAction::triggered, open, [&opened] { ++opened; });
    QObject::connect(recent2, &QAction::triggered, recent2, [&reopened] { ++reopened; });

    ModalDriver driver;
    QStringList listed;
    driver.expect(QStringLiteral("Kiesmodule_form"), [&](Form &form) {
        auto *list = form.find<QComboBox>(QStringLiteral("CbB_bestaandeberekening"));
        for (int i = 0; i < list->count(); ++i)
            listed << list->itemText(i);
        EXPECT_TRUE(form.find<QToolButton>(QStringLiteral("L_velmoberekening"))->isEnabled());
        EXPECT_TRUE(form.find<QToolButton>(QStringLiteral("L_transformator"))->isEnabled());
        EXPECT_FALSE(form.find<QToolButton>(QStringLiteral("L_netwerk"))->isEnabled())
            << "a module this build lacks stays off, like its menu item";
        EXPECT_TRUE(form.find<QToolButton>(QStringLiteral("IMG_ventilatie"))->isHidden());
        open->setEnabled(true);
        recent2->setEnabled(true);
        EXPECT_TRUE(platform::click(form, QStringLiteral("L_inladenbestaand")));
        EXPECT_EQ(opened, 0) << "the browse runs after the chooser has closed";
    });
    // Browse opens the desktop's file choice, which the user cancels.
    user->answer_file(std::nullopt, QStringLiteral("Open"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_EQ(listed.size(), 2);
    EXPECT_TRUE(listed[0].startsWith(QLatin1String("   "))) << listed[0].toStdString();
    EXPECT_TRUE(listed[1].endsWith(QLatin1String("Plant B.zlk"))) << listed[1].toStdString();
    EXPECT_EQ(opened, 1);

    // A recent calculation chosen from the list; the next New finds the list usable again.
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    // The recent project of this test does not exist on disk.
    user->answer_message(platform::ResultFirst, QStringLiteral("no longer present"));
    menu_item("MNU_velmo_berekening")->trigger();
    driver.expect(QStringLiteral("Kiesmodule_form"), [&](Form &form) {
        auto *list = form.find<QComboBox>(QStringLiteral("CbB_bestaandeberekening"));
        EXPECT_TRUE(list->isEnabled());
        recent2->setEnabled(true);
        Q_EMIT list->activated(1);
        EXPECT_FALSE(list->isEnabled()) << "against a second choice while closing";
    });
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(reopened, 1);

    // Without recent files the list and its "Or" are hidden; "No choice" just closes. The row
    // under the mouse shows its caption in bold.
    for (int n = 1; n <= 2; ++n)
        services::write_to_registry(key, QStringLiteral("menu_file_%1").arg(n), QString());
    main.read_menu_lastfiles_from_registry(key, 20);
    driver.expect(QStringLiteral("Kiesmodule_form"), [&](Form &form) {
        EXPECT_TRUE(form.find<QComboBox>(QStringLiteral("CbB_bestaandeberekening"))->isHidden());
        EXPECT_TRUE(form.find<QLabel>(QStringLiteral("Label2"))->isHidden());
        auto *picture = form.find<QToolButton>(QStringLiteral("Image3"));
        auto *caption = form.find<QToolButton>(QStringLiteral("L_geenkeuze"));
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QCoreApplication::sendEvent(picture, &enter);
        EXPECT_TRUE(caption->font().bold());
        EXPECT_FALSE(form.find<QToolButton>(QStringLiteral("L_inladenbestaand"))->font().bold());
        QCoreApplication::sendEvent(picture, &leave);
        EXPECT_FALSE(caption->font().bold());
        EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze")));
    });
    Wizard_kiezen();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(reopened, 1);
    EXPECT_EQ(driver.pending(), 0);
}

// A New shows the new project in the zuded window that was open, at the stored display level,
// with nothing calculated.
// The transformer item opens the station's window with its close caption, the parts as the
// project's switches have them and the records in its inputs.
TEST_F(MainMenuCommands, TransformerItemOpensTheStationWindowFromTheProject)
{
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::project_globals().trafoform_MS_is_actief = 0;
    model::project_globals().trafoform_generator_is_actief = 1;
    model::data_model().basis_geg_trafo.kW = 640;
    model::data_model().rail.kVA_generator[2] = 250;
    ASSERT_TRUE(menu_item("MNU_Trafo_berekening")->isEnabled());
    menu_item("MNU_Trafo_berekening")->trigger();
    transformer::Tvelmou3_form &window = transformer::velmou3_form();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Close"));
    EXPECT_FALSE(window.find<QWidget>(QStringLiteral("P_power_trafo"))->isHidden());
    EXPECT_TRUE(window.find<QWidget>(QStringLiteral("P_MS"))->isHidden());
    EXPECT_FALSE(window.find<QWidget>(QStringLiteral("P_power_generator"))->isHidden());
    EXPECT_EQ(window.find<QLineEdit>(QStringLiteral("E_kw"))->text(), QStringLiteral("640"));
    EXPECT_EQ(window.find<QComboBox>(QStringLiteral("CbB_generator_kVA2"))->currentText(), QStringLiteral("250"));
    // Coming to the front it offers the file commands and none of the print items: it prints
    // from its own button.
    menu_item("MNU_Save1")->setEnabled(false);
    menu_item("MNU_Print_zuded")->setEnabled(true);
    model::project_globals().laatste_form_dat_aktief_was = 1;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 3);
    EXPECT_TRUE(menu_item("MNU_Save1")->isEnabled());
    EXPECT_FALSE(menu_item("MNU_Print_zuded")->isEnabled());
    EXPECT_FALSE(menu_item("MNU_print_transformer")->isEnabled());
    // The program's shortcut keys work from it: Ctrl+1 opens the first note pad.
    QKeyEvent ctrl_1(QEvent::KeyPress, Qt::Key_1, Qt::ControlModifier);
    QCoreApplication::sendEvent(&window, &ctrl_1);
    Form *memo = Form::find_form(QStringLiteral("vqmmemo_form"));
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    memo->hide();
    // The medium-voltage switch shows its part; switching the transformer off takes it along.
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_activeer_hv")));
    EXPECT_FALSE(window.find<QWidget>(QStringLiteral("P_MS"))->isHidden());
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_activeer_trafo")));
    EXPECT_EQ(model::project_globals().trafoform_MS_is_actief, 0);
    EXPECT_TRUE(window.find<QWidget>(QStringLiteral("P_MS"))->isHidden());
    EXPECT_TRUE(window.find<QWidget>(QStringLiteral("P_power_trafo"))->isHidden());
    // Coupling the single zuded shows on the main window and gives the zuded window all its
    // controls; uncoupling clears the main window's busbar texts.
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(model::program_state().advanced_version_advancedmode, 2);
    EXPECT_EQ(menu_control<QLabel>("L_trafomodule_busbar_I")->text(),
              window.find<QLabel>(QStringLiteral("L_trafomodule_LS_busbar_I"))->text());
    EXPECT_FALSE(menu_control<QLabel>("L_trafomodule_busbar_I")->text().isEmpty());
    EXPECT_TRUE(platform::click(window, QStringLiteral("B_connect_trafo_met_afgaand")));
    EXPECT_TRUE(menu_control<QLabel>("L_trafomodule_busbar_I")->text().isEmpty());
    window.hide();
    model::reset_project_globals();
}

// Supply choice 2 of the supply dialog opens the transformer window over it: a coupling made
// there becomes the single zuded's supply with the busbar's voltage; closing it without one
// leaves a known short-circuit current.
TEST_F(MainMenuCommands, SupplyChoiceTwoOpensTheTransformerWindowToCouple)
{
    struct Case {
        const char *name;
        bool couple;
        int choice;
        int volt;
    };
    for (const Case &c : {Case{"coupled there", true, 2, 420}, Case{"closed without coupling", false, 1, 400}}) {
        SCOPED_TRACE(c.name);
        model::DataModel &m = model::data_model();
        model::program_state().trafomodule_verbonden_afgaand = false;
        m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 1;
        m.basis_geg_afgaand.doeGeenKortsluitberekening = false;
        m.basis_geg_afgaand.fasen_is_3 = true;
        m.basis_geg_afgaand.Unet = 400;
        m.schakeling_afgaand.stepup.overzet = 1;
        m.basis_geg_trafo.Unet = 420;
        ModalDriver driver;
        driver.expect(QStringLiteral("Edit_voedingskracht_al_form"), [&](Form &form) {
            auto *box = form.require<QComboBox>(QStringLiteral("CbB_keuze_kortsluitvermogen_voeding"));
            box->setCurrentIndex(2);
            Q_EMIT box->activated(2);
            EXPECT_EQ(box->currentIndex(), c.choice);
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        driver.expect(QStringLiteral("velmou3_form"), [&](Form &form) {
            EXPECT_EQ(form.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Back"));
            if (c.couple)
                EXPECT_TRUE(platform::click(form, QStringLiteral("B_connect_trafo_met_afgaand")));
            EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
        });
        // What coupling takes is explained before the window opens.
        user->answer_message(platform::ResultFirst, QStringLiteral("connect the zuded calculation with the transformer"));
        user->answer_message(platform::ResultFirst, QStringLiteral("[connect with the module zuded calculation]"));
        dialogs::doe_Edit_voedingskracht(1, 0, QString(), 0, 0, m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand, false);
        user.verify_done();
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, c.choice);
        EXPECT_EQ(m.basis_geg_afgaand.Unet, c.volt);
        EXPECT_EQ(model::program_state().trafomodule_verbonden_afgaand, c.couple);
    }
    model::program_state().trafomodule_verbonden_afgaand = false;
}

// "To the transformer module" on the zuded window opens the station over it; coupling there
// shows in the zuded window when the station closes.
TEST_F(MainMenuCommands, ZudedWindowOpensTheTransformerWindowAndShowsItsCoupling)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    model::DataModel &m = model::data_model();
    model::program_state().advanced_version_advancedmode = 2;
    model::program_state().trafomodule_verbonden_afgaand = false;
    m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 1;
    m.basis_geg_afgaand.doeGeenKortsluitberekening = false;
    m.basis_geg_afgaand.fasen_is_3 = true;
    m.schakeling_afgaand.stepup.overzet = 1;
    m.basis_geg_trafo.Unet = 420;
    zuded_window.zet_alles_u1();
    ModalDriver driver;
    driver.expect(QStringLiteral("velmou3_form"), [](Form &form) {
        EXPECT_EQ(form.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Back"));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_connect_trafo_met_afgaand")));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    ASSERT_TRUE(platform::click(zuded_window, QStringLiteral("B_totrafo")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_afgaand);
    EXPECT_EQ(m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 2);
    // The window shows the busbar's voltage the coupling gave the zuded.
    EXPECT_EQ(zuded_window.find<QComboBox>(QStringLiteral("CbB_secundaire_trafo_spanning"))->currentText().trimmed(), QStringLiteral("420"));
    model::program_state().trafomodule_verbonden_afgaand = false;
    zuded::release_velmou1_form();
}

// The zuded window offers the standard motor powers of its frequency. A frequency typed in the
// transformer window, and a Calculate there after working on the zuded, reload that list.
TEST_F(MainMenuCommands, TransformerFrequencyAndCalculateReloadTheZudedWindowsMotorList)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    model::DataModel &m = model::data_model();
    auto *motors = zuded_window.find<QComboBox>(QStringLiteral("CbB_kw"));
    const auto first_motor = [motors] { return motors->count() > 0 ? motors->itemText(0) : QString(); };
    ASSERT_EQ(m.basis_geg_afgaand.freq, 50);
    EXPECT_EQ(first_motor(), QStringLiteral("0.06")) << "the 50 Hz list";
    model::project_globals().trafoform_trafo_is_actief = 1;
    m.basis_geg_trafo.acdc_is_ac = true;
    m.basis_geg_afgaand.freq = 60;
    menu_item("MNU_Trafo_berekening")->trigger();
    transformer::Tvelmou3_form &station = transformer::velmou3_form();
    auto *frequency = station.find<QComboBox>(QStringLiteral("CbB_freq"));
    frequency->lineEdit()->selectAll();
    platform::press_key(frequency, Qt::Key_6, Qt::NoModifier, QStringLiteral("6"));
    platform::press_key(frequency, Qt::Key_0, Qt::NoModifier, QStringLiteral("0"));
    EXPECT_EQ(m.basis_geg_trafo.freq, 60);
    EXPECT_EQ(first_motor(), QStringLiteral("0.18")) << "the 60 Hz list";

    m.basis_geg_afgaand.freq = 50;
    engineering::module_venster_actief(1, 1);
    platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
    EXPECT_TRUE(platform::click(station, QStringLiteral("B_calculate")));
    platform::install_interaction(scripted);
    EXPECT_EQ(first_motor(), QStringLiteral("0.06"));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 3);
    station.hide();
    zuded::release_velmou1_form();
    model::reset_project_globals();
}

// A project just opened, or a New, has not been calculated: the transformer window shows no
// results of the project it replaced.
TEST_F(MainMenuCommands, OpenAndNewForgetTheStationsResults)
{
    model::project_globals().trafoform_trafo_is_actief = 1;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("station")), QStringLiteral(".zlk"), false));
    }
    const auto calculate_station = [this] {
        menu_item("MNU_Trafo_berekening")->trigger();
        transformer::Tvelmou3_form &station = transformer::velmou3_form();
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(platform::click(station, QStringLiteral("B_calculate")));
        platform::install_interaction(scripted);
        EXPECT_NE(station.find<QLineEdit>(QStringLiteral("E_Ik"))->text(), QStringLiteral("?"));
    };
    const auto shows_no_results = [this] {
        menu_item("MNU_Trafo_berekening")->trigger();
        transformer::Tvelmou3_form &station = transformer::velmou3_form();
        EXPECT_EQ(station.find<QLineEdit>(QStringLiteral("E_Ik"))->text(), QStringLiteral("?"));
        EXPECT_EQ(station.find<QLineEdit>(QStringLiteral("E_zekeringsterkte"))->text().trimmed(), QStringLiteral("?"));
        station.hide();
    };
    calculate_station();
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("station")));
    shows_no_results();

    model::project_globals().trafoform_trafo_is_actief = 1;
    calculate_station();
    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    model::project_globals().trafoform_trafo_is_actief = 1;
    shows_no_results();
    model::reset_project_globals();
}

// A project opened, or a New, shows no result of the project it replaced: the zuded window's
// result fields and the diagram's texts are empty, its detail window is closed, and the window
// counts as not calculated.
TEST_F(MainMenuCommands, OpenAndNewForgetTheZudedWindowsResults)
{
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("plain")), QStringLiteral(".zlk"), false));
    }
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    const char *results[] = {"E_doorsnede", "E_zekeringsterkte", "E_keuze", "L_vermogenInSchema"};
    const auto text = [&window](const char *name) {
        QWidget *control = window.find<QWidget>(QString::fromLatin1(name));
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            return edit->text().trimmed();
        if (auto *box = qobject_cast<QComboBox *>(control))
            return box->currentText().trimmed();
        return platform::caption(control).trimmed();
    };
    const auto calculate = [&] {
        test::set_heating_feeder();
        window.zet_alles_u1();
        platform::UserInteraction *scripted = platform::install_interaction(&platform::silent_interaction());
        EXPECT_TRUE(window.B_calculateClick());
        platform::install_interaction(scripted);
        ASSERT_TRUE(zuded::u1_is_berekend);
        for (const char *name : results)
            ASSERT_FALSE(text(name).isEmpty()) << name;
    };
    const auto shows_no_results = [&] {
        EXPECT_FALSE(zuded::u1_is_berekend);
        for (const char *name : results)
            EXPECT_EQ(text(name).toStdString(), "") << name;
        EXPECT_TRUE(window.find<QWidget>(QStringLiteral("SH_1"))->isHidden()) << "the cross-section picture";
    };
    calculate();
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("plain")));
    shows_no_results();

    calculate();
    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    shows_no_results();
    zuded::release_velmou1_form();
}

TEST_F(MainMenuCommands, NewRefillsTheOpenZudedWindow)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    auto *length = zuded_window.find<QComboBox>(QStringLiteral("CbB_velmo_lengte"));
    model::data_model().zlk_afgaand.lengte = 80;
    zuded_window.zet_alles_u1();
    ASSERT_EQ(length->currentText().trimmed(), QStringLiteral("80"));
    zuded::u1_is_berekend = true;

    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    // The zuded window in use makes New ask first.
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_NE(model::data_model().zlk_afgaand.lengte, 80);
    EXPECT_EQ(length->currentText().trimmed(), QString::number(model::data_model().zlk_afgaand.lengte));
    EXPECT_FALSE(zuded::u1_is_berekend);
    zuded::release_velmou1_form();
}

// New gives the project the program starts with: the definition file's defaults as the zuded
// window shows them, record by record, on the path a user takes (the module chooser at the
// start and after New, both times to the single zuded).
TEST_F(MainMenuCommands, NewAfterTheFirstStartGivesTheSameProject)
{
    ModalDriver driver;
    const auto choose_zuded = [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_velmoberekening"))); };
    driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
    Wizard_kiezen();
    ASSERT_TRUE(zuded::velmou1_form().isVisible());
    const test::ZudedPlaceRecords at_start = test::ZudedPlaceRecords::taken();

    driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(differing_fields(at_start, test::ZudedPlaceRecords::taken()).join(QLatin1Char(' ')).toStdString(), "");
    zuded::release_velmou1_form();
}

// The View menu holds the language and country submenus; the language item reached through it
// switches the program to German.
TEST_F(MainMenuCommands, ViewMenuLanguageItemSwitchesToGerman)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.file_opslaan_inladen_menu_commandos_enabled(true, true);
    auto *view = menu_control<QMenu>("MNU_View1");
    ASSERT_NE(view, nullptr);
    const auto submenu = [view](const char *name) -> QMenu * {
        for (QAction *item : view->actions())
            if (item->menu() && item->menu()->objectName() == QLatin1String(name))
                return item->isVisible() ? item->menu() : nullptr;
        return nullptr;
    };
    QMenu *country = submenu("MNU_land");
    ASSERT_NE(country, nullptr) << "the country submenu is in the View menu";
    EXPECT_EQ(country->actions().size(), 9);
    QMenu *language = submenu("MNU_language");
    ASSERT_NE(language, nullptr) << "the language submenu is in the View menu";
    QAction *german = nullptr;
    for (QAction *item : language->actions())
        if (item->objectName() == QLatin1String("SMNU_taal_de"))
            german = item;
    ASSERT_NE(german, nullptr);
    ASSERT_TRUE(german->isEnabled() && language->menuAction()->isEnabled());
    user->answer_message(platform::ResultFirst, QStringLiteral("andere Sprache"));
    german->trigger();
    EXPECT_EQ(services::taal, 2);
    EXPECT_TRUE(german->isChecked());
    EXPECT_EQ(language->title(), QStringLiteral("Sprachen")) << "the menu in the new language";
}

TEST_F(MainMenuCommands, LanguageItemsRenameTheMenuAndCountryItemsNameTheStandard)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.file_opslaan_inladen_menu_commandos_enabled(true, true);
    user->answer_message(platform::ResultFirst, QStringLiteral("andere taal wordt bij het opslaan"));
    menu_item("SMNU_taal_nl")->trigger();
    EXPECT_EQ(services::taal, 0);
    EXPECT_EQ(services::taal_van_de_printer, 0);
    EXPECT_EQ(menu_item("SMNU_taal_nl")->text(), QStringLiteral("Nederlands"));
    EXPECT_TRUE(menu_item("SMNU_taal_nl")->isChecked());
    EXPECT_FALSE(menu_item("SMNU_taal_en")->isChecked());

    user->answer_message(platform::ResultFirst, QStringLiteral("another language is saved"));
    menu_item("SMNU_taal_en")->trigger();
    EXPECT_EQ(services::taal, 1);
    EXPECT_EQ(menu_item("SMNU_taal_nl")->text(), QStringLiteral("Dutch"));

    // The USA: the country's own notices first, then the saved-with-the-project notice, then
    // the standard followed.
    user->answer_message(platform::ResultFirst, QStringLiteral("You have set a country."));
    user->answer_message(platform::ResultFirst, QStringLiteral("You have selected another country."));
    user->answer_message(platform::ResultFirst, QStringLiteral("(to: USA)"));
    user->answer_message(platform::ResultFirst, QStringLiteral("The standard is now set at the NEC"));
    menu_item("SMNU_land_us")->trigger();
    EXPECT_EQ(services::land, 99);
    EXPECT_TRUE(menu_item("SMNU_land_us")->isChecked());

    // In Belgium Dutch is named Flemish.
    user->answer_message(platform::ResultFirst, QStringLiteral("You have set a country."));
    user->answer_message(platform::ResultFirst, QStringLiteral("You have selected another country."));
    user->answer_message(platform::ResultFirst, QStringLiteral("(to: "));
    user->answer_message(platform::ResultFirst, QStringLiteral("The AREI is largely harmonized on the IEC 60364."));
    menu_item("SMNU_land_be")->trigger();
    EXPECT_EQ(services::land, 11);
    EXPECT_EQ(menu_item("SMNU_taal_nl")->text(), QStringLiteral("Flemish"));
}

TEST_F(MainMenuCommands, PrintItemsRefuseAnUncalculatedZudedOrOfferToCalculateIt)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.file_opslaan_inladen_menu_commandos_enabled(true, true);
    main.activeer_print_menu_commands(1);
    user->answer_message(platform::ResultFirst, QStringLiteral("The zuded must be calculated before printing."));
    menu_item("MNU_Print_zuded")->trigger();
    EXPECT_TRUE(menu_control<QToolButton>("SB_clearvariablesonly")->isEnabled() && menu_item("MNU_New1")->isEnabled())
        << "the file commands are back";
    EXPECT_TRUE(menu_item("MNU_Plot_graph")->isEnabled()) << "and so are the zuded's print commands";
    EXPECT_FALSE(menu_item("MNU_print_transformer")->isEnabled());
    // The graph print offers to calculate the zuded first; "stop" ends it.
    user->answer_message(platform::ResultThird, QStringLiteral("has to be calculated before it can be displayed"));
    menu_item("MNU_Plot_graph")->trigger();
    EXPECT_EQ(user->messages().size(), 2u);
    EXPECT_FALSE(zuded::u1_is_berekend);
}

// The print button prints the calculation last in front: a result page of the zuded's detail
// window counts as the zuded (and is stored so), and a window without a print prints nothing.
TEST_F(MainMenuCommands, PrintButtonPrintsTheCalculationLastInFront)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.file_opslaan_inladen_menu_commandos_enabled(true, true);
    main.activeer_print_menu_commands(1);
    int &last = model::project_globals().laatste_form_dat_aktief_was;
    last = 14;
    user->answer_message(platform::ResultFirst, QStringLiteral("The zuded must be calculated before printing."));
    menu_control<QToolButton>("SB_print")->click();
    EXPECT_EQ(last, 1);
    EXPECT_FALSE(menu_control<QToolButton>("SB_print")->isDown());
    last = 2;
    menu_control<QToolButton>("SB_print")->click();
    EXPECT_EQ(user->messages().size(), 1u) << "the graph window has no print of its own";
}

// The main menu prints a calculated zuded as its window's Print does: the print-job dialog, then
// the report as a PDF beside the project.
TEST_F(MainMenuCommands, PrintZudedWritesTheReportOfTheCalculatedZuded)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("menu feeder");
    Tvelmomnu_form &main = velmomnu_form();
    main.file_opslaan_inladen_menu_commandos_enabled(true, true);
    main.activeer_print_menu_commands(1);
    test::set_heating_feeder();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    window.show();
    test::answer_calculation_notices(*user);
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    ASSERT_TRUE(zuded::u1_is_berekend);
    user.verify_done();
    user->clear_records();

    ModalDriver driver;
    driver.expect(QStringLiteral("Velmoprinterinfo_al_form"), [](Form &form) {
        form.find<QComboBox>(QStringLiteral("CbB_printertaal"))->setCurrentIndex(1);
        platform::click(form, QStringLiteral("B_next"));
    });
    // Print calculates on screen and in the print run, says where the PDF went and shows the
    // screen results again, one run whose notices come once; "not yet available" would fail as
    // unexpected.
    test::answer_calculation_notices(*user);
    user->answer_message(platform::ResultSecond, QStringLiteral("The report has been saved as a PDF file:"));
    menu_item("MNU_Print_zuded")->trigger();
    user.verify_done();
    const QString pdf = folder.filePath(QStringLiteral("menu feeder_zuded.pdf"));
    ASSERT_TRUE(QFileInfo::exists(pdf)) << QDir(folder.path()).entryList().join(u' ').toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    window.hide();
}

// The start installs the windows that code below the main window opens: an extra-cable panel
// opens the substations dialog, and "Open info" after a change of country shows note pad 1 with
// the country information.
TEST_F(MainMenuCommands, TheStartInstallsTheSubstationsDialogAndTheCountryInfo)
{
    Tvelmomnu_form &main = velmomnu_form();
    ModalDriver driver;
    bool substations = false;
    driver.expect(QStringLiteral("Velmou14_al_form"), [&substations](Form &form) {
        substations = true;
        platform::click(form, QStringLiteral("B_cancel"));
    });
    // The dialog's own tip, and its correction of the unused cables' size numbers of a New.
    user->answer_message(platform::ResultFirst, QStringLiteral("extra attenuation of the shortcircuitcurrent"));
    for (int cable = 1; cable <= 3; ++cable)
        user->answer_message(platform::ResultFirst, QStringLiteral("cross section number out of range"));
    extra_supply_cables(main, 1);
    EXPECT_TRUE(substations) << "not \"not yet available\"";
    user.verify_done();

    services::taal = 1;
    engineering::toon_info_landtaal();
    services::NotePadWindow &pad = services::vqmmemo_form();
    EXPECT_TRUE(pad.isVisible());
    EXPECT_FALSE(services::notitieblok1().regels().isEmpty());
    EXPECT_FALSE(pad.windowTitle().isEmpty());
    pad.hide();
}

// The start hands the soil offer its two wizards: the laying wizard opens in its soil-only mode
// from the zuded window's soil button. A New then starts the laying wizard from its pictures.
TEST_F(MainMenuCommands, TheStartInstallsTheSoilWizardsAndNewClearsTheLayingAnswers)
{
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    model::program_state().advanced_version_advancedmode = 2;
    model::data_model().zlk_afgaand.legwijze = 6;
    zuded_window.zet_alles_u1();
    sizing::legwijze_wizard_antwoorden().drager = 7;

    ModalDriver driver;
    user->answer_message(platform::ResultFirst, QStringLiteral("You can choose from 2 wizards"));
    user->answer_message(platform::ResultFirst, QStringLiteral("not distinguishes between single or multi core"));
    driver.expect(QStringLiteral("Wizard_legwijzeconfiguratie_al_form"), [](Form &form) {
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("L_toelichting2"))->isHidden());
        EXPECT_TRUE(form.require<QWidget>(QStringLiteral("P_plaatjes"))->isHidden());
        EXPECT_FALSE(form.require<QWidget>(QStringLiteral("RG_buisingrond"))->isHidden());
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_cancel")));
    });
    EXPECT_TRUE(platform::click(zuded_window, QStringLiteral("B_grondweerstand_wizard")));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(sizing::legwijze_wizard_antwoorden().drager, 7);

    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(sizing::legwijze_wizard_antwoorden().drager, -1);
    zuded::release_velmou1_form();
}

// The zuded window's guide leads a new project only: an opened project hides it, and a New shows
// it again from its first step.
TEST_F(MainMenuCommands, TheGuideLeadsANewProjectButNotAnOpenedOne)
{
    services::versie_string = QStringLiteral("7.6.1-64");
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    model::program_state().advanced_version_advancedmode = 2;
    zuded_window.zet_alles_u1();
    QWidget *guide = zuded_window.require<QWidget>(QStringLiteral("P_gids"));
    EXPECT_TRUE(guide->isVisibleTo(&zuded_window));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("guided")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("guided")));
    zuded_window.zet_alles_u1();
    EXPECT_FALSE(guide->isVisibleTo(&zuded_window)) << "an opened project is set up already";

    ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"), [](Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_geenkeuze"))); });
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    menu_item("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    model::program_state().advanced_version_advancedmode = 2;
    zuded_window.zet_alles_u1();
    EXPECT_TRUE(guide->isVisibleTo(&zuded_window));
    zuded::release_velmou1_form();
}

// The zuded window's own items run the main window's commands: the guide's save step writes the
// project, the zoom buttons scale the zuded window with the other calculation windows and show
// the main window's percentage, and the note picture offers the project's two note pads.
TEST_F(MainMenuCommands, ZudedWindowsGuideSavesItsZoomScalesAndItsNotePadsOpen)
{
    services::versie_string = QStringLiteral("7.6.1-64");
    menu_item("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    model::program_state().advanced_version_advancedmode = 2;
    window.zet_alles_u1();
    services::projekt_filepath = documents.path();
    services::projekt_filenaam = QStringLiteral("guided");
    const QString written = documents.filePath(QStringLiteral("guided.zlk"));
    ASSERT_FALSE(QFileInfo::exists(written));
    ASSERT_TRUE(platform::click(window, QStringLiteral("CB_gids_saveas")));
    EXPECT_TRUE(QFileInfo::exists(written)) << "the save step saves through the main window's Save";
    EXPECT_TRUE(window.require<QAbstractButton>(QStringLiteral("CB_gids_saveas"))->isChecked());

    auto *percent = window.require<QLabel>(QStringLiteral("L_zoom"));
    const double design = window.zoom();
    struct Step {
        const char *button;
        platform::MessageResult answer;
        double zoom;
        const char *label;
    };
    const Step steps[] = {
        {"B_zoom115", platform::ResultSecond, 1.15, "115%"},
        {"B_zoom85", platform::ResultThird, 1.15, "115%"}, // cancelled: nothing scaled
        {"B_zoom85", platform::ResultSecond, 1.15 * 0.85, "100%"},
    };
    for (const Step &step : steps) {
        user->answer_message(step.answer, QStringLiteral("All calculation sheets will now be"));
        ASSERT_TRUE(platform::click(window, QString::fromLatin1(step.button)));
        user.verify_done();
        EXPECT_NEAR(window.zoom(), design * step.zoom, 1e-9) << step.button;
        EXPECT_EQ(percent->text(), QString::fromLatin1(step.label)) << step.button;
    }
    EXPECT_EQ(services::gezoomed_aantalkeren, 0);
    EXPECT_EQ(window.y(), 20) << "the zoomed zuded window stays at the top";

    ASSERT_TRUE(platform::click(window, QStringLiteral("IMG_notitie")));
    auto *pads = window.findChild<QMenu *>(QStringLiteral("PMNU_notitieblok12"));
    ASSERT_NE(pads, nullptr);
    EXPECT_TRUE(pads->isVisible());
    pads->hide();
    for (int pad = 1; pad <= 2; ++pad) {
        window.require<QAction>(QStringLiteral("PMNU_notitieblok%1").arg(pad))->trigger();
        Form *memo = Form::find_form(pad == 1 ? QStringLiteral("vqmmemo_form") : QStringLiteral("vqmmemo2_form"));
        ASSERT_NE(memo, nullptr) << pad;
        EXPECT_TRUE(memo->isVisible()) << pad;
        memo->hide();
    }

    // A zuded window made after a zoom step starts at the zoom of the others and shows it.
    user->answer_message(platform::ResultSecond, QStringLiteral("All calculation sheets will now be"));
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_zoom115")));
    zuded::release_velmou1_form();
    EXPECT_NEAR(zuded::velmou1_form().zoom(), 1.15, 1e-9);
    EXPECT_EQ(zuded::velmou1_form().require<QLabel>(QStringLiteral("L_zoom"))->text(), QStringLiteral("115%"));
    zuded::release_velmou1_form();
}

// The zuded window's Calculate button first offers to save a project that was never saved, and
// for a saved project writes the background backup when the settings ask for it.
TEST_F(MainMenuCommands, CalculateOffersToSaveANewProjectAndBacksUpASavedOne)
{
    test::set_heating_feeder();
    zuded::Tvelmou1_form &window = zuded::velmou1_form();
    window.zet_alles_u1();
    services::projekt_filenaam = QStringLiteral("noname");
    user->answer_message(platform::ResultSecond, QStringLiteral("You have not yet saved the calculation."));
    test::answer_calculation_notices(*user);
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    user.verify_done();
    EXPECT_EQ(model::getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen), 4) << "not offered again";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    services::projekt_filepath = folder.path();
    services::projekt_filenaam = QStringLiteral("plant");
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("TRUE"));
    user->answer_message(platform::ResultFirst, QStringLiteral("A backup is made before starting the calculation."));
    test::answer_calculation_notices(*user);
    ASSERT_TRUE(platform::click(window, QStringLiteral("B_calculate")));
    const QDeadlineTimer deadline(20000);
    while (services::file_opslaan_inladen_is_actief && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFileInfo::exists(folder.filePath(QStringLiteral("plant.bk"))));
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("FALSE"));
}

// A click on a picture of the help viewer shows it enlarged in the picture window, with the
// caption of the picture's place; closing the viewer closes the picture too.
TEST_F(MainMenuCommands, AHelpPictureClickedOpensThePictureWindow)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved_folder = services::dir_help;
    services::dir_help = folder.path();
    QFile file(folder.filePath(QStringLiteral("help_1.dat")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("h1\r\nh2\r\nh3\r\nh4\r\nh5\r\nh6\r\n@pictures\r\nA topic with pictures.\r\n\r\nend\r\n");
    file.close();
    QImage(300, 200, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("wiring.png")));
    services::taal = 1;
    services::info_help_reset();
    services::infoHelp = QStringLiteral("pictures");
    services::infoHelp.image_filenaam = {QStringLiteral("wiring.png")};

    ModalDriver driver;
    bool picture_shown = false;
    QString caption;
    driver.expect(QStringLiteral("vqmhelp_form"), [&](Form &viewer) {
        QLabel *image = viewer.findChild<QLabel *>(QStringLiteral("Image1"));
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), image->mapToGlobal(QPointF(2, 2)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(image, &release);
        const Form *picture = Form::find_form(QStringLiteral("vqminfoplaatje_form"));
        picture_shown = picture && picture->isVisible();
        caption = picture ? picture->windowTitle() : QString();
        platform::click(viewer, QStringLiteral("B_close"));
    });
    services::load_help_text(Qt::Key_F1);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(picture_shown);
    EXPECT_EQ(caption, QStringLiteral("help upper picture"));
    EXPECT_FALSE(vqminfoplaatje_form().isVisible()) << "closed with the viewer";
    services::dir_help = saved_folder;
}

TEST_F(MainMenuCommands, NoticesSwitchHidesThemAndRemembersOnlyWhenAsked)
{
    const QString general = services::keyname_registry_tbv_generalsettings;
    services::write_to_registry(general, QStringLiteral("getoond_meldingen"), QStringLiteral("0"));
    QAction *notices = menu_item("PMNU_meldingenonoff");

    user->answer_message(platform::ResultThird, QStringLiteral("do not show remarks and warnings"));
    notices->trigger();
    EXPECT_TRUE(model::meldingen_worden_getoond_in_deze_sessie) << "cancelled: nothing changes";

    user->answer_message(platform::ResultFirst, QStringLiteral("do not show remarks and warnings"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Remember not showing"));
    notices->trigger();
    EXPECT_FALSE(model::meldingen_worden_getoond_in_deze_sessie);
    EXPECT_FALSE(notices->isChecked());
    EXPECT_EQ(services::read_from_registry(general, QStringLiteral("getoond_meldingen")), QStringLiteral("1"));

    // Shown again for this run only: the stored choice stays.
    user->answer_message(platform::ResultSecond, QStringLiteral("show again all suppressed"));
    user->answer_message(platform::ResultSecond, QStringLiteral("Remember showing all"));
    notices->trigger();
    EXPECT_TRUE(model::meldingen_worden_getoond_in_deze_sessie);
    EXPECT_TRUE(notices->isChecked());
    EXPECT_EQ(services::read_from_registry(general, QStringLiteral("getoond_meldingen")), QStringLiteral("1"));
    services::write_to_registry(general, QStringLiteral("getoond_meldingen"), QStringLiteral("0"));
}

TEST_F(MainMenuCommands, TipsSwitchEndsWithItsTipUntilItIsTurnedOff)
{
    QAction *tips = menu_item("PMNU_tipsonoff");
    user->answer_message(platform::ResultThird, QStringLiteral("do not show tips and info"));
    user->answer_message(platform::ResultSecond, QStringLiteral("right mouse button in the calculation sheets"));
    tips->trigger();
    EXPECT_TRUE(model::tips_worden_getoond_in_deze_sessie) << "cancelled: the tips stay on";

    // Turned off by its "do not show again", the closing tip stays away.
    user->answer_message(platform::ResultThird, QStringLiteral("do not show tips and info"));
    tips->trigger();
}

TEST_F(MainMenuCommands, AnimationItemTurnsTheStoredSettingOverAndNotePadsOpen)
{
    const QString general = services::keyname_registry_tbv_generalsettings;
    services::write_to_registry(general, QStringLiteral("Animatie"), QStringLiteral("TRUE"));
    menu_item("MNU_animatie")->trigger();
    EXPECT_EQ(services::read_from_registry(general, QStringLiteral("Animatie")), QStringLiteral("false"));
    EXPECT_FALSE(menu_item("MNU_animatie")->isChecked());
    services::write_to_registry(general, QStringLiteral("Animatie"), QStringLiteral("0"));
    menu_item("MNU_animatie")->trigger();
    EXPECT_EQ(services::read_from_registry(general, QStringLiteral("Animatie")), QStringLiteral("TRUE"));
    EXPECT_TRUE(menu_item("MNU_animatie")->isChecked());

    EXPECT_TRUE(menu_item("MNU_notitieblok2")->isEnabled());
    menu_item("MNU_notitieblok2")->trigger();
    EXPECT_TRUE(Form::find_form(QStringLiteral("vqmmemo2_form"))->isVisible());
    Form::find_form(QStringLiteral("vqmmemo2_form"))->hide();

    // The notes picture explains the two pads once, then offers them.
    user->answer_message(platform::ResultSecond, QStringLiteral("two notebooks"));
    menu_control<QToolButton>("IMG_notitie")->click();
    auto *pads = velmomnu_form().findChild<QMenu *>(QStringLiteral("PMNU_notitieblok12"));
    ASSERT_NE(pads, nullptr);
    pads->hide();
    menu_control<QToolButton>("IMG_notitie")->click();
    pads->hide();
}

TEST_F(MainMenuCommands, AboutShowsTheReleaseTheLibraryAndTheSystem)
{
    ModalDriver driver;
    driver.expect(QStringLiteral("about_AL_form"), [](Form &form) {
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_Version"))->text(),
                  QStringLiteral("Release ") + program_version_text() + QLatin1Char(' '));
        const QString system = form.find<QLabel>(QStringLiteral("L_windows_versie"))->text();
        EXPECT_TRUE(system.contains(QStringLiteral("Qt ") + QString::fromLatin1(qVersion()))) << system.toStdString();
        EXPECT_TRUE(form.find<QLabel>(QStringLiteral("L_RAM"))->text().endsWith(QLatin1String(" GBytes")));
        EXPECT_EQ(form.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Close"));
        EXPECT_EQ(form.windowTitle(), QStringLiteral("About Velmo++"));
        // The terms open below the buttons and close again.
        auto *terms = form.find<QWidget>(QStringLiteral("Memo1"));
        EXPECT_TRUE(terms->isHidden());
        platform::click(form, QStringLiteral("B_voorwaarden"));
        EXPECT_FALSE(terms->isHidden());
        platform::click(form, QStringLiteral("B_voorwaarden"));
        EXPECT_TRUE(terms->isHidden());
        platform::click(form, QStringLiteral("B_close"));
    });
    menu_item("MNU_About1")->trigger();
    EXPECT_EQ(driver.pending(), 0);

    // Shown at start the button goes on rather than closes.
    driver.expect(QStringLiteral("about_AL_form"), [](Form &form) {
        EXPECT_EQ(form.find<QPushButton>(QStringLiteral("B_close"))->text(), QStringLiteral("&Proceed"));
        platform::click(form, QStringLiteral("B_close"));
    });
    do_about_form(true);

    // Whole gigabytes, halves to the even number.
    const qint64 gib = 1073741824;
    EXPECT_EQ(ram_gigabytes(gib * 31 / 2), 16);
    EXPECT_EQ(ram_gigabytes(gib * 33 / 2), 16);
    EXPECT_EQ(ram_gigabytes(gib * 35 / 2), 18);
}

TEST_F(MainMenuCommands, PictureWindowFitsThePictureAndReportsAMissingOne)
{
    QTemporaryDir folder;
    const QString missing = folder.filePath(QStringLiteral("gone.png"));
    user->answer_message(platform::ResultFirst, QStringLiteral("gone.png"));
    scale_en_open_plaatje_vqminfoplaatje(QStringLiteral("Plaatje"), QStringLiteral("Picture"), QStringLiteral("Bild"),
                                         missing, false);
    EXPECT_FALSE(vqminfoplaatje_form().isVisible());

    // A file that is no picture is reported the same way.
    const QString not_a_picture = folder.filePath(QStringLiteral("notes.png"));
    QFile text(not_a_picture);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    user->answer_message(platform::ResultFirst, QStringLiteral("notes.png"));
    scale_en_open_plaatje_vqminfoplaatje(QStringLiteral("Plaatje"), QStringLiteral("Picture"), QStringLiteral("Bild"),
                                         not_a_picture, false);
    EXPECT_FALSE(vqminfoplaatje_form().isVisible());

    const QString drawing = folder.filePath(QStringLiteral("drawing.png"));
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(drawing));
    scale_en_open_plaatje_vqminfoplaatje(QStringLiteral("Plaatje"), QStringLiteral("Picture"), QStringLiteral("Bild"),
                                         drawing, false);
    Tvqminfoplaatje_form &window = vqminfoplaatje_form();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Picture"));
    EXPECT_EQ(window.image()->size(), QSize(300, 200)) << "a picture that fits keeps its size";
    window.hide();

    // Sizes and places on a 1920 x 1080 screen with a 34-pixel button panel.
    struct FitCase {
        QSize picture;
        QSize shown;
        QPoint top_left;
    };
    const FitCase cases[] = {
        {{300, 200}, {300, 200}, {820, 409}},      // fits: near the middle of the screen
        {{1000, 2000}, {494, 988}, {723, 5}},      // too high: the screen's height less panel and margins
        {{4000, 800}, {1900, 380}, {5, 319}},      // too wide: the screen's width less the edge
        {{4000, 4000}, {988, 988}, {5, 5}},        // too high and too wide: the tighter of the two
    };
    for (const FitCase &c : cases) {
        const PictureFit fit = plaatje_passend(c.picture, QSize(1920, 1080), 0, 34);
        EXPECT_EQ(fit.picture, c.shown) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(fit.top_left, c.top_left) << c.picture.width() << "x" << c.picture.height();
    }
}

TEST_F(MainMenuCommands, CouplingDiagramFollowsTheCouplingsAndTheExtraCables)
{
    Tvelmomnu_form &main = velmomnu_form();
    model::ProgramState &state = model::program_state();
    const auto colour_of = [&](const char *name) { return platform::colour(menu_control<QWidget>(name)); };
    state.trafomodule_verbonden_afgaand = false;
    state.trafomodule_verbonden_stamvelmo[0] = false;

    state.trafomodule_verbonden_netwerk = true;
    Tonen_trafomodule_verbonden_en_extravelmo_in_velmomnu();
    EXPECT_EQ(colour_of("P_singlelineVert_trafo"), 0x000000);
    EXPECT_EQ(colour_of("P_singlelineHor_u4"), 0x000000) << "the list's supply runs along the trunk's line";
    EXPECT_EQ(colour_of("P_singlelineVert_stamvelmo1"), 0xD2D2D2);
    EXPECT_EQ(colour_of("P_singlelineHor_u1"), 0xD2D2D2);
    EXPECT_EQ(colour_of("P_extrastation1"), 0xFFFFFF) << "no extra supply zuded yet";
    state.trafomodule_verbonden_netwerk = false;

    // The single zuded gets an extra supply zuded while it is not fed by the transformer module.
    std::vector<bool> dialog_coupled;
    set_extra_cables_dialog([&dialog_coupled](int module, model::lijst1 &, model::lijst5 &schakeling, bool coupled) {
        EXPECT_EQ(module, 1);
        dialog_coupled.push_back(coupled);
        schakeling.extravelmo[1].lengte = 25;
    });
    user->answer_message(platform::ResultFirst, QStringLiteral("coupling with the transformer has not yet been established"));
    QWidget *station = menu_control<QWidget>("P_extrastation1");
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), station->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(station, &release);
    EXPECT_EQ(colour_of("P_extrastation1"), 0xC0C0C0);
    EXPECT_FALSE(menu_control<QToolButton>("SB_extravelmo1")->autoRaise());

    // Fed by the transformer module, the notice is not needed.
    state.trafomodule_verbonden_afgaand = true;
    extra_supply_cables(main, 1);
    EXPECT_EQ(colour_of("P_singlelineHor_u1"), 0x000000);
    EXPECT_EQ(dialog_coupled, (std::vector<bool>{false, true}));
    state.trafomodule_verbonden_afgaand = false;
    set_extra_cables_dialog(nullptr);
    model::data_model().schakeling_afgaand.extravelmo[1].lengte = 0;
}

} // namespace
} // namespace velmo::shell
