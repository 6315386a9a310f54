// Opening project files through the program's own Open: a written project comes back field for
// field and writes again byte for byte; damaged and cut files keep the open project; the build
// corrections; the background backup.
#include "files/background_backup.h"
#include "files/build_version.h"
#include "files/project_layout.h"
#include "files/project_open.h"
#include "files/project_writer.h"
#include "model/definition_globals.h"
#include "model/device_type_settings.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "../project_fixture.h"
#include "services/command_line.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "platform/user_interaction.h"
#include "services/delay.h"
#include "services/language.h"
#include "services/program_state.h"
#include "services/recent_files.h"
#include "services/settings_access.h"
#include "services/startup_state.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <limits>
#include <map>
#include <tuple>

namespace velmo::files {

namespace {

// Values set in every kind of home the file has: records of several places, a trunk in use,
// a parameter set, the list table, the calculator, the note pads, the project's globals, the
// program-wide values and a user zuded type.
void set_distinct_project()
{
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.tag_nr = QStringLiteral("P-101 pump");
    m.basis_geg_afgaand.kW = 37.5;
    m.zlk_afgaand.lengte = 123.25;
    m.zlk_afgaand.afgeschermd = 20;
    m.zlk_afgaand_r2.lengte = 17.5;
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_afgaand_r2.zekering = 63;
    m.zlk_trafo.lengte = 42;
    m.basis_geg_generator[3].kW = 250;
    m.trunk[7].sub_kw[1] = 11;
    m.trunk[7].aantal_aftakkingen = 3;
    m.trunk[7].sub_lengte[4] = 8.5;
    m.zlk_trunk[7].lengte = 66;
    m.zlk_branch[7].lengte = 12;
    m.tabel_paramsets_omschr[5] = QStringLiteral("lighting set");
    m.zlk_paramset[5].lengte = 31;
    m.rail.kVA_trafo = 1600;
    m.aandrijfrendement.IE = 2;
    m.printinfo.projektnaam = QStringLiteral("Harbour substation");
    model::ListTable& list = model::list_table();
    list.cells[1][0] = QStringLiteral("M-1");
    list.cells[1][4] = QStringLiteral("7.5");
    list.cells[2000][27] = QStringLiteral("1");
    list.InstrSpecs.set_text(3, 2, QStringLiteral("PT100"));
    model::calculator_state().E_rekenmachine3 = QStringLiteral("230*1.5");
    model::calculator_state().CbB_operator2 = 3;
    model::project_globals().lijst_batch_aangepassing_beveiligingmotor_index_2 = 4;
    model::project_globals().trafoform_MS_is_actief = 1;
    model::program_state().trafomodule_verbonden_netwerk = true;
    model::velmotypen()[2].omschr[1] = QStringLiteral("my cable");
    services::notitieblok1().set_regels({QStringLiteral("first note"), QString(), QStringLiteral("third")});
    services::notitieblok2().set_regels({QStringLiteral("pad two")});
}

// Gives every field the file stores a value of its own (the n-th line gets n), except the lines
// the reader takes otherwise than written, which keep their values:
//   structure of the file: the series-device flag, the trunk's branch count and powers, the
//     parameter-set descriptions (set by the test);
//   read and corrected: the efficiency class (a text rule), the trunk shown (read as 0), the
//     split at a converter (2 reads as 1), the calculator's position (the window keeps its own),
//     the project's language and organisation (checked, dropped), the type serial numbers
//     (looked up in the type tables), the armour and circuit codes and the soft starter's
//     start current (older codes and values repaired);
//   not filled here: the program-wide values gathered when written (version, country,
//     resistivities, user rows), which the spot checks cover.
class FillDistinct final : public ProjectVisitor {
public:
    void line(const BoundLine& line, void* element) override
    {
        ++n;
        if (element == nullptr || line.scope == Scope::Values || kept(line))
            return;
        switch (line.form) {
        case LineForm::Integer: {
            // A value of the field's range: another is damage to the reader.
            std::int32_t value = 1 + n % 200;
            if (!line.range.holds(value))
                value = std::int32_t(line.range.least + n % (std::int64_t(line.range.most) - line.range.least + 1));
            if (line.type == model::FieldType::Byte)
                *static_cast<std::uint8_t*>(element) = std::uint8_t(value);
            else
                *static_cast<std::int32_t*>(element) = value;
            return;
        }
        case LineForm::Real: *static_cast<double*>(element) = 0.5 + (n % 5000) * 0.25; return;
        case LineForm::Boolean: *static_cast<bool*>(element) = n % 2 == 1; return;
        case LineForm::Text: {
            QString text = QStringLiteral("v%1").arg(n);
            if (line.capacity > 0)
                text.truncate(line.capacity);
            *static_cast<QString*>(element) = text;
            return;
        }
        default: return;
        }
    }
    void text(QString&) override { ++n; }
    void list_cell(QString& cell) override { cell = QStringLiteral("c%1").arg(++n); }
    void column_width(int& pixels) override { pixels = 20 + (++n % 100); }
    void sheet_text(model::SpecSheets& sheets, int sheet, int field) override
    {
        ++n;
        if (sheet <= 3)
            sheets.set_text(sheet, field, QStringLiteral("s%1").arg(n));
    }
    void fixed(const QString&) override {}
    void note_pad(services::NotePad&) override {}

private:
    static bool kept(const BoundLine& line)
    {
        static const QSet<QString> fields = {
            QStringLiteral("fuse_in_serie"),        QStringLiteral("aantal_aftakkingen"),
            QStringLiteral("sub_kw"),               QStringLiteral("sub_kw[1]"),
            QStringLiteral("aandrijfrendement.IE"), QStringLiteral("stamvelmo_volgnr"),
            QStringLiteral("afgaand_is_in_prim_en_sec_fo"), QStringLiteral("Top"),
            QStringLiteral("Left"),                 QStringLiteral("taal_van_de_file"),
            QStringLiteral("company"),              QStringLiteral("velmotype_serienr"),
            QStringLiteral("veiligheidtype_serienr"), QStringLiteral("gearmeerd"),
            QStringLiteral("circuit"),              QStringLiteral("softst.ss_aanloopstroom"),
        };
        return fields.contains(QString::fromLatin1(line.source->field));
    }
    int n = 0;
};

void fill_every_stored_field()
{
    FillDistinct fill;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, fill); });
}

