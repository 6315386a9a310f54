#include "platform/settings_store.h"
#include "services/command_line.h"
#include "services/initialize_install.h"
#include "services/program_state.h"
#include "services/settings_access.h"
#include "services/start_checks.h"
#include "services/startup_state.h"
#include "support/scripted.h"
#include "test_scopes.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

#include <map>

using namespace velmo::services;

namespace {

const QString key = QStringLiteral("Software\\Velmo");

// A user who starts the program: an empty settings folder, a documents folder of their own,
// a program with a version, and initialize_install not yet run.
class FirstStart : public ::testing::Test {
protected:
    FirstStart() : saved_config(qgetenv("XDG_CONFIG_HOME")), saved_version(QCoreApplication::applicationVersion())
    {
        QDir(home.path()).mkpath(QStringLiteral("Docs"));
        QFile dirs(home.filePath(QStringLiteral("user-dirs.dirs")));
        dirs.open(QIODevice::WriteOnly);
        dirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1/Docs\"\n").arg(home.path()).toUtf8());
        dirs.close();
        qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
        QCoreApplication::setApplicationVersion(QStringLiteral("7.6.1.64"));
        initialize_install_aantal = 0;
        set_command_line_arguments({QStringLiteral("velmo")});
    }
    ~FirstStart() override
    {
        qputenv("XDG_CONFIG_HOME", saved_config);
        QCoreApplication::setApplicationVersion(saved_version);
        initialize_install_aantal = 0;
        programma_afsluiten_gevraagd = false;
        keyname_registry_tbv_generalsettings = key;
        set_command_line_arguments(QCoreApplication::arguments());
    }

    // Every value of the store, names in lower case as they are kept.
    static std::map<QString, QString> stored()
    {
        QSettings ini(velmo::platform::SettingsStore::file_path(), QSettings::IniFormat);
        std::map<QString, QString> values;
        ini.beginGroup(QStringLiteral("software/velmo"));
        for (const QString &name : ini.allKeys())
            values[name] = ini.value(name).toString();
        return values;
    }
    static QString value(const char *name) { return read_from_registry(key, QString::fromLatin1(name)); }
    static void store(const char *name, const QString &value) { write_to_registry(key, QString::fromLatin1(name), value); }

    QTemporaryDir home;
    QByteArray saved_config;
    QString saved_version;
    SettingsScope settings;
    LanguageScope language{0};
    velmo::test::ScriptedScope user;
};

} // namespace

TEST_F(FirstStart, WritesEveryDefaultAndSetsTheStartUpState)
{
    EXPECT_TRUE(initialize_install(key, {1.25, {}, QStringLiteral("/opt/velmo/bin/velmo")}));

    std::map<QString, QString> expected = {
        {"logo_hor_pos", "0.7"}, {"logo_ver_pos", "0.06"}, {"logo_hor_scale", "0.25"}, {"logo_ver_scale", "0.3"},
        {"logo_hor_pos_land", "1.1"}, {"logo_repeatlogo", "FALSE"}, {"logo_emptylines", "FALSE"},
        {"logo_filename", "/opt/velmo/bin/Logo.jpg"}, {"tipnr", "0"}, {"printerletterfont", "Courier new"},
        {"printer2pdf_incl_ext", "FALSE"}, {"printer2pdf_meteenopenen", "FALSE"}, {"updatemelden", "ja"},
        {"proxy", "FALSE"}, {"helptextfontname", "Times New Roman"}, {"helptextfontsize", "13"},
        {"gradencf", "true"}, {"getoond_infof1toets", "0"}, {"country", "0"},
        {"backupmakenbyberekenen", "true"}, {"animatie", "FALSE"},
        // The documents folder's own bookkeeping.
        {"mydocs_alternatief_janee", "nee"}};
    for (const char *kind : {"path", "file", "ext"})
        for (int slot = 1; slot <= 19; ++slot)
            expected[QStringLiteral("menu_%1_%2").arg(QLatin1String(kind)).arg(slot)] = QStringLiteral("noname");
    EXPECT_EQ(expected.size(), 57u + 21u + 1u);
    EXPECT_EQ(stored(), expected);   // and no "language"

    EXPECT_EQ(dir_program, QStringLiteral("/opt/velmo/bin"));
    EXPECT_EQ(dir_pictures, QStringLiteral("/opt/velmo/bin/Pictures"));
    EXPECT_EQ(dir_help, QStringLiteral("/opt/velmo/bin/Help"));
    EXPECT_EQ(dir_mijndocs, home.filePath(QStringLiteral("Docs")));
    EXPECT_EQ(projekt_filepath, dir_mijndocs);
    EXPECT_EQ(projekt_filenaam, QStringLiteral("noname"));
    EXPECT_EQ(taal, 1);
    EXPECT_EQ(land, 0);
    EXPECT_DOUBLE_EQ(schermfaktor, 1.25);
    EXPECT_EQ(versie_string, QStringLiteral("7.6.1-64"));
    EXPECT_EQ(versie_nummer, 761);
    EXPECT_EQ(versie_subnummer, 64);
    EXPECT_TRUE(user->messages().empty());
}

