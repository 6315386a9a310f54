// The program's start driven headless from main's own start function: the splash steps, a new
// project from the shipped data folder, the main window and its commands, a second copy and a
// data folder that is missing.
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/velmotypen.h"
#include "platform/settings_store.h"
#include "platform/single_instance.h"
#include "platform/ui/control_properties.h"
#include "platform/ui/modal_driver.h"
#include "platform/user_interaction.h"
#include "services/command_line.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "services/ui/help_keys.h"
#include "model/project_globals.h"
#include "shell/active_module.h"
#include "shell/ui/Kiestaalenspanning_al_form.h"
#include "shell/ui/kiesmodule_form.h"
#include "shell/ui/program_start.h"
#include "shell/ui/velmomnu_form.h"
#include "shell/ui/vqmloading_form.h"
#include "shell/ui/window_hints.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "engineering/rating_series.h"
#include "../ui/start_options_fixture.h"
#include "support/scripted.h"
#include "support/zuded_place_records.h"
#include "files/project_writer.h"
#include "model/places.h"
#include "shell/ui/project_file_commands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

// What each splash said, and how far its step bar had come when it closed.
class SplashRecorder : public QObject {
public:
    struct Seen {
        QString text;
        int bar_width = 0;
        bool bar_shown = false;
    };
    SplashRecorder() { qApp->installEventFilter(this); }
    ~SplashRecorder() override { qApp->removeEventFilter(this); }
    QStringList texts() const
    {
        QStringList all;
        for (const Seen &s : seen)
            all << s.text;
        return all;
    }
    std::vector<Seen> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->objectName() == QLatin1String("vqmloading_form")) {
            auto *splash = static_cast<Tvqmloading_form *>(watched);
            seen.push_back({splash->text_label()->text(), splash->step_bar()->maximumWidth(),
                            !splash->step_bar_background()->isHidden()});
        }
        return false;
    }
};

class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        options = returning_user_start(QStringLiteral("velmo-test-"), documents);
    }
    void TearDown() override
    {
        release_velmomnu_form();
        services::set_command_line_arguments({});
    }
    // The one-time tip about F1 that every start shows until it is switched off.
    void expect_f1_tip() { user->answer_message(platform::ResultFirst, QStringLiteral("help key F1")); }

    // The very first start: no settings in an empty home, the first-run dialog answered in
    // English at 400 V, and the module chooser opening the single zuded.
    bool first_start_with_the_zuded_chosen(platform::ModalDriver &driver)
    {
        driver.expect(QStringLiteral("Kiestaalenspanning_al_form"), [](platform::Form &form) {
            static_cast<TKiestaalenspanning_al_form &>(form).system_language = QLocale::English;
            auto *language = form.find<QComboBox>(QStringLiteral("CbB_kies_taal"));
            language->setCurrentIndex(1);
            Q_EMIT language->activated(1);
            form.find<QLineEdit>(QStringLiteral("E_Unet"))->setText(QStringLiteral("400"));
            for (const char *field : {"E_Unet", "E_Hz", "CbB_land"})
                platform::mouse_enter(form, QString::fromLatin1(field));
            platform::click(form, QStringLiteral("B_close"));
        });
        expect_f1_tip();
        if (!start_program(options).run_event_loop)
            return false;
        driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
        Wizard_kiezen();
        return true;
    }
    static void choose_zuded(platform::Form &form) { EXPECT_TRUE(platform::click(form, QStringLiteral("L_velmoberekening"))); }

    // A home without settings for one test: HOME and the settings store point into it and are
    // put back after.
    struct EmptyHome {
        EmptyHome()
        {
            qputenv("HOME", QFile::encodeName(home.path()));
            platform::SettingsStore::set_file_path(home.filePath(QStringLiteral("velmo.ini")));
        }
        ~EmptyHome()
        {
            platform::SettingsStore::set_file_path(saved_store);
            qputenv("HOME", saved_home);
        }
        const QString saved_store = platform::SettingsStore::file_path();
        const QByteArray saved_home = qgetenv("HOME");
        QTemporaryDir home;
    };

    template <class T> T *control(const char *name)
    {
        return velmomnu_form().find<T>(QString::fromLatin1(name));
    }

    const QString key = QStringLiteral("Software\\Velmo");
    QTemporaryDir documents;
    StartOptions options;
    test::ScriptedScope user;
};

