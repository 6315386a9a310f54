#include "platform/desktop.h"
#include "platform/recording_desktop.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "services/delay.h"
#include "services/dos_error.h"
#include "services/file_helpers.h"
#include "services/settings_access.h"
#include "services/text_file_helpers.h"
#include "support/file_size_limit.h"
#include "support/scripted.h"
#include "test_scopes.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace velmo::services;
using velmo::platform::ResultFirst;
using velmo::platform::ResultSecond;

namespace {

// A temporary folder with helpers to make and read files, English messages and a scripted user.
class FileHelpers : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString make(const char *name, const QByteArray &content)
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }
    static QByteArray content(const QString &name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    SettingsScope store;
    LanguageScope english{1};
    velmo::test::ScriptedScope user;
};

} // namespace

TEST(DosError, TextsOfTheTable)
{
    EXPECT_EQ(dos_error(0), QStringLiteral("No errors"));
    EXPECT_EQ(dos_error(2), QStringLiteral("Error 2: file not found"));
    EXPECT_EQ(dos_error(13), QStringLiteral("Error 13: "));
    EXPECT_EQ(dos_error(45), QStringLiteral("Error 45: Reserved"));
    EXPECT_EQ(dos_error(202), QStringLiteral("Error 202: Stack overflow "));
    EXPECT_EQ(dos_error(229), QStringLiteral("Error 229: Safecall error"));
}

TEST(FileExtension, TestStripAndAdd)
{
    const struct { const char *name, *ext; bool strip, add, result; const char *after; } cases[] = {
        {"a.pdf", "PDF", false, false, true, "a.pdf"},
        {"x.pdf", "pdf", true, false, true, "x"},
        {"report", "pdf", false, true, false, "report.PDF"},
        {"abc", "pdf", false, true, false, "abc"},
        {"a.zlk", "ZLKS", true, true, true, "a"},
        {"plan.zlkx", "zlk", false, false, false, "plan.zlkx"},
    };
    for (const auto &c : cases) {
        QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(test_op_fileextensie(name, QString::fromLatin1(c.ext), c.strip, c.add), c.result) << c.name;
        EXPECT_EQ(name, QString::fromLatin1(c.after)) << c.name;
    }
}

TEST(Delay, SlicesRoundHalvesToEven)
{
    const struct { int ms, slices; } cases[] = {{15, 2}, {25, 2}, {35, 4}, {1000, 100}, {4, 0}, {0, 0}};
    for (const auto &c : cases)
        EXPECT_EQ(delay_slices(c.ms), c.slices) << c.ms;
}

TEST(TempDir, TakesTempElseTheSystemFolder)
{
    const QByteArray saved = qgetenv("TEMP");
    qputenv("TEMP", "/some/where/");
    EXPECT_EQ(GetTempDir(), QStringLiteral("/some/where/"));
    qunsetenv("TEMP");
    EXPECT_FALSE(GetTempDir().isEmpty());
    if (!saved.isNull())
        qputenv("TEMP", saved);
}

TEST_F(FileHelpers, TestsOnMissingAndPresentFiles)
{
    const QString missing = path("missing.zlk");
    EXPECT_FALSE(file_exist(missing));
    EXPECT_FALSE(file_exist(QString()));
    EXPECT_TRUE(fileisreadonly(missing));
    EXPECT_EQ(GetfileSize(missing), -1);
    EXPECT_EQ(GetFileDate(missing), QStringLiteral("00000000"));

    const QString present = make("plant.zlk", "761\r\n");
    EXPECT_TRUE(file_exist(present));
    EXPECT_FALSE(file_exist(dir.path()));   // a folder is no file
    EXPECT_FALSE(fileisreadonly(present));
    EXPECT_EQ(GetfileSize(present), 5);
    EXPECT_EQ(GetfileSize(path("*.zlk")), 5);
    EXPECT_EQ(GetFileDate(path("pl?nt.zlk")), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));

    EXPECT_TRUE(zetfilereadonly(present, true));
    EXPECT_TRUE(fileisreadonly(present));
    EXPECT_TRUE(zetfilereadonly(present, false));
    EXPECT_FALSE(fileisreadonly(present));
    EXPECT_TRUE(zetfilereadonly(missing, true));
}