QList<QByteArray> lines_of(const QByteArray& bytes) { return bytes.split('\n'); }

QByteArray joined(const QList<QByteArray>& lines) { return lines.join('\n'); }

// Waits with the event loop running until the background backup has handed its outcome back.
void wait_for_file_work()
{
    const QDeadlineTimer deadline(20000);
    while (services::file_opslaan_inladen_is_actief && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
}

// The lines on which the layout puts a field (every occurrence), and where each section starts.
class LinesOfField final : public ProjectVisitor {
public:
    explicit LinesOfField(const void* target) : target(target) {}
    void section(const ProjectSection& s) override { starts.insert(QString::fromLatin1(s.name), count); }
    void line(const BoundLine& line, void* element) override
    {
        if (line.form == LineForm::Checksum)
            checksum = count;
        hit(element);
    }
    void text(QString& value) override { hit(&value); }
    void list_cell(QString& cell) override { hit(&cell); }
    void column_width(int& pixels) override { hit(&pixels); }
    void sheet_text(model::SpecSheets&, int, int) override { ++count; }
    void fixed(const QString&) override { ++count; }
    void note_pad(services::NotePad& pad) override { count += int(pad.regels().size()); }
    QList<int> found;
    QHash<QString, int> starts;
    int checksum = -1;  // the checksum line

private:
    void hit(const void* element)
    {
        if (element == target)
            found.append(count);
        ++count;
    }
    const void* target;
    int count = 0;
};

LinesOfField lines_of_field(const void* target)
{
    LinesOfField finder(target);
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, finder); });
    return finder;
}

// The file as one written before the checksum line was added ("0" there): a change a test makes in
// it is then no damage to warn about.
QByteArray without_checksum(QList<QByteArray> lines)
{
    lines[lines_of_field(nullptr).checksum] = "0\r";
    return joined(lines);
}

// The rows of the model's row arrays that hold records of their own.
int written_rows(const model::DataModel& m)
{
    const auto count = [](const auto&... rows) { return (rows.written_rows() + ...); };
    return count(m.basis_geg_trunk, m.zlk_trunk, m.zlk_trunk_r2, m.schakeling_trunk, m.schakeling_trunk_r2,
                 m.basis_geg_branch, m.zlk_branch, m.zlk_branch_r2, m.schakeling_branch, m.schakeling_branch_r2,
                 m.basis_geg_trunk_DC, m.zlk_trunk_DC, m.zlk_trunk_DC_r2, m.schakeling_trunk_DC,
                 m.schakeling_trunk_DC_r2, m.basis_geg_branch_DC, m.zlk_branch_DC, m.zlk_branch_DC_r2,
                 m.schakeling_branch_DC, m.schakeling_branch_DC_r2, m.basis_geg_grid, m.zlk_grid, m.zlk_grid_r2,
                 m.schakeling_grid, m.schakeling_grid_r2, m.basis_geg_paramset, m.zlk_paramset, m.zlk_paramset_r2,
                 m.schakeling_paramset, m.schakeling_paramset_r2, m.trunk, m.trunk_DC);
}

