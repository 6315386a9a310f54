#include "services/download_test_override.h"
#include "services/internet_download.h"
#include "services/settings_access.h"
#include "services/string_helpers.h"
#include "support/local_http_server.h"
#include "support/scripted.h"
#include "test_scopes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmo::services;

namespace {

// /velmo/versie.txt answers three lines, /velmo/one.txt one line, /velmo/slow never
// answers, anything else 404 with an error page.
struct LocalServer : velmo::test::LocalHttpServer {
    LocalServer()
    {
        serve("/velmo/versie.txt", unscramble_inverse("eerste") + "\r\n" + unscramble_inverse("7.6.1-65") + "\r\nlaatste\r\n");
        serve("/velmo/one.txt", "alleen\r\n");
        stay_silent("/velmo/slow");
    }
    // The stored form of a line (the scrambling is its own inverse).
    static QByteArray unscramble_inverse(const char *plain) { return unscramble(QString::fromLatin1(plain)).toLatin1(); }
};

class Download : public ::testing::Test {
protected:
    Download()
    {
        download_timeout_ms = 1500;
        // The local server speaks plain http.
        allow_plain_http_on_loopback_for_tests(true);
        write_to_registry(keyname_registry_tbv_generalsettings, update_server_setting, server.url("/velmo/"));
    }
    ~Download() override { download_timeout_ms = 30000; }

    SettingsScope store;
    LocalServer server;
    velmo::test::ScriptedScope user;
    QTemporaryDir dir;
};

} // namespace

TEST_F(Download, TextFileGivesAllButItsLastLine)
{
    QStringList lines{QStringLiteral("old")};
    EXPECT_TRUE(DownloadFile_from_internet_to_strings(server.url("/velmo/versie.txt"), QStringLiteral("Velmo++"), false,
                                                      false, true, lines));
    EXPECT_EQ(lines.size(), 2);
    EXPECT_TRUE(DownloadFile_from_internet_to_strings(server.url("/velmo/one.txt"), {}, false, false, true, lines));
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(Download, DecodingTurnsEveryLineIntoItsPlainForm)
{
    QStringList lines;
    ASSERT_TRUE(DownloadFile_from_internet_to_strings(server.url("/velmo/versie.txt"), {}, false, true, false, lines));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("eerste"), QStringLiteral("7.6.1-65")}));
}

TEST_F(Download, ErrorPageOrNoAnswerIsNoDownload)
{
    const QString target = dir.filePath(QStringLiteral("setup.exe"));
    for (const char *path : {"/velmo/missing.txt", "/velmo/slow"}) {
        QStringList lines{QStringLiteral("old")};
        EXPECT_FALSE(DownloadFile_from_internet_to_strings(server.url(path), {}, false, false, false, lines)) << path;
        EXPECT_TRUE(lines.isEmpty());
        EXPECT_FALSE(DownloadFile_from_internet_to_localfile(server.url(path), target)) << path;
        EXPECT_FALSE(QFile::exists(target));
    }
    // With `report` the user hears of it, and is told the address.
    user->answer_message(1, QStringLiteral("URL: ") + server.url("/velmo/missing.txt"));
    QStringList lines;
    EXPECT_FALSE(DownloadFile_from_internet_to_strings(server.url("/velmo/missing.txt"), {}, false, false, true, lines));
}

TEST_F(Download, FileDownloadReplacesTheTarget)
{
    const QString target = dir.filePath(QStringLiteral("versie.txt"));
    ASSERT_TRUE(DownloadFile_from_internet_to_localfile(server.url("/velmo/one.txt"), target));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("alleen\r\n"));
}

