#include "platform/settings_store.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using velmo::platform::SettingsBatch;
using velmo::platform::SettingsStatus;
using velmo::platform::SettingsStore;

namespace {
const QString key = QStringLiteral("Software\\Velmo");

// Points the store at a fresh folder for one test and back afterwards.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = SettingsStore::file_path();
        SettingsStore::set_file_path(dir.filePath(QStringLiteral("cfg/velmo.ini")));
    }
    void TearDown() override { SettingsStore::set_file_path(previous); }
    QTemporaryDir dir;
    QString previous;
};
} // namespace

TEST_F(SettingsStoreTest, RoundTripIsCaseInsensitiveAndFirstStartIsAMissingStore)
{
    EXPECT_FALSE(SettingsStore::exists());
    EXPECT_FALSE(SettingsStore::read(key, QStringLiteral("language")).has_value());
    EXPECT_FALSE(SettingsStore::contains(key, QStringLiteral("language")));

    const QString odd = QStringLiteral("C:\\Mijn documenten; ä=ß, \"quoted\" / 0.7");
    EXPECT_EQ(SettingsStore::write(key, QStringLiteral("Language"), QStringLiteral("2")), SettingsStatus::Ok);
    EXPECT_EQ(SettingsStore::write(key, QStringLiteral("mydocs"), odd), SettingsStatus::Ok);
    EXPECT_TRUE(SettingsStore::exists());
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("LANGUAGE")).value_or(QString()), QStringLiteral("2"));
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("mydocs")).value_or(QString()), odd);
    EXPECT_TRUE(SettingsStore::contains(key, QStringLiteral("language")));
    EXPECT_FALSE(SettingsStore::contains(QStringLiteral("Software\\Other"), QStringLiteral("language")));

    EXPECT_EQ(SettingsStore::remove(key, QStringLiteral("language")), SettingsStatus::Ok);
    EXPECT_FALSE(SettingsStore::contains(key, QStringLiteral("language")));
}

TEST_F(SettingsStoreTest, AStoreThatCannotBeWrittenIsReported)
{
    // A plain file where the folder should be: nothing can be created below it.
    QFile blocker(dir.filePath(QStringLiteral("cfg")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_NE(SettingsStore::write(key, QStringLiteral("a"), QStringLiteral("b")), SettingsStatus::Ok);
    EXPECT_NE(SettingsStore::last_status(), SettingsStatus::Ok);
    // The session keeps what it set, and reading it is no failure.
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("a")).value_or(QString()), QStringLiteral("b"));
    EXPECT_EQ(SettingsStore::last_status(), SettingsStatus::Ok);
}

TEST_F(SettingsStoreTest, BytesOfAnotherCodePageAndVeryLongLinesSurviveAWrite)
{
    // A value edited in the Windows code page (0xFC is "ü"), and a 10 MB line.
    QDir().mkpath(dir.filePath(QStringLiteral("cfg")));
    const QByteArray long_value(10 << 20, 'x');
    QFile file(SettingsStore::file_path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Software]\nvelmo\\name=M\xfcller, \"B\"\nvelmo\\long=" + long_value + "\nvelmo\\language=2\n");
    file.close();

    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("name")).value_or(QString()), QStringLiteral("Müller, \"B\""));
    for (int i = 0; i < 100; ++i)   // the file is parsed once, not for every value
        ASSERT_EQ(SettingsStore::read(key, QStringLiteral("language")).value_or(QString()), QStringLiteral("2"));
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("long")).value_or(QString()).size(), long_value.size());

    ASSERT_EQ(SettingsStore::write(key, QStringLiteral("language"), QStringLiteral("1")), SettingsStatus::Ok);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_TRUE(written.contains("name=M\xfcller, \"B\"\n")) << "kept byte for byte, not as U+FFFD";
    EXPECT_TRUE(written.contains("long=" + long_value + "\n"));
    EXPECT_TRUE(written.contains("language=1\n"));

    // A value the program changes is written as the store writes every value.
    ASSERT_EQ(SettingsStore::write(key, QStringLiteral("name"), QStringLiteral("Müller")), SettingsStatus::Ok);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("name=M\xc3\xbcller\n"));
}