class ProjectOpen : public ProjectOpenTest {
protected:
    // Writes the distinct project as "written.zlk" and returns its bytes.
    QByteArray write_distinct()
    {
        set_distinct_project();
        fill_every_stored_field();
        set_distinct_project();
        // A breaker whose type fixes its magnetic release holds the type's setting: Open puts
        // it there whatever the file says.
        model::apply_device_type_settings_to_project();
        test::ScriptedScope quiet;
        EXPECT_TRUE(save(folder.filePath(QStringLiteral("written")), QStringLiteral(".zlk"), false));
        return bytes_of(folder.filePath(QStringLiteral("written.zlk")));
    }
    void write_file(const QString& base, const QByteArray& bytes)
    {
        QFile file(folder.filePath(base + QStringLiteral(".zlk")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

}  // namespace

TEST_F(ProjectOpen, WrittenProjectOpensFieldForFieldAndWritesAgainByteForByte)
{
    const QByteArray written = write_distinct();
    ASSERT_FALSE(written.isEmpty());
    const double pv_length = model::data_model().zlk_pvarray2_r2.lengte;
    const QString cell = model::list_table().cells[1500][12];
    ASSERT_TRUE(test::make_shipped_new_project());
    ASSERT_NE(model::data_model().zlk_pvarray2_r2.lengte, pv_length) << "the fill reached every place";
    ASSERT_EQ(model::data_model().zlk_afgaand.lengte, model::data_model().zlk_afgaand.lengte);
    ASSERT_NE(model::data_model().zlk_afgaand.lengte, 123.25) << "the New must not keep the values";
    services::clear_notitieblok1();
    services::clear_notitieblok2();

    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("written"), 0));
        EXPECT_TRUE(user->statuses().contains(QStringLiteral("Loading file")));
    }
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(m.basis_geg_afgaand.tag_nr, QStringLiteral("P-101 pump"));
    EXPECT_EQ(m.basis_geg_afgaand.kW, 37.5);
    EXPECT_EQ(m.zlk_afgaand.lengte, 123.25);
    EXPECT_EQ(m.zlk_afgaand.afgeschermd, 20);
    EXPECT_EQ(m.zlk_afgaand_r2.lengte, 17.5);
    EXPECT_TRUE(m.schakeling_afgaand.fuse_in_serie);
    EXPECT_EQ(m.schakeling_afgaand_r2.zekering, 63);
    EXPECT_EQ(m.zlk_trafo.lengte, 42);
    EXPECT_EQ(m.basis_geg_generator[3].kW, 250);
    EXPECT_EQ(m.trunk[7].aantal_aftakkingen, 3);
    EXPECT_EQ(m.trunk[7].sub_lengte[4], 8.5);
    EXPECT_EQ(m.zlk_trunk[7].lengte, 66);
    EXPECT_EQ(m.zlk_branch[7].lengte, 12);
    EXPECT_EQ(m.tabel_paramsets_omschr[5], QStringLiteral("lighting set"));
    EXPECT_EQ(m.zlk_paramset[5].lengte, 31);
    EXPECT_EQ(m.rail.kVA_trafo, 1600);
    EXPECT_EQ(m.aandrijfrendement.IE, 2);
    EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("Harbour substation"));
    EXPECT_EQ(model::list_table().cells[1][4], QStringLiteral("7.5")) << "English keeps the point";
    EXPECT_EQ(model::list_table().cells[2000][27], QStringLiteral("1"));
    EXPECT_EQ(model::data_model().zlk_pvarray2_r2.lengte, pv_length);
    EXPECT_EQ(model::list_table().cells[1500][12], cell);
    EXPECT_EQ(model::list_table().InstrSpecs.text(3, 2), QStringLiteral("PT100"));
    EXPECT_EQ(model::calculator_state().E_rekenmachine3, QStringLiteral("230*1.5"));
    EXPECT_EQ(model::calculator_state().CbB_operator2, 3);
    EXPECT_EQ(model::project_globals().lijst_batch_aangepassing_beveiligingmotor_index_2, 4);
    EXPECT_EQ(model::project_globals().trafoform_MS_is_actief, 1);
    EXPECT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    EXPECT_EQ(model::velmotypen()[2].omschr[1].text(), QStringLiteral("my cable"));
    EXPECT_EQ(services::notitieblok1().regels(),
              (QStringList{QStringLiteral("first note"), QString(), QStringLiteral("third")}));
    EXPECT_EQ(services::notitieblok2().regels(), QStringList{QStringLiteral("pad two")});
    EXPECT_EQ(services::projekt_filenaam, QStringLiteral("written"));
    EXPECT_EQ(services::read_recent_file(services::keyname_registry_tbv_generalsettings, 1).name,
              QStringLiteral("written"));

    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("again")), QStringLiteral(".zlk"), false));
    }
    const QList<QByteArray> again = lines_of(bytes_of(folder.filePath(QStringLiteral("again.zlk"))));
    const QList<QByteArray> first = lines_of(written);
    ASSERT_EQ(again.size(), first.size());
    QStringList differing;
    for (qsizetype i = 0; i < first.size() && differing.size() < 5; ++i)
        if (again[i] != first[i])
            differing << QStringLiteral("line %1: \"%2\" became \"%3\"")
                             .arg(i + 1)
                             .arg(QString::fromLatin1(first[i].trimmed()), QString::fromLatin1(again[i].trimmed()));
    EXPECT_TRUE(differing.isEmpty()) << "every stored field reads back to what was written: "
                                     << differing.join(QStringLiteral("; ")).toStdString();
}

