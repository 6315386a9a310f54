// The user protection characteristics: what a row's fields store (numbers as typed, the
// instantaneous pick-up, the properties), the preview's current axis, the copy that undoes a
// cancelled edit, and the .upd file written in version 751 and read in every version.
#include "dialogs/user_characteristic.h"
#include "dialogs/user_protection_file.h"

#include "model/veiligheidtypen.h"
#include "services/language.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmo::dialogs {
namespace {

class UserCharacteristic : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        fields.naam = QStringLiteral("gL 63 maker");
        const char *const times[] = {"0.01", "0.1", "1", "5", "10", "60", "300", "1000", "1E4", "1E5"};
        for (int point = 1; point <= user_characteristic_points; ++point) {
            fields.time[1][point] = fields.time[2][point] = QString::fromLatin1(times[point - 1]);
            fields.current[1][point] = QString::number(21 - 2 * point);
            fields.current[2][point] = QString::number(31 - 3 * point);
        }
        fields.arceren = true;
    }
    static QString fixture(const char *name) { return QStringLiteral(VELMO_TEST_DATA_DIR "/upd/") + QString::fromLatin1(name); }

    UserCharacteristicFields fields;
    test::ScriptedScope user;
};

// Numbers are read by their leading number (decimal comma too, 0 when none); the name goes to
// the three interface languages; the properties to their columns.
TEST_F(UserCharacteristic, StoreReadsTheFieldsAsTyped)
{
    fields.current[1][1] = QStringLiteral("12 abc");
    fields.current[1][2] = QString();
    fields.current[2][10] = QStringLiteral("1,05");
    fields.iszekering = false;
    fields.islimiterend = true;
    fields.programmabepaald_limiterend = false;
    store_user_characteristic(3, fields);
    const auto &curves = model::veiligheidtypen_user();
    const model::veiligheidtype &row = model::veiligheidtypen()[3];
    EXPECT_DOUBLE_EQ(curves.user_punt_stroom[3][1][1], 12);
    EXPECT_DOUBLE_EQ(curves.user_punt_stroom[3][1][2], 0);
    EXPECT_DOUBLE_EQ(curves.user_punt_stroom[3][2][10], 1.05);
    EXPECT_DOUBLE_EQ(curves.user_punt_tijd[3][2][10], 1e5);
    for (int language = 0; language <= 2; ++language)
        EXPECT_EQ(QString(row.omschr[language]), QStringLiteral("gL 63 maker"));
    EXPECT_EQ(curves.user_soort[3], 1);
    EXPECT_EQ(row.limiterend, 2);
    EXPECT_EQ(row.arceren, 1);
    EXPECT_EQ(row.instantaneous, 0) << "the instantaneous box is off";
    // Shown again: the Dutch interface writes the decimal comma.
    const UserCharacteristicFields dutch = user_characteristic_fields(3, 0);
    EXPECT_EQ(dutch.current[2][10], QStringLiteral("1,05"));
    EXPECT_EQ(dutch.current[1][1], QStringLiteral("12,0"));
    EXPECT_TRUE(dutch.islimiterend);
    EXPECT_FALSE(dutch.programmabepaald_limiterend);
}

