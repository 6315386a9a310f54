// The project-file commands of the main window driven headless: Open from the menu, Save as
// with a failure, an existing file and a success, a recent file that is gone, the closing
// question and Exit, a save after the zuded window showed the project, and the project named
// on the command line.
#include "files/older/older_versions.h"
#include "files/project_values.h"
#include "files/project_writer.h"
#include "platform/text_writer.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/type_obsolete_list.h"
#include "model/velmotype_lookup.h"
#include "model/velmotypen_lijst.h"
#include "platform/code_page.h"
#include "platform/settings_store.h"
#include "platform/ui/form.h"
#include "services/command_line.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/recent_files.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "model/project_globals.h"
#include "shell/active_module.h"
#include "shell/ui/program_start.h"
#include "shell/ui/project_file_commands.h"
#include "shell/ui/velmomnu_form.h"
#include "texts/ui/screen_texts.h"
#include "support/scripted.h"
#include "support/zuded_place_records.h"
#include "zuded/ui/velmou1_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

class MainWindowFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        QCoreApplication::setApplicationVersion(QStringLiteral("7.6.1.0"));
        services::initialize_install_aantal = 0;
        services::set_command_line_arguments({QStringLiteral("velmo")});
        options.instance_title = QStringLiteral("velmo-test-files");
        options.screen = ScreenFacts{QSize(1920, 1080), 96};
        options.closing_pause_ms = 0;
        options.pauses_shown = false;
        {
            platform::SettingsBatch settings;  // one write of the settings file
            services::write_to_registry(key, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("ja"));
            services::write_to_registry(key, QStringLiteral("mydocs_alternatief_path"), folder.path());
            // What the first-run dialog of this version has asked for already.
            for (const auto &[name, value] : {std::pair{"Voltage_MS", "10000"}, std::pair{"Voltage_LS", "400"},
                                              std::pair{"Hz", "50"}, std::pair{"ACDC", "AC"}, std::pair{"language", "1"},
                                              std::pair{"version", "761"}})
                services::write_to_registry(key, QString::fromLatin1(name), QString::fromLatin1(value));
        }
        user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
        ASSERT_TRUE(start_program(options).run_event_loop);
    }
    void TearDown() override
    {
        release_velmomnu_form();
        services::set_command_line_arguments({});
    }
    QAction *action(const char *name) { return velmomnu_form().find<QAction>(QString::fromLatin1(name)); }
    QString path(const char *file) const { return folder.filePath(QString::fromLatin1(file)); }
    // Clicks the main window's close box, as the window manager delivers it (a close event to
    // the window itself), and runs the program until it ends: true when it ended, the window
    // gone or hidden, within 30 s.
    static bool close_box_ends_the_program(Tvelmomnu_form &main)
    {
        QTimer::singleShot(0, &main, [&main] {
            QCloseEvent close;
            QCoreApplication::sendEvent(main.windowHandle(), &close);
        });
        QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
        const QPointer<Tvelmomnu_form> kept(&main);
        return QApplication::exec() == 0 && (!kept || !kept->isVisible());
    }

    const QString key = QStringLiteral("Software\\Velmo");
    QTemporaryDir folder;
    StartOptions options;
    test::ScriptedScope user;
};