// A New holds records only for the few rows the definition file names; every other row reads as
// the New gave it. An Open creates only the rows its file holds, and a row written next to one
// that never was leaves that one as the New gave it.
TEST_F(ProjectOpen, NewAndOpenHoldOnlyTheRowsTheyRead)
{
    const model::DataModel& m = model::data_model();
    const int after_new = written_rows(m);
    EXPECT_LE(after_new, 20) << "a full model holds 64,000 rows";
    const auto same = [](const auto& a, const auto& b) {
        return model::differing_fields(model::describe<std::decay_t<decltype(a)>>(), &a, &b);
    };
    EXPECT_EQ(same(m.zlk_trunk[1999], m.zlk_trunk[0]), QStringList());
    EXPECT_EQ(same(m.schakeling_branch_r2[1999], m.schakeling_branch[0]), QStringList());
    EXPECT_EQ(same(m.basis_geg_paramset[2000], m.basis_geg_paramset[1]), QStringList());
    EXPECT_EQ(same(m.zlk_trunk_DC[7], m.zlk_trunk[0]), QStringList());
    EXPECT_EQ(m.zlk_trunk_r2[1999].lengte, 1) << "a second route starts 1 m long";
    EXPECT_EQ(m.zlk_trunk_r2[0].lengte, m.zlk_trunk[0].lengte) << "but trunk 0's";
    EXPECT_EQ(m.zlk_paramset_r2[2000].lengte, 1);

    const model::lijst2 new_zuded = m.zlk_paramset[1998];
    const model::lijst41 new_trunk = m.trunk[1998];
    model::DataModel& w = model::data_model();
    w.tabel_paramsets_omschr[1999] = QStringLiteral("far set");
    w.zlk_paramset[1999].lengte = 77;
    w.trunk[1999].sub_kw[1] = 5;
    w.trunk[1999].aantal_aftakkingen = 2;
    w.zlk_trunk[1999].lengte = 66;
    EXPECT_EQ(same(m.zlk_paramset[1998], new_zuded), QStringList());
    EXPECT_FALSE(m.zlk_paramset.is_written(1998));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("far")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    EXPECT_NE(model::data_model().zlk_paramset[1999].lengte, 77);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("far"), 0));
    }
    const model::DataModel& o = model::data_model();
    EXPECT_EQ(o.tabel_paramsets_omschr[1999], QStringLiteral("far set"));
    EXPECT_EQ(o.zlk_paramset[1999].lengte, 77);
    EXPECT_EQ(o.trunk[1999].aantal_aftakkingen, 2);
    EXPECT_EQ(o.zlk_trunk[1999].lengte, 66);
    EXPECT_EQ(same(o.zlk_paramset[1998], new_zuded), QStringList());
    EXPECT_EQ(same(o.trunk[1998], new_trunk), QStringList());
    EXPECT_FALSE(o.zlk_paramset.is_written(1998));
    EXPECT_FALSE(o.trunk.is_written(1998));
    // The sets the file names (those of the definition file and 1999) and trunk 1999.
    EXPECT_LE(written_rows(o), after_new + 5 * 11 + 11);
}

// A breaker type that fixes its magnetic release gives it to the opened record, whatever the
// file held (a file written while the records kept the New's general 10 In +/- 20 %).
TEST_F(ProjectOpen, AFixedBreakerTypeGivesItsBandToTheOpenedRecord)
{
    model::lijst5& branch = model::data_model().schakeling_branch[3];
    ASSERT_EQ(model::veiligheidtypen()[branch.veiligheidtype_volgnr].serienr, 201);
    branch.magnetische_instelling = 10;
    branch.automaat_tolerantie_magnetisch = 20;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("breaker")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("breaker"), 0));
    }
    const model::lijst5& opened = model::data_model().schakeling_branch[3];
    EXPECT_DOUBLE_EQ(opened.magnetische_instelling, 7.5);
    EXPECT_EQ(opened.automaat_tolerantie_magnetisch, 34);
}

// Each damaged file is refused with a message, and the open project stays as it was.
TEST_F(ProjectOpen, DamagedOrCutFilesKeepTheOpenProject)
{
    const QList<QByteArray> lines = lines_of(write_distinct());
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
    const auto with_line = [&](qsizetype index, const QByteArray& text) {
        QList<QByteArray> changed = lines;
        changed[index] = text + "\r";
        return joined(changed);
    };
    const auto cut_at = [&](qsizetype count) { return joined(lines.mid(0, count)) + "\n"; };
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
        {"written before the checksum", without_checksum(changed), false, 123.35},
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

// What Save writes, Open reads: a value the file cannot hold as it stands is written so that
// it reads back, and the user is told at Save, not at the next Open.
TEST_F(ProjectOpen, WhatSaveWritesOpenReadsBack)
{
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.lengte = std::numeric_limits<double>::max();
    m.zlk_voorbev.lengte = std::numeric_limits<double>::quiet_NaN();
    m.printinfo.omschrijving = QStringLiteral("pump\x1A house");  // a Ctrl-Z ends a file for its reader
    m.printinfo.projektnaam = QStringLiteral("Ω bay");
    model::list_table().cells[3][1] = QStringLiteral("Ω load");
    services::notitieblok1().set_regels(
        {QStringLiteral("before"), QStringLiteral("-#-#-#-#-#-#-#-#-#-"), QStringLiteral("after\x1A")});
    services::notitieblok2().set_regels({QStringLiteral("pad two")});
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("too large for the file"));
        user->answer_message(platform::ResultFirst, QStringLiteral("characters the file cannot keep"));
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("limits")), QStringLiteral(".zlk"), false));
        ASSERT_EQ(user->messages().size(), 2u) << "one report of each kind";
        EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("single outgoing zuded: lengte")))
            << user->messages()[0].line2.toStdString();
        EXPECT_TRUE(user->messages()[0].line2.contains(QStringLiteral("upstream protection: lengte")));
        EXPECT_TRUE(user->messages()[1].line2.contains(QStringLiteral("printinfo.projektnaam")));
        EXPECT_TRUE(user->messages()[1].line2.contains(QStringLiteral("list cells: row 3, column 2")));
    }

    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("limits"), 0));
    }
    const model::DataModel& read = model::data_model();
    EXPECT_EQ(read.zlk_afgaand.lengte, 1.79769313486231e308);
    EXPECT_EQ(read.zlk_voorbev.lengte, 0);
    EXPECT_EQ(read.printinfo.omschrijving, QStringLiteral("pump  house"));
    EXPECT_EQ(read.printinfo.projektnaam, QStringLiteral("? bay"));
    EXPECT_EQ(model::list_table().cells[3][1], QStringLiteral("_ load"));
    EXPECT_EQ(services::notitieblok1().regels(),
              (QStringList{QStringLiteral("before"), QStringLiteral("-#-#-#-#-#-#-#-#-#- "), QStringLiteral("after ")}))
        << "a note like the end line stays a note";
    EXPECT_EQ(services::notitieblok2().regels(), QStringList{QStringLiteral("pad two")});
}