TEST_F(FileHelpers, CopyReplacesOnlyWhenToldTo)
{
    const QString source = make("source.zlk", "new");
    const QString target = make("target.zlk", "old");

    // Not to be replaced: nothing copied, and the result says so.
    EXPECT_FALSE(Copy_File(source, target, false, false, false, true));
    EXPECT_FALSE(Copy_File(source, target, false, false, false, false));
    EXPECT_EQ(content(target), "old");

    // Asked first and declined.
    user->answer_message(ResultSecond, QStringLiteral("Destination file exists."));
    EXPECT_FALSE(Copy_File(source, target, true, true, false, true));
    EXPECT_EQ(content(target), "old");

    // A read-only target that may be replaced is replaced.
    ASSERT_TRUE(zetfilereadonly(target, true));
    EXPECT_TRUE(Copy_File(source, target, true, false, false, true));
    EXPECT_EQ(content(target), "new");

    // A file onto itself is refused and kept.
    EXPECT_FALSE(Copy_File(source, dir.path() + QStringLiteral("/./source.zlk"), true, false, false, false));
    EXPECT_EQ(content(source), "new");

    // A new target.
    EXPECT_TRUE(Copy_File(source, path("fresh.zlk"), false, false, false, false));
    EXPECT_EQ(content(path("fresh.zlk")), "new");
}

TEST_F(FileHelpers, ACopyThatFailsHalfwayKeepsTheOldTarget)
{
    // A source that opens but cannot be read: the kernel answers its first read with an error,
    // as a failing disk would.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    if (!QFileInfo(unreadable).isFile())
        GTEST_SKIP() << "no /proc on this system";
    const QString target = make("target.zlk", "old");
    EXPECT_FALSE(Copy_File(unreadable, target, true, false, false, false));
    EXPECT_EQ(content(target), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"target.zlk"});   // no partial file left
}

TEST_F(FileHelpers, ACopyCutShortByAFullDiskKeepsTheOldTargetAndSaysSo)
{
    // A disk that fills up part way through a chunk of the copy, at the first chunk, a later
    // one and just before the end: the write comes back short without an error.
    QByteArray bytes(200000, 'x');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char('a' + i % 26);
    const QString source = make("source.zlk", bytes);
    for (const rlim_t limit : {rlim_t(1000), rlim_t(70000), rlim_t(199999)}) {
        SCOPED_TRACE(limit);
        const QString target = make("target.bak", "old");
        user->answer_message(ResultFirst, QStringLiteral("Error 3 while copying file"));
        {
            const velmo::test::FileSizeLimit full(limit);
            EXPECT_FALSE(Copy_File(source, target, true, false, false, true));
        }
        EXPECT_EQ(content(target), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"source.zlk", "target.bak"}))
            << "no partial file is left behind";
    }
    // With room enough the same copy is made whole.
    EXPECT_TRUE(Copy_File(source, path("target.bak"), true, false, false, true));
    EXPECT_EQ(content(path("target.bak")), bytes);
}

TEST_F(FileHelpers, CopyOfAMissingSourceFails)
{
    user->answer_message(ResultFirst, QStringLiteral("Check 1 while copying file procedure, source file"));
    EXPECT_FALSE(Copy_File(path("gone.zlk"), path("t.zlk"), true, false, false, true));
    // Without a report it fails just as truly, silently.
    EXPECT_FALSE(Copy_File(path("gone.zlk"), path("t.zlk"), true, false, false, false));
    EXPECT_FALSE(QFile::exists(path("t.zlk")));
}

TEST_F(FileHelpers, CopyIntoAMissingFolderFails)
{
    const QString source = make("source.zlk", "new");
    user->answer_message(ResultFirst, QStringLiteral("Error 3 while copying file"));
    EXPECT_FALSE(Copy_File(source, path("no/such/t.zlk"), true, false, false, true));
}

TEST_F(FileHelpers, DeleteReportsWhatItCouldNotDelete)
{
    const QString file = make("old.bak", "x");
    ASSERT_TRUE(zetfilereadonly(file, true));
    EXPECT_TRUE(delete_file(file, true, true));
    EXPECT_FALSE(QFile::exists(file));
    user->answer_message(ResultFirst, QStringLiteral("Error deleting file:"));
    EXPECT_FALSE(delete_file(file, true, false));
    EXPECT_FALSE(delete_file(file, false, false));
}

