// Opening project files of older versions through the program's own Open: each version's
// layout is written by the test from its description (no file of another program), read back
// into known values, refused on damage exactly as a current file is, and saved as a current file.
#include "files/older/older_versions.h"
#include "files/project_layout.h"
#include "files/parameter_set_file.h"
#include "files/project_open.h"
#include "files/project_reader.h"
#include "files/project_writer.h"
#include "model/data_model.h"
#include "model/list_table.h"
#include "model/program_state.h"
#include "platform/text_reader.h"
#include "platform/text_writer.h"
#include "services/program_state.h"
#include "services/startup_state.h"
#include "../file_mutations.h"
#include "../project_fixture.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <cstring>

namespace velmo::files {

namespace {

// Where every field and section lies in a file of a layout (0-based lines after the version line).
class LineFinder final : public ProjectVisitor {
public:
    void section(const ProjectSection& s) override
    {
        current = QString::fromLatin1(s.name);
        if (!starts.contains(current))
            starts.insert(current, count);
    }
    void line(const BoundLine& line, void* element) override
    {
        if (element != nullptr && !elements.contains(element))
            elements.insert(element, count);
        if (line.form == LineForm::Fixed && !fixed_lines.contains(line.fixed))
            fixed_lines.insert(line.fixed, count);
        step();
    }
    void text(QString&) override { step(); }
    void list_cell(QString&) override { step(); }
    void column_width(int&) override { step(); }
    void sheet_text(model::SpecSheets&, int, int) override { step(); }
    void sheet_texts(model::SpecSheets& sheets) override
    {
        const int n = sheets.sheets() * sheets.fields();
        count += n;
        sizes[current] += n;
    }
    void fixed(const QString& text) override
    {
        fixed_texts.insert(text, count);
        step();
    }
    void note_pad(services::NotePad& pad) override { count += int(pad.regels().size()); }
    // The file line (1-based, the version line being line 1) of an element.
    int file_line(const void* element) const { return elements.value(element, -10) + 2; }
    QHash<const void*, int> elements;
    QHash<QString, int> fixed_lines;
    QHash<QString, int> fixed_texts;
    QHash<QString, int> starts;
    QHash<QString, int> sizes;
    int count = 0;

private:
    void step()
    {
        ++count;
        ++sizes[current];
    }
    QString current;
};

LineFinder find_lines(std::span<const ProjectSection> layout)
{
    LineFinder finder;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, finder, layout); });
    return finder;
}

// The resolved description: every section with its lines, each line with its form and field.
QString describe(std::span<const ProjectSection> layout)
{
    class Printer final : public ProjectVisitor {
    public:
        void section(const ProjectSection& s) override { out += QStringLiteral("== %1\n").arg(QString::fromLatin1(s.name)); }
        void line(const BoundLine& line, void*) override
        {
            static const char* forms[] = {"I", "R", "B", "T", "0", "F", "C"};
            out += QStringLiteral("%1 %2%3\n").arg(QString::fromLatin1(forms[int(line.form)]), line.path, line.fixed);
        }
        void text(QString&) override { out += QStringLiteral("T description\n"); }
        void list_cell(QString&) override { ++cells; }
        void column_width(int&) override { out += QStringLiteral("R width\n"); }
        void sheet_text(model::SpecSheets&, int, int) override {}
        void sheet_texts(model::SpecSheets& sheets) override
        {
            out += QStringLiteral("T sheets x %1\n").arg(sheets.sheets() * sheets.fields());
        }
        void fixed(const QString& text) override { out += QStringLiteral("F %1\n").arg(text); }
        void note_pad(services::NotePad&) override { out += QStringLiteral("T note pad\n"); }
        QString out;
        int cells = 0;
    } printer;
    with_current_project(false, [&](ProjectSources& s) { walk_project_file(s, printer, layout); });
    return printer.out + QStringLiteral("list cells: %1\n").arg(printer.cells);
}

// Values in the kinds of home an older file fills, in the coding of the version.
void set_older_project()
{
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.tag_nr = QStringLiteral("P-7 pump");
    m.basis_geg_afgaand.kW = 22;
    m.zlk_afgaand.lengte = 87.5;
    m.zlk_afgaand.afgeschermd = 20;
    m.zlk_afgaand.is_NEC = true;
    m.zlk_afgaand.millikencompensatie_Ks = 0.37;
    m.zlk_afgaand.LCA_CO2.mantelrecyclebaar = 3;
    m.zlk_afgaand.aantalbanen_eronder_afstandmeerminder = 0;
    m.zlk_afgaand.aantalbanen_ernaast_afstandmeerminder = 0;
    m.zlk_afgaand.dubbele_legwijze_omschr = QStringLiteral("duct then tray");
    m.zlk_afgaand_r2.lengte = 12.5;
    m.schakeling_afgaand.fuse_in_serie = true;
    m.schakeling_afgaand_r2.zekering = 80;
    m.trunk[9].sub_kw[1] = 15;
    m.trunk[9].sub_kw[3] = 2;
    m.trunk[9].aantal_aftakkingen = 2;
    m.trunk[9].sub_lengte[3] = 4.5;
    m.zlk_trunk[9].lengte = 44;
    m.zlk_branch[9].lengte = 9;
    m.tabel_paramsets_omschr[12] = QStringLiteral(" ");
    m.zlk_paramset[12].lengte = 6;
    m.rail.kVA_trafo = 1250;
    m.printinfo.projektnaam = QStringLiteral("Quay 4");
    model::list_table().cells[3][0] = QStringLiteral("M-3");
    model::list_table().cells[3][25] = QStringLiteral("2.5");
    services::notitieblok1().set_regels({QStringLiteral("old note")});
}