// A file written in one language and opened in a program set to another is read in its own:
// the request form's colour texts and the list's decimal signs come through a second save.
TEST_F(ProjectOpen, AFileIsReadInItsOwnLanguage)
{
    const int program_language = services::taal;
    services::set_command_line_arguments({QStringLiteral("velmo"), QStringLiteral("quiet")});
    const struct {
        int file, program;
        const char* decimal;
    } cases[] = {{2, 0, "7,5"}, {1, 0, "7.5"}, {0, 1, "7,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "file " << c.file << ", program " << c.program);
        const QString first = QStringLiteral("first%1").arg(c.file), second = QStringLiteral("second%1").arg(c.file);
        model::reset_notice_flags();
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = c.file;
        model::project_globals().taal_van_de_file = c.file;
        model::data_model().zlk_afgaand.aanvraagformulier.kleur3fasen[c.file] = QStringLiteral("colour of the file");
        model::list_table().cells[1][0] = QStringLiteral("M-1");
        model::list_table().cells[1][4] = QString::fromLatin1(c.decimal);
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(save(folder.filePath(first), QStringLiteral(".zlk"), false));
        }
        ASSERT_TRUE(bytes_of(folder.filePath(first + QStringLiteral(".zlk"))).contains("colour of the file"));

        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = c.program;
        model::project_globals().taal_van_de_file = c.program;
        {
            test::ScriptedScope quiet;
            ASSERT_TRUE(do_load(folder.path(), first, 0));
            ASSERT_TRUE(save(folder.filePath(second), QStringLiteral(".zlk"), false));
        }
        EXPECT_EQ(services::taal, c.file);
        EXPECT_EQ(model::data_model().zlk_afgaand.aanvraagformulier.kleur3fasen[c.file],
                  QStringLiteral("colour of the file"));
        EXPECT_EQ(model::list_table().cells[1][4], QString::fromLatin1(c.decimal));
        EXPECT_EQ(bytes_of(folder.filePath(second + QStringLiteral(".zlk"))),
                  bytes_of(folder.filePath(first + QStringLiteral(".zlk"))));
    }
    services::set_command_line_arguments(QCoreApplication::arguments());
    services::taal = program_language;
}

// The lines whose reading differs from a plain reading of what the writer wrote.
TEST_F(ProjectOpen, LinesReadOtherwiseThanWritten)
{
    model::DataModel& m = model::data_model();
    auto& definition = const_cast<model::DefinitionGlobals&>(model::definition_globals());
    const std::int32_t new_ie = m.aandrijfrendement.IE;
    const double new_loss = m.rail.verliezen_schakelkast;
    const double new_ms_rx = m.basis_geg_MS.RX;
    m.basis_geg_afgaand.medisch = true;
    const int ie = lines_of_field(&m.aandrijfrendement.IE).found.value(0);
    const int trunk_shown = lines_of_field(&m.stamvelmo_volgnr).found.value(0);
    const int trafo_plus = lines_of_field(&m.rail.trafo_plus).found.value(0);
    const int impedance = lines_of_field(&m.rail.impedantiekorrektie).found.value(0);
    const int price = lines_of_field(&definition.prijs_kg_cu).found.value(0);
    const int loss = lines_of_field(&m.rail.verliezen_schakelkast).found.last();  // the reserve's line
    const int medical = lines_of_field(&m.basis_geg_afgaand.medisch).found.value(0);
    const LinesOfField width = lines_of_field(&model::list_table().column_width[3]);
    const int old_rx = width.starts.value(QStringLiteral("transformer module")) + 5;
    for (const int line : {ie, trunk_shown, trafo_plus, impedance, price, loss, medical, width.found.value(0)})
        ASSERT_GT(line, 3);

    QList<QByteArray> lines;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("rules")), QStringLiteral(".zlk"), false));
        lines = lines_of(bytes_of(folder.filePath(QStringLiteral("rules.zlk"))));
    }
    ASSERT_EQ(lines[old_rx], QByteArray("0.0\r"));
    const QString setting_key = services::keyname_registry_tbv_generalsettings;
    const auto load_with = [&](const std::map<int, QByteArray>& changes, const QString& price_setting) {
        QList<QByteArray> changed = lines;
        for (const auto& [line, text] : changes)
            changed[line] = text + "\r";
        write_file(QStringLiteral("changed"), without_checksum(changed));
        services::write_to_registry(setting_key, QStringLiteral("prijs_kg_cu"), price_setting);
        test::ScriptedScope user;
        return do_load(folder.path(), QStringLiteral("changed"), 0);
    };

    ASSERT_TRUE(load_with({{ie, "2"}, {trunk_shown, "7"}, {trafo_plus, " 2.6E+0000"}, {old_rx, "0.5"},
                           {impedance, "0"}, {price, "0"}, {loss, "0"}, {medical, "FALSE"},
                           {width.found.value(0), "-3"}, {3, "9"}},
                          QStringLiteral("12.5")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, 2);
    EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0) << "the trunk window starts at its own trunk";
    EXPECT_EQ(model::data_model().rail.trafo_plus, 3);
    EXPECT_EQ(model::data_model().basis_geg_MS.RX, 0.5) << "where older versions kept it";
    EXPECT_TRUE(model::data_model().rail.impedantiekorrektie) << "an older file's reserve line";
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 12.5) << "from the user's settings";
    EXPECT_EQ(model::data_model().rail.verliezen_schakelkast, new_loss);
    EXPECT_FALSE(model::data_model().basis_geg_afgaand.medisch);
    EXPECT_EQ(model::list_table().column_width[3], 5);
    EXPECT_EQ(model::project_globals().taal_van_de_file, 1) << "an unknown language becomes English";

    ASSERT_TRUE(load_with({{ie, "FALSE"}, {impedance, "FALSE"}, {price, " 5.00000000000000E-0004"}}, QStringLiteral("7")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, new_ie) << "an older file's flag that names no class";
    EXPECT_EQ(model::data_model().basis_geg_MS.RX, new_ms_rx);
    EXPECT_FALSE(model::data_model().rail.impedantiekorrektie);
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 7);

    ASSERT_TRUE(load_with({{ie, "TRUE"}, {price, " 1.00000000000000E-0003"}}, QStringLiteral("7")));
    EXPECT_EQ(model::data_model().aandrijfrendement.IE, 3);
    EXPECT_EQ(model::definition_globals().prijs_kg_cu, 0.001) << "taken from the file";
    services::write_to_registry(setting_key, QStringLiteral("prijs_kg_cu"), QString());
}