TEST_F(ProgramStart, StartsWithANewProjectAndTheMainWindow)
{
    SplashRecorder splashes;
    expect_f1_tip();
    const StartOutcome outcome = start_program(options);
    ASSERT_TRUE(outcome.run_event_loop);

    EXPECT_EQ(splashes.texts(), (QStringList{QStringLiteral("Loading modules "), QStringLiteral("Continue loading modules "),
                                             QStringLiteral("Initializing variables "),
                                             QStringLiteral("Loading windows texts, English language "),
                                             QStringLiteral("Continue starting "), QStringLiteral("Ending launch ")}));
    EXPECT_EQ(splashes.seen[1].bar_width, 280) << "all steps of the second phase";
    EXPECT_GT(splashes.seen[2].bar_width, 140) << "the reading of the new project's data model advances the bar";
    EXPECT_EQ(splashes.seen[3].bar_width, 280) << "the screen texts take all ten steps";
    EXPECT_EQ(splashes.seen[4].bar_width, 280) << "all steps of the window preparation";
    EXPECT_FALSE(splashes.seen[5].bar_shown) << "the closing splash has no steps";
    EXPECT_EQ(platform::get_property(QStringLiteral("velmomnu_form"), QStringLiteral("SB_open"), QStringLiteral("Hint")).value,
              QStringLiteral("Load calculation"))
        << "the start applies the screen texts";
    EXPECT_EQ(vqmloading_form(), nullptr);

    // The new project comes from the data folder beside the program.
    const QString data = QDir(QStringLiteral(VELMO_BIN_DIR)).filePath(QStringLiteral("DataAlg"));
    EXPECT_EQ(QDir(model::dir_data_alg).canonicalPath(), QDir(data).canonicalPath());
    EXPECT_GT(model::velmotypen_aantal, 8) << "the shipped zuded types were read";
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 0);

    Tvelmomnu_form &main = velmomnu_form();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.windowTitle(), QStringLiteral("VELMO++® V7.6.1-0") + QString(17, QLatin1Char(' ')));
    EXPECT_EQ(main.frameGeometry().width(), 1920) << "stretched over the screen, its frame included";
    EXPECT_EQ(control<QLabel>("L_zoom2")->text(), QStringLiteral("100%"));
    // The dialogs of this build made at start carry the dialogs' pale grey.
    for (const char *name : {"vqmwaardeopvragen_form", "Infostructuuradvanced_form"})
        EXPECT_EQ(platform::Form::find_form(QString::fromLatin1(name))->palette().color(QPalette::Window),
                  QColor(0xEF, 0xEF, 0xEF)) << name;

    // After a start: New and the zuded window's Calculate are on; Save, the language menu and
    // every print command are off.
    EXPECT_TRUE(control<QAction>("MNU_New1")->isEnabled());
    EXPECT_TRUE(control<QToolButton>("SB_clearvariablesonly")->isEnabled());
    for (const char *off : {"MNU_Save1", "MNU_Saveas1", "MNU_Print_zuded", "MNU_print_list_cables"})
        EXPECT_FALSE(control<QAction>(off)->isEnabled()) << off;
    EXPECT_FALSE(control<QMenu>("MNU_language")->menuAction()->isEnabled());
    EXPECT_FALSE(control<QToolButton>("SB_print")->isEnabled());
    EXPECT_TRUE(control<QAction>("SMNU_taal_en")->isChecked());
    EXPECT_FALSE(control<QAction>("SMNU_taal_nl")->isChecked());

    // Of the module windows the single zuded's, the transformer station's, the AC and DC
    // trunks', the zuded list's, the ventilation, the miscellaneous calculations', the converter,
    // the calculator, the PV array's windows and the PV yield tool and wizard are part of this
    // build: every entry to the others is off, none is hidden.
    for (const char *menu : {"MNU_velmo_berekening", "MNU_Trafo_berekening", "MNU_trunk_berekening", "MNU_netwerk",
                             "MNU_Chestcooling1", "MNU_diverse_berekening", "MNU_PVarray"}) {
        EXPECT_TRUE(control<QAction>(menu)->isEnabled()) << menu;
        EXPECT_TRUE(control<QAction>(menu)->isVisible()) << menu;
    }
    for (const char *picture : {"IMG_velmo", "IMG_transformator", "IMG_stamvelmo", "IMG_stamvelmo_DC", "IMG_netwerk",
                                "IMG_ventilatie", "IMG_tools", "IMG_pv_array", "IMG_omrekentool", "IMG_rekenmachine",
                                "IMG_pv_size", "IMG_pv_single"})
        EXPECT_TRUE(control<QToolButton>(picture)->isEnabled()) << picture;

    // Its picture opens the zuded window, filled from the new project's records.
    control<QToolButton>("IMG_velmo")->click();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    EXPECT_TRUE(zuded_window.isVisible());
    EXPECT_EQ(zuded_window.require<QComboBox>(QStringLiteral("CbB_type_velmo"))->currentIndex(),
              model::data_model().zlk_afgaand.velmotype_volgnr);
    // A calculation in use can be saved and printed, and is the window the project keeps.
    for (const char *on : {"MNU_Save1", "MNU_Saveas1", "MNU_Print_zuded", "MNU_Plot_graph"})
        EXPECT_TRUE(control<QAction>(on)->isEnabled()) << on;
    EXPECT_TRUE(control<QToolButton>("SB_print")->isEnabled());
    EXPECT_FALSE(control<QAction>("MNU_print_list_cables")->isEnabled());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 1);
}

