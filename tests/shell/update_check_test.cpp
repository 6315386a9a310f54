// The update check: versions compared as versions, and the notice at start that names a newer
// version and where it is, from a version file on a local server.
#include "platform/settings_store.h"
#include "services/download_test_override.h"
#include "services/internet_download.h"
#include "services/settings_access.h"
#include "services/startup_state.h"
#include "services/string_helpers.h"
#include "shell/update_check.h"
#include "shell/ui/Menu_updatebeheer_al_form.h"
#include "shell/ui/setup_download.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "support/local_http_server.h"
#include "support/scripted.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTcpServer>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::shell {
namespace {

// The first argument is the program's own version and the second the one online. The answer is
// true only when the online version is strictly newer.
TEST(UpdateVersions, AreComparedPartByPartAsNumbers)
{
    // 7.9.9-9 against 7.10.0-0 tells numbers from text: as text 10 sorts before 9, as numbers it
    // is higher. 7.5.9-99 shows that an earlier part decides, however high the last one is. In the
    // last row a version without its fourth part, with a letter in it, or that is no version at
    // all counts as not newer, on either side.
    const struct { const char *own, *online; bool newer; } cases[] = {
        {"7.6.1-64", "7.6.1-65", true},  {"7.6.1-64", "7.6.1-64", false}, {"7.6.1-64", "7.5.9-99", false},
        {"7.10.0-1", "8.0.0-1", true},   {"7.9.9-9", "7.10.0-0", true},   {"7.10.0-1", "7.9.9-99", false},
        {"7.6.1-64", "7.6.2", false},    {"7.6.1-64", "x.6.2-1", false},  {"bad", "7.6.1-65", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(check_cloud_hogerdan_oud(QString::fromLatin1(c.own), QString::fromLatin1(c.online)), c.newer)
            << c.own << " against " << c.online;
}

// Puts a settings file of its own, a local update server and a scripted user around each test.
// gtest makes a new fixture object per test, so a server address or option stored by one test is
// not seen by the next.
class UpdateCheck : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path is saved before it is replaced. From here on, what the checks write goes into
        // the temporary folder and not into the settings of whoever runs the tests.
        saved_store = platform::SettingsStore::file_path();
        platform::SettingsStore::set_file_path(folder.filePath(QStringLiteral("velmo.ini")));
        // The own version is fixed so that the published ones have a known place beside it:
        // 7.6.1-65 is newer, 7.6.1-64 the same and 7.5.9-99 older. Language 1 is English, which
        // the expected messages rely on.
        services::versie_string = QStringLiteral("7.6.1-64");
        services::taal = 1;
        // The local server speaks plain http.
        services::allow_plain_http_on_loopback_for_tests(true);
        // Must come after set_file_path, or the address of the test server would be written into
        // the store that was in use before.
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, services::update_server_setting,
                                    server.url("/velmo/"));
    }
    // Runs before the members are destroyed, so the store no longer points into the temporary
    // folder when that folder is removed.
    void TearDown() override { platform::SettingsStore::set_file_path(saved_store); }
    // Serves a version file for the given version. With plain set to true in any case, the notice
    // only informs and does not offer the update window.
    void publish(const char *version, const char *plain = "false")
    {
        QByteArray file;
        // The order of the lines is the format. The second is the version, the third the size of
        // the setup in bytes, the fifth the plain flag, and the seventh to ninth what is new in
        // Dutch, English and German. Each line goes through unscramble before it is served, the
        // form in which the check reads it.
        for (const char *line : {"velmo", version, "12345678", "", plain, "", "nieuw", "new", "neu", "end"})
            file += services::unscramble(QString::fromLatin1(line)).toLatin1() + "\r\n";
        server.serve("/velmo/versie.txt", file);
    }

    QTemporaryDir folder;
    QString saved_store;
    test::LocalHttpServer server;
    test::ScriptedScope user;
};