// A circuit block is read as its steps say: the type serial numbers find their rows in the type
// tables (a type the New does not default to, in every place), route 2 takes route 1's type,
// old armour and circuit codes are renumbered, a soft starter without a start current takes its
// default, and a serial number that no longer exists is replaced by the default and told once.
TEST_F(ProjectOpen, CircuitBlocksKeepTheirTypesAndGetTheReadingRepairs)
{
    model::DataModel& m = model::data_model();
    const auto row_of_zuded = [](int row) { return model::velmotypen()[row].serienr; };
    const auto row_of_device = [](int row) { return model::veiligheidtypen()[row].serienr; };
    // Rows of the shipped lists (past the user rows) that the New does not choose.
    const auto pick_device = [&](int after) {
        for (int row = after + 1; row <= model::veiligheidtypen_aantal; ++row)
            if (model::veiligheidtypen()[row].serienr > 0 && model::veiligheidtypen()[row].soort != 66
                && row != m.schakeling_afgaand.veiligheidtype_volgnr && row != m.schakeling_trafo.veiligheidtype_volgnr)
                return row;
        return 0;
    };
    const int zuded_row = 20, device_row = pick_device(8), series_row = pick_device(device_row);
    ASSERT_NE(m.zlk_afgaand.velmotype_volgnr, zuded_row);
    ASSERT_NE(m.schakeling_afgaand.veiligheidtype_volgnr, device_row);
    ASSERT_GT(row_of_zuded(zuded_row), 0);
    ASSERT_GT(series_row, 0);
    const auto set_types = [&](model::lijst2& route1, model::lijst2& route2, model::lijst5& device) {
        route1.velmotype_volgnr = zuded_row;
        route1.velmotype_serienr = row_of_zuded(zuded_row);
        route2.velmotype_volgnr = 2;  // route 2 is not stored: it reads back with route 1's type
        route2.velmotype_serienr = row_of_zuded(2);
        device.veiligheidtype_volgnr = device_row;
        device.veiligheidtype_serienr = row_of_device(device_row);
    };
    set_types(m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand);
    set_types(m.zlk_trafo, m.zlk_trafo_r2, m.schakeling_trafo);
    m.tabel_paramsets_omschr[5] = QStringLiteral("feeder set");
    set_types(m.zlk_paramset[5], m.zlk_paramset_r2[5], m.schakeling_paramset[5]);
    m.zlk_afgaand.gearmeerd = 2;
    m.schakeling_afgaand.circuit = 98;
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_afgaand_r2.circuit = 99;
    m.schakeling_afgaand_r2.veiligheidtype_volgnr = series_row;
    m.schakeling_afgaand_r2.veiligheidtype_serienr = row_of_device(series_row);
    m.schakeling_afgaand.softst.ss_aanloopstroom = 0.0005;
    m.schakeling_voorbev.circuit = 99;
    // A zuded type the lists no longer have, in the transformer's medium-voltage zuded.
    m.zlk_MS.velmotype_serienr = 987654;
    const std::int32_t ms_default = m.zlk_MS.velmotype_serienr_default;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("types")), QStringLiteral(".zlk"), false));
    }

    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("zuded type serie nr: 987654"));
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("types"), 0));
    }
    const model::DataModel& r = model::data_model();
    for (const auto& [name, route1, route2, device] :
         {std::tuple{"single zuded", &r.zlk_afgaand, &r.zlk_afgaand_r2, &r.schakeling_afgaand},
          std::tuple{"transformer", &r.zlk_trafo, &r.zlk_trafo_r2, &r.schakeling_trafo},
          std::tuple{"parameter set", &r.zlk_paramset[5], &r.zlk_paramset_r2[5], &r.schakeling_paramset[5]}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(route1->velmotype_volgnr, zuded_row);
        EXPECT_EQ(route1->velmotype_serienr, row_of_zuded(zuded_row));
        EXPECT_EQ(route2->velmotype_volgnr, zuded_row);
        EXPECT_EQ(route2->velmotype_serienr, row_of_zuded(zuded_row));
        EXPECT_EQ(device->veiligheidtype_volgnr, device_row);
    }
    EXPECT_EQ(r.schakeling_afgaand_r2.veiligheidtype_volgnr, series_row) << "the series device";
    EXPECT_EQ(r.zlk_afgaand.gearmeerd, 1);
    EXPECT_EQ(r.zlk_afgaand_r2.gearmeerd, 1) << "route 2 starts as route 1";
    EXPECT_EQ(r.schakeling_afgaand.circuit, 56);
    EXPECT_EQ(r.schakeling_afgaand_r2.circuit, 57);
    EXPECT_EQ(r.schakeling_voorbev.circuit, 57);
    EXPECT_EQ(r.schakeling_afgaand.softst.ss_aanloopstroom, r.schakeling_afgaand.softst.ss_aanloopstroom_3_3fasedefault);
    EXPECT_GT(r.schakeling_afgaand.softst.ss_aanloopstroom, 0.001);
    EXPECT_EQ(r.zlk_MS.velmotype_serienr, ms_default);
    EXPECT_EQ(model::velmotypen()[r.zlk_MS.velmotype_volgnr].serienr, ms_default);
}