// The zuded window's supply caption is written by its result setters, not by the screen texts:
// after a language switch from the View menu of a started program it speaks the new language,
// as the rest of the window does.
TEST_F(ProgramStart, SupplyCaptionFollowsALanguageSwitch)
{
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    control<QAction>("MNU_velmo_berekening")->trigger();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_EQ(model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding, 0) << "the New's supply by its voltage drop";
    const auto caption = [&zuded_window] {
        return zuded_window.find<QLabel>(QStringLiteral("L_instellen_voedingskracht1"))->text();
    };
    EXPECT_EQ(caption(), QStringLiteral("(Set to voltage drop mains:"));
    const struct {
        const char *item, *notice, *caption;
    } switches[] = {{"SMNU_taal_de", "andere Sprache", "(Eingestellt auf Spannungsbeschränkung Einspeisungspunkt:"},
                    {"SMNU_taal_nl", "andere taal", "(Ingesteld op spanningsdaling voedingspunt:"}};
    for (const auto &s : switches) {
        SCOPED_TRACE(s.item);
        QAction *item = control<QAction>(s.item);
        ASSERT_TRUE(item->isEnabled());
        user->answer_message(platform::ResultFirst, QString::fromUtf8(s.notice));
        item->trigger();
        EXPECT_EQ(caption(), QString::fromUtf8(s.caption));
    }
    zuded::release_velmou1_form();
}

TEST_F(ProgramStart, ASettingsFileWithAVeryLongLineStartsAsUsual)
{
    // A value of 10 MB that some other program left in the settings: the start reads the file
    // once, starts as always, and what it writes keeps the value whole.
    const QString long_value(10 << 20, u'x');
    services::write_to_registry(key, QStringLiteral("left_by_another_program"), long_value);
    expect_f1_tip();
    const int writes_before = platform::SettingsStore::files_written();
    ASSERT_TRUE(start_program(options).run_event_loop);
    // Every write is the whole file, 10 MB here: the start writes it once, not per value.
    EXPECT_EQ(platform::SettingsStore::files_written() - writes_before, 1);
    EXPECT_TRUE(velmomnu_form().isVisible());
    EXPECT_EQ(services::read_path_from_registry(key, QStringLiteral("left_by_another_program")).size(),
              long_value.size());
    QFile file(platform::SettingsStore::file_path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("left_by_another_program=" + long_value.toLatin1() + "\n"));
}