// Opening a project saved in another language sets the texts of the windows in its language.
TEST_F(MainWindowFiles, OpenInTheFilesLanguageSetsTheScreenTextsAgain)
{
    const auto shown = [] {
        QStringList texts;  // the recent files change with the Open itself
        for (const QAction *item : velmomnu_form().findChildren<QAction *>())
            if (!item->objectName().contains(QStringLiteral("lastfile")))
                texts << item->objectName() + QLatin1Char('=') + item->text();
        for (const QLabel *label : velmomnu_form().findChildren<QLabel *>())
            texts << label->objectName() + QLatin1Char('=') + label->text();
        return texts;
    };
    services::taal = 1;
    texts::Zet_taal(1, -1);
    velmomnu_form().smnu_taal_checked_instellen();
    const QStringList english = shown();
    ASSERT_TRUE(files::save(path("english"), QStringLiteral(".zlk"), false));

    services::taal = 0;
    model::project_globals().taal_van_de_file = 0;
    texts::Zet_taal(0, -1);
    ASSERT_NE(shown(), english);
    user->answer_file(path("english.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("De taal van de ingeladen berekening"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(services::taal, 1);
    const QStringList after = shown();
    ASSERT_EQ(after.size(), english.size());
    for (qsizetype i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].toStdString(), english[i].toStdString());
}

TEST_F(MainWindowFiles, OpenReadsTheFileAndSaveAsRenamesOnlyWhatWasWritten)
{
    model::data_model().zlk_afgaand.lengte = 55.5;
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    model::data_model().zlk_afgaand.lengte = 1;

    user->answer_file(path("plant.zlk"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 55.5);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("plant"));
    Tvelmomnu_form &main = velmomnu_form();
    const QString title = main.windowTitle();
    EXPECT_TRUE(title.contains(QStringLiteral("plant]"))) << title.toStdString();
    EXPECT_TRUE(action("MNU_lastfile1")->isVisible());
    EXPECT_TRUE(action("MNU_lastfile1")->text().contains(QStringLiteral("plant")));
    ASSERT_TRUE(action("MNU_Saveas1")->isEnabled());

    // A folder that does not exist: the error, and the project keeps its name and title.
    user->answer_file(path("missing/other.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Error while file write"));
    action("MNU_Saveas1")->trigger();
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("plant"));
    EXPECT_EQ(main.windowTitle(), title);

    // An existing file and "Nee": nothing is written.
    QFile::copy(path("plant.zlk"), path("taken.zlk"));
    const qint64 size = QFileInfo(path("taken.zlk")).size();
    model::data_model().zlk_afgaand.lengte = 2;
    user->answer_file(path("taken.zlk"));
    user->answer_message(platform::ResultSecond, QStringLiteral("Destinationfile exists"));
    action("MNU_Saveas1")->trigger();
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("plant"));
    EXPECT_EQ(QFileInfo(path("taken.zlk")).size(), size);

    user->answer_file(path("Plant B.zlk"));
    action("MNU_Saveas1")->trigger();
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("Plant B"));
    EXPECT_EQ(services::projekt_filepath, folder.path());
    EXPECT_EQ(model::data_model().printinfo.omschrijving, QStringLiteral("Plant B"));
    EXPECT_TRUE(main.windowTitle().contains(QStringLiteral("Plant B]")));
    EXPECT_TRUE(action("MNU_lastfile1")->text().contains(QStringLiteral("Plant B")));
    EXPECT_TRUE(action("MNU_lastfile2")->text().contains(QStringLiteral("plant")));
    EXPECT_TRUE(QFile::exists(path("Plant B.zlk")));
}

