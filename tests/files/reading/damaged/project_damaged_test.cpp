// Opening damaged and cut project files through the program's own Open: each is refused with
// its line and field, and the open project stays as it was; builds compare as versions.
#include "files/reading/project_open_fixture.h"

#include <vector>

namespace velmo::files {

// Each damaged file is refused with a message, and the open project stays as it was.
TEST_F(ProjectOpen, DamagedOrCutFilesKeepTheOpenProject)
{
    const QByteArray whole = write_distinct();
    const QList<QByteArray> lines = lines_of(whole);
    // Where each line starts in the file, and one past its end: a changed or cut file is made
    // from the bytes around its change, not from a copy of every line.
    std::vector<qsizetype> starts;
    starts.reserve(size_t(lines.size()) + 1);
    qsizetype at = 0;
    for (const QByteArray& line : lines) {
        starts.push_back(at);
        at += line.size() + 1;
    }
    starts.push_back(at);
    const qsizetype end_marker = lines.indexOf("end_of_all_data\r");
    ASSERT_GT(end_marker, 1000);
    const qsizetype trunk_length = lines.indexOf(" 6.60000000000000E+0001\r");  // the length of trunk 7
    ASSERT_GT(trunk_length, 1000);
    const model::DataModel& m = model::data_model();
    const int medical = lines_of_field(&m.basis_geg_afgaand.medisch).found.value(0);
    const int size = lines_of_field(&m.zlk_afgaand.doorsnedenr).found.value(0);
    const int parallel = lines_of_field(&m.zlk_afgaand.parallel).found.value(0);
    const int efficiency = lines_of_field(&m.aandrijfrendement.IE).found.value(0);
    const QList<int> description = lines_of_field(&m.tabel_paramsets_omschr[5]).found;
    int empty_set = 6;
    while (!m.tabel_paramsets_omschr[empty_set].isEmpty())
        ++empty_set;
    const QList<int> no_description = lines_of_field(&m.tabel_paramsets_omschr[empty_set]).found;
    ASSERT_EQ(description.size(), 2);
    ASSERT_EQ(no_description.size(), 2);
    ASSERT_EQ(lines[description[1]], "lighting set\r");
    ASSERT_EQ(lines[no_description[1]], "\r");
    const qsizetype pad1 = lines.indexOf("first note\r"), pad2 = lines.indexOf("pad two\r");
    ASSERT_GT(pad1, end_marker);
    ASSERT_GT(pad2, pad1);
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList message;  // parts of the message's first line
    };
    // The file with line `index` holding `text`, and the file of its first `count` lines.
    const auto with_line = [&](qsizetype index, const QByteArray& text) {
        const qsizetype begin = starts[size_t(index)], end = begin + lines[index].size();
        QByteArray changed;
        changed.reserve(whole.size() + text.size() + 1);
        changed.append(whole.constData(), begin).append(text).append('\r');
        changed.append(whole.constData() + end, whole.size() - end);
        return changed;
    };
    const auto cut_at = [&](qsizetype count) { return whole.left(starts[size_t(count)]); };
    const auto on_line = [](qsizetype index) { return QStringLiteral("on line %1 ").arg(index + 1); };
    const Case cases[] = {
        {"letter in a number line", with_line(3, "1x"),
         {"no valid number on line 4 (section \"header\", field taal_van_de_file): expected a whole number, "
          "found \"1x\""}},
        {"empty line where an integer is", with_line(3, ""), {"no valid number on line 4 ", "found \"\""}},
        {"integer beyond its range", with_line(3, "99999999999"),
         {"no valid number on line 4 ", "expected a whole number, found \"99999999999\""}},
        {"letter in a real deep in the file", with_line(trunk_length, " 6.6E+0001a"),
         {"no valid number " + on_line(trunk_length), "field lengte): expected a number, found \"6.6E+0001a\""}},
        {"a real beyond the largest double", with_line(trunk_length, " 1.8E+0308"),
         {on_line(trunk_length), "expected a number, found \"1.8E+0308\""}},
        {"cut after the header", cut_at(20), {"31442: the file ends too early on line 21 ", "expected another line"}},
        {"cut in the middle", cut_at(lines.size() / 2), {"31442", on_line(lines.size() / 2)}},
        {"cut before the end marker", cut_at(end_marker), {"31442", on_line(end_marker)}},
        {"end marker missing", with_line(end_marker, "end_of_all_dat"),
         {"31442: the end marker is missing " + on_line(end_marker),
          "expected the end marker \"end_of_all_data\", found \"end_of_all_dat\""}},
        // The build decides the corrections of older builds: a damaged one runs none of them.
        {"damaged build", with_line(1, "7.6.1-6x"),
         {"no valid program build on line 2 (section \"header\", field versie_string): expected a program build "
          "such as 7.6.1-64, found \"7.6.1-6x\""}},
        {"empty build", with_line(1, ""), {"no valid program build on line 2 "}},
        // A boolean line holds TRUE or FALSE: anything else is damage, not a FALSE.
        {"a boolean with a trailing blank", with_line(medical, "TRUE "),
         {"no valid value " + on_line(medical), "field medisch): expected TRUE or FALSE, found \"TRUE \""}},
        {"a boolean in lower case", with_line(medical, "true"), {on_line(medical), "found \"true\""}},
        {"an empty boolean line", with_line(medical, ""), {on_line(medical), "found \"\""}},
        {"a 0 where no older file has one", with_line(medical, "0"), {on_line(medical), "found \"0\""}},
        // A whole number is one its field can mean.
        {"a size number beyond the sizes", with_line(size, "45"),
         {"no valid number " + on_line(size), "field doorsnedenr): expected a whole number from 0 to 31, found \"45\""}},
        {"a negative count", with_line(parallel, "-1"),
         {on_line(parallel), "field parallel): expected a whole number from 0 to 100000000, found \"-1\""}},
        {"an efficiency class that is none", with_line(efficiency, "IE2"),
         {on_line(efficiency), "field aandrijfrendement.IE): expected a whole number from 0 to 3, found \"IE2\""}},
        // The two copies of a set's description are one text.
        {"a second description left blank", with_line(description[1], ""),
         {"two different copies of a value; the second is " + on_line(description[1]) +
              "(section \"parameter-set descriptions\", field tabel_paramsets_omschr[5]): expected the same text as " +
              on_line(description[0]) + "(\"lighting set\"), found \"\""}},
        {"a second description changed", with_line(description[1], "lighting sets"),
         {on_line(description[1]), "found \"lighting sets\""}},
        {"a second description of a set without one", with_line(no_description[1], "phantom"),
         {on_line(no_description[1]),
          QStringLiteral("field tabel_paramsets_omschr[%1]): expected the same text as ").arg(empty_set)}},
        // A note pad ends in its end line; a file cut inside one lost the notes after the cut.
        {"cut inside note pad 2", cut_at(pad2 + 1),
         {"31442: the file ends too early " + on_line(pad2 + 1) + "(section \"note pads\", field note pad 2): "
          "expected the end line of the note pad"}},
        {"cut inside note pad 1", cut_at(pad1 + 1), {on_line(pad1 + 1), "field note pad 1)"}},
    };
    // Rows written since the New (created then) and a row never written.
    model::data_model().zlk_trunk[1234].lengte = 55;
    model::data_model().basis_geg_paramset[1999].kW = 3;
    const int rows_before = written_rows(model::data_model());
    const double unwritten_length = std::as_const(model::data_model()).zlk_branch[1500].lengte;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write_file(QStringLiteral("broken"), c.bytes);
        model::DataModel* before = &model::data_model();
        before->zlk_afgaand.lengte = 777;
        model::list_table().cells[9][9] = QStringLiteral("kept");
        services::notitieblok1().set_regels({QStringLiteral("kept note")});
        services::projekt_filenaam = QStringLiteral("open one");
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, c.message.first());
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("broken"), 0));
        ASSERT_FALSE(user->messages().empty());
        for (const QString& part : c.message)
            EXPECT_TRUE(user->messages().back().line1.contains(part)) << user->messages().back().line1.toStdString();
        EXPECT_EQ(&model::data_model(), before);
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
        const model::DataModel& kept = model::data_model();
        EXPECT_EQ(kept.zlk_trunk[1234].lengte, 55);
        EXPECT_EQ(kept.basis_geg_paramset[1999].kW, 3);
        EXPECT_EQ(kept.zlk_branch[1500].lengte, unwritten_length);
        EXPECT_EQ(written_rows(kept), rows_before);
        EXPECT_EQ(model::list_table().cells[9][9], QStringLiteral("kept"));
        EXPECT_EQ(services::notitieblok1().regels(), QStringList{QStringLiteral("kept note")});
        EXPECT_EQ(services::projekt_filenaam, QStringLiteral("open one"));
        EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
    }
}

TEST(BuildVersion, BuildsCompareAsVersions)
{
    struct Case {
        const char* build;
        const char* than;
        bool before;
    };
    const Case cases[] = {
        {"7.6.0-5", "7.6.0-40", true},   {"7.6.0-40", "7.6.0-40", false}, {"7.6.0-39", "7.6.0-40", true},
        {"7.6.0-41", "7.6.0-40", false}, {"7.1.1-5", "7.1.1-49", true},   {"7.2.0-1", "7.1.1-64", false},
        {"", "7.6.0-40", true},          {"7.6.1-0", "7.6.0-40", false},  {"7.6.0-40", "7.6.1-0", true},
        {"7.10.0-1", "7.6.1-0", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(build_before(QString::fromLatin1(c.build), QString::fromLatin1(c.than)), c.before)
            << c.build << " before " << c.than;
}

}  // namespace velmo::files