class OlderProject : public ProjectOpenTest {
protected:
    // Writes the current project in the layout of `version` as "<base>.zlk".
    QByteArray write_older(const QString& base, int version, const QString& build)
    {
        platform::TextWriter file;
        const QString path = folder.filePath(base + QStringLiteral(".zlk"));
        EXPECT_TRUE(file.open(path));
        file.write_line(QString::number(version));
        with_current_project(false, [&](ProjectSources& s) {
            s.values.versie_string = build;
            write_project(file, s, *older_project_layout(version));
        });
        EXPECT_TRUE(file.commit());
        return bytes_of(path);
    }
    void write_bytes(const QString& base, const QByteArray& bytes)
    {
        QFile file(folder.filePath(base + QStringLiteral(".zlk")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Opens "<base>.zlk" of an older version through Open, answering the version messages and,
    // for a file before 7.5.0, the notice on the renumbered laying methods (before 7.2.0 also the
    // notices of builds before 7.2.0-60 and -62, before 7.1.1 those of the 7.1.1 builds).
    bool open_older(const QString& base, test::ScriptedScope& user, bool read_whole = true, int version = 760)
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        if (read_whole) {
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
            if (version < 711)  // a 7.1.0 file has no build: every notice of the 7.1.1 builds
                for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
            if (version < 720) {
                user->answer_message(platform::ResultFirst, QStringLiteral("720-60"));
                user->answer_message(platform::ResultFirst, QStringLiteral("720-62"));
            }
            if (version < 750)
                user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
        }
        return do_load(folder.path(), base, 0);
    }
    // Writes `lines` with the changes (file line, text) as "changed.zlk" into a fresh New.
    void write_changed(QList<QByteArray> lines, std::initializer_list<std::pair<int, QByteArray>> changes)
    {
        for (const auto& [line, text] : changes)
            lines[line - 1] = text + "\r";
        write_bytes(QStringLiteral("changed"), lines.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
    }
};

}  // namespace

TEST(OlderVersions, VersionListAndTheVersionHandedOn)
{
    const std::span<const int> versions = older_file_versions();
    ASSERT_EQ(versions.size(), 76u);
    EXPECT_EQ(versions.front(), 760);
    EXPECT_EQ(versions.back(), 40);
    for (const auto& [line, handed] : {std::pair{760, 760}, {751, 751}, {750, 750}, {55, 550}, {54, 541},
                                       {541, 542}, {53, 530}, {40, 400}, {543, 543}})
        EXPECT_EQ(version_handed_on(line), handed) << line;
    EXPECT_TRUE(tells_wrong_version(621));
    EXPECT_TRUE(tells_wrong_version(601));
    EXPECT_FALSE(tells_wrong_version(620));
}

class OlderFile : public OlderProject, public ::testing::WithParamInterface<int> {
protected:
    int version() const { return GetParam(); }
    std::span<const ProjectSection> layout() const { return *older_project_layout(version()); }
    const BlockLayout& block() const { return *older_block_layout(version()); }
    // Builds that need no screen-code correction (7.5.0-70: flexibility codes and panel
    // temperatures only, without a notice).
    QString build() const
    {
        return version() == 760   ? QStringLiteral("7.6.0-45")
               : version() == 751 ? QStringLiteral("7.5.1-30")
               : version() == 750 ? QStringLiteral("7.5.0-70")
               : version() == 741 ? QStringLiteral("7.4.1-12")
               : version() == 740 ? QStringLiteral("7.4.0-20")
               : version() == 730 ? QStringLiteral("7.3.0-20")
               : version() == 721 ? QStringLiteral("7.2.1-20")
               : version() == 720 ? QStringLiteral("7.2.0-70")
               : version() == 711 ? QStringLiteral("7.1.1-64")
                                  : QString();  // 7.1.0 files hold no build
    }
};

// The counts the file format fixes independently of the description: section sizes, the block
// reserve lines each section skips, and the trunk entries (7.6.0: 2 lines without data and
// 16n + 32 with; 7.5.1: 1 line without data and 854 with).
TEST_P(OlderFile, DescriptionHasTheFormatsSectionSizes)
{
    set_older_project();
    const bool v760 = version() == 760, v750 = version() <= 750, v741 = version() == 741, v740 = version() == 740,
               v730 = version() <= 730, v721 = version() == 721, v720 = version() <= 720,  // v730: 7.3.0 and older
               v711 = version() <= 711, v710 = version() == 710;
    const LineFinder lines = find_lines(layout());
    const std::map<QString, int> sizes = {
        {QStringLiteral("header"), v711 ? 9 : v730 ? 11 : v750 ? 12 : 13},  // 7.3.0: no country; 7.1.1: no build
        // 7.4.0: four generators; 7.3.0 without the neutral resistor and the supply's R/X.
        {QStringLiteral("transformer module"), v760 ? 55 : v740 ? 46 : v730 ? 44 : 52},
        {QStringLiteral("tool inputs"), 47},
        {QStringLiteral("list cells"), 54000},
        {QStringLiteral("list column widths"), 27},
        {QStringLiteral("parameter-set descriptions"), 2000},
        {QStringLiteral("user protection devices"), v760 ? 400 : v720 ? 368 : 376},  // 7.2.0: hatching in the tail
        {QStringLiteral("user zuded constructions"), v730 ? 2000 - 24 : 2000},  // 7.3.0: thermal values in the tail
        {QStringLiteral("reserve area"), (v760 || v711 ? 1000 : v720 ? 5000 : 100) + 1},  // and the end-of-data line
        // Before the note pad: 7.4.1 item 378 skips 100 filler lines, 379 is the end marker.
        {QStringLiteral("note pads"), 1},  // "MEMO"; the pad is empty in the finder's count
        // 7.4.0 keeps three PV flags and the panel's peak power in its reserve area.
        // 7.3.0 keeps string 1's panel count only and the trunk's voltage-drop limit in its tail.
        {QStringLiteral("window settings and tool inputs"),
         (v760 ? 37 : v750 ? 35 : 34) + (v720 ? 44 : 45) + 10 + (v710 ? 33 : v711 ? 35 : v730 ? 155 : v740 ? 191 : 194)},
        {QStringLiteral("SIL, solar area, load variations, arc flash, calculator"),
         38 + (v740 || v730 ? 11 : 12) + 24 + (v711 ? 0 : 3) + (v750 ? 0 : 56) + 1},
        // 2001 trunk entries: trunk 9 has data with n = 2.
        // 7.1.0: the transformer window's state and the temperature unit in the tail.
        // 7.1.1: no branch descriptions, branch trunk numbers or changeable-protection flag.
        {QStringLiteral("trunk cables"), v760 ? 2000 * 2 + (16 * 2 + 32) : v711 ? 2000 + 854 - 57 - 56 - 1 : 2000 + 854},
    };
    for (const auto& [name, size] : sizes)
        EXPECT_EQ(lines.sizes.value(name), size) << name.toStdString();
    EXPECT_EQ(lines.starts.contains(QStringLiteral("converter motor side")), !v750) << "7.5.0 had no converter places";
    EXPECT_EQ(lines.sizes.value(QStringLiteral("list supply zuded present")) +
                  lines.sizes.value(QStringLiteral("list and calculation settings")),
              14 + (v730 ? 0 : 4))
        << "7.3.0 keeps the resistivities in its tail";

    // The reserve lines each block section skips.
    const std::vector<int> skipped = v760   ? std::vector{40, 28, 37, 40, 40}
                                     : v741 ? std::vector{38, 37, 40, 40, 40}
                                     : v740 ? std::vector{40, 11, 40, 37, 40}
                                     : v721 ? std::vector{40, 40, 40, 40, 40}
                                     : v710 ? std::vector{20, 16, 20, 20, 20}
                                     : v711 ? std::vector{19, 11, 20, 20, 20}
                                     : v720 ? std::vector{17, 1, 16, 12, 13}
                                     : v730 ? std::vector{37, 24, 40, 27, 40}
                                     : v750 ? std::vector{38, 25, 36, 38, 38}
                                            : std::vector{40, 39, 35, 37, 37};
    const BlockLayout& b = block();
    with_current_project(false, [&](ProjectSources& s) {
        const LineRun* runs[] = {b.energy, b.route1, b.route2, b.circuitry, b.series};
        for (int i = 0; i < 5; ++i) {
            int fill = 0;
            int reserve = 0;
            std::vector<const LineRun*> section{runs[i]};
            if (i == 1 && b.route1_rest != nullptr)
                section.push_back(b.route1_rest);
            for (const LineRun* run : section)
                for (const BoundLine& line : bound_lines(*run, s)) {
                    reserve += line.reserve ? 1 : 0;
                    // The fill after the data lines (a dropped line of the data is a Zero line too).
                    fill += line.reserve && line.form == LineForm::Zero && *line.source->fixed != '\0' ? 1 : 0;
                }
            EXPECT_EQ(fill, skipped[std::size_t(i)]) << runs[i]->name;
            EXPECT_EQ(reserve, v720 ? 20 : 40) << runs[i]->name;
        }
        EXPECT_TRUE(b.series_marker->lines.empty()) << "no section header lines";
    });
    if (qEnvironmentVariableIsSet("VELMO_PRINT_LAYOUT"))
        std::printf("%s", qPrintable(describe(layout())));
}

TEST_P(OlderFile, OpensThroughOpenWithItsNoticeAndSavesAsTheCurrentVersion)
{
    set_older_project();
    model::data_model().trunk[0].gelijktijdigheid = 0.8;
    const QByteArray written = write_older(QStringLiteral("older"), version(), build());
    // 7.1.1 keeps its build in the reserve area, 7.1.0 has none; line 2 is not read.
    ASSERT_TRUE(written.startsWith(QByteArray::number(version()) + "\r\n" +
                                   (version() <= 711 ? QByteArray("0") : build().toLatin1()) + "\r\n"));
    // The current file's note-pad lines are notes in an older file.
    write_bytes(QStringLiteral("older"), written + "-#-#-#-#-#-#-#-#-#-\r\nMEMO2\r\n");
    ASSERT_TRUE(test::make_shipped_new_project());
    services::clear_notitieblok1();
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, version()));
        const auto& said = user->messages();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const platform::MessageRequest& m) {
            return m.line1 == QStringLiteral("Loaded form version nr. %1.").arg(version());
        }));
    }
    const model::DataModel& m = model::data_model();
    EXPECT_TRUE(services::OudereVersie_ingeladen_ivm_u4);
    EXPECT_EQ(m.basis_geg_afgaand.tag_nr, version() >= 720 ? QStringLiteral("P-7 pump") : QString())
        << "7.1.1 holds no tag";
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    // A 7.1.0 file has no build: its screen codes are those of builds before 7.1.1-49, raised by one.
    EXPECT_EQ(m.zlk_afgaand.afgeschermd, version() == 710 ? 21 : 20) << "a build that needs no screen-code correction";
    EXPECT_EQ(m.zlk_afgaand_r2.lengte, 12.5);
    EXPECT_EQ(m.schakeling_afgaand_r2.zekering, 80);
    EXPECT_EQ(m.trunk[9].sub_lengte[3], 4.5);
    EXPECT_EQ(m.zlk_trunk[9].lengte, 44);
    EXPECT_EQ(m.zlk_branch[9].lengte, 9);
    EXPECT_EQ(m.zlk_paramset[12].lengte, 6) << "a description of one blank has its block";
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("Quay 4"));
    EXPECT_EQ(model::list_table().cells[3][25], QStringLiteral("2.5"));
    EXPECT_EQ(model::list_table().cells[3][26], QStringLiteral("0")) << "the hours of a row with a tag";
    EXPECT_EQ(services::notitieblok1().regels(),
              (QStringList{QStringLiteral("old note"), QStringLiteral("-#-#-#-#-#-#-#-#-#-"), QStringLiteral("MEMO2")}))
        << "the single note pad runs to the end of the file";
    if (version() == 760) {
        EXPECT_EQ(m.trunk[9].aantal_aftakkingen, 2);
        EXPECT_TRUE(m.zlk_afgaand.is_NEC);
        EXPECT_EQ(m.zlk_afgaand.millikencompensatie_Ks, 0.37);
        EXPECT_EQ(m.zlk_afgaand.LCA_CO2.mantelrecyclebaar, 3);
        EXPECT_EQ(m.zlk_afgaand.dubbele_legwijze_omschr, QStringLiteral("duct then tray"));
    } else {
        // No branch count in a 7.5.x file: the highest loaded branch is the count.
        EXPECT_EQ(m.trunk[9].aantal_aftakkingen, 3);
    }
    if (version() == 751) {
        EXPECT_EQ(m.trunk[1234].gelijktijdigheid, 0.8) << "one simultaneity for every trunk";
        EXPECT_EQ(m.trunk[9].gelijktijdigheid, 0.8);
    }

    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
    }
    EXPECT_TRUE(bytes_of(folder.filePath(QStringLiteral("current.zlk"))).startsWith("761\r\n"));
    const double length = m.trunk[9].sub_lengte[3];
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("current"), 0));
    }
    EXPECT_FALSE(services::OudereVersie_ingeladen_ivm_u4);
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(model::data_model().trunk[9].sub_lengte[3], length) << "Save keeps every loaded branch";
}