TEST_F(ProgramStart, AFirstStartWritesTheDefaultSettings)
{
    // A user without settings and with a documents folder of the usual name.
    const QString saved_store = platform::SettingsStore::file_path();
    const QByteArray saved_home = qgetenv("HOME");
    QTemporaryDir home;
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    qputenv("HOME", QFile::encodeName(home.path()));
    platform::SettingsStore::set_file_path(home.filePath(QStringLiteral("velmo.ini")));

    // The first-run dialog asks for language, network and country before the New, which then
    // finds them in the settings and asks nothing more.
    platform::ModalDriver dialog;
    dialog.expect(QStringLiteral("Kiestaalenspanning_al_form"), [](platform::Form &form) {
        static_cast<TKiestaalenspanning_al_form &>(form).system_language = QLocale::English;
        auto *language = form.find<QComboBox>(QStringLiteral("CbB_kies_taal"));
        language->setCurrentIndex(1);
        Q_EMIT language->activated(1);   // English
        form.find<QLineEdit>(QStringLiteral("E_Unet"))->setText(QStringLiteral("230"));
        for (const char *field : {"E_Unet", "E_Hz", "CbB_land"})
            EXPECT_TRUE(platform::mouse_enter(form, QString::fromLatin1(field))) << field;
        auto *country = form.find<QComboBox>(QStringLiteral("CbB_land"));
        EXPECT_EQ(country->currentText(), QStringLiteral(" England")) << "the country of the language";
        country->setCurrentIndex(services::Omzetten_land_naar_CbBoxitemnr_land(2));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    expect_f1_tip();
    const int writes_before = platform::SettingsStore::files_written();
    EXPECT_TRUE(start_program(options).run_event_loop);
    EXPECT_EQ(platform::SettingsStore::files_written() - writes_before, 1) << "the defaults and the answers at once";
    EXPECT_EQ(dialog.pending(), 0);
    for (const auto &[name, value] : {std::pair{"Voltage_LS", "230"}, std::pair{"Voltage_MS", "10000"},
                                      std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}, std::pair{"language", "1"},
                                      std::pair{"country", "2"}, std::pair{"version", "761"}})
        EXPECT_EQ(services::read_from_registry(key, QString::fromLatin1(name)), QString::fromLatin1(value)) << name;
    EXPECT_EQ(model::data_model().basis_geg_trafo.Unet, 230) << "the New takes the chosen network";
    EXPECT_EQ(services::land, 2);
    EXPECT_EQ(services::read_from_registry(key, QStringLiteral("updatemelden")), QStringLiteral("ja"));
    EXPECT_EQ(services::read_from_registry(key, QStringLiteral("getoond_infoF1toets")), QStringLiteral("1"))
        << "the F1 tip counts its showings";
    EXPECT_EQ(services::projekt_filepath, home.filePath(QStringLiteral("Documents")));

    platform::SettingsStore::set_file_path(saved_store);
    qputenv("HOME", saved_home);
}

// The very first start (no settings, the first-run dialog) and a New after it give the same
// project, record by record, on the path a user takes: the module chooser opens the single
// zuded both times.
TEST_F(ProgramStart, NewAfterAFirstStartGivesTheSameProject)
{
    const EmptyHome empty_home;
    platform::ModalDriver driver;
    ASSERT_TRUE(first_start_with_the_zuded_chosen(driver));
    const test::ZudedPlaceRecords at_start = test::ZudedPlaceRecords::taken();

    driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    control<QAction>("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(differing_fields(at_start, test::ZudedPlaceRecords::taken()).join(QLatin1Char(' ')).toStdString(), "");
    zuded::release_velmou1_form();
}

// Every field of the zuded, station, trunk, list and PV records in which two models differ
// ("trunk[3].zlk.lengte"), and of the trunk rows and the parameter-set names.
QStringList differing_project_records(model::DataModel &a, model::DataModel &b)
{
    QStringList out;
    using model::describe;
    const auto add = [&out](const QString &where, const QStringList &fields) {
        for (const QString &field : fields)
            out << where + QLatin1Char('.') + field;
    };
    const auto compare = [&add](const QString &where, const auto *x, const auto *y) {
        if (x && y)
            add(where, model::differing_fields(describe<std::remove_cvref_t<decltype(*x)>>(), x, y));
    };
    for (const model::PlaceInfo &info : model::all_places()) {
        if (info.module == 0)
            continue;   // the forms' working copies and the calculator
        // The rows a project writes lie at the start of an array; the rest share one record.
        for (int i = info.low; i <= std::min(info.high, info.low + 59); ++i) {
            const model::PlaceRecords ra = model::place_records(a, info.place, i);
            const model::PlaceRecords rb = model::place_records(b, info.place, i);
            const QString where = QString::fromLatin1(info.name) + (info.high > 0 ? QStringLiteral("[%1]").arg(i) : QString());
            compare(where + QStringLiteral(".basis_geg"), ra.basis_geg, rb.basis_geg);
            compare(where + QStringLiteral(".zlk"), ra.zlk, rb.zlk);
            compare(where + QStringLiteral(".zlk_r2"), ra.zlk_r2, rb.zlk_r2);
            compare(where + QStringLiteral(".schakeling"), ra.schakeling, rb.schakeling);
            compare(where + QStringLiteral(".schakeling_r2"), ra.schakeling_r2, rb.schakeling_r2);
        }
    }
    for (int i = 0; i <= 59; ++i) {
        compare(QStringLiteral("trunk_row[%1]").arg(i), &a.trunk[i], &b.trunk[i]);
        compare(QStringLiteral("trunk_DC_row[%1]").arg(i), &a.trunk_DC[i], &b.trunk_DC[i]);
    }
    for (int i = 1; i <= model::max_paramset; ++i)
        if (a.tabel_paramsets_omschr[i] != b.tabel_paramsets_omschr[i])
            out << QStringLiteral("tabel_paramsets_omschr[%1]").arg(i);
    return out;
}

// The first start with an empty home and a New in a session that has been used (another
// project worked on, saved and opened again, the calculation windows opened, the zuded window
// put at all options) give the same records, field by field, on the path a user takes: the
// module chooser opens the single zuded both times. A first start shows the simple level, so
// what that level hides starts at its plain value; a New at all options starts there too
// (it started the supply at 5-25 kA, with backfeeding motors and a 5 s start).
TEST_F(ProgramStart, NewInAUsedSessionGivesTheFirstStartsProject)
{
    const EmptyHome empty_home;
    platform::ModalDriver driver;
    ASSERT_TRUE(first_start_with_the_zuded_chosen(driver));
    const std::unique_ptr<model::DataModel> at_start = model::clone_data_model(model::data_model());

    // The session: every calculation window opened, another project's values typed, saved,
    // a New and the project opened again.
    {
        platform::UserInteraction *shown = platform::install_interaction(&platform::silent_interaction());
        for (const char *window : {"MNU_trunk_berekening", "MNU_netwerk", "MNU_Trafo_berekening", "MNU_PVarray", "MNU_velmo_berekening"})
            control<QAction>(window)->trigger();
        zuded::set_advanced_u1(zuded::velmou1_form(), 2, true);
        model::DataModel &m = model::data_model();
        m.basis_geg_afgaand.kW = 37;
        m.basis_geg_afgaand.aanlooptijd = 12;
        m.basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 0;
        m.basis_geg_afgaand.incl_terugwerking_en_nauwkeurigheidspanning = false;
        m.zlk_afgaand.lengte = 140;
        m.schakeling_afgaand.th_bev = 1;
        m.basis_geg_trafo.kW = 800;
        m.zlk_trafo.lengte = 25;
        m.trunk[0].sub_kw[1] = 9;
        m.zlk_trunk[0].lengte = 60;
        m.basis_geg_paramset[1].aanlooptijd = 8;
        m.schakeling_paramset[1].th_bev = 1;
        m.basis_geg_supply.kW = 300;
        m.tabel_paramsets_omschr[1] = QStringLiteral("Pumps");
        ASSERT_TRUE(files::save(documents.filePath(QStringLiteral("used")), QStringLiteral(".zlk"), false));
        platform::install_interaction(shown);
    }
    driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    control<QAction>("MNU_New1")->trigger();
    ASSERT_TRUE(do_open(documents.path(), QStringLiteral("used")));
    ASSERT_EQ(model::data_model().zlk_afgaand.lengte, 140);

    driver.expect(QStringLiteral("Kiesmodule_form"), choose_zuded);
    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    control<QAction>("MNU_New1")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(model::program_state().advanced_version_advancedmode, 2);
    EXPECT_EQ(differing_project_records(*at_start, model::data_model()).join(QLatin1Char(' ')).toStdString(), "");
    zuded::set_advanced_u1(zuded::velmou1_form(), 0, false);
    engineering::advanced_version_advancedmode_naar_registry_en_instellen(0, 0);
    zuded::release_velmou1_form();
}

TEST_F(ProgramStart, NewAsksOnlyAfterACalculationWasWorkedOn)
{
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    Tvelmomnu_form &main = velmomnu_form();
    services::projekt_filenaam = QStringLiteral("Plant A");
    main.header_form_velmomnu(QStringLiteral("/data"), services::projekt_filenaam);

    // Worked on: the single-zuded window was opened.
    control<QAction>("MNU_velmo_berekening")->trigger();
    user->answer_message(platform::ResultSecond, QStringLiteral("Overwrite all values?"));
    control<QAction>("MNU_New1")->trigger();
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("Plant A")) << "cancelled: nothing cleared";
    EXPECT_TRUE(main.windowTitle().endsWith(QLatin1String("[/data/Plant A]")));
    EXPECT_FALSE(control<QToolButton>("SB_clearvariablesonly")->isDown());

    user->answer_message(platform::ResultFirst, QStringLiteral("Overwrite all values?"));
    // A New that was made asks where to begin.
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Kiesmodule_form"),
                  [](platform::Form &form) { platform::click(form, QStringLiteral("L_geenkeuze")); });
    main.do_global_functionkey_check(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
    EXPECT_FALSE(main.windowTitle().contains(QLatin1Char('[')));
}

TEST_F(ProgramStart, ZoomButtonsScaleTheCalculationWindowsButNotTheMainWindow)
{
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    platform::Form *list = platform::Form::find_form(QStringLiteral("vqmlistbox_form"));
    ASSERT_NE(list, nullptr) << "made at start";
    const double before = list->zoom();
    const double main_zoom = velmomnu_form().zoom();

    user->answer_message(platform::ResultFirst, QStringLiteral("enlarged with 115 %"));
    control<QToolButton>("B_zoom115")->click();
    EXPECT_DOUBLE_EQ(list->zoom(), before * 1.15);
    EXPECT_DOUBLE_EQ(velmomnu_form().zoom(), main_zoom);
    EXPECT_EQ(services::read_from_registry(key, QStringLiteral("gezoomed_aantalkeren")), QStringLiteral("1"));
    EXPECT_EQ(control<QLabel>("L_zoom2")->text(), QStringLiteral("115%"));

    // The next start restores the recorded step in one go, without a question.
    release_velmomnu_form();
    services::initialize_install_aantal = 0;
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    EXPECT_DOUBLE_EQ(list->zoom(), before * 1.15 * 1.15);
    EXPECT_EQ(control<QLabel>("L_zoom2")->text(), QStringLiteral("115%"));
    services::write_to_registry(key, QStringLiteral("gezoomed_aantalkeren"), QStringLiteral("0"));
    services::gezoomed_aantalkeren = 0;
}

TEST_F(ProgramStart, F1OnAModulePictureOpensItsHelpTopic)
{
    services::install_help_keys();   // as the program's main does
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    Tvelmomnu_form &main = velmomnu_form();
    ASSERT_TRUE(platform::mouse_enter(main, QStringLiteral("IMG_velmo")));
    platform::ModalDriver driver;
    QString shown;
    driver.expect(QStringLiteral("vqmhelp_form"), [&](platform::Form &viewer) {
        shown = viewer.findChild<QTextEdit *>(QStringLiteral("Memo1"))->toPlainText();
        platform::click(viewer, QStringLiteral("B_close"));
    });
    platform::press_key(main, Qt::Key_F1);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(shown.contains(QStringLiteral("Opens the calculation of a single zuded"))) << shown.toStdString();
}

TEST_F(ProgramStart, HintsFollowTheDefinitionFileAndCtrlH)
{
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    const bool from_file = model::definition_globals().laat_hints_zien;
    EXPECT_EQ(control<QAction>("MNU_Hintson")->isChecked(), from_file);
    EXPECT_EQ(hints_aan(), from_file);

    velmomnu_form().do_global_functionkey_check(Qt::Key_H, Qt::ControlModifier);
    EXPECT_EQ(hints_aan(), !from_file);
    EXPECT_EQ(control<QAction>("MNU_Hintson")->isChecked(), !from_file);

    // With hints off a dialog's tool tip is not shown; the main window keeps its own.
    const auto tip_shown = [](QWidget *widget) {
        const QString design = widget->toolTip();
        widget->setToolTip(QStringLiteral("hint"));
        QHelpEvent tip(QEvent::ToolTip, QPoint(1, 1), widget->mapToGlobal(QPoint(1, 1)));
        QCoreApplication::sendEvent(widget, &tip);
        const bool shown = QToolTip::isVisible();
        QToolTip::hideText();
        widget->setToolTip(design);
        return shown;
    };
    QWidget *dialog = platform::Form::find_form(QStringLiteral("vqmwaardeopvragen_form"));
    hints_aanuit_zetten(false);
    EXPECT_FALSE(tip_shown(dialog));
    EXPECT_TRUE(tip_shown(control<QToolButton>("B_zoom115")));
    hints_aanuit_zetten(true);
    EXPECT_TRUE(tip_shown(dialog));
}

TEST_F(ProgramStart, ASecondCopyIsAskedAndEndsOnNo)
{
    platform::SingleInstanceLock first(options.instance_title);
    ASSERT_EQ(first.try_lock(), platform::LockStatus::Acquired);

    user->answer_message(platform::ResultSecond, QStringLiteral("There is already an instance of velmo-test-"));
    const StartOutcome outcome = start_program(options);
    EXPECT_FALSE(outcome.run_event_loop);
    EXPECT_EQ(outcome.exit_code, 0);
    EXPECT_FALSE(velmomnu_form().isVisible());
    services::programma_afsluiten_gevraagd = false;

    services::initialize_install_aantal = 0;
    user->answer_message(platform::ResultFirst, QStringLiteral("There is already an instance of velmo-test-"));
    expect_f1_tip();
    EXPECT_TRUE(start_program(options).run_event_loop);
}

// The start's splash stays on top of every window: the second-copy question makes it go first,
// so that its text is not hidden behind it.
TEST_F(ProgramStart, NoSplashHidesTheSecondCopyQuestion)
{
    platform::SingleInstanceLock first(options.instance_title);
    ASSERT_EQ(first.try_lock(), platform::LockStatus::Acquired);
    // The user who reads the question, looking whether a splash stands in front of it.
    struct Reader final : platform::UserInteraction {
        platform::UserInteraction *next = nullptr;
        int splashes_in_front = 0;
        int questions = 0;
        int show_message(const platform::MessageRequest &request) override
        {
            ++questions;
            if (const Tvqmloading_form *splash = vqmloading_form(); splash && splash->isVisible())
                ++splashes_in_front;
            return next->show_message(request);
        }
        std::optional<QString> choose_file(const platform::FileChoice &choice) override { return next->choose_file(choice); }
        void set_progress(int percent, platform::ProgressState state) override { next->set_progress(percent, state); }
        void set_busy(bool busy) override { next->set_busy(busy); }
        void set_status(const QString &text) override { next->set_status(text); }
    } reader;
    reader.next = platform::install_interaction(&reader);
    user->answer_message(platform::ResultFirst, QStringLiteral("There is already an instance of velmo-test-"));
    expect_f1_tip();
    EXPECT_TRUE(start_program(options).run_event_loop);
    platform::install_interaction(reader.next);
    EXPECT_EQ(reader.questions, 2) << "the second-copy question and the F1 tip";
    EXPECT_EQ(reader.splashes_in_front, 0);
}

// The language menu ticks the language every window speaks: after a start in each language, and
// after the general settings choose another one.
TEST_F(ProgramStart, TheLanguageMenuTicksTheLanguageTheWindowsSpeak)
{
    const struct {
        int language;
        const char *ticked;
        const char *load_hint;
    } starts[] = {{0, "SMNU_taal_nl", "Berekening inladen"}, {1, "SMNU_taal_en", "Load calculation"},
                  {2, "SMNU_taal_de", "Berechnung öffnen"}};
    const auto ticks = [this] {
        QStringList ticked;
        for (const char *item : {"SMNU_taal_nl", "SMNU_taal_en", "SMNU_taal_de", "SMNU_taal_fr", "SMNU_taal_es"})
            if (control<QAction>(item)->isChecked())
                ticked << QString::fromLatin1(item);
        return ticked;
    };
    const auto load_hint = [] {
        return platform::get_property(QStringLiteral("velmomnu_form"), QStringLiteral("SB_open"), QStringLiteral("Hint")).value;
    };
    for (const auto &start : starts) {
        services::write_to_registry(key, QStringLiteral("language"), QString::number(start.language));
        services::initialize_install_aantal = 0;
        user->answer_message(platform::ResultFirst);   // the one-time tip about F1, in that language
        ASSERT_TRUE(start_program(options).run_event_loop) << start.language;
        EXPECT_EQ(load_hint(), QString::fromUtf8(start.load_hint)) << start.language;
        EXPECT_EQ(ticks(), QStringList{QString::fromLatin1(start.ticked)}) << start.language;
        release_velmomnu_form();
    }

    // Started in English, the general settings' language button chooses Dutch: the windows speak
    // it at once, as the menu then ticks.
    services::write_to_registry(key, QStringLiteral("language"), QStringLiteral("1"));
    services::initialize_install_aantal = 0;
    expect_f1_tip();
    ASSERT_TRUE(start_program(options).run_event_loop);
    user.verify_done();
    user->answer_values(QStringList{QString(), QStringLiteral("Nederlands")});
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Instellingen_algemeen_al_form"), [](platform::Form &form) {
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_taal")));
        EXPECT_TRUE(platform::click(form, QStringLiteral("B_close")));
    });
    control<QAction>("MNU_instellingen_algemeen")->trigger();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(services::taal, 0);
    EXPECT_EQ(load_hint(), QStringLiteral("Berekening inladen"));
    EXPECT_EQ(ticks(), QStringList{QStringLiteral("SMNU_taal_nl")});
}