TEST_F(SettingsStoreTest, HandEditedValuesReadAsWrittenAndQSettingsReadsOurFile)
{
    // A file edited by hand: unquoted commas and backslashes, names in another case, a comment.
    QDir().mkpath(dir.filePath(QStringLiteral("cfg")));
    QFile file(SettingsStore::file_path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("; edited by hand\n[General]\ntop=1\n\n[Software]\nVelmo\\Menu_Path_1=C:\\proj,old\n"
               "velmo\\quoted=\"a\\\\b, c\"\nvelmo\\at=@@x\nvelmo\\u=\xc3\xa4\nvelmo\\folder=C:\\temp\\new\n");
    file.close();
    const struct { const char *name, *value; } read_back[] = {
        {"menu_path_1", "C:\\proj,old"}, {"quoted", "a\\b, c"}, {"at", "@x"}, {"u", "ä"},
        {"folder", "C:\\temp\\new"}};
    for (const auto &c : read_back)
        EXPECT_EQ(SettingsStore::read(key, QString::fromLatin1(c.name)).value_or(QStringLiteral("missing")),
                  QString::fromUtf8(c.value)) << c.name;
    EXPECT_EQ(SettingsStore::read(QString(), QStringLiteral("top")).value_or(QString()), QStringLiteral("1"));

    // What the store writes, QSettings reads back unchanged (and the hand-edited values survive).
    const QString values[] = {QStringLiteral("C:\\Mijn documenten; ä=ß, \"quoted\" / 0.7"), QStringLiteral("@home"),
                              QStringLiteral(" padded "), QStringLiteral("tab\there\x01" "7"), QString(),
                              QStringLiteral("C:\\temp\\new\r\nline")};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(SettingsStore::write(key, QStringLiteral("v%1").arg(i), values[i]), SettingsStatus::Ok);
    QSettings ini(SettingsStore::file_path(), QSettings::IniFormat);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ini.value(QStringLiteral("software/velmo/v%1").arg(i)).toString(), values[i]) << i;
        EXPECT_EQ(SettingsStore::read(key, QStringLiteral("v%1").arg(i)).value_or(QStringLiteral("missing")), values[i]) << i;
    }
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("menu_path_1")).value_or(QString()), QStringLiteral("C:\\proj,old"));
    EXPECT_EQ(ini.value(QStringLiteral("software/velmo/menu_path_1")).toString(), QStringLiteral("C:\\proj,old"));
}

// A value that begins with "@" is written with the "@" doubled, inside the quotes when it
// needs them; read back (by the store itself after the file was read again, and by QSettings)
// it is the value written, however often the file is written in between.
TEST_F(SettingsStoreTest, AValueBeginningWithAtRoundTripsThroughManyWrites)
{
    const QString values[] = {QStringLiteral("@x,y"), QStringLiteral("@ padded "), QStringLiteral("@@two;at"),
                              QStringLiteral("@"), QStringLiteral("@plain"), QStringLiteral("@tab\there")};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(SettingsStore::write(key, QStringLiteral("at%1").arg(i), values[i]), SettingsStatus::Ok);
    for (int write = 1; write <= 5; ++write) {
        // Another value changes: the whole file is written again, and read again from it.
        ASSERT_EQ(SettingsStore::write(key, QStringLiteral("counter"), QString::number(write)), SettingsStatus::Ok);
        SettingsStore::set_file_path(SettingsStore::file_path());
    }
    QSettings ini(SettingsStore::file_path(), QSettings::IniFormat);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(SettingsStore::read(key, QStringLiteral("at%1").arg(i)).value_or(QStringLiteral("missing")), values[i])
            << i;
        EXPECT_EQ(ini.value(QStringLiteral("software/velmo/at%1").arg(i)).toString(), values[i]) << i;
    }
}

TEST_F(SettingsStoreTest, ABatchReadsOnceAndWritesOnceAtItsEnd)
{
    const QString path = SettingsStore::file_path();
    {
        SettingsBatch outer;
        for (int i = 0; i < 57; ++i)
            ASSERT_EQ(SettingsStore::write(key, QStringLiteral("menu_%1").arg(i), QString::number(i)), SettingsStatus::Ok);
        {
            SettingsBatch inner;
            SettingsStore::write(key, QStringLiteral("inner"), QStringLiteral("x"));
        }
        EXPECT_FALSE(QFile::exists(path));   // nothing written while the operation runs
        EXPECT_EQ(SettingsStore::read(key, QStringLiteral("menu_56")).value_or(QString()), QStringLiteral("56"));
        EXPECT_TRUE(SettingsStore::contains(key, QStringLiteral("inner")));
    }
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("software/velmo/menu_56")).toString(), QStringLiteral("56"));
    EXPECT_EQ(ini.value(QStringLiteral("software/velmo/inner")).toString(), QStringLiteral("x"));

    // A change made outside the program between two operations is seen by the next one.
    QSettings other(path, QSettings::IniFormat);
    other.setValue(QStringLiteral("software/velmo/menu_0"), QStringLiteral("by hand"));
    other.sync();
    SettingsBatch next;
    EXPECT_EQ(SettingsStore::read(key, QStringLiteral("menu_0")).value_or(QString()), QStringLiteral("by hand"));
}