// The block's own rules: the spacing pair, the double laying description, and the current
// block's repairs after an older block (circuit 98 reads as 56, armour 2 as 1).
TEST_F(OlderProject, v760_BlockConversions)
{
    struct Case {
        const char* name;
        int body;             // aantalbanen_eronder_afstandmeerminder in the body
        const char* pair[2];  // the two reserve lines
        const char* laying;   // the double laying line
        int under, beside;
        const char* laying_read;
    };
    const Case cases[] = {
        {"body 3 passes the pair over", 3, {"1", "letters"}, "0", 3, 3, "?"},
        {"body 0 reads the pair", 0, {"2", "5"}, "00", 2, 5, "00"},
        {"body 0, pair 0", 0, {"0", "0"}, " 0", 0, 0, " 0"},
        {"empty description stays empty", 4, {"0", "0"}, "", 4, 4, ""},
    };
    set_older_project();
    model::data_model().schakeling_afgaand.circuit = 56;
    model::data_model().zlk_afgaand.gearmeerd = 1;
    write_older(QStringLiteral("base"), 760, QStringLiteral("7.6.0-45"));
    const LineFinder lines = find_lines(project_layout_760());
    model::lijst2& z = model::data_model().zlk_afgaand;
    const int body = lines.file_line(&z.aantalbanen_eronder_afstandmeerminder);
    const int under = lines.file_line(&z.millikencompensatie_Ks) + 2;  // reserve lines 4 and 5
    const int laying = lines.file_line(&z.dubbele_legwijze_omschr);
    const int circuit = lines.file_line(&model::data_model().schakeling_afgaand.circuit);
    const int armour = lines.file_line(&z.gearmeerd);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[laying - 1], "duct then tray\r");
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[body - 1] = QByteArray::number(c.body) + "\r";
        changed[under - 1] = QByteArray(c.pair[0]) + "\r";
        changed[under] = QByteArray(c.pair[1]) + "\r";
        changed[laying - 1] = QByteArray(c.laying) + "\r";
        changed[circuit - 1] = "98\r";
        changed[armour - 1] = "2\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user)) << c.name;
        }
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.zlk_afgaand.aantalbanen_eronder_afstandmeerminder, c.under) << c.name;
        EXPECT_EQ(m.zlk_afgaand.aantalbanen_ernaast_afstandmeerminder, c.beside) << c.name;
        EXPECT_EQ(m.zlk_afgaand.dubbele_legwijze_omschr, QString::fromLatin1(c.laying_read)) << c.name;
        EXPECT_EQ(m.schakeling_afgaand.circuit, 56) << c.name;
        EXPECT_EQ(m.zlk_afgaand.gearmeerd, 1) << c.name;
    }
}

// The 7.5.1 block's own rules: body humidity, route 2's empty wizard, the limiting setting taken
// from its code, the thermal tolerance's default, and the series device's own reserve lines.
TEST_F(OlderProject, v751_BlockConversions)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.lichaamsvochtigheid = -1;
    m.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen = 4;
    m.zlk_afgaand.wizard_naast_elkaar.printen = true;
    m.zlk_afgaand.wizard_naast_elkaar.berekend_aantal = 6;
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.schakeling_afgaand.limiterend = 16;
    m.schakeling_afgaand.limiterend_instelling = 0;
    m.schakeling_afgaand.automaat_tolerantie_thermisch = 0;
    m.schakeling_afgaand.InN50prcnt = true;
    m.schakeling_afgaand_r2.InN50prcnt = false;
    m.schakeling_afgaand_r2.limiterend = 1;
    m.schakeling_afgaand_r2.limiterend_instelling = 0;
    m.schakeling_afgaand_r2.automaat_tolerantie_thermisch = 5;
    m.schakeling_voorbev.limiterend = 3;
    m.schakeling_voorbev.limiterend_instelling = 0.5;
    write_older(QStringLiteral("older"), 751, QStringLiteral("7.5.1-30"));
    ASSERT_TRUE(test::make_shipped_new_project());
    const int tolerance_default = model::data_model().schakeling_afgaand.automaat_tolerantie_thermisch_default;
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("older"), user));
    }
    const model::DataModel& r = model::data_model();  // Open installed a new model
    EXPECT_EQ(r.basis_geg_afgaand.lichaamsvochtigheid, 0);
    EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen, 4);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.aantal_keuzen, 1);
    EXPECT_FALSE(r.zlk_afgaand_r2.wizard_naast_elkaar.printen);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.belasting[2], 0);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.berekend_aantal, 6) << "route 1's count stays";
    EXPECT_EQ(r.schakeling_afgaand.limiterend, 2);
    EXPECT_EQ(r.schakeling_afgaand.limiterend_instelling, 16.0);
    EXPECT_EQ(r.schakeling_afgaand.automaat_tolerantie_thermisch, tolerance_default);
    EXPECT_TRUE(r.schakeling_afgaand.InN50prcnt);
    EXPECT_FALSE(r.schakeling_afgaand_r2.InN50prcnt) << "the series device's own reserve line";
    EXPECT_EQ(r.schakeling_afgaand_r2.limiterend, 1);
    EXPECT_EQ(r.schakeling_afgaand_r2.automaat_tolerantie_thermisch, 5);
    EXPECT_EQ(r.schakeling_voorbev.limiterend, 3);
    EXPECT_EQ(r.schakeling_voorbev.limiterend_instelling, 0.5);
}

// The 7.5.1 tail values: 0 stands for the defaults of the machine loads and efficiency.
TEST_F(OlderProject, v751_TailZerosTakeTheirDefaults)
{
    for (const auto& [stored, expected] : {std::pair{0, std::array{100, 85, 92}}, {80, std::array{80, 80, 80}}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::data_model().rail.max_trafo_load = stored;
        model::data_model().rail.gemiddelde_load_werktuigen = stored;
        model::data_model().rail.gemiddeld_rendement_motoren = stored;
        write_older(QStringLiteral("older"), 751, QStringLiteral("7.5.1-30"));
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("older"), user));
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.rail.max_trafo_load, expected[0]) << stored;
        EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, expected[1]) << stored;
        EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, expected[2]) << stored;
    }
}

// The 7.5.0 block's coded lines, read from their texts.
TEST_F(OlderProject, v750_BlockConversions)
{
    struct Case {
        const char* fire_code;  // is_fb
        int fire_code_read;
        const char* duration;   // aanvraagformulier.brandduur
        int duration_read;
        const char* instantaneous;
        int instantaneous_read;
        const char* co2;        // eco_isopCO2
        bool co2_read;
    };
    const Case cases[] = {
        {"TRUE", 60, "0", 60, "2.5", 2, "TRUE", true},
        {"false", 0, "90", 90, "3.5", 4, "true", false},
        {"90", 90, "TRUE", 0, "-0.5", 0, "FALSE", false},
        {"12a", 12, "", 0, "7", 7, "", false},
        {"99", 0, "30 min", 30, "0.4", 0, "TRUE ", false},
    };
    set_older_project();
    model::data_model().schakeling_afgaand.instantaneous_instelling = 0.5;  // kept: no code becomes a setting
    write_older(QStringLiteral("base"), 750, QStringLiteral("7.5.0-70"));
    const LineFinder lines = find_lines(project_layout_750());
    const model::DataModel& before = model::data_model();
    const int fire_code = lines.file_line(&before.zlk_afgaand.is_fb);
    const int duration = lines.file_line(&before.zlk_afgaand.aanvraagformulier.brandduur);
    const int instantaneous = lines.file_line(&before.schakeling_afgaand.instantaneous);
    const int co2 = lines.file_line(&before.basis_geg_afgaand.eco_isopCO2);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[fire_code - 1] = QByteArray(c.fire_code) + "\r";
        changed[duration - 1] = QByteArray(c.duration) + "\r";
        changed[instantaneous - 1] = QByteArray(c.instantaneous) + "\r";
        changed[co2 - 1] = QByteArray(c.co2) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user)) << c.fire_code;
        }
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.zlk_afgaand.is_fb, c.fire_code_read) << c.fire_code;
        EXPECT_EQ(m.zlk_afgaand.aanvraagformulier.brandduur, c.duration_read) << c.duration;
        EXPECT_EQ(m.schakeling_afgaand.instantaneous, c.instantaneous_read) << c.instantaneous;
        EXPECT_EQ(m.basis_geg_afgaand.eco_isopCO2, c.co2_read) << c.co2;
    }
    // A release beyond 32 bits is refused, naming its line.
    QList<QByteArray> changed = base;
    changed[instantaneous - 1] = "1E12\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(instantaneous));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
}

