// A data file is read once and kept while it stays as it was; a file changed on disk is read
// anew, and one that cannot be opened is told on every command (once within a run).
#include "engineering/data_file.h"
#include "engineering/message_recorder.h"
#include "platform/file_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>

namespace velmo::engineering {
namespace {

int parses = 0;

qsizetype line_count(const QStringList &lines)
{
    ++parses;
    return lines.size();
}

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

TEST(KeptDataFile, ParsedOnceUntilTheFileChanges)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("table.dat"));
    write(path, "a\r\nb\r\n");
    parses = 0;
    for (int i = 0; i < 3; ++i) {
        const auto table = lees_data_tabel(path, 1, &line_count);
        ASSERT_TRUE(table);
        EXPECT_EQ(*table, 2);
    }
    EXPECT_EQ(parses, 1);

    write(path, "a\r\nb\r\nc\r\n");
    EXPECT_EQ(*lees_data_tabel(path, 1, &line_count), 3);
    EXPECT_EQ(lees_data_regels(path, 1)->size(), 3);
    EXPECT_EQ(parses, 2);
}

timespec modified(const QString &path)
{
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mtim;
}

void set_modified(const QString &path, const timespec &time)
{
    const timespec times[2] = {{0, UTIME_OMIT}, time};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// Each change keeps the size and the modification time, which a look at the file alone would
// take for unchanged.
TEST(KeptDataFile, ReadAnewWhenChangedWithItsSizeAndTimeKept)
{
    QTemporaryDir dir;
    const QString folder = QDir::cleanPath(dir.path()) + "/DataAlg";
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + "/table.dat";
    write(path, "a\r\nb\r\n");
    if (!platform::watch_file(path))
        GTEST_SKIP() << "no watch on the file system of " << folder.toStdString();
    const timespec time = modified(path);
    const auto first_line = [&] { return lees_data_regels(path, 1).value_or(QStringList{}).value(0); };
    EXPECT_EQ(first_line(), "a");

    write(path, "c\r\nd\r\n");
    set_modified(path, time);
    EXPECT_EQ(first_line(), "c");

    // Saved by rename, as editors do.
    write(folder + "/table.tmp", "e\r\nf\r\n");
    set_modified(folder + "/table.tmp", time);
    ASSERT_EQ(::rename(QFile::encodeName(folder + "/table.tmp").constData(), QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(first_line(), "e");
    bool afwezig = true;
    EXPECT_EQ(lees_aanwezige_data_regels(path, 1, afwezig).value_or(QStringList{}).value(0), "e");
    EXPECT_FALSE(afwezig);

    // The whole folder swapped for another.
    ASSERT_TRUE(QDir().rename(folder, folder + ".old"));
    ASSERT_TRUE(QDir().mkpath(folder));
    write(path, "g\r\nh\r\n");
    set_modified(path, time);
    EXPECT_EQ(first_line(), "g");

    ASSERT_TRUE(QFile::remove(path));
    test::MessageRecorder recorder;
    EXPECT_FALSE(lees_aanwezige_data_regels(path, 1, afwezig));
    EXPECT_TRUE(afwezig);
    EXPECT_FALSE(lees_data_regels(path, 1));
    EXPECT_EQ(recorder.messages.size(), 1);
}

TEST(KeptDataFile, MissingFileToldEachCommandAndOnceInARun)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("absent.dat"));
    test::MessageRecorder recorder;
    EXPECT_FALSE(lees_data_tabel(path, 7, &line_count));
    EXPECT_FALSE(lees_data_regels(path, 7));
    EXPECT_EQ(recorder.messages.size(), 2);
    {
        const DataRegelsEenmaal run;
        EXPECT_FALSE(lees_data_tabel(path, 7, &line_count));
        EXPECT_FALSE(lees_data_regels(path, 7));
        EXPECT_FALSE(lees_data_tabel(path, 7, &line_count));
    }
    EXPECT_EQ(recorder.messages.size(), 3);

    // Once it is there, it is read.
    write(path, "x\r\n");
    EXPECT_EQ(*lees_data_tabel(path, 7, &line_count), 1);
}

} // namespace
} // namespace velmo::engineering