// Resistivities of the file that differ from the definition file's are told and given to every
// zuded type; a difference within the file's rounding is not.
TEST_F(ProjectOpen, ADifferentResistivityIsToldAndGivenToTheTypes)
{
    const double copper = model::definition_globals().elektrische_weerstand_coeff_Cu;
    QList<QByteArray> lines;
    int copper_line = 0;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("rho")), QStringLiteral(".zlk"), false));
        lines = lines_of(bytes_of(folder.filePath(QStringLiteral("rho.zlk"))));
        copper_line = lines_of_field(nullptr).starts.value(QStringLiteral("list and calculation settings")) + 13;
    }
    ASSERT_EQ(lines[copper_line].trimmed().toDouble(), copper);
    int copper_row = 0;
    for (int row = 9; row <= model::velmotypen_aantal && copper_row == 0; ++row)
        if (model::velmotypen()[row].kern_materiaal.text().toUpper() == u"CU")
            copper_row = row;
    ASSERT_GT(copper_row, 0);

    const auto load_with_copper = [&](double value) {
        QList<QByteArray> changed = lines;
        changed[copper_line] = QByteArray::number(value, 'E', 14) + "\r";
        write_file(QStringLiteral("rho changed"), without_checksum(changed));
        return do_load(folder.path(), QStringLiteral("rho changed"), 0);
    };
    {
        test::ScriptedScope user;
        ASSERT_TRUE(load_with_copper(copper + 0.00000005));
    }
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("differently set specific electrical resistance"));
        ASSERT_TRUE(load_with_copper(copper + 0.0000002));
        EXPECT_TRUE(user->messages().front().line2.contains(QStringLiteral("Set is Cu: ρ=")));
    }
    EXPECT_DOUBLE_EQ(model::program_state().elektrische_weerstand_coeff_Cu, copper + 0.0000002);
    EXPECT_DOUBLE_EQ(model::velmotypen()[copper_row].soortelijke_weerstand_fase, copper + 0.0000002);
}

// A backup has no note pads: both markers are missed, which the messages say is expected, and
// the project opens with empty note pads.
TEST_F(ProjectOpen, ABackupOpensWithEmptyNotePads)
{
    set_distinct_project();
    const QString text = backup_text();
    write_file(QStringLiteral("from backup"), text.toLatin1());
    services::notitieblok1().set_regels({QStringLiteral("old")});
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("error 31443"));
    user->answer_message(platform::ResultFirst, QStringLiteral("error 31440"));
    ASSERT_TRUE(do_load(folder.path(), QStringLiteral("from backup"), 0));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 123.25);
    EXPECT_TRUE(services::notitieblok1().regels().isEmpty());
}

// A file of another version: the wrong-version notice and the conversion question; no reader of
// an older version is part of the program, so the conversion ends in its error, and "Stop" ends
// it at once. The open project stays either way.
TEST_F(ProjectOpen, AnotherVersionIsNotReadAndKeepsTheOpenProject)
{
    // A version this program knows but does not read yet.
    write_file(QStringLiteral("older"), "741\r\n7.4.1-12\r\n");
    model::data_model().zlk_afgaand.lengte = 777;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version (741 in stead of 761)"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Program tries to convert from previous versions"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Converting not possible"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    }
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Wrong version"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Program tries to convert"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// The conversion's error says in German too that converting is not possible.
TEST_F(ProjectOpen, TheConversionErrorHasItsSecondLineInGerman)
{
    write_file(QStringLiteral("older"), "741\r\n7.4.1-12\r\n");
    services::taal = 2;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst);
    user->answer_message(platform::ResultFirst);
    user->answer_message(platform::ResultFirst, QStringLiteral("Kein alte Version gefunden."));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    ASSERT_FALSE(user->messages().empty());
    EXPECT_EQ(user->messages().back().line2, QStringLiteral("Konvertieren ist nicht möglich."));
}