// The 7.4.1 block: the fire-resistance text keeps 99, the instantaneous setting is a real stored
// as read, the limiting setting's line is a dropped whole number, R/X in the energy reserve,
// and route 2 keeps route 1's values for the lines it does not hold.
TEST_F(OlderProject, v741_BlockConversions)
{
    struct Case {
        const char* fire_code;
        int fire_code_read;
        const char* instantaneous;  // the line after the magnetic setting
        double instantaneous_read;
        const char* dropped;        // the whole-number line after `limiterend`
    };
    const Case cases[] = {
        {"TRUE", 60, "2.5", 2.5, "5"},
        {"false", 0, "0.5", 0.5, "0"},
        {"99", 99, "7", 7.0, "-3"},
        {"12a", 12, "1E1", 10.0, " 42 words"},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.RX = 0.31;
    m.basis_geg_afgaand.RX_is_standaard = true;
    m.schakeling_afgaand.limiterend = 3;
    m.schakeling_afgaand.instantaneous = 7;
    m.zlk_afgaand.legwijze_is_inde_zee = true;
    m.zlk_afgaand.eenaderig_bundelsopafstand = 2;
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.zlk_afgaand.kontinuebelasting_enmaximaal = 1;
    write_older(QStringLiteral("base"), 741, QStringLiteral("7.4.1-12"));
    const LineFinder lines = find_lines(project_layout_741());
    const int fire_code = lines.file_line(&m.zlk_afgaand.is_fb);
    const int instantaneous = lines.file_line(&m.schakeling_afgaand.instantaneous_instelling);
    const int dropped = lines.file_line(&m.schakeling_afgaand.limiterend) + 1;
    ASSERT_EQ(lines.file_line(&m.schakeling_afgaand.instantaneous), -8) << "no line in 7.4.1";
    ASSERT_EQ(instantaneous, lines.file_line(&m.schakeling_afgaand.magnetische_instelling) + 1);
    ASSERT_EQ(lines.file_line(&m.basis_geg_afgaand.RX), lines.file_line(&m.basis_geg_afgaand.asymmetrie) + 1)
        << "R/X is reserve line 1";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_TRUE(test::make_shipped_new_project());
    const model::DataModel& fresh = model::data_model();
    const int instantaneous_before = fresh.schakeling_afgaand.instantaneous;
    const int tolerance_before = fresh.schakeling_afgaand.automaat_tolerantie_instantaneous;
    const bool co2_before = fresh.basis_geg_afgaand.eco_isopCO2;
    const int derating_before = fresh.basis_geg_afgaand.derating;
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[fire_code - 1] = QByteArray(c.fire_code) + "\r";
        changed[instantaneous - 1] = QByteArray(c.instantaneous) + "\r";
        changed[dropped - 1] = QByteArray(c.dropped) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 741)) << c.fire_code;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.is_fb, c.fire_code_read) << c.fire_code;
        EXPECT_EQ(r.schakeling_afgaand.instantaneous_instelling, c.instantaneous_read) << c.instantaneous;
        EXPECT_EQ(r.schakeling_afgaand.instantaneous, instantaneous_before) << "no line of its own";
        EXPECT_EQ(r.schakeling_afgaand.automaat_tolerantie_instantaneous, tolerance_before);
        EXPECT_EQ(r.schakeling_afgaand.limiterend, 3) << c.dropped;
        EXPECT_EQ(r.basis_geg_afgaand.RX, 0.31);
        EXPECT_TRUE(r.basis_geg_afgaand.RX_is_standaard);
        EXPECT_EQ(r.basis_geg_afgaand.eco_isopCO2, co2_before);
        EXPECT_EQ(r.basis_geg_afgaand.derating, derating_before);
        EXPECT_EQ(r.zlk_afgaand.kontinuebelasting_enmaximaal, 1);
        // Lines 7.4.1 did not have: route 1 keeps the New's value, and route 2 holds route 1's.
        EXPECT_FALSE(r.zlk_afgaand.legwijze_is_inde_zee);
        EXPECT_EQ(r.zlk_afgaand_r2.legwijze_is_inde_zee, r.zlk_afgaand.legwijze_is_inde_zee);
        EXPECT_EQ(r.zlk_afgaand_r2.eenaderig_bundelsopafstand, r.zlk_afgaand.eenaderig_bundelsopafstand);
        EXPECT_EQ(r.zlk_afgaand_r2.eris_altijdwind, r.zlk_afgaand.eris_altijdwind);
        EXPECT_EQ(r.zlk_afgaand_r2.gebeugeld, r.zlk_afgaand.gebeugeld);
        EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.belasting[2], 70);
    }
    // The dropped line is still a whole-number line: 4.0 is refused, naming its line.
    QList<QByteArray> changed = base;
    changed[dropped - 1] = "4.0\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    ASSERT_TRUE(test::make_shipped_new_project());
    model::data_model().zlk_afgaand.lengte = 4321;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(dropped));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

// The settings of files before 7.5.0: the discount a real rounded half to even, the column
// widths by their scale rule, the trunk shown reset, and a wrong "MEMO" line told while the
// reading goes on.
TEST_F(OlderProject, v741_DiscountWidthsAndNotePadMarker)
{
    struct Case {
        const char* discount;
        int discount_read;
        double screen;
        const char* width;  // of column 1
        int width_read;
    };
    const Case cases[] = {
        {"2.5", 2, 1.0, "80", 80},   {"3.5", 4, 1.25, "80", 89},  {"-2.5", -2, 1.001, "80", 80},
        {"10", 10, 1.25, "9.99", 22}, {"0", 0, 1.0, "9.99", 20},   {"7.49", 7, 1.0, "10", 10},
    };
    set_older_project();
    model::data_model().stamvelmo_volgnr = 5;
    write_older(QStringLiteral("base"), 741, QStringLiteral("7.4.1-12"));
    const LineFinder lines = find_lines(project_layout_741());
    const int discount = lines.file_line(&model::definition_globals().prijskorting);
    const int width = lines.starts.value(QStringLiteral("list column widths")) + 2;
    const int memo = lines.fixed_texts.value(QStringLiteral("MEMO")) + 2;
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[memo - 1], "MEMO\r");
    const double screen = services::schermfaktor;
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[discount - 1] = QByteArray(c.discount) + "\r";
        changed[width - 1] = QByteArray(c.width) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        services::schermfaktor = c.screen;
        {
            test::ScriptedScope user;
            EXPECT_TRUE(open_older(QStringLiteral("changed"), user, true, 741)) << c.discount;
        }
        services::schermfaktor = screen;
        EXPECT_EQ(model::definition_globals().prijskorting, c.discount_read) << c.discount;
        EXPECT_EQ(model::list_table().column_width[0], c.width_read) << c.width << " at " << c.screen;
        EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    }
    QList<QByteArray> changed = base;
    changed[memo - 1] = "MEMO \r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("End of file not correct"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 741"));
        user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
        EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0));
    }
    EXPECT_EQ(services::notitieblok1().regels(), QStringList{QStringLiteral("old note")});
    // A rounded discount beyond 32 bits is refused, naming its line and field.
    changed = base;
    changed[discount - 1] = "3E9\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("prijskorting"));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
}

