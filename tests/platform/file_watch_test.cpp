// A watched file tells every change made to it or to the path that leads to it, right after the
// change; a path whose changes might go untold gets no watch.
#include "platform/file_watch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace velmo::platform {
namespace {

void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

bool rename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

TEST(FileWatch, TellsEachChangeToTheFileOrItsPath)
{
    using Step = std::function<void(const QString &root, const QString &file)>;
    const struct {
        const char *what;
        Step step;
        FileChange told;
    } cases[] = {
        {"nothing", [](const QString &, const QString &) {}, FileChange::none},
        {"another file in its folder",
         [](const QString &root, const QString &) { write(root + "/a/data/other.dat", "x"); },
         FileChange::none},
        {"written with the same size", [](const QString &, const QString &f) { write(f, "xyz"); }, FileChange::changed},
        {"truncated", [](const QString &, const QString &f) { ASSERT_TRUE(QFile::resize(f, 0)); }, FileChange::changed},
        {"its times set, as touch does",
         [](const QString &, const QString &f) {
             const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), times, 0), 0);
         },
         FileChange::attributes},
        {"its rights set",
         [](const QString &, const QString &f) { ASSERT_TRUE(QFile::setPermissions(f, QFileDevice::ReadOwner)); },
         FileChange::attributes},
        {"its folder's rights set",
         [](const QString &root, const QString &) {
             const auto owner_only = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
             ASSERT_TRUE(QFile::setPermissions(root + "/a", owner_only));
         },
         FileChange::attributes},
        {"another file's rights set", [](const QString &root, const QString &) {
             write(root + "/a/data/other.dat", "x");
             ASSERT_TRUE(QFile::setPermissions(root + "/a/data/other.dat", QFileDevice::ReadOwner));
         },
         FileChange::none},
        {"its modification time alone set (the system tells a write)",
         [](const QString &, const QString &f) {
             const timespec times[2] = {{0, UTIME_OMIT}, {1000000000, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f).constData(), times, 0), 0);
         },
         FileChange::changed},
        {"removed", [](const QString &, const QString &f) { ASSERT_TRUE(QFile::remove(f)); }, FileChange::changed},
        {"renamed over, as editors save",
         [](const QString &root, const QString &f) {
             write(root + "/a/data/new.tmp", "abc");
             ASSERT_TRUE(rename(root + "/a/data/new.tmp", f));
         },
         FileChange::changed},
        {"renamed away",
         [](const QString &root, const QString &f) { ASSERT_TRUE(rename(f, root + "/a/data/old.dat")); },
         FileChange::changed},
        {"its folder swapped for another",
         [](const QString &root, const QString &) {
             ASSERT_TRUE(rename(root + "/a/data", root + "/a/data.old"));
             ASSERT_TRUE(QDir().mkpath(root + "/a/data"));
             write(root + "/a/data/table.dat", "abc");
         },
         FileChange::changed},
        {"a folder further up renamed",
         [](const QString &root, const QString &) { ASSERT_TRUE(rename(root + "/a", root + "/b")); },
         FileChange::changed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString root = QDir::cleanPath(dir.path());
        ASSERT_TRUE(QDir().mkpath(root + "/a/data"));
        const QString file = root + "/a/data/table.dat";
        write(file, "abc");
        const std::shared_ptr<FileWatch> watch = watch_file(file);
        if (!watch)
            GTEST_SKIP() << "no watch on the file system of " << root.toStdString();
        c.step(root, file);
        EXPECT_EQ(file_change(*watch), c.told);
        // A change stays told; times set are told once, for the caller to compare the stamp.
        EXPECT_EQ(file_change(*watch), c.told == FileChange::attributes ? FileChange::none : c.told);
    }
}

// A mount over a folder of the path gives no inotify notice; the mount table tells it.
TEST(FileWatch, TellsAMountOverItsFolder)
{
    QTemporaryDir dir;
    const QString root = QDir::cleanPath(dir.path());
    ASSERT_TRUE(QDir().mkpath(root + "/data"));
    write(root + "/data/table.dat", "abc");
    const std::shared_ptr<FileWatch> watch = watch_file(root + "/data/table.dat");
    if (!watch)
        GTEST_SKIP() << "no watch on the file system of " << root.toStdString();
    const QByteArray folder = QFile::encodeName(root + "/data");
    if (::mount("none", folder.constData(), "tmpfs", 0, nullptr) != 0)
        GTEST_SKIP() << "no mount allowed here";
    const FileChange told = file_change(*watch);
    ::umount2(folder.constData(), MNT_DETACH);
    EXPECT_EQ(told, FileChange::changed);
}

TEST(FileWatch, NoWatchWhereAChangeCouldGoUntold)
{
    QTemporaryDir dir;
    const QString root = QDir::cleanPath(dir.path());
    ASSERT_TRUE(QDir().mkpath(root + "/data"));
    write(root + "/data/table.dat", "abc");
    if (!watch_file(root + "/data/table.dat"))
        GTEST_SKIP() << "no watch on the file system of " << root.toStdString();
    ASSERT_TRUE(QFile::link(root + "/data", root + "/linked"));
    ASSERT_TRUE(QFile::link(root + "/data/table.dat", root + "/data/linked.dat"));
    const QString unwatched[] = {
        root + "/linked/table.dat",      // a link on the way
        root + "/data/linked.dat",       // the file itself a link
        root + "/data/../data/table.dat",  // not what the system resolves
        QStringLiteral("data/table.dat"),  // relative: follows the working folder
        root + "/data",                    // no regular file
        root + "/data/absent.dat",
    };
    for (const QString &path : unwatched)
        EXPECT_FALSE(watch_file(path)) << path.toStdString();
}

} // namespace
} // namespace velmo::platform