TEST_F(FileHelpers, OpenFileReadReportsTheFileAndCopiesItsName)
{
    velmo::platform::RecordingDesktop desktop;
    velmo::platform::Desktop *previous = velmo::platform::install_desktop(&desktop);
    velmo::platform::TextReader reader;
    const QString missing = path("velmo.def");
    user->answer_message(ResultFirst, QStringLiteral("Error 2: file not found, error 886 while file open: "));
    EXPECT_FALSE(open_file_read(reader, missing, false, 886));
    EXPECT_EQ(user->messages().back().line2, missing + QStringLiteral(".  (file name has been copied to clipboard)"));
    EXPECT_EQ(desktop.clipboard_text(), missing);
    velmo::platform::install_desktop(previous);
}

TEST_F(FileHelpers, VersionLineAndFlags)
{
    const QString name = make("list.dat", "761\r\ntrue\r\nLABEL     value\r\n760\r\n");
    velmo::platform::TextReader reader;
    ASSERT_TRUE(open_file_read(reader, name, false, 1));
    EXPECT_TRUE(test_versie_nr(reader, name, 761, true));
    bool flag = false;
    read_b(reader, flag);
    EXPECT_TRUE(flag);
    get_io_characters(reader, 10);
    EXPECT_EQ(reader.read_line(), QStringLiteral("value"));
    user->answer_message(ResultFirst, QStringLiteral("Wrong version (760 in stead of 761) of the file: "));
    EXPECT_FALSE(test_versie_nr(reader, name, 761, true));
    EXPECT_FALSE(reader.is_open());
}

TEST_F(FileHelpers, OpenFileWriteRefusesAReadOnlyFile)
{
    const QString name = make("locked.zlk", "keep");
    ASSERT_TRUE(zetfilereadonly(name, true));
    velmo::platform::TextWriter writer;
    user->answer_message(ResultFirst, QStringLiteral("Error while file write: "));
    EXPECT_FALSE(open_file_write(writer, name, false));
    EXPECT_EQ(content(name), "keep");
}

TEST_F(FileHelpers, WholeFileLineReading)
{
    const QString name = make("lines.txt", "one\r\ntwo\r\n");
    QStringList lines;
    int index = 7;
    ASSERT_TRUE(open_filestream_read(lines, name, index));
    EXPECT_EQ(index, -1);
    QString line;
    readln_filestrings(lines, line, index);
    EXPECT_EQ(line, QStringLiteral("one"));
    readln_filestrings(lines, line, index);
    readln_filestrings(lines, line, index);
    EXPECT_EQ(line, QString());
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(close_filestream_read(lines));

    user->answer_message(ResultFirst, QStringLiteral("File does not exist: "));
    EXPECT_FALSE(open_filestream_read(lines, path("none.txt"), index));
    const QString empty = make("empty.txt", "");
    user->answer_message(ResultFirst, QStringLiteral("file could not be opened:"));
    EXPECT_FALSE(open_filestream_read(lines, empty, index));
}

// A user without a documents folder (a fresh account) gets the desktop's one, made for the
// program, without a question; the setting says no alternative is used.
TEST_F(FileHelpers, MissingDocumentsFolderIsMadeWithoutAQuestion)
{
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", path("config").toLocal8Bit());
    write_to_registry(keyname_registry_tbv_generalsettings, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("nee"));
    const QString folder = GetMydocsDir();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", config);
    EXPECT_EQ(folder, path("Documents"));
    EXPECT_TRUE(QFileInfo(path("Documents")).isDir());
    EXPECT_TRUE(user->file_choices().empty()) << "no folder is asked for";
    EXPECT_TRUE(user->messages().empty());
    EXPECT_EQ(read_from_registry(keyname_registry_tbv_generalsettings, QStringLiteral("mydocs_alternatief_janee")), QStringLiteral("nee"));
}

TEST_F(FileHelpers, DocumentsFolderFromTheSettingsAlternative)
{
    write_to_registry(keyname_registry_tbv_generalsettings, QStringLiteral("mydocs_alternatief_janee"), QStringLiteral("ja"));
    write_to_registry(keyname_registry_tbv_generalsettings, QStringLiteral("mydocs_alternatief_path"), dir.path() + QLatin1Char('/'));
    EXPECT_EQ(GetMydocsDir(), dir.path() + QLatin1Char('/'));
}