// The 7.4.0 block: the side-by-side counts' zero defaults, the lines 7.4.1 added keep the
// values before the read (route 2 route 1's), and the step-up R and X after the extra cables.
TEST_F(OlderProject, v740_BlockConversions)
{
    struct Case {
        const char* layers;  // wizard_naast_elkaar.meerderelagennietgebundeld
        int layers_read;
        const char* entered;  // wizard_naast_elkaar.aantal_ingevoerd
        int entered_read;
    };
    const Case cases[] = {{"0", 1, "0", 4}, {"2", 2, "7", 7}};
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen = 4;
    m.zlk_afgaand.aanvraagformulier.is_tbv_motor = true;
    m.zlk_afgaand.kontinuebelasting_enmaximaal = 1;
    m.basis_geg_afgaand.RX = 0.31;
    m.schakeling_afgaand.stepup.R_stepup = 0.012;
    m.schakeling_afgaand.stepup.X_stepup = 0.034;
    m.schakeling_afgaand.stepup.keuze_RX_opgegeven = true;
    write_older(QStringLiteral("base"), 740, QStringLiteral("7.4.0-20"));
    const LineFinder lines = find_lines(project_layout_740());
    const int layers = lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.meerderelagennietgebundeld);
    const int entered = lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.aantal_ingevoerd);
    ASSERT_EQ(layers, lines.file_line(&m.zlk_afgaand.overdimensionering) + 3) << "route 1 reserve line 3";
    ASSERT_EQ(entered, layers + 1);
    ASSERT_EQ(lines.file_line(&m.schakeling_afgaand.stepup.R_stepup),
              lines.file_line(&m.schakeling_afgaand.extravelmo[3].naam) + 2);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_TRUE(test::make_shipped_new_project());
    const model::DataModel& fresh = model::data_model();
    const double rx_before = fresh.basis_geg_afgaand.RX;
    const bool motor_before = fresh.zlk_afgaand.aanvraagformulier.is_tbv_motor;
    const int continuous_before = fresh.zlk_afgaand.kontinuebelasting_enmaximaal;
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[layers - 1] = QByteArray(c.layers) + "\r";
        changed[entered - 1] = QByteArray(c.entered) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 740)) << c.layers;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.meerderelagennietgebundeld, c.layers_read) << c.layers;
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.aantal_ingevoerd, c.entered_read) << c.entered;
        EXPECT_EQ(r.basis_geg_afgaand.RX, rx_before);
        EXPECT_EQ(r.zlk_afgaand.aanvraagformulier.is_tbv_motor, motor_before);
        EXPECT_EQ(r.zlk_afgaand.kontinuebelasting_enmaximaal, continuous_before);
        EXPECT_EQ(r.zlk_afgaand_r2.kontinuebelasting_enmaximaal, continuous_before) << "route 2 holds route 1's";
        EXPECT_EQ(r.schakeling_afgaand.stepup.R_stepup, 0.012);
        EXPECT_EQ(r.schakeling_afgaand.stepup.X_stepup, 0.034);
        EXPECT_TRUE(r.schakeling_afgaand.stepup.keuze_RX_opgegeven);
    }
}

// The 7.4.0 file: four generators, the medium-voltage R/X as read, and three PV flags with the panel's peak power in the reserve area.
TEST_F(OlderProject, v740_FourGeneratorsAndTheReserveArea)
{
    for (const int version : {740, 741}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::DataModel& m = model::data_model();
        m.rail.kVA_generator[4] = 400;
        m.rail.kVA_generator[5] = 500;
        m.zlk_generator[4].lengte = 44;
        m.zlk_generator[5].lengte = 55;
        m.basis_geg_MS.RX = 0.0005;
        m.PVarray.ismetoptimizers = true;
        m.PVarray.ismetmicroomvormers = true;
        m.zonnepaneelopp.zon_Piekvermogenperpaneel = 0.37;
        write_older(QStringLiteral("older"), version, QStringLiteral("7.4.0-20"));
        ASSERT_TRUE(test::make_shipped_new_project());
        const double generator_length = model::data_model().zlk_generator[5].lengte;
        const int generator_power = model::data_model().rail.kVA_generator[5];
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, version));
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.rail.kVA_generator[4], 400) << version;
        EXPECT_EQ(r.zlk_generator[4].lengte, 44) << version;
        EXPECT_EQ(r.rail.kVA_generator[5], version == 740 ? generator_power : 500) << version;
        EXPECT_EQ(r.zlk_generator[5].lengte, version == 740 ? generator_length : 55) << version;
        // 7.4.0: the line after the supply's power is the only one; 7.4.1 drops it (0.001 or less)
        // and keeps the medium-voltage block's own.
        EXPECT_EQ(r.basis_geg_MS.RX, 0.0005) << version;
        EXPECT_TRUE(r.PVarray.ismetoptimizers) << version;
        EXPECT_TRUE(r.PVarray.ismetmicroomvormers) << version;
        EXPECT_EQ(r.zonnepaneelopp.zon_Piekvermogenperpaneel, 0.37) << version;
    }
}

// The 7.3.0 block's conversions, each on its own reserve line: hours above 0.1, the step-up
// type's 0, the converter's defaults for small values, harmonics rounded half to even, the
// filter lines' "0", the 80 % setting's 0, and the grouping correction always off.
TEST_F(OlderProject, v730_BlockConversions)
{
    struct Case {
        const char* hours;
        double hours_read;  // < 0: the New's value
        const char* step_up;
        int step_up_read;
        const char* harmonics;
        int harmonics_read;  // < 0: the record's default
        const char* filter;  // the input filter's line; the active filter's line holds the same
        bool input_read, active_read;
        const char* eighty;
        double eighty_read;
    };
    const Case cases[] = {
        {"0.1", -1, "0", 2, "2.5", 2, "0", true, false, "0", 1},
        {"0.11", 0.11, "1", 1, "3.5", 4, "true", true, true, "0.0001", 0.0001},
        {"12", 12, "2", 2, "0", -1, "1", false, false, "0.5", 0.5},
        {"-5", -1, "0", 2, "0.1", -1, "FALSE", false, false, "-1", 1},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 730, QStringLiteral("7.3.0-20"));
    const LineFinder lines = find_lines(project_layout_730());
    const model::lijst5& d = m.schakeling_afgaand;
    // The single zuded's hours are in the settings too: those of the upstream protection's block.
    const int hours = lines.file_line(&m.basis_geg_voorbev.bedrijfs_uren);
    const int step_up = lines.file_line(&d.stepup.type_stepuptrafo);
    const int harmonics = lines.file_line(&d.freqomv.fo_ingangsharmonischen);
    const int input = lines.file_line(&d.freqomv.fo_ingangsfilteraanwezig);
    const int eighty = lines.file_line(&d.prcnt80_is_nvt);
    ASSERT_EQ(hours, lines.file_line(&m.basis_geg_voorbev.asymmetrie) + 1) << "energy reserve line 1";
    ASSERT_EQ(eighty, lines.file_line(&d.extravelmo[3].naam) + 13) << "circuitry reserve line 13";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        write_changed(base, {{hours, c.hours}, {step_up, c.step_up}, {harmonics, c.harmonics}, {input, c.filter},
                             {input + 1, c.filter}, {eighty, c.eighty}});
        const double hours_before = model::data_model().basis_geg_voorbev.bedrijfs_uren;
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 730)) << c.hours;
        }
        const model::DataModel& r = model::data_model();
        const model::lijst516& f = r.schakeling_afgaand.freqomv;
        EXPECT_EQ(r.basis_geg_voorbev.bedrijfs_uren, c.hours_read < 0 ? hours_before : c.hours_read) << c.hours;
        EXPECT_EQ(r.schakeling_afgaand.stepup.type_stepuptrafo, c.step_up_read) << c.step_up;
        EXPECT_EQ(f.fo_ingangsharmonischen, c.harmonics_read < 0 ? f.fo_ingangsharmonischen_default : c.harmonics_read)
            << c.harmonics;
        EXPECT_EQ(f.fo_ingangsfilteraanwezig, c.input_read) << c.filter;
        EXPECT_EQ(f.fo_ingangsactieffilteraanwezig, c.active_read) << c.filter;
        EXPECT_EQ(r.schakeling_afgaand.prcnt80_is_nvt, c.eighty_read) << c.eighty;
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
    }
    // Harmonics beyond 32 bits are refused, naming the line and the field.
    write_changed(base, {{harmonics, "1E12"}});
    model::data_model().zlk_afgaand.lengte = 4321;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(harmonics));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
        EXPECT_TRUE(user->messages().back().line1.contains(QStringLiteral("fo_ingangsharmonischen")));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