TEST_F(FirstStart, ASettingsFolderThatCannotBeWrittenIsReportedOnce)
{
    // A plain file where the settings folder should be.
    QFile blocker(home.filePath(QStringLiteral("cfg")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    velmo::platform::SettingsStore::set_file_path(home.filePath(QStringLiteral("cfg/velmo.ini")));
    user->answer_message(1, QStringLiteral("Het instellingenbestand kan niet worden geschreven (Software\\Velmo)"));
    EXPECT_TRUE(initialize_install(key, {1.0, {}, QStringLiteral("/opt/velmo/bin/velmo")}));
    EXPECT_EQ(user->messages().size(), 1u);
}

TEST_F(FirstStart, AnExistingStoreGetsNothingAdded)
{
    store("language", QStringLiteral("0"));
    EXPECT_TRUE(initialize_install(key, {1.0, {}, QStringLiteral("/opt/velmo/bin/velmo")}));
    EXPECT_FALSE(exist_value_in_key_from_registry(key, QStringLiteral("Animatie")));
    EXPECT_FALSE(exist_value_in_key_from_registry(key, QStringLiteral("menu_path_1")));
}

TEST_F(FirstStart, DeveloperErrorsAskTheProgramToEnd)
{
    int splash_steps = 0;
    EXPECT_TRUE(initialize_install(key, {1.0, [&] { ++splash_steps; }, QStringLiteral("/opt/velmo/velmo")}));
    EXPECT_EQ(splash_steps, 2);
    EXPECT_FALSE(programma_afsluiten_gevraagd);

    user->answer_message(1, QStringLiteral("Program error 2789233"));
    EXPECT_FALSE(initialize_install(key));
    EXPECT_TRUE(programma_afsluiten_gevraagd);

    initialize_install_aantal = 0;
    programma_afsluiten_gevraagd = false;
    user->answer_message(1, QStringLiteral("zonder de variabele keyname_registry_tbv_generalsettings"));
    EXPECT_FALSE(initialize_install(QStringLiteral("Velmo")));
    EXPECT_TRUE(programma_afsluiten_gevraagd);
    EXPECT_EQ(keyname_registry_tbv_generalsettings, QStringLiteral("software\\test"));

    // The decision goes back to start-up; the application is not asked to quit, so a later
    // event loop (a modal box, a download's wait) still runs until it is itself ended.
    QEventLoop loop;
    QTimer::singleShot(20, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

TEST(ProgramFolder, CutAtTheLastSeparatorOrAfterTheColon)
{
    const struct { const char *file, *folder; } cases[] = {
        {"C:\\Apps\\Calc\\prog.exe", "C:\\Apps\\Calc"}, {"C:\\Apps\\Calc\\", "C:\\Apps"},
        {"C:prog.exe", "C:"}, {"/usr/lib/velmo/velmo", "/usr/lib/velmo"}, {"velmo", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(map_van_programmabestand(QString::fromLatin1(c.file)), QString::fromLatin1(c.folder)) << c.file;
}

TEST_F(FirstStart, OldVersionReminderEvery30Starts)
{
    versie_nummer = 761;
    versie_subnummer = 64;
    // First start: the bookkeeping begins.
    Check_tweejaar_oud(key, QDate(2022, 6, 15));
    EXPECT_EQ(value("version_check2jaaroud"), QStringLiteral("1"));
    EXPECT_EQ(value("version"), QStringLiteral("761"));
    EXPECT_EQ(value("version_datum"), QStringLiteral("20220615"));

    const struct { QDate today; const char *counter_before, *counter_after; bool reminded; } cases[] = {
        {QDate(2024, 6, 15), "5", "5", false},      // 24 months: nothing
        {QDate(2024, 7, 15), "5", "6", false},      // 25 months: counted
        {QDate(2024, 7, 15), "29", "30", false},
        {QDate(2024, 7, 15), "30", "1", true},
    };
    for (const auto &c : cases) {
        store("version_check2jaaroud", QString::fromLatin1(c.counter_before));
        if (c.reminded)
            user->answer_message(1, QStringLiteral("twee jaar of meer oud"));
        Check_tweejaar_oud(key, c.today);
        EXPECT_EQ(value("version_check2jaaroud"), QString::fromLatin1(c.counter_after)) << c.counter_before;
    }

    // A new version starts the bookkeeping again; a short date counts nothing.
    versie_subnummer = 65;
    Check_tweejaar_oud(key, QDate(2025, 1, 2));
    EXPECT_EQ(value("version_sub"), QStringLiteral("65"));
    EXPECT_EQ(value("version_datum"), QStringLiteral("20250102"));
    EXPECT_EQ(value("version_check2jaaroud"), QStringLiteral("1"));
    store("version_datum", QStringLiteral("2022"));
    Check_tweejaar_oud(key, QDate(2030, 1, 1));
    EXPECT_EQ(value("version_check2jaaroud"), QStringLiteral("1"));
}

TEST_F(FirstStart, F1TipUntilNotShownAgain)
{
    const struct { const char *stored; int answer; bool second_button; const char *after; } cases[] = {
        {"0", 1, false, "1"}, {"1", 1, false, "2"}, {"abc", 1, false, "1"},
        {"2", 1, true, "3"},  {"2", 7, true, "99"},
    };
    for (const auto &c : cases) {
        store("getoond_infoF1toets", QString::fromLatin1(c.stored));
        user->answer_message(c.answer, QStringLiteral("F1"));
        melding_F1_toets_bestaat();
        ASSERT_FALSE(user->messages().empty());
        EXPECT_EQ(user->messages().back().buttons.value(1).isEmpty(), !c.second_button) << c.stored;
        EXPECT_EQ(value("getoond_infoF1toets"), QString::fromLatin1(c.after)) << c.stored;
    }
    const size_t shown = user->messages().size();
    melding_F1_toets_bestaat();   // 99: never again
    EXPECT_EQ(user->messages().size(), shown);
}

TEST(Zoom, FactorAndFontSize)
{
    const int saved = gezoomed_aantalkeren;
    gezoomed_aantalkeren = 2;
    EXPECT_NEAR(gezoomed_faktor(), 1.3225, 1e-12);
    gezoomed_aantalkeren = -2;
    EXPECT_NEAR(gezoomed_faktor(), 0.7225, 1e-12);
    EXPECT_EQ(gezoomed_faktor_fontsize(10), 4);
    gezoomed_aantalkeren = 0;
    EXPECT_EQ(gezoomed_faktor(), 1.0);
    gezoomed_aantalkeren = saved;
}