TEST_F(ProgramStart, AProjectOnTheCommandLineSkipsTheSecondCopyQuestion)
{
    platform::SingleInstanceLock first(options.instance_title);
    ASSERT_EQ(first.try_lock(), platform::LockStatus::Acquired);
    // A name with blanks arrives in pieces.
    services::set_command_line_arguments(
        {QStringLiteral("velmo"), QStringLiteral("/tmp/plans/Plant"), QStringLiteral("A.zlk")});
    SplashRecorder splashes;
    // The named file is not there: it is reported and the program goes on with the new project.
    user->answer_message(platform::ResultFirst, QStringLiteral("/tmp/plans/Plant A.zlk"));
    expect_f1_tip();
    EXPECT_TRUE(start_program(options).run_event_loop);
    EXPECT_EQ(services::projekt_filepath, QStringLiteral("/tmp/plans"));
    EXPECT_TRUE(services::projekt_filenaam.startsWith(QLatin1String("Plant A")));
    EXPECT_FALSE(splashes.texts().contains(QStringLiteral("Ending launch "))) << "no closing splash with a project";
}

// A project that is there but cannot be read is reported, and the new project that stays does not
// take its name: Save would otherwise write over the file the user may still recover.
TEST_F(ProgramStart, AnUnreadableProjectOnTheCommandLineDoesNotNameTheNewProject)
{
    QTemporaryDir plans;
    const QString file = plans.filePath(QStringLiteral("Damaged.zlk"));
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("not a project\n");
    }
    services::set_command_line_arguments({QStringLiteral("velmo"), file});
    user->answer_message(platform::ResultFirst, QStringLiteral("Damaged"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert from previous versions"));
    // The older versions tried that tell their wrong-version message.
    user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 621"));
    user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 601"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version number"));
    expect_f1_tip();
    EXPECT_TRUE(start_program(options).run_event_loop);
    EXPECT_EQ(services::projekt_filenaam.toLower(), QStringLiteral("noname"));
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a project\n"));
}

TEST_F(ProgramStart, AMissingDataFolderIsNamedAndEndsTheStart)
{
    QTemporaryDir empty;
    options.program_file = empty.filePath(QStringLiteral("velmo"));
    // The first data file the New reads is the series of fuse ratings.
    user->answer_message(platform::ResultFirst, QStringLiteral("Fuses_range.dat"));
    const StartOutcome outcome = start_program(options);
    EXPECT_FALSE(outcome.run_event_loop);
    EXPECT_EQ(outcome.exit_code, 3);
    EXPECT_FALSE(velmomnu_form().isVisible());
    EXPECT_EQ(vqmloading_form(), nullptr);
}

} // namespace
} // namespace velmo::shell
