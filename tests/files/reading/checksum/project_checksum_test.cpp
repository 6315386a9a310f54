// Opening changed project files through the program's own Open: the checksum line tells a file
// changed after it was written, and no other.
#include "files/reading/project_open_fixture.h"

#include "platform/code_page.h"

#include <QRegularExpression>

namespace velmo::files {

// A file changed after it was written opens with a warning that names it (one digit of a length
// is a value as good as any other, so nothing else could tell); an untouched one, one whose line
// ends were changed and one written before there was a checksum open without a word.
TEST_F(ProjectOpen, TheChecksumTellsAChangedFileAndNoOther)
{
    const QList<QByteArray> lines = lines_of(write_distinct());
    const LinesOfField length = lines_of_field(&model::data_model().zlk_afgaand.lengte);
    const int at = length.found.value(0);
    ASSERT_EQ(lines[at], " 1.23250000000000E+0002\r");
    const QRegularExpression checksum_form(QStringLiteral("^[0-9A-F]{8}\r$"));
    ASSERT_TRUE(checksum_form.match(QString::fromLatin1(lines[length.checksum])).hasMatch());
    QList<QByteArray> changed = lines;
    changed[at] = " 1.23350000000000E+0002\r";
    QList<QByteArray> lf = lines;
    for (QByteArray& line : lf)
        line.replace('\r', "");

    const struct {
        const char* name;
        QByteArray bytes;
        bool warned;
        double length;
    } cases[] = {
        {"untouched", joined(lines), false, 123.25},
        {"one digit changed", joined(changed), true, 123.35},
        {"line ends changed", joined(lf), false, 123.25},
        // "0" on the checksum line of a file of this version is a change too, not an older file.
        {"checksum line 0", with_zero_checksum(changed), true, 123.35},
        {"changed with its checksum made again", with_renewed_checksum(changed), false, 123.35},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(QStringLiteral("checked"), c.bytes);
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        if (c.warned)
            user->answer_message(platform::ResultFirst, QStringLiteral("does not match its checksum"));
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("checked"), 0));
        EXPECT_EQ(user->messages().size(), c.warned ? 1u : 0u);
        if (c.warned) {
            EXPECT_EQ(user->messages().front().line2, folder.filePath(QStringLiteral("checked.zlk")));
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, c.length);
    }
}

} // namespace velmo::files

namespace velmo::files {

// The note pads, the DC trunks and the reserve lines after the data's checksum have a checksum
// of their own after them: a change there warns as a change of the data does, once however
// many lines changed, and so does a file that holds the DC trunks without that line (it was
// taken out); a file of an earlier build, which ends after its note pads without either, opens
// silently.
TEST_F(ProjectOpen, TheNotePadsAreUnderAChecksumToo)
{
    const QList<QByteArray> lines = lines_of(write_distinct());
    const LinesOfField at = lines_of_field(&model::data_model().trunk[0].main_lengte[56]);
    ASSERT_GT(at.note_pad_checksum, at.checksum);
    ASSERT_EQ(lines.value(at.note_pad_checksum + 1), "end_of_all_memos\r");
    const int note = int(lines.indexOf("first note\r"));
    ASSERT_GT(note, at.checksum);
    ASSERT_LT(note, at.note_pad_checksum);
    const int ring = at.found.value(0);  // a reserve line after the data's checksum
    ASSERT_GT(ring, at.checksum);
    const double ring_written = model::data_model().trunk[0].main_lengte[56];
    ASSERT_NE(ring_written, 5);

    QList<QByteArray> note_changed = lines;
    note_changed[note] = "first notf\r";
    QList<QByteArray> ring_changed = lines;
    ring_changed[ring] = " 5.00000000000000E+0000\r";
    QList<QByteArray> both_changed = note_changed;
    both_changed[lines_of_field(&model::data_model().zlk_afgaand.lengte).found.value(0)] = " 1.23350000000000E+0002\r";
    QList<QByteArray> sum_taken_out = note_changed;
    sum_taken_out.removeAt(at.note_pad_checksum);
    // An earlier build wrote neither the DC trunks nor the checksum after them.
    const int dc_marker = int(lines.indexOf("DC trunks\r"));
    ASSERT_GT(dc_marker, note);
    ASSERT_LT(dc_marker, at.note_pad_checksum);
    QList<QByteArray> earlier = lines.mid(0, dc_marker) + lines.mid(at.note_pad_checksum + 1);
    QList<QByteArray> earlier_changed = note_changed.mid(0, dc_marker) + note_changed.mid(at.note_pad_checksum + 1);
    QList<QByteArray> lf = lines;
    for (QByteArray& line : lf)
        line.replace('\r', "");

    const struct {
        const char* name;
        QByteArray bytes;
        bool warned;
        const char* first_note;
        bool ring_changed;
    } cases[] = {
        {"untouched", joined(lines), false, "first note", false},
        {"a note line changed", joined(note_changed), true, "first notf", false},
        {"a reserve line after the first checksum changed", joined(ring_changed), true, "first note", true},
        {"a note and a data line changed", joined(both_changed), true, "first notf", false},
        {"note changed with its checksum made again", with_renewed_checksum(note_changed), false, "first notf", false},
        {"line ends changed", joined(lf), false, "first note", false},
        {"a note line changed and the checksum line taken out", joined(sum_taken_out), true, "first notf", false},
        // Earlier builds wrote no checksum after the note pads: nothing there to go by.
        {"earlier build", joined(earlier), false, "first note", false},
        {"earlier build, a note line changed", joined(earlier_changed), false, "first notf", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(QStringLiteral("noted"), c.bytes);
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        if (c.warned)
            user->answer_message(platform::ResultFirst, QStringLiteral("does not match its checksum"));
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("noted"), 0));
        EXPECT_EQ(user->messages().size(), c.warned ? 1u : 0u);
        EXPECT_EQ(services::notitieblok1().regels().value(0), QString::fromLatin1(c.first_note));
        EXPECT_EQ(services::notitieblok2().regels(), QStringList{QStringLiteral("pad two")});
        EXPECT_EQ(model::data_model().trunk[0].main_lengte[56], c.ring_changed ? 5 : ring_written);
    }
}

} // namespace velmo::files