// The three parts share one scripted user, so the message count runs on: 1 after the first notice,
// 2 after the second, and still 2 after the older version.
TEST_F(UpdateCheck, ANewerVersionIsNamedWithItsAddressAndLeadsToTheUpdateWindowOnly)
{
    publish("7.6.1-65");
    // Answers are queued before the call, since the notice waits for one while the call runs. The
    // text names the online version first and the own version in brackets.
    user->answer_message(platform::ResultFirst, QStringLiteral("A newer version of Velmo++ is available: 7.6.1-65 (7.6.1-64)"));
    EXPECT_TRUE(controleer_of_er_een_update_is()) << "the first button asks for the update window";
    ASSERT_EQ(user->messages().size(), 1u);
    EXPECT_TRUE(user->messages()[0].line2.contains(server.url("/velmo/")));
    EXPECT_EQ(user->messages()[0].focused_button, 2) << "Later is the default";

    // True with a capital must work as well as true. The answer is the first button again, but
    // this time the result is false, because the plain notice does not lead to the update window.
    publish("7.6.1-66", "True");
    user->answer_message(platform::ResultFirst, QStringLiteral("7.6.1-66"));
    EXPECT_FALSE(controleer_of_er_een_update_is());
    ASSERT_EQ(user->messages().size(), 2u);
    // The second button may be absent or have an empty text. The size is tested first so that
    // index 1 is read only when it exists.
    EXPECT_TRUE(user->messages()[1].buttons.size() < 2 || user->messages()[1].buttons[1].isEmpty())
        << "the plain notice has one button";

    publish("7.5.9-99");
    // No answer is queued here, as no notice is expected.
    EXPECT_FALSE(controleer_of_er_een_update_is());
    EXPECT_EQ(user->messages().size(), 2u) << "an older version is no news";
}

TEST_F(UpdateCheck, TheUpdateWindowShowsBothVersionsWhatIsNewAndWhereAndKeepsItsOptions)
{
    publish("7.6.1-65");
    platform::ModalDriver driver;
    // Registered before doe_updatbeheer, which shows the window modally and returns only when it
    // is closed. The checks run while it is open, and the click on B_close at the end is what lets
    // the call return.
    driver.expect(QStringLiteral("Menu_updatebeheer_al_form"), [this](platform::Form &form) {
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_uwversie2"))->text(), QStringLiteral("7.6.1-64"));
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_huidigeversie2"))->text(), QStringLiteral("7.6.1-65"));
        // The published file has the news in three languages; new is the English line, chosen by
        // language 1.
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_nieuwindezeupdate2"))->text(), QStringLiteral("new"));
        auto *where = form.find<QLabel>(QStringLiteral("L_update2"));
        EXPECT_FALSE(where->isHidden());
        EXPECT_TRUE(where->text().contains(server.url("/velmo/")));
        auto *report = form.find<QCheckBox>(QStringLiteral("CB_updatemelden"));
        EXPECT_TRUE(report->isChecked()) << "a missing value means ja";
        // Turns the option off. After the window has closed, the setting must read nee.
        report->click();
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_updatbeheer();
    // Shows that the window did open. Otherwise none of the checks inside the callback would have
    // run and the test would still pass.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_EQ(services::read_from_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("updatemelden")),
              QStringLiteral("nee"));

    // Without a server to ask, the window says so and offers nothing.
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, services::update_server_setting, QString());
    driver.expect([](platform::Form &form) {
        EXPECT_EQ(form.find<QLabel>(QStringLiteral("L_huidigeversie2"))->text(), QStringLiteral("No internet connection."));
        EXPECT_TRUE(form.find<QLabel>(QStringLiteral("L_update2"))->isHidden());
        // The window is made a second time and must read back the nee that the first one stored.
        EXPECT_FALSE(form.find<QCheckBox>(QStringLiteral("CB_updatemelden"))->isChecked());
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_updatbeheer();
}

// The newer setup from the update server into the file the user chose: a whole file is kept and
// named; a short one is kept and told with both sizes; a server that refuses the connection, or
// has no setup, is told and leaves the chosen file as it was.
TEST_F(UpdateCheck, TheNewSetupIsDownloadedCheckedAgainstItsSizeAndNamed)
{
    // The size is used twice: it is published as the expected length, and the short case serves
    // one byte less, which gives the 69999 and 70000 in its message.
    const QByteArray setup(70000, 'x');
    // A variant of publish in which the size can be chosen, because the download is checked
    // against the size named in the version file.
    const auto publish_size = [this](qint64 size) {
        QByteArray file;
        for (const QByteArray &line : {QByteArray("velmo"), QByteArray("7.6.1-65"), QByteArray::number(size), QByteArray(),
                                       QByteArray("false"), QByteArray(), QByteArray("nieuw"), QByteArray("new"),
                                       QByteArray("neu"), QByteArray("end")})
            file += services::unscramble(QString::fromLatin1(line)).toLatin1() + "\r\n";
        server.serve("/velmo/versie.txt", file);
    };
    // Finds a port that refuses connections: listen takes a free one, its number is read while the
    // server is still open, and after close nobody answers there. The number has to be read before
    // close, since serverPort gives 0 afterwards.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refusing = QStringLiteral("http://127.0.0.1:%1/velmo/").arg(closed.serverPort());
    closed.close();

    struct Case {
        const char *name;
        QByteArray served;  // empty: the server has no setup
        bool refused;
        SetupDownload result;
        const char *told;
        QByteArray kept;  // the chosen file afterwards
    };
    // Stands in the chosen file before each download. Finding it again afterwards proves that a
    // failed download did not touch the file.
    const QByteArray earlier("an earlier file");
    const Case cases[] = {
        {"whole", setup, false, SetupDownload::downloaded, "Your setup has been downloaded.", setup},
        {"short", setup.left(setup.size() - 1), false, SetupDownload::too_short,
         "There are 69999 Bytes downloaded. This should have been 70000 Bytes.", setup.left(setup.size() - 1)},
        {"no setup", QByteArray(), false, SetupDownload::failed, "The update could not be downloaded to: [", earlier},
        {"refused", setup, true, SetupDownload::failed, "No Internet connection. Session is aborted.", earlier},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        publish_size(setup.size());
        if (c.served.isEmpty())
            server.serve("/velmo/velmo_setup.exe", QByteArray());
        else
            server.serve("/velmo/velmo_setup.exe", c.served);
        // In the refused case the whole address leads to the closed port, so the version file
        // cannot be reached there either.
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, services::update_server_setting,
                                    c.refused ? refusing : server.url("/velmo/"));
        const QString chosen = folder.filePath(QStringLiteral("velmo_7.6.1-65_setup.exe"));
        {
            // The inner block closes the file before the download starts. The content is then on
            // disk, and no open handle is in the way when the file is replaced.
            QFile file(chosen);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(earlier);
        }
        // The four answers are in the order in which the download asks: two questions, the choice
        // of the file and the final message. They are the same for each case except for the last.
        user->answer_message(platform::ResultFirst, QStringLiteral("retrieve a newer setup"));
        user->answer_message(platform::ResultFirst, QStringLiteral("install the downloaded setup yourself"));
        user->answer_file(chosen, QStringLiteral("velmo_7.6.1-65_setup.exe"));
        user->answer_message(platform::ResultFirst, QString::fromLatin1(c.told));
        EXPECT_EQ(download_new_setup(QStringLiteral("7.6.1-65")), c.result);
        // Fails when an answer is left over, so all the questions must have come up, also in the
        // cases where the download fails.
        user.verify_done();
        QFile file(chosen);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), c.kept);
        // The pattern ends in a star and hidden files are included, so a partial file with
        // something added after .exe would be listed too. Only the chosen name may remain.
        EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*.exe*")}, QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("velmo_7.6.1-65_setup.exe")})
            << "no temporary file left behind";
    }
}