// Row 23 of the side-by-side table is in 7.3.0 files of builds "7.3.0-62" and "7.3.0-63" only,
// after the route's 16 data lines and before its 24 skipped ones; a parameter-set file whose
// build has a trailing blank is of another build.
TEST_F(OlderProject, v730_Row23OnlyInTwoBuilds)
{
    for (const auto& [build, row_23] : {std::pair{"7.3.0-62", true}, {"7.3.0-63", true}, {"7.3.0-61", false},
                                        {"7.3.0-620", false}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[23] = 77;
        model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[22] = 66;
        const QList<QByteArray> lines = write_older(QStringLiteral("older"), 730, QString::fromLatin1(build)).split('\n');
        const QList<QByteArray> other = write_older(QStringLiteral("other"), 730, QStringLiteral("7.3.0-20")).split('\n');
        const auto blocks = other.count("end_of_do_load_basis_zlk_circuit_\r");
        EXPECT_EQ(lines.size() - other.size(), row_23 ? 5 * blocks : 0) << build;
        ASSERT_TRUE(test::make_shipped_new_project());
        const int row_before = model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[23];
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, 730)) << build;
        }
        const model::lijst240& wizard = model::data_model().zlk_afgaand.wizard_naast_elkaar;
        EXPECT_EQ(wizard.belasting[22], 66) << build;
        EXPECT_EQ(wizard.belasting[23], row_23 ? 77 : row_before) << build;
    }
    // A parameter set of build "7.3.0-62 " holds no row 23: its block is read without it.
    ASSERT_TRUE(test::make_shipped_new_project());
    set_older_project();
    model::data_model().zlk_afgaand.lengte = 55.5;
    const QList<QByteArray> project = write_older(QStringLiteral("older"), 730, QStringLiteral("7.3.0-20")).split('\n');
    const LineFinder lines = find_lines(project_layout_730());
    const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
    const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
    QList<QByteArray> set{"730\r", "7.3.0-62 \r", "5\r", "51\r", "old set\r"};
    set += project.mid(first, after - first);
    for (int i = 0; i < 100; ++i)
        set.append("0\r");
    QFile file(folder.filePath(QStringLiteral("old.pmt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(set.join('\n') + "\n");
    file.close();
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    QString description;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
    EXPECT_TRUE(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                        {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                         m.schakeling_paramset[4], m.schakeling_paramset_r2[4]}));
    EXPECT_EQ(m.zlk_paramset[4].lengte, 55.5);
}

// The 7.3.0 tail: the country only when not 0, the resistivities only above 0.00001 (a 0 is no
// difference to tell), and string 1's panel count read twice, the tail's counting.
TEST_F(OlderProject, v730_TailValues)
{
    set_older_project();
    model::data_model().PVarray.aantal_panelenperstreng[1] = 12;
    write_older(QStringLiteral("base"), 730, QStringLiteral("7.3.0-20"));
    const LineFinder lines = find_lines(project_layout_730());
    // The tail: 24 thermal values of the user types, 4 resistivities, 36 panel counts, the
    // voltage-drop limit, the country, the earthing resistor and R/X, then 32 fill lines.
    const int tail = lines.starts.value(QStringLiteral("reserve area")) + 2;
    const int copper = tail + 24, panels = tail + 28, country = tail + 65;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 100);
    const int body_panels = lines.file_line(&model::data_model().PVarray.aantal_panelenperstreng[1]);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[panels - 1], "12\r");
    const int land = services::land;
    const double copper_before = model::definition_globals().elektrische_weerstand_coeff_Cu;
    for (const auto& [country_line, country_read] : {std::pair{"0", land}, {"11", 11}}) {
        write_changed(base, {{copper, "0"}, {body_panels, "9"}, {panels, "14"}, {country, country_line}});
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (country_read != land)
                user->answer_message(platform::ResultFirst, QStringLiteral("The country of the loaded calculation"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 730"));
            user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0)) << country_line;
        }
        EXPECT_EQ(services::land, country_read) << country_line;
        EXPECT_EQ(model::definition_globals().elektrische_weerstand_coeff_Cu, copper_before);
        EXPECT_EQ(model::data_model().PVarray.aantal_panelenperstreng[1], 14) << "the tail's copy counts";
        services::land = land;
    }
}

// The 7.2.1 file: route 1 holds none of the side-by-side wizard, the grouping correction is off
// in both routes, and the resistivities of the tail are taken above 0.00001 only, a difference
// told once and applied to the zuded types.
TEST_F(OlderProject, v721_WizardAbsentAndResistivities)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 721, QStringLiteral("7.2.1-20"));
    const LineFinder lines = find_lines(project_layout_721());
    ASSERT_EQ(lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.belasting[2]), -8);
    const int copper = lines.starts.value(QStringLiteral("reserve area")) + 2 + 24;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, copper - 24 + 100);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    const double copper_before = model::definition_globals().elektrische_weerstand_coeff_Cu;
    for (const auto& [line, taken] : {std::pair{"0", false}, {"0.00001", false}, {"0.0181", true}}) {
        write_changed(base, {{copper, line}});
        const int wizard_before = model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[2];
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (taken)
                user->answer_message(platform::ResultFirst, QStringLiteral("differently set specific electrical"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 721"));
            user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0)) << line;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.belasting[2], wizard_before);
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_EQ(model::definition_globals().elektrische_weerstand_coeff_Cu, taken ? 0.0181 : copper_before) << line;
    }
}

// The 7.2.0 block: the tray count stored as a flag, each route's soil choice giving the soil's
// resistivity when the file holds none, the line after the limiting code, and route 1's
// grouping correction (off in both routes) and declaration number (both routes, "0" none) in
// route 2's reserve lines; the cabinet's simultaneity below 1 in the tail is 100.
TEST_F(OlderProject, v720_BlockConversions)
{
    struct Case {
        const char* trays;
        int trays_read;
        const char* soil[2];  // route 1's choice and resistivity
        double soil_read;
        const char* limiting[2];  // the code and the line after it
        int limiting_read;
        const char* number;
        const char* number_read;
        const char* simultaneity;
        int simultaneity_read;
    };
    const Case cases[] = {
        {"TRUE", 1, {"2", "0"}, 0.8, {"1", "5"}, 1, "AB-12", "AB-12", "0", 100},
        {"FALSE", 0, {"13", "0"}, 0, {"3", "2"}, 2, "0", "", "80", 80},
        {"true", 1, {"3", "0.001"}, 0.001, {"2", "7"}, 7, " 0", " 0", "1", 1},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    m.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 720, QStringLiteral("7.2.0-70"));
    const LineFinder lines = find_lines(project_layout_720());
    const int trays = lines.file_line(&m.zlk_afgaand.aantalbanen_eronder);
    const int soil = lines.file_line(&m.zlk_afgaand.grondweerstand_d);
    const int resistivity = lines.file_line(&m.zlk_afgaand.brandklassen.Weitere_Zuordnung) + 1;
    const int limiting = lines.file_line(&m.schakeling_afgaand.limiterend);
    const int number = lines.file_line(&m.zlk_afgaand_r2.DoPnr);
    const int simultaneity = lines.file_line(&m.kastvent.gelijktijdig);
    ASSERT_EQ(soil, lines.file_line(&m.zlk_afgaand.dubbele_legwijze) + 1);
    ASSERT_EQ(lines.file_line(&m.zlk_afgaand_r2.lengte), lines.file_line(&m.zlk_afgaand.grondwaterwizard.printen) + 2)
        << "route 1 skips one reserve line";
    ASSERT_EQ(number, lines.file_line(&m.zlk_afgaand_r2.meerderebuizenindegrond) + 3) << "route 2 reserve line 4";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        write_changed(base, {{trays, c.trays},
                             {soil, c.soil[0]},
                             {resistivity, c.soil[1]},
                             {limiting, c.limiting[0]},
                             {limiting + 1, c.limiting[1]},
                             {number - 1, "TRUE"},
                             {number, c.number},
                             {simultaneity, c.simultaneity}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 720)) << c.trays;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.aantalbanen_eronder, c.trays_read) << c.trays;
        EXPECT_EQ(r.zlk_afgaand.grondweerstand_d, c.soil_read) << c.soil[0];
        EXPECT_EQ(r.schakeling_afgaand.limiterend, c.limiting_read) << c.limiting[0];
        EXPECT_EQ(r.zlk_afgaand.DoPnr, QString::fromLatin1(c.number_read)) << c.number;
        EXPECT_EQ(r.zlk_afgaand_r2.DoPnr, QString::fromLatin1(c.number_read)) << c.number;
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_EQ(r.kastvent.gelijktijdig, c.simultaneity_read) << c.simultaneity;
    }
}