namespace velmo::files {

// A project an editor saved again as UTF-8 without a byte-order mark (what many editors write)
// opens as it was written: its texts whole and without the checksum warning, as the checksum is
// of the text as the program wrote it (it opened garbled, "Werk SÃ¼d", with the warning, and a
// Save kept the garbled texts); a Save writes the program's own Windows-1252 again, byte for
// byte. A file of UTF-8 with a byte of Windows-1252 beside it is in neither encoding: refused,
// naming the line, the open project kept.
TEST_F(ProjectOpen, AProjectSavedAgainAsUtf8WithoutAMarkOpensUnchanged)
{
    model::DataModel& m = model::data_model();
    const QString tag = QStringLiteral("Werk Süd – Halle 3"), set = QStringLiteral("Lüftung „Nord“ 12 € / m²"),
                  sheet = QStringLiteral("Größe Ø 25 ±0,5 %"),
                  note = QStringLiteral("Prüfung … Schaltschrank ß");
    m.basis_geg_afgaand.tag_nr = tag;
    m.tabel_paramsets_omschr[4] = set;
    model::list_table().InstrSpecs.set_text(2, 5, sheet);
    services::notitieblok1().set_regels({note});
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("plant")), QStringLiteral(".zlk"), false));
    }
    const QByteArray written = bytes_of(folder.filePath(QStringLiteral("plant.zlk")));
    const QByteArray utf8 = platform::decode_1252(written).toUtf8();
    ASSERT_NE(utf8, written);
    ASSERT_FALSE(utf8.startsWith("\xEF\xBB\xBF"));
    write_file(QStringLiteral("resaved"), utf8);

    ASSERT_TRUE(test::fresh_shipped_new_project());
    {
        test::ScriptedScope user;  // any message (the checksum warning) fails the test
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("resaved"), 0));
        EXPECT_TRUE(user->messages().empty());
    }
    EXPECT_EQ(model::data_model().basis_geg_afgaand.tag_nr, tag);
    EXPECT_EQ(model::data_model().tabel_paramsets_omschr[4], set);
    EXPECT_EQ(model::list_table().InstrSpecs.text(2, 5), sheet);
    EXPECT_EQ(services::notitieblok1().regels(), QStringList{note});
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("again")), QStringLiteral(".zlk"), false));
    }
    EXPECT_EQ(bytes_of(folder.filePath(QStringLiteral("again.zlk"))), written);

    // One byte of Windows-1252 in the UTF-8, on the tag's line.
    const qsizetype at = utf8.indexOf(tag.toUtf8());
    ASSERT_GE(at, 0);
    const int line = int(utf8.left(at).count('\n')) + 1;
    QByteArray mixed = utf8;
    mixed.replace(at, 9, "Werk S\xFC" "d");
    write_file(QStringLiteral("mixed"), mixed);
    model::data_model().zlk_afgaand.lengte = 777;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("The file is in neither UTF-8 nor Windows-1252"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("mixed"), 0));
        ASSERT_EQ(user->messages().size(), 1u);
        EXPECT_EQ(user->messages().front().line1,
                  QStringLiteral("The file is in neither UTF-8 nor Windows-1252: ") + folder.filePath(QStringLiteral("mixed.zlk")));
        EXPECT_TRUE(user->messages().front().line2.startsWith(QStringLiteral("Line %1 holds a byte").arg(line)))
            << user->messages().front().line2.toStdString();
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
}

} // namespace velmo::files