// A project an editor saved again with a UTF-8 byte-order mark, or as UTF-16 of either byte order,
// opens as it was written (it was refused as "Wrong version (ï»¿761 in stead of 761)"), its
// texts whole.
TEST_F(MainWindowFiles, AProjectSavedAgainWithAByteOrderMarkOrAsUtf16Opens)
{
    model::data_model().zlk_afgaand.lengte = 55.5;
    model::data_model().basis_geg_afgaand.tag_nr = QStringLiteral("P-101 Süd");
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    QFile written(path("plant.zlk"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = platform::decode_1252(written.readAll());
    written.close();
    ASSERT_TRUE(text.contains(QStringLiteral("P-101 Süd")));
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        le += char(u & 0xFF);
        le += char(u >> 8);
        be += char(u >> 8);
        be += char(u & 0xFF);
    }
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {{"UTF-8 with its mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
                 {"UTF-16 LE", le},
                 {"UTF-16 BE", be},
                 // Its own Windows-1252 behind a mark an editor put in front: read as written,
                 // its checksum matching (it opened with the checksum warning and garbled texts).
                 {"Windows-1252 behind a UTF-8 mark", QByteArray("\xEF\xBB\xBF") + platform::encode_1252(text)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile resaved(path("resaved.zlk"));
        ASSERT_TRUE(resaved.open(QIODevice::WriteOnly | QIODevice::Truncate));
        resaved.write(c.bytes);
        resaved.close();
        model::data_model().zlk_afgaand.lengte = 1;
        model::data_model().basis_geg_afgaand.tag_nr.clear();
        user->answer_file(path("resaved.zlk"));
        action("MNU_Open1")->trigger();
        user.verify_done();
        EXPECT_EQ(services::projekt_filenaam, QStringLiteral("resaved"));
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 55.5);
        EXPECT_EQ(model::data_model().basis_geg_afgaand.tag_nr, QStringLiteral("P-101 Süd"));
    }

    // A file that cannot be read whole in one encoding, or is no text, is refused with the cause
    // (it was told as a file of another version, or opened half garbled); the project stays.
    const qsizetype tag_line = text.left(text.indexOf(QStringLiteral("P-101 Süd"))).count(QLatin1Char('\n')) + 1;
    QByteArray stray = QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    stray.replace("P-101", "P\xB0" "101");  // one byte of Windows-1252 among the UTF-8
    QByteArray unmarked = le.mid(2);
    const struct {
        const char *what;
        QByteArray bytes;
        QString told;
    } refused[] = {
        {"empty", QByteArray(), QStringLiteral("The file is empty")},
        {"zero bytes", QByteArray(4096, '\0'), QStringLiteral("The file is no text")},
        {"UTF-16 without its mark", unmarked, QStringLiteral("UTF-16 text without a byte-order mark")},
        {"a stray byte behind a UTF-8 mark", stray, QStringLiteral("The file is in neither UTF-8 nor Windows-1252")},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        QFile resaved(path("damaged.zlk"));
        ASSERT_TRUE(resaved.open(QIODevice::WriteOnly | QIODevice::Truncate));
        resaved.write(c.bytes);
        resaved.close();
        model::data_model().zlk_afgaand.lengte = 1;
        user->answer_file(path("damaged.zlk"));
        user->answer_message(platform::ResultFirst, c.told);
        action("MNU_Open1")->trigger();
        user.verify_done();
        EXPECT_EQ(services::projekt_filenaam, QStringLiteral("resaved"));
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 1);
        if (QString::fromLatin1(c.what).contains(QLatin1String("stray"))) {
            ASSERT_FALSE(user->messages().empty());
            EXPECT_TRUE(user->messages().back().line2.startsWith(QStringLiteral("Line %1 holds a byte").arg(tag_line)))
                << user->messages().back().line2.toStdString();
        }
    }
}

// Save as writes the new report title into the file it makes: the file reopened shows it, and
// the project is the file just written (nothing left marked as changed). A Save as that fails
// keeps the title the project had.
TEST_F(MainWindowFiles, SaveAsStoresTheNewReportTitle)
{
    // An Open puts a new model in place: the title is read from the one in use each time.
    const auto title = [] { return model::data_model().printinfo.omschrijving; };
    model::data_model().printinfo.omschrijving = QStringLiteral("Plant A");
    ASSERT_TRUE(files::save(path("Plant A"), QStringLiteral(".zlk"), false));
    user->answer_file(path("Plant A.zlk"));
    action("MNU_Open1")->trigger();
    ASSERT_EQ(services::projekt_filenaam, QStringLiteral("Plant A"));

    user->answer_file(path("missing/Plant C.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("Error while file write"));
    action("MNU_Saveas1")->trigger();
    EXPECT_EQ(title(), QStringLiteral("Plant A"));

    services::geedit = true;   // worked on since the Open
    user->answer_file(path("Plant B.zlk"));
    action("MNU_Saveas1")->trigger();
    EXPECT_EQ(title(), QStringLiteral("Plant B"));
    EXPECT_FALSE(services::geedit);

    model::data_model().printinfo.omschrijving = QStringLiteral("changed after the save");
    user->answer_file(path("Plant B.zlk"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(title(), QStringLiteral("Plant B"));
}

// The file chosen is the file opened: a ".bak" opens as the project it holds (not the ".zlk"
// of the same name), the title says so, and Save asks for a name instead of writing over
// either file; it stays off the recent files. Another extension is refused with a message and
// changes nothing.
TEST_F(MainWindowFiles, AChosenBackupOpensAsItselfAndSaveAsksWhereToSaveIt)
{
    // The user has asked not to be told again that Save overwrites.
    model::niet_meer_tonen(model::NoticeFlag::getoond_knopSave_overschijftdirect);
    model::data_model().zlk_afgaand.lengte = 11;
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    model::data_model().zlk_afgaand.lengte = 22;
    user->answer_message(platform::ResultFirst, QStringLiteral("extension .bak"));
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    const auto bytes = [this](const char *file) {
        QFile f(path(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray backup = bytes("plant.bak"), project = bytes("plant.zlk");
    ASSERT_NE(backup, project);

    model::data_model().zlk_afgaand.lengte = 1;
    user->answer_file(path("plant.bak"), QStringLiteral("(*.bak)"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 11) << "the backup's project, not the project file's";
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("plant"));
    EXPECT_TRUE(velmomnu_form().windowTitle().contains(QStringLiteral("plant.bak]")))
        << velmomnu_form().windowTitle().toStdString();
    EXPECT_FALSE(action("MNU_lastfile1")->isVisible()) << "a backup is no recent project";

    // Save asks where, proposing the project file; "Nee" to its overwrite question writes nothing.
    user->answer_file(path("plant.zlk"), QStringLiteral("plant.zlk"));
    user->answer_message(platform::ResultSecond, QStringLiteral("Destinationfile exists"));
    action("MNU_Save1")->trigger();
    EXPECT_EQ(bytes("plant.bak"), backup);
    EXPECT_EQ(bytes("plant.zlk"), project);
    ASSERT_TRUE(user->file_choices().back().save);

    // Saved under a name of its own: from then on it is that project.
    user->answer_file(path("recovered.zlk"));
    action("MNU_Save1")->trigger();
    EXPECT_EQ(bytes("plant.bak"), backup);
    EXPECT_EQ(bytes("plant.zlk"), project);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("recovered"));
    EXPECT_TRUE(velmomnu_form().windowTitle().contains(QStringLiteral("recovered]")));
    const size_t choices = user->file_choices().size();
    user->answer_message(platform::ResultFirst, QStringLiteral("extension .bak"));
    action("MNU_Save1")->trigger();
    EXPECT_EQ(user->file_choices().size(), choices) << "a plain Save once it has its name";

    // Another extension, or none, is refused, even when the file holds a project.
    for (const char *other : {"x.txt", "x"}) {
        ASSERT_TRUE(QFile::copy(path("plant.zlk"), path(other)));
        user->answer_file(path(other));
        user->answer_message(platform::ResultFirst, QStringLiteral("is not a Velmo++ calculation file"));
        action("MNU_Open1")->trigger();
        EXPECT_EQ(services::projekt_filenaam, QStringLiteral("recovered")) << other;
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 11) << other;
    }
}

TEST_F(MainWindowFiles, AFailedOpenLeavesTheWindowsAsTheyWere)
{
    model::data_model().zlk_afgaand.lengte = 55.5;
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    QFile good(path("plant.zlk"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    bytes.truncate(bytes.size() / 2);   // cut short
    QFile broken(path("broken.zlk"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(bytes);
    broken.close();
    model::data_model().zlk_afgaand.lengte = 7;

    action("MNU_notitieblok2")->trigger();
    platform::Form *pad = platform::Form::find_form(QStringLiteral("vqmmemo2_form"));
    ASSERT_TRUE(pad && pad->isVisible());
    user->answer_file(path("broken.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("31442"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 7);
    EXPECT_TRUE(pad->isVisible()) << "the project stays, and so does its window";
    EXPECT_TRUE(action("MNU_Open1")->isEnabled());

    // A file that opens replaces the project, and its windows close.
    user->answer_file(path("plant.zlk"));
    action("MNU_Open1")->trigger();
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 55.5);
    EXPECT_FALSE(pad->isVisible());
}

// A removed zuded type is named once per opened project. A refused Open opens no project: the
// types the open one has named stay named, and a later lookup (a parameter set) names none again.
TEST_F(MainWindowFiles, ARefusedOpenKeepsTheRemovedTypesAlreadyNamed)
{
    const std::int32_t removed = 116;  // in the shipped list of removed zuded types
    ASSERT_NE(model::velmotypen_obsolete().entry_of(removed), 0);
    model::data_model().zlk_afgaand.velmotype_serienr = removed;
    ASSERT_TRUE(files::save(path("old_type"), QStringLiteral(".zlk"), false));
    QFile good(path("old_type.zlk"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    QByteArray bytes = good.readAll();
    bytes.truncate(bytes.size() / 2);
    QFile broken(path("broken.zlk"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(bytes);
    broken.close();

    user->answer_file(path("old_type.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("zuded type series nr: 116"));
    action("MNU_Open1")->trigger();
    user.verify_done();
    ASSERT_EQ(services::projekt_filenaam, QStringLiteral("old_type"));
    const std::int32_t named = model::velmotypen_obsolete().getoond_geweest_aantal;
    ASSERT_GE(named, 1);

    user->answer_file(path("broken.zlk"));
    user->answer_message(platform::ResultFirst, QStringLiteral("31442"));
    action("MNU_Open1")->trigger();
    user.verify_done();
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("old_type")) << "the Open was refused";
    EXPECT_EQ(model::velmotypen_obsolete().getoond_geweest_aantal, named);
    EXPECT_TRUE(model::check_velmotypen_obsolete_getoond_geweest(removed)) << "named before the refused Open";
}

TEST_F(MainWindowFiles, ARecentFileThatIsGoneIsNamedAndChangesNothing)
{
    services::update_registry_with_new_file_tbv_menu(key, folder.path(), QStringLiteral("gone"), QStringLiteral("zlk"));
    velmomnu_form().read_menu_lastfiles_from_registry(key, 20);
    model::data_model().zlk_afgaand.lengte = 3;
    user->answer_message(platform::ResultFirst, QStringLiteral("no longer present"));
    action("MNU_lastfile1")->trigger();
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 3);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname"));
}

TEST_F(MainWindowFiles, TheClosingQuestionKeepsTheProgramOnCancel)
{
    model::project_globals().laatste_form_dat_aktief_was = 4;
    user->answer_message(platform::ResultThird, QStringLiteral("save the data first"));
    action("MNU_exit1")->trigger();
    EXPECT_TRUE(velmomnu_form().isVisible());
    EXPECT_EQ(model::project_globals().laatste_form_dat_aktief_was, 0);

    // "Save" and then no file chosen: the program goes on as well.
    user->answer_message(platform::ResultSecond, QStringLiteral("save the data first"));
    user->answer_file(std::nullopt);
    action("MNU_exit1")->trigger();
    EXPECT_TRUE(velmomnu_form().isVisible());
}

TEST_F(MainWindowFiles, SaveAsProposesTheDescriptionOfAnUnnamedProject)
{
    model::data_model().printinfo.omschrijving = QStringLiteral("Pump house");
    user->answer_file(std::nullopt);
    EXPECT_FALSE(save_as());
    ASSERT_FALSE(user->file_choices().empty());
    EXPECT_EQ(user->file_choices().back().file_name, QStringLiteral("Pump house.zlk"));
    EXPECT_TRUE(user->file_choices().back().save);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("noname")) << "a cancelled dialog names nothing";
}

// The question about a project never saved: first without, then with the reminder line, and
// not a fourth time.
TEST_F(MainWindowFiles, TheUnsavedProjectQuestionIsAskedThreeTimes)
{
    model::zet_getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen, 0);
    for (int time = 1; time <= 3; ++time) {
        user->answer_message(platform::ResultFirst, QStringLiteral("You have not yet saved the calculation"));
        user->answer_file(std::nullopt);
        doe_check_naargebruiker_filenognietopgeslagen();
        ASSERT_FALSE(user->messages().empty());
        EXPECT_EQ(user->messages().back().line2,
                  time == 1 ? QString() : QStringLiteral("(filename is still: 'Noname')"));
    }
    const size_t asked = user->messages().size();
    doe_check_naargebruiker_filenognietopgeslagen();
    EXPECT_EQ(user->messages().size(), asked);
    model::zet_getoond(model::NoticeFlag::getoond_filenogniet_opgeslagen, 0);
}

// A project is saved as it was opened: showing it again in the zuded window (its refill and
// every result hint of a window that waits for a calculation) changes no record, so Open and
// Save write the same bytes, the device's rating of 50 A and the voltage drop included.
TEST_F(MainWindowFiles, OpenAndSaveAfterTheWindowShowedItWritesTheSameFile)
{
    // The user has asked not to be told again that Save overwrites.
    model::niet_meer_tonen(model::NoticeFlag::getoond_knopSave_overschijftdirect);
    // The project as the user saves it: from the zuded window, with results in its records.
    zuded::toon_velmou1();
    model::data_model().schakeling_afgaand.zekering = 50;
    model::data_model().zlk_afgaand.du_over_velmo = 2.5;
    ASSERT_TRUE(files::save(path("plant"), QStringLiteral(".zlk"), false));
    QFile file(path("plant.zlk"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();

    user->answer_file(path("plant.zlk"));
    action("MNU_Open1")->trigger();
    ASSERT_EQ(services::projekt_filenaam, QStringLiteral("plant"));
    const test::ZudedPlaceRecords opened = test::ZudedPlaceRecords::taken();
    zuded::toon_velmou1();
    EXPECT_EQ(differing_fields(opened, test::ZudedPlaceRecords::taken()).join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(model::data_model().schakeling_afgaand.zekering, 50);
    // Save overwrites the file it came from (after its one-time notice).
    user->answer_message(platform::ResultFirst, QStringLiteral("a backup file will be created"));
    action("MNU_Save1")->trigger();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == written) << "the saved project differs from the opened one";
    zuded::release_velmou1_form();
}

// Exit ends the program, not only the main window: the zuded window goes with it and the
// event loop returns after the closing question.
TEST_F(MainWindowFiles, ExitWithTheZudedWindowOpenEndsTheEventLoop)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.show();
    zuded::toon_velmou1();
    zuded::Tvelmou1_form &zuded_window = zuded::velmou1_form();
    ASSERT_TRUE(zuded_window.isVisible());
    user->answer_message(platform::ResultFirst, QStringLiteral("Do you want to exit VELMO++"));
    QTimer::singleShot(0, &main, [this] { action("MNU_exit1")->trigger(); });
    // Only a program that failed to end meets this one.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    const QPointer<Tvelmomnu_form> kept(&main);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(!kept || !kept->isVisible()) << "the main window is released when the loop ends";
    EXPECT_FALSE(zuded_window.isVisible());
    services::einde_file_opslaan_inladen_is_actief();
    zuded::release_velmou1_form();
}

// The window's close box with a changed project: "Save" in the closing question and a file
// chosen write the project and end the program at once, without a second close or question.
TEST_F(MainWindowFiles, TheCloseBoxAfterSavingEndsTheProgramAtOnce)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.show();
    zuded::toon_velmou1();
    model::data_model().zlk_afgaand.lengte = 42;
    user->answer_message(platform::ResultSecond, QStringLiteral("Do you want to exit VELMO++"));
    user->answer_file(path("closing.zlk"));
    const size_t asked = user->messages().size();
    EXPECT_TRUE(close_box_ends_the_program(main));
    EXPECT_EQ(user->messages().size(), asked + 1) << "one closing question";
    EXPECT_TRUE(QFile::exists(path("closing.zlk")));
    services::einde_file_opslaan_inladen_is_actief();
    zuded::release_velmou1_form();
}

// "Save" in the closing question while the background backup of the last calculation is still
// being written: the close waits for it, saves and ends the program, as "Exit" waits. Save as
// alone refused with "still a file saving" (a message the script does not expect) and left the
// program open for a second close.
TEST_F(MainWindowFiles, SaveInTheClosingQuestionWaitsForABackupBeingWritten)
{
    Tvelmomnu_form &main = velmomnu_form();
    main.show();
    model::data_model().zlk_afgaand.lengte = 43;
    user->answer_message(platform::ResultSecond, QStringLiteral("Do you want to exit VELMO++"));
    user->answer_file(path("after_backup.zlk"));
    services::file_opslaan_inladen_is_actief = true;
    QTimer::singleShot(200, [] { services::einde_file_opslaan_inladen_is_actief(); });
    EXPECT_TRUE(close_box_ends_the_program(main));
    EXPECT_TRUE(QFile::exists(path("after_backup.zlk")));
    services::einde_file_opslaan_inladen_is_actief();
}

// A project named on the command line is the one the program starts with, in the window it
// was saved from; one that cannot be read leaves the new project.
TEST_F(MainWindowFiles, StartWithAProjectPathOpensIt)
{
    model::data_model().zlk_afgaand.lengte = 55.5;
    model::project_globals().laatste_form_dat_aktief_was = 1;
    ASSERT_TRUE(files::save(path("Plant A"), QStringLiteral(".zlk"), false));
    release_velmomnu_form();

    services::initialize_install_aantal = 0;
    services::set_command_line_arguments({QStringLiteral("velmo"), folder.path() + QStringLiteral("/Plant"), QStringLiteral("A.zlk")});
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    ASSERT_TRUE(start_program(options).run_event_loop);
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("Plant A"));
    EXPECT_EQ(services::projekt_filepath, folder.path());
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 55.5);
    EXPECT_TRUE(zuded::velmou1_form().isVisible()) << "the project goes on in the zuded window";
    EXPECT_TRUE(velmomnu_form().windowTitle().contains(QStringLiteral("Plant A]")));
    zuded::release_velmou1_form();
}

// A file of the previous release does not state whether its sets have excitation support: the
// notice that names them comes when it opens from the command line (a double-click), and again
// when the same session opens it from the menu.
TEST_F(MainWindowFiles, AnOlderFileFromTheCommandLineNamesTheSetsItDoesNotStateSupportFor)
{
    model::DataModel &m = model::data_model();
    model::project_globals().trafoform_generator_is_actief = 1;
    for (int i = 1; i <= model::max_generator; ++i) {
        m.rail.kVA_generator[i] = 0;
        m.rail.Generator_is_pv[i] = false;
    }
    m.rail.kVA_generator[1] = 250;
    {
        platform::TextWriter file;
        ASSERT_TRUE(file.open(path("previous.zlk")));
        file.write_line(QStringLiteral("760"));
        files::with_current_project(false, [&](files::ProjectSources &s) {
            s.values.versie_string = QStringLiteral("7.6.0-45");
            files::write_project(file, s, *files::older_project_layout(760));
        });
        ASSERT_TRUE(file.commit());
    }
    release_velmomnu_form();
    const auto answer_the_open = [this] {
        user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version (760 in stead of 761)"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert from previous versions"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 760."));
        user->answer_message(platform::ResultFirst, QStringLiteral("whether these sets have excitation support: G1 (250 kVA)."));
    };

    services::initialize_install_aantal = 0;
    services::set_command_line_arguments({QStringLiteral("velmo"), path("previous.zlk")});
    answer_the_open();
    user->answer_message(platform::ResultFirst, QStringLiteral("help key F1"));
    ASSERT_TRUE(start_program(options).run_event_loop);
    ASSERT_EQ(services::projekt_filenaam, QStringLiteral("previous"));
    EXPECT_EQ(user->pending(), 0) << user->pending_descriptions().join(QStringLiteral("; ")).toStdString();

    user->answer_file(path("previous.zlk"));
    answer_the_open();
    action("MNU_Open1")->trigger();
    EXPECT_EQ(user->pending(), 0) << user->pending_descriptions().join(QStringLiteral("; ")).toStdString();
    zuded::release_velmou1_form();
}

} // namespace
} // namespace velmo::shell