TEST_F(Download, OnlyTheUpdateServerOfTheSettingsIsAsked)
{
    const QString target = dir.filePath(QStringLiteral("x"));
    // Off by default: no server set.
    write_to_registry(keyname_registry_tbv_generalsettings, update_server_setting, QString());
    EXPECT_FALSE(DownloadFile_from_internet_to_localfile(server.url("/velmo/one.txt"), target));
    write_to_registry(keyname_registry_tbv_generalsettings, update_server_setting, server.url("/velmo"));
    for (const char *path : {"/other/one.txt", "/velmo/../one.txt", "/velmox/one.txt"})
        EXPECT_FALSE(download_toegestaan(server.url(path))) << path;
    EXPECT_FALSE(download_toegestaan(QStringLiteral("http://localhost/velmo/one.txt")));
    EXPECT_TRUE(download_toegestaan(server.url("/velmo/sub/one.txt")));
    // An encoded separator would let the server step out of the folder.
    for (const char *path : {"/velmo/..%2fone.txt", "/velmo/..%2Fother/x", "/velmo/..%5cone.txt"})
        EXPECT_FALSE(download_toegestaan(server.url(path))) << path;
    EXPECT_TRUE(server.request_lines.isEmpty());   // nothing refused ever reached the server
}

// The update server is asked over https only; plain http goes to no server, also not to this
// machine's unless a test allows it, and then to no other.
TEST_F(Download, OnlyHttpsIsFetched)
{
    const QString target = dir.filePath(QStringLiteral("x"));
    allow_plain_http_on_loopback_for_tests(false);
    EXPECT_FALSE(download_toegestaan(server.url("/velmo/one.txt")));
    EXPECT_FALSE(DownloadFile_from_internet_to_localfile(server.url("/velmo/one.txt"), target));
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_TRUE(server.request_lines.isEmpty());

    allow_plain_http_on_loopback_for_tests(true);
    const QString key = keyname_registry_tbv_generalsettings;
    write_to_registry(key, update_server_setting, QStringLiteral("http://updates.example.org/velmo/"));
    EXPECT_FALSE(download_toegestaan(QStringLiteral("http://updates.example.org/velmo/versie.txt")));
    write_to_registry(key, update_server_setting, QStringLiteral("https://updates.example.org/velmo/"));
    EXPECT_TRUE(download_toegestaan(QStringLiteral("https://updates.example.org/velmo/versie.txt")));
    EXPECT_FALSE(download_toegestaan(QStringLiteral("http://updates.example.org/velmo/versie.txt")));
}

TEST_F(Download, ARedirectMustStayOnTheUpdateServer)
{
    LocalServer elsewhere;
    server.redirect("/velmo/away.txt", elsewhere.url("/velmo/one.txt").toLatin1());
    server.redirect("/velmo/up.txt", "/other/one.txt");
    server.serve("/other/one.txt", "foreign\r\n");
    server.redirect("/velmo/inside.txt", "/velmo/one.txt");
    const QString target = dir.filePath(QStringLiteral("x.txt"));
    for (const char *path : {"/velmo/away.txt", "/velmo/up.txt"}) {
        QStringList lines;
        EXPECT_FALSE(DownloadFile_from_internet_to_strings(server.url(path), {}, false, false, false, lines)) << path;
        EXPECT_FALSE(DownloadFile_from_internet_to_localfile(server.url(path), target)) << path;
        EXPECT_FALSE(QFile::exists(target));
    }
    EXPECT_TRUE(elsewhere.request_lines.isEmpty());
    for (const QByteArray &line : server.request_lines)
        EXPECT_FALSE(line.contains("/other/")) << line.constData();
    EXPECT_TRUE(DownloadFile_from_internet_to_localfile(server.url("/velmo/inside.txt"), target));
}

TEST_F(Download, AnEmptyAnswerIsNoDownload)
{
    server.serve("/velmo/empty.txt", QByteArray());
    const QString target = dir.filePath(QStringLiteral("setup.bin"));
    EXPECT_FALSE(DownloadFile_from_internet_to_localfile(server.url("/velmo/empty.txt"), target));
    EXPECT_FALSE(QFile::exists(target));
}