// The window offers the download only for a newer version; its button leads to the download.
TEST_F(UpdateCheck, TheUpdateWindowsDownloadButtonFetchesTheSetup)
{
    publish("7.6.1-65");
    // The length must equal the size that publish writes into the version file, 12345678; one byte
    // less would be reported as too short.
    server.serve("/velmo/velmo_setup.exe", QByteArray(12345678, 's'));
    const QString chosen = folder.filePath(QStringLiteral("setup.exe"));
    platform::ModalDriver driver;
    driver.expect(QStringLiteral("Menu_updatebeheer_al_form"), [&](platform::Form &form) {
        auto *button = form.find<QPushButton>(QStringLiteral("B_update"));
        ASSERT_TRUE(button->isEnabled());
        // Queued inside the callback, just before the click: the click runs the whole download,
        // with its questions, before it returns.
        user->answer_message(platform::ResultFirst, QStringLiteral("retrieve a newer setup"));
        user->answer_message(platform::ResultFirst, QStringLiteral("install the downloaded setup yourself"));
        user->answer_file(chosen, QStringLiteral("Save the new setup"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Your setup has been downloaded."));
        button->click();
        // Once the setup has been fetched the window does not offer it again.
        EXPECT_FALSE(button->isEnabled());
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_updatbeheer();
    EXPECT_EQ(QFileInfo(chosen).size(), 12345678);

    // The published version now equals the own one, which counts as not newer, so the window still
    // opens but its download button stays off.
    publish("7.6.1-64");
    driver.expect([](platform::Form &form) {
        EXPECT_FALSE(form.find<QPushButton>(QStringLiteral("B_update"))->isEnabled()) << "nothing newer";
        platform::click(form, QStringLiteral("B_close"));
    });
    doe_updatbeheer();
}

} // namespace
} // namespace velmo::shell