// The 7.1.1 tail: the arc-flash distances' 0, PV strings 7 to 36 with their least voltage drops
// (strings 1 to 6 in the body as read), the build, and trunk 0's branch descriptions ("0" none).
TEST_F(OlderProject, v711_TailValues)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.trunk[0].sub_kw[1] = 3;
    m.trunk[0].sub_omschr[2] = QStringLiteral("pump");
    write_older(QStringLiteral("base"), 711, QStringLiteral("7.1.1-64"));
    const LineFinder lines = find_lines(project_layout_711());
    // The tail: a line not kept, the arc flash (3), the strings' lengths and drops (4 x 30), the
    // build, a flag not kept, trunk 0's 57 descriptions and 56 trunk numbers.
    const int tail = lines.starts.value(QStringLiteral("reserve area")) + 2;
    const int distance = tail + 1, drop_1_7 = tail + 4 + 30, drop_2_36 = tail + 4 + 119, build = tail + 124;
    const int description = tail + 126 + 2;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 1000);
    const int drop_1_6 = lines.file_line(&m.PVarray.dumax[1][6]);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[build - 1], "7.1.1-64\r");
    ASSERT_EQ(base[description - 1], "pump\r");
    struct Case {
        const char* distance;
        int distance_read;
        const char* drop;  // in all three drop lines
        double drop_1_6, drop_1_7, drop_2_36;
        const char* description;
        const char* description_read;
    };
    const Case cases[] = {
        {"0", 30, "1.5", 1.5, 2.0, 1.5, "0", ""},
        {"5", 5, "0.4", 0.4, 2.0, 0.5, " 0", " 0"},
        {"-2", -2, "2", 2.0, 2.0, 2.0, "00", "00"},
    };
    for (const Case& c : cases) {
        write_changed(base, {{distance, c.distance},
                             {drop_1_6, c.drop},
                             {drop_1_7, c.drop},
                             {drop_2_36, c.drop},
                             {description, c.description}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 711)) << c.distance;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.vlamboog[1].Werkafstand, c.distance_read) << c.distance;
        EXPECT_EQ(r.PVarray.dumax[1][6], c.drop_1_6) << c.drop;
        EXPECT_EQ(r.PVarray.dumax[1][7], c.drop_1_7) << c.drop;
        EXPECT_EQ(r.PVarray.dumax[2][36], c.drop_2_36) << c.drop;
        EXPECT_EQ(r.trunk[0].sub_omschr[2], QString::fromLatin1(c.description_read)) << c.description;
        EXPECT_EQ(files::versienr_van_file_volledig, QStringLiteral("7.1.1-64"));
    }
}

// 7.1.0: the transformer's block before the medium voltage's, and the tail's temperature unit
// (a text: "0" and "true" are degrees Celsius) and transformer window state.
TEST_F(OlderProject, v710_BlockOrderAndTemperatureUnit)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_trafo.lengte = 33;
    m.zlk_MS.lengte = 44;
    model::project_globals().trafoform_trafo_is_actief = 3;
    write_older(QStringLiteral("base"), 710, QString());
    const LineFinder lines = find_lines(project_layout_710());
    EXPECT_LT(lines.file_line(&m.zlk_trafo.lengte), lines.file_line(&m.zlk_MS.lengte));
    const int unit = lines.starts.value(QStringLiteral("reserve area")) + 2;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, unit + 1000);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[unit], "3\r") << "the transformer window's state follows the unit";
    struct Case {
        const char* unit;
        bool celsius;
    };
    for (const Case& c : {Case{"0", true}, Case{"true", true}, Case{"TRUE", true}, Case{"FALSE", false},
                          Case{"1", false}, Case{"", false}}) {
        write_changed(base, {{unit, c.unit}});
        services::GradenCF_is_C = !c.celsius;
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 710)) << c.unit;
        }
        EXPECT_EQ(services::GradenCF_is_C, c.celsius) << c.unit;
        EXPECT_EQ(model::data_model().zlk_trafo.lengte, 33);
        EXPECT_EQ(model::data_model().zlk_MS.lengte, 44);
        EXPECT_EQ(model::project_globals().trafoform_trafo_is_actief, 3);
        EXPECT_TRUE(files::versienr_van_file_volledig.isEmpty()) << "a 7.1.0 file holds no build";
    }
}

// The blocks of 7.1.1 and 7.1.0 on their own (their files' layouts are not described yet): one
// block written in the layout and read back into a fresh project. 7.1.1: the intermittent-ground
// flag and kind, the tray flag, route 2 a copy of route 1; 7.1.0: the ship's periods' defaults and
// route 2 keeping what it held.
TEST_F(OlderProject, v711_v710_Blocks)
{
    struct Case {
        int version;
        const char* ground[2];  // grond_intermittend_keuze: the flag, then (7.1.1) the kind
        int ground_read;
        const char* period;     // schip_intermittend_tp (7.1.0)
        int period_read;
    };
    const Case cases[] = {
        {711, {"TRUE", "1"}, 2, nullptr, 0}, {711, {"tRuE", "0"}, 1, nullptr, 0},
        {711, {"FALSE", "1"}, 2, nullptr, 0}, {711, {"FALSE", "5"}, 0, nullptr, 0},
        {710, {"TRUE", nullptr}, 1, "0", 90},  {710, {"x", nullptr}, 0, "45", 45},
    };
    for (const Case& c : cases) {
        ProjectSection section = project_file_sections()[1];
        ASSERT_EQ(section.kind, SectionKind::Block);
        section.block = c.version == 711 ? &block_layout_711() : &block_layout_710();
        const std::span<const ProjectSection> layout{&section, 1};
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.parallel = 2;
        m.zlk_afgaand.schip_intermittend_ts = 0;
        platform::TextWriter out;
        const QString path = folder.filePath(QStringLiteral("block.txt"));
        ASSERT_TRUE(out.open(path));
        with_current_project(false, [&](ProjectSources& sources) { write_project(out, sources, layout); });
        ASSERT_TRUE(out.commit());
        QList<QByteArray> lines = bytes_of(path).split('\n');
        const LineFinder at = find_lines(layout);
        const int ground = at.file_line(&m.zlk_afgaand.grond_intermittend_keuze) - 1;  // no version line here
        lines[ground - 1] = QByteArray(c.ground[0]) + "\r";
        if (c.ground[1] != nullptr)
            lines[ground] = QByteArray(c.ground[1]) + "\r";
        if (c.period != nullptr)
            lines[at.file_line(&m.zlk_afgaand.schip_intermittend_tp) - 2] = QByteArray(c.period) + "\r";

        const std::unique_ptr<model::DataModel> read_into = model::make_data_model();
        read_into->zlk_afgaand_r2.parallel = 1;
        model::DefinitionGlobals definition = model::definition_globals();
        ReadProject read;
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, path);
        const ReadOutcome outcome = load_project_file(in, layout, *read_into, definition, read, 1, 1.0);
        ASSERT_TRUE(outcome.ok()) << c.version << " line " << outcome.line << " " << outcome.field.toStdString();
        const model::DataModel& r = *read_into;
        EXPECT_EQ(r.zlk_afgaand.grond_intermittend_keuze, c.ground_read) << c.version << " " << c.ground[0];
        EXPECT_EQ(r.zlk_afgaand.lengte, 87.5);
        EXPECT_EQ(r.zlk_afgaand_r2.lengte, 12.5);
        if (c.version == 711) {
            EXPECT_EQ(r.zlk_afgaand_r2.parallel, 2) << "route 2 starts as route 1";
        } else {
            EXPECT_EQ(r.zlk_afgaand_r2.parallel, 1) << "route 2 keeps what it held";
            EXPECT_EQ(r.zlk_afgaand.schip_intermittend_tp, c.period_read) << c.period;
            EXPECT_EQ(r.zlk_afgaand.schip_intermittend_ts, 30);
        }
        EXPECT_EQ(r.schakeling_afgaand_r2.zekering, 80) << "the series device";
    }
}