// The instantaneous pick-up: the mean of both first currents, halves to the even number; a
// stored 1 shows the box off.
TEST_F(UserCharacteristic, InstantaneousFromTheFirstPoints)
{
    const struct {
        const char *left, *right;
        int expected;
    } cases[] = {{"5", "6", 6}, {"6", "7", 6}, {"7", "8", 8}, {"1", "1", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        fields.heeftinstantaneous = true;
        fields.iszekering = true;   // a hidden box is stored as it stands
        fields.current[1][1] = QString::fromLatin1(c.left);
        fields.current[2][1] = QString::fromLatin1(c.right);
        store_user_characteristic(2, fields);
        EXPECT_EQ(model::veiligheidtypen()[2].instantaneous, c.expected);
        EXPECT_EQ(user_characteristic_fields(2, 1).heeftinstantaneous, c.expected >= 2);
    }
    EXPECT_EQ(user_instantaneous(1e300, 1e300), INT_MAX);
    EXPECT_EQ(user_instantaneous(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

// The preview's current axis ends at 1.3 times the largest right-side current, at least 10.
TEST_F(UserCharacteristic, PreviewCurrentAxis)
{
    for (int point = 1; point <= user_characteristic_points; ++point)
        fields.current[2][point] = QStringLiteral("7.6");
    EXPECT_DOUBLE_EQ(user_preview_current_end(fields), 10);
    fields.current[2][1] = QStringLiteral("20");
    EXPECT_DOUBLE_EQ(user_preview_current_end(fields), 26);
}

// The copy taken at opening puts every user row back, curves and columns.
TEST_F(UserCharacteristic, CopyPutsTheRowsBack)
{
    const UserRowsCopy before = copy_user_rows();
    store_user_characteristic(1, fields);
    store_user_characteristic(8, fields);
    restore_user_rows(before);
    const UserRowsCopy after = copy_user_rows();
    for (int u = 1; u <= user_characteristic_count; ++u) {
        EXPECT_EQ(QString(after.rows[u].omschr[1]), QString(before.rows[u].omschr[1])) << u;
        EXPECT_EQ(after.rows[u].instantaneous, before.rows[u].instantaneous) << u;
        EXPECT_EQ(after.rows[u].arceren, before.rows[u].arceren) << u;
        for (int side = 1; side <= 2; ++side)
            for (int point = 1; point <= user_characteristic_points; ++point) {
                EXPECT_EQ(after.curves.user_punt_stroom[u][side][point], before.curves.user_punt_stroom[u][side][point]);
                EXPECT_EQ(after.curves.user_punt_tijd[u][side][point], before.curves.user_punt_tijd[u][side][point]);
            }
        EXPECT_EQ(after.curves.user_soort[u], before.curves.user_soort[u]);
    }
}

// Version 751: 1043 lines, the five flags on lines 43 to 47, read back to the same fields,
// and through a real file with CR LF line ends.
TEST_F(UserCharacteristic, File751RoundTrip)
{
    fields.heeftinstantaneous = true;
    fields.programmabepaald_limiterend = true;
    const QStringList lines = upd_lines(fields);
    ASSERT_EQ(lines.size(), 1043);
    EXPECT_EQ(lines[0], QStringLiteral("751"));
    EXPECT_EQ(lines[1], fields.naam);
    EXPECT_EQ(lines[2], fields.current[1][1]);
    EXPECT_EQ(lines[3], fields.time[1][1]);
    EXPECT_EQ(lines.mid(42, 5), (QStringList{"TRUE", "FALSE", "TRUE", "FALSE", "TRUE"}));
    EXPECT_EQ(lines.last(), QStringLiteral("0"));
    EXPECT_EQ(parse_upd(lines, {}), fields);

    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("curve1.upd"));
    ASSERT_TRUE(write_upd(name, fields));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("751\r\ngL 63 maker\r\n"));
    UserCharacteristicFields read;
    ASSERT_TRUE(import_upd(name, read));
    EXPECT_EQ(read, fields);
}

// Older versions: the name and points from their place; only the flags a version carries
// change, the others keep the editor's state.
TEST_F(UserCharacteristic, OlderVersionsAreRead)
{
    const struct {
        const char *file, *name;
        bool hatch;
    } cases[] = {{"gL_750.upd", "fuse 750", true}, {"gL_706.upd", "fuse 706", false}, {"gL_705.upd", "fuse 705", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        UserCharacteristicFields shown;
        shown.iszekering = true;
        shown.islimiterend = true;
        user->answer_message(1, QStringLiteral("Wrong version ("));
        user->answer_message(1, QStringLiteral("Program tries to convert from previous versions"));
        ASSERT_TRUE(import_upd(fixture(c.file), shown));
        user.verify_done();
        EXPECT_EQ(shown.naam, QString::fromLatin1(c.name));
        EXPECT_EQ(shown.current[1][1], QStringLiteral("20.0"));
        EXPECT_EQ(shown.time[1][1], QStringLiteral(" 0.01"));
        EXPECT_EQ(shown.current[2][10], QStringLiteral("1.50"));
        EXPECT_EQ(shown.time[2][10], QStringLiteral(" 1E5"));
        EXPECT_EQ(shown.arceren, c.hatch);
        EXPECT_TRUE(shown.iszekering);
        EXPECT_TRUE(shown.islimiterend);
        EXPECT_FALSE(shown.heeftinstantaneous);
    }
}

// A file that is no characteristic changes nothing: an unknown version, one cut short, the
// conversion stopped, a file that cannot be opened; each with its message.
TEST_F(UserCharacteristic, BadFilesChangeNothing)
{
    QTemporaryDir dir;
    const auto file_with = [&dir](const char *name, const QStringList &lines) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    };
    const QStringList whole = upd_lines(fields);
    const auto with_line = [](QStringList lines, int at, const char *text) {
        lines[at] = QString::fromLatin1(text);
        return lines;
    };
    const struct {
        QString path;
        std::vector<std::pair<int, const char *>> messages;
    } cases[] = {
        {file_with("unknown.upd", QStringList{"802"} + whole.mid(1)), {{1, "Wrong version (802 in stead of 751)"}}},
        {file_with("words.upd", {"<html>", "nothing"}), {{1, "Wrong version (<html>"}}},
        {file_with("short.upd", whole.mid(0, 30)), {{1, "The file is incomplete; nothing has been read"}}},
        {file_with("short750.upd", QStringList{"750"} + whole.mid(1, 41)), {{1, "Wrong version (750"}, {1, "convert"}, {1, "incomplete"}}},
        {fixture("gL_706.upd"), {{1, "Wrong version (706"}, {7, "convert"}}},
        // A damaged point: its line and field named.
        {file_with("negative.upd", with_line(whole, 2, "-100000")),
         {{1, "Line 3 (current of point 1, left side of the band): \"-100000\" is not a number from 0 to"}}},
        {file_with("huge.upd", with_line(whole, 3, "1E+300")), {{1, "Line 4 (time of point 1, left side of the band)"}}},
        {file_with("endless.upd", with_line(whole, 23, "1E+400")), {{1, "Line 24 (time of point 1, right side"}}},
        {file_with("word.upd", with_line(whole, 41, "lots")), {{1, "Line 42 (time of point 10, right side"}}},
        {dir.filePath(QStringLiteral("missing.upd")), {{1, "missing.upd"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        for (const auto &[answer, text] : c.messages)
            user->answer_message(answer, QString::fromLatin1(text));
        UserCharacteristicFields shown = fields;
        EXPECT_FALSE(import_upd(c.path, shown));
        EXPECT_EQ(shown, fields);
        user.verify_done();
    }
}

// A curve whose values are each in range but that is no time-current curve (a time that rises
// with the current, a current without its time, a side without points) is told with the points
// named and loaded only when the user says so; the file's format is not touched.
TEST_F(UserCharacteristic, ACurveThatIsNoTimeCurrentCurveIsWarned)
{
    QTemporaryDir dir;
    const QStringList whole = upd_lines(fields);
    const auto file_with = [&dir](const char *name, QStringList lines, std::vector<std::pair<int, const char *>> changes) {
        for (const auto &[at, text] : changes)
            lines[at] = QString::fromLatin1(text);
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        return path;
    };
    // Line 2 + 2 (p - 1) holds the left side's current of point p, the line after it its time;
    // the right side's points follow from line 22.
    const struct {
        QString path;
        const char *said;
    } cases[] = {
        {file_with("rising.upd", whole, {{2 + 2 * 4 + 1, "0.001"}}),
         "the time rises with the current between points 1 and 5 (left side of the band)"},
        {file_with("half.upd", whole, {{22 + 2 * 2, "0"}}), "point 3 (right side of the band) has a current without a time"},
        {file_with("empty.upd", whole, {{22, ""}, {23, ""}, {24, ""}, {25, ""}, {26, "0"}, {27, "0"}, {28, ""}, {29, ""},
                                        {30, ""}, {31, ""}, {32, ""}, {33, ""}, {34, ""}, {35, ""}, {36, ""}, {37, ""},
                                        {38, ""}, {39, ""}, {40, ""}, {41, ""}}),
         "no point at all (right side of the band)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.said);
        UserCharacteristicFields shown;
        user->answer_message(platform::ResultSecond, QString::fromLatin1(c.said));
        EXPECT_FALSE(import_upd(c.path, shown)) << "cancelled";
        EXPECT_EQ(shown, UserCharacteristicFields{});
        user.verify_done();
        user->answer_message(1, QString::fromLatin1(c.said));
        EXPECT_TRUE(import_upd(c.path, shown)) << "loaded anyway";
        EXPECT_EQ(shown.naam, fields.naam);
        user.verify_done();
    }
    EXPECT_EQ(upd_shape_fault(fields), QString()) << "the fixture is a curve";
}

} // namespace
} // namespace velmo::dialogs