// A file that is no project: larger than any project can be, it is refused before it is read;
// a long first line is shown only by its start.
TEST_F(ProjectOpen, FilesThatAreNoProjectAreRefusedWithoutReadingThemWhole)
{
    model::data_model().zlk_afgaand.lengte = 777;
    {
        QFile huge(folder.filePath(QStringLiteral("huge.zlk")));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.write("761\r\n"));
        ASSERT_TRUE(huge.resize(largest_project_file_bytes + 1));  // sparse: no disk used
    }
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("larger than a calculation file can be (128 MB)"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("huge"), 0));
    }
    write_file(QStringLiteral("one line"), QByteArray(1 << 20, 'x'));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst,
                             QStringLiteral("Wrong version (") + QString(40, u'x') + QStringLiteral("… in stead of 761)"));
        user->answer_message(platform::ResultSecond, QStringLiteral("Program tries to convert"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("one line"), 0));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 777);
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
}

// A backup that cannot be written is reported once its task is back, and frees the file commands.
TEST_F(ProjectOpen, ABackupThatCannotBeWrittenIsReported)
{
    services::projekt_filepath = folder.filePath(QStringLiteral("no such folder"));
    services::projekt_filenaam = QStringLiteral("plant");
    model::niet_meer_tonen(model::NoticeFlag::getoond_bijelkeberekeningwordteenbackupgemaakt);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("TRUE"));
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("Error while file write"));
        do_backup_inbackgroud_while_calculate();
        wait_for_file_work();
    }
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("FALSE"));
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

// A file of an older 7.6 build gets the screen codes and the list conversions; a current one
// keeps its values.
TEST_F(ProjectOpen, OlderBuildsGetTheScreenCodeAndListConversions)
{
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.afgeschermd = 3;
    m.zlk_MS.afgeschermd = 3;
    model::list_table().cells[4][18] = QStringLiteral("3");
    model::list_table().cells[5][18] = QStringLiteral("3.5");
    model::list_table().cells[4][0] = QStringLiteral("M-4");
    model::list_table().cells[4][26] = QStringLiteral("4000");
    QList<QByteArray> lines;
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("built")), QStringLiteral(".zlk"), false));
        lines = lines_of(bytes_of(folder.filePath(QStringLiteral("built.zlk"))));
    }
    struct Case {
        const char* build;
        int screen;
        const char* cell18;
        const char* cell26;
    };
    const Case cases[] = {
        {"7.6.0-5", 30, "30", "0"},
        {"7.6.0-39", 30, "30", "0"},
        {"7.6.0-40", 3, "3", "0"},
        {"7.6.1-0", 3, "3", "4000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.build);
        QList<QByteArray> changed = lines;
        changed[1] = QByteArray(c.build) + "\r";
        write_file(QStringLiteral("older"), without_checksum(changed));
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("older"), 0));
        EXPECT_EQ(model::data_model().zlk_afgaand.afgeschermd, c.screen);
        EXPECT_EQ(model::data_model().zlk_MS.afgeschermd, 3) << "the medium-voltage zuded keeps its code";
        EXPECT_EQ(model::list_table().cells[4][18], QString::fromLatin1(c.cell18));
        EXPECT_EQ(model::list_table().cells[5][18], QStringLiteral("3.5"));
        EXPECT_EQ(model::list_table().cells[4][26], QString::fromLatin1(c.cell26));
    }
}

// The backup holds the project as it was when Calculate was pressed, whatever the calculation
// changes while the file is written, and no note pads.
TEST_F(ProjectOpen, BackgroundBackupWritesTheProjectAsItWasWhenStarted)
{
    set_distinct_project();
    services::projekt_filenaam = QStringLiteral("plant");
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("True"));
    const QString expected = backup_text();
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral(".BK"));
        do_backup_inbackgroud_while_calculate();
        model::data_model().zlk_afgaand.lengte = 999;  // the calculation goes on meanwhile
        model::data_model().tabel_paramsets_omschr[6] = QStringLiteral("new set");
        wait_for_file_work();
    }
    EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
    const QByteArray backup = bytes_of(folder.filePath(QStringLiteral("plant.bk")));
    EXPECT_TRUE(backup == expected.toLatin1());
    EXPECT_FALSE(backup.contains("MEMO1"));
    EXPECT_TRUE(backup.endsWith("end_of_all_data\r\nend_of_all_memos\r\n"));

    // Shown once: the second backup asks nothing; without a name there is none.
    {
        test::ScriptedScope user;
        do_backup_inbackgroud_while_calculate();
        wait_for_file_work();
        services::projekt_filenaam = QStringLiteral("NoName");
        do_backup_inbackgroud_while_calculate();
        EXPECT_FALSE(services::file_opslaan_inladen_is_actief);
    }
    services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("backupmakenbyberekenen"),
                                QStringLiteral("FALSE"));
}

}  // namespace velmo::files