// A parameter set exported by an older version imports through its block layout, after the
// conversion question; the corrections of its build change the imported set and nothing of the
// project (7.4.1: the laying methods renumbered, with their notice).
TEST_F(OlderProject, ParameterSetImportCorrectsTheImportedSetOnly)
{
    struct Case {
        int version;
        const char* build;
    };
    for (const Case& c : {Case{760, "7.6.0-12"}, Case{741, "7.4.1-12"}, Case{740, "7.4.0-20"}, Case{730, "7.3.0-20"},
                          Case{721, "7.2.1-20"}, Case{720, "7.2.0-70"}, Case{711, "7.1.1-64"}, Case{710, ""}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::data_model().zlk_afgaand.afgeschermd = 2;
        model::data_model().zlk_afgaand.lengte = 55.5;
        model::data_model().zlk_afgaand.legwijze = 3;
        const QString build = QString::fromLatin1(c.build);
        const QList<QByteArray> project = write_older(QStringLiteral("older"), c.version, build).split('\n');
        const LineFinder lines = find_lines(*older_project_layout(c.version));
        const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
        const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
        // 7.1.1 holds its build after the block; 7.1.0 none, a count of sets and the module
        // numbers after the block.
        QList<QByteArray> set{QByteArray::number(c.version) + "\r"};
        if (c.version >= 720)
            set.append(build.toLatin1() + "\r");
        set += c.version == 710 ? QList<QByteArray>{"1\r", "old set\r"} : QList<QByteArray>{"5\r", "51\r", "old set\r"};
        set += project.mid(first, after - first);
        if (c.version == 711)
            set.append(build.toLatin1() + "\r");
        if (c.version == 710)
            set += {"5\r", "51\r"};
        for (int i = 0; i < 100; ++i)
            set.append("0\r");
        QFile file(folder.filePath(QStringLiteral("old.pmt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(set.join('\n') + "\n");
        file.close();

        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.afgeschermd = 2;  // current data: not corrected again
        m.zlk_afgaand.legwijze = 3;
        m.zlk_paramset[3].afgeschermd = 3;
        QString description;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (c.version < 711)
                for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45"})
                    user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
            if (c.version < 720) {
                user->answer_message(platform::ResultFirst, QStringLiteral("720-60"));
                user->answer_message(platform::ResultFirst, QStringLiteral("720-62"));
            }
            if (c.version < 750)
                user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            ASSERT_TRUE(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                                {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                                 m.schakeling_paramset[4], m.schakeling_paramset_r2[4]}));
        }
        EXPECT_EQ(description, QStringLiteral("old set")) << c.version;
        EXPECT_EQ(m.zlk_paramset[4].lengte, 55.5) << c.version;
        // 7.1.0 has no build: its codes are raised by one first (builds before 7.1.1-49).
        EXPECT_EQ(m.zlk_paramset[4].afgeschermd, c.version == 710 ? 30 : 20) << c.version << ": screen codes times ten";
        EXPECT_EQ(m.zlk_paramset[4].legwijze, c.version < 750 ? 5 : 3) << c.version;
        EXPECT_EQ(m.zlk_afgaand.afgeschermd, 2) << c.version;
        EXPECT_EQ(m.zlk_afgaand.legwijze, 3) << c.version;
        EXPECT_EQ(m.zlk_paramset[3].afgeschermd, 3) << c.version;
    }
}

// A 7.1.0 parameter-set file: a count other than 1 is refused before anything is read; a set
// exported from another window is imported and told afterwards.
TEST_F(OlderProject, v710_ParameterSetCountAndModule)
{
    set_older_project();
    model::data_model().zlk_afgaand.lengte = 55.5;
    const QList<QByteArray> project = write_older(QStringLiteral("older"), 710, QString()).split('\n');
    const LineFinder lines = find_lines(project_layout_710());
    const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
    const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
    struct Case {
        const char* count;
        const char* module[2];
        bool imported;
        const char* told;  // a part of the message after the conversion question, or null
    };
    const Case cases[] = {
        {"1", {"5", "51"}, true, nullptr},
        {"1", {"0", "7"}, true, nullptr},
        {"1", {"1", "0"}, true, "exported from the single zuded module"},
        {"2", {"5", "51"}, false, "more than 1 parameter set"},
        {"x", {"5", "51"}, false, "more than 1 parameter set"},
    };
    for (const Case& c : cases) {
        QList<QByteArray> set{"710\r", QByteArray(c.count) + "\r", "old set\r"};
        set += project.mid(first, after - first);
        set += {QByteArray(c.module[0]) + "\r", QByteArray(c.module[1]) + "\r"};
        for (int i = 0; i < 100; ++i)
            set.append("0\r");
        QFile file(folder.filePath(QStringLiteral("old.pmt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(set.join('\n') + "\n");
        file.close();
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        m.zlk_paramset[4].lengte = 3;
        QString description = QStringLiteral("kept");
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        if (c.imported)  // the corrections' notices, then the module's warning after the set was taken
            for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62", "In version 7.5.0"})
                user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        if (c.told != nullptr)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.told));
        const bool read = read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                                  {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                                   m.schakeling_paramset[4], m.schakeling_paramset_r2[4]});
        EXPECT_EQ(read, c.imported) << c.count << " " << c.module[0];
        EXPECT_EQ(m.zlk_paramset[4].lengte, c.imported ? 55.5 : 3) << c.count << " " << c.module[0];
        EXPECT_EQ(description, c.imported ? QStringLiteral("old set") : QStringLiteral("kept"));
        const auto& said = user->messages();
        const bool warned = std::any_of(said.begin(), said.end(), [](const platform::MessageRequest& r) {
            return r.line1.contains(QStringLiteral("exported from the"));
        });
        EXPECT_EQ(warned, c.told != nullptr && c.imported) << c.count << " " << c.module[0];
        if (c.imported && c.told != nullptr) {
            EXPECT_TRUE(said.back().line1.contains(QString::fromLatin1(c.told))) << said.back().line1.toStdString();
        }
    }
}

// Damage is refused as in a current file: the line, the section and the field are named, and
// the open project stays as it was (no notice of the older version, no correction).
TEST_P(OlderFile, DamagedFilesAreRefusedAndKeepTheOpenProject)
{
    set_older_project();
    const QByteArray written = write_older(QStringLiteral("base"), version(), QStringLiteral("7.5.0-12"));
    const LineFinder lines = find_lines(layout());
    const model::DataModel& m = model::data_model();
    const int length = lines.file_line(&m.zlk_afgaand.lengte);
    const int kva = lines.file_line(&m.rail.kVA_trafo);
    const int branches = lines.file_line(&m.trunk[9].aantal_aftakkingen);
    const int end_of_data = lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2;
    const int block_end = lines.fixed_lines.value(QStringLiteral("end_of_do_load_basis_zlk_circuit_")) + 2;
    const QList<QByteArray> base = written.split('\n');
    struct Case {
        const char* name;
        int line;
        QByteArray text;      // the line's new text; "cut" ends the file before the line
        const char* message;  // a part of the fault message
        const char* field;
    };
    const Case cases[] = {
        {"letter in a real line", length, "8x", "line " , "lengte"},
        {"empty number line", kva, "", "line ", "rail.kVA_trafo"},
        {"branch count 56", branches, "56", "line ", "aantal_aftakkingen"},
        {"branch count -1", branches, "-1", "line ", "aantal_aftakkingen"},
        {"wrong end of data", end_of_data, "end_of_all_data ", "end marker", "end_of_all_data"},
        {"wrong block end", block_end, "end_of_do_load_basis_zlk_circuit", "end marker", "end_of_do_load"},
        {"cut in the first block", length, "cut", "ends too early", "lengte"},
        {"cut before the trunk tables", lines.starts.value(QStringLiteral("trunk cables")) + 2, "cut", "ends too early",
         ""},
        {"cut before the end of data", end_of_data, "cut", "ends too early", ""},
    };
    for (const Case& c : cases) {
        if (c.line < 1)
            continue;  // a line this version does not hold (7.5.1: the branch count)
        QList<QByteArray> changed = base;
        if (c.text == "cut")
            changed = changed.mid(0, c.line - 1);
        else
            changed[c.line - 1] = c.text + "\r";
        write_bytes(QStringLiteral("damaged"), changed.join('\n') + (c.text == "cut" ? "\n" : ""));
        ASSERT_TRUE(test::make_shipped_new_project());
        model::data_model().zlk_afgaand.lengte = 4321;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.message));
            EXPECT_FALSE(do_load(folder.path(), QStringLiteral("damaged"), 0)) << c.name;
            ASSERT_EQ(user->messages().size(), 3u) << c.name << ": no notice after the refusal";
            const QString said = user->messages().back().line1;
            EXPECT_TRUE(said.contains(QStringLiteral("line %1").arg(c.line))) << c.name << ": " << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromLatin1(c.field))) << c.name << ": " << said.toStdString();
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << c.name;
    }
}

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(OlderFile, MutatedFilesEndInAResult)
{
    set_older_project();
    const QList<QByteArray> lines = write_older(QStringLiteral("older"), version(), build()).split('\n');
    CountingUser user;
    platform::UserInteraction* previous = platform::install_interaction(&user);
    QRandomGenerator random{quint32(version())};
    int refused = 0;
    const int iterations = 12;
    for (int i = 0; i < iterations; ++i) {
        {
            QFile file(folder.filePath(QStringLiteral("mutant.zlk")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(mutated(lines, random));
        }
        const model::DataModel* open_project = &model::data_model();
        if (!do_load(folder.path(), QStringLiteral("mutant"), 0)) {
            ++refused;
            EXPECT_EQ(&model::data_model(), open_project) << "mutant " << i;
        }
    }
    platform::install_interaction(previous);
    EXPECT_GT(refused, iterations / 3) << "most damage is found";
}

TEST_F(OlderProject, UnknownVersionsEndWithTheNoReaderMessageAndStopReadsNothing)
{
    for (const char* first : {"762", "599", "seven", "681"}) {
        write_bytes(QStringLiteral("other"), QByteArray(first) + "\r\nrest\r\n");
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        if (std::strcmp(first, "681") != 0) {  // a version known but not described yet
            user->answer_message(platform::ResultFirst, QStringLiteral("621"));
            user->answer_message(platform::ResultFirst, QStringLiteral("601"));
        }
        user->answer_message(platform::ResultFirst, QStringLiteral("Converting not possible"));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("other"), 0)) << first;
    }
    set_older_project();
    write_older(QStringLiteral("older"), 760, QStringLiteral("7.6.0-45"));
    ASSERT_TRUE(test::make_shipped_new_project());
    model::data_model().zlk_afgaand.lengte = 4321;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultSecond, QStringLiteral("convert"));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("older"), 0));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(760, 751, 750, 741, 740, 730, 721, 720, 711, 710),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
