// Project files of versions 5.7.3 to 5.8.1: one value a line, found by position only, every
// place's base data, zuded and circuitry in sections of their own. Each version's file is written
// by the test from its description; the counts the format fixes are checked against it, the
// lines read back into their fields with the forms these versions wrote, and damage is refused.
#include "files/older/older_fixture.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

namespace velmo::files {

namespace {

constexpr int flat_versions[] = {573, 574, 575, 576, 577, 580, 581};

// The file lines the format gives, per version in the order of flat_versions.
struct FormatLines {
    const char* section;
    std::array<int, 7> first;
};
const FormatLines format_lines[] = {
    {"zuded", {4008, 4008, 4008, 4008, 4010, 4010, 4010}},
    {"circuitry", {8488, 8488, 8488, 8328, 8330, 8330, 8490}},
    {"transformer module", {11386, 11386, 11386, 11226, 11228, 11228, 11549}},
    {"trunk table", {11428, 11428, 11428, 11276, 11278, 11278, 11599}},
    {"tool inputs", {11676, 11676, 11676, 11524, 11466, 11479, 11800}},
    {"list cells", {11740, 11740, 11740, 11660, 11602, 11615, 11936}},
    {"list supply zuded present", {29758, 30759, 31760, 32681, 33624, 33637, 33958}},
    {"cabinet and room cooling", {29781, 30782, 31783, 32705, 33648, 33661, 33982}},
    {"user protection characteristics", {29831, 30832, 31833, 32755, 33698, 33711, 34032}},
    {"reserve lines", {30159, 31160, 32428, 33123, 34077, 34169, 34438}},
    {"note pads", {30659, 31660, 32649, 33583, 34565, 34588, 34933}},  // the marker line
};

int index_of(int version) { return int(std::find(std::begin(flat_versions), std::end(flat_versions), version) - flat_versions); }

}  // namespace

class FlatProject : public OlderProject {
protected:
    int version() const { return file_version; }
    std::span<const ProjectSection> layout() const { return *older_project_layout(file_version); }
    int file_version = 573;

    // The open project with values in the homes these files fill, written as "<base>.zlk".
    QList<QByteArray> write_flat(const QString& base)
    {
        model::DataModel& m = model::data_model();
        m.printinfo.projektnaam = QStringLiteral("Quay 4");
        m.printinfo.engineer = QStringLiteral("A. Smit");
        m.basis_geg_afgaand.kW = 22;
        m.basis_geg_afgaand.IE = 3;
        m.zlk_afgaand.lengte = 87.5;
        m.zlk_afgaand.temp_amb = 35;
        m.schakeling_afgaand.zekering = 63;
        m.schakeling_afgaand.limiterend = 1;
        m.schakeling_afgaand.extravelmo[2].lengte = 14;
        m.rail.kVA_trafo = 1250;
        m.rail.MVA_external = 250e6;
        m.rail.trafo_plus = 2;
        m.trunk[0].sub_kw[3] = 2;
        m.trunk[0].sub_lengte[3] = 4.5;
        m.kastvent.kasttemp = 41;
        model::list_table().cells[3][0] = QStringLiteral("M-3");
        model::list_table().cells[3][14] = QStringLiteral("120");
        model::list_table().column_width[1] = 64;
        services::notitieblok1().set_regels({QStringLiteral("old note"), QString(), QStringLiteral("last")});
        return write_older(base, version(), QString()).split('\n');
    }
    // Opens "<base>.zlk" through Open; before the older versions' notices the versions 6.2.1 and
    // 6.0.1, tried before these, tell the wrong version.
    bool open_flat(const QString& base, test::ScriptedScope& user)
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        answer_wrong_versions(user);
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
        for (const char* notice : {"Upto version 6.5.0", "'Optionen'", "6.4.0-2 ", "6.4.0-20", "706-10", "7.0.6-10", "IEC 60287-1", "711-41",
                                   "711-42", "711-45", "720-60", "720-62", "In version 7.5.0, the laying meth"})
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        return do_load(folder.path(), base, 0);
    }
    static void answer_wrong_versions(test::ScriptedScope& user)
    {
        user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 621"));
        user->answer_message(platform::ResultFirst, QStringLiteral("in stead of 601"));
    }
    // Reads `lines` (the version line first) into a fresh project, without Open's corrections.
    ReadOutcome read_into(const QList<QByteArray>& lines, model::DataModel& into, ReadProject& read, int taal = 1)
    {
        model::DefinitionGlobals definition = model::definition_globals();
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, QStringLiteral("flat.zlk"));
        in.read_line();  // the version line, which chose the layout
        return load_project_file(in, layout(), into, definition, read, taal, 1.0);
    }
    static void set_line(QList<QByteArray>& lines, int line, const char* text) { lines[line - 1] = QByteArray(text) + "\r"; }
};

class FlatFile : public FlatProject, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        FlatProject::SetUp();
        file_version = GetParam();
    }
};

// The sections start on the lines the format gives, and the fixed part ends on its marker line.
TEST_P(FlatFile, SectionsLieOnTheFormatsLines)
{
    const LineFinder lines = find_lines(layout());
    const int v = index_of(version());
    for (const FormatLines& f : format_lines)
        EXPECT_EQ(lines.starts.value(QString::fromLatin1(f.section), -10) + 2, f.first[std::size_t(v)]) << f.section;
    EXPECT_EQ(lines.sizes.value(QStringLiteral("base data")), 160 * 25);
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(lines.file_line(&m.basis_geg_afgaand.Unet), version() >= 577 ? 10 : 8);
    EXPECT_EQ(lines.file_line(&m.basis_geg_supply.Unet), (version() >= 577 ? 10 : 8) + 159 * 25);
    if (version() == 576) {
        EXPECT_EQ(lines.file_line(&m.printinfo.checked_by), 33083);
        EXPECT_EQ(lines.file_line(&m.schakeling_afgaand.extravelmo[1].lengte), 11570);
    }
    const int ring = version() == 577 ? 34075 : -8, selectivity = version() == 575 ? 32314 : -8,
              trips = version() == 580 ? 34112 : -8;
    EXPECT_EQ(lines.starts.value(QStringLiteral("trunk ring"), -10) + 2, ring);
    EXPECT_EQ(lines.starts.value(QStringLiteral("selectivity"), -10) + 2, selectivity);
    EXPECT_EQ(lines.starts.value(QStringLiteral("definite-time trips"), -10) + 2, trips);
}

// A file opens through Open with the older-version notice, reads back what was written in the
// forms of its version and saves as a current file.
TEST_P(FlatFile, OpensThroughOpenAndSavesAsTheCurrentVersion)
{
    const QList<QByteArray> written = write_flat(QStringLiteral("flat"));
    const LineFinder at = find_lines(layout());
    model::DataModel& w = model::data_model();
    EXPECT_EQ(written[at.file_line(&w.basis_geg_afgaand.IE) - 1], "TRUE\r") << "the efficiency class as a flag";
    EXPECT_EQ(written[at.file_line(&w.schakeling_afgaand.limiterend) - 1], "TRUE\r");
    ASSERT_TRUE(test::make_shipped_new_project());
    services::clear_notitieblok1();
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_flat(QStringLiteral("flat"), user));
    }
    const model::DataModel& m = model::data_model();
    EXPECT_TRUE(services::OudereVersie_ingeladen_ivm_u4);
    EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("Quay 4"));
    EXPECT_EQ(m.printinfo.engineer, QStringLiteral("A. Smit"));
    EXPECT_EQ(m.basis_geg_afgaand.kW, 22);
    EXPECT_EQ(m.basis_geg_afgaand.IE, 3);
    EXPECT_EQ(m.basis_geg_afgaand.stelsel, 1);
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(m.zlk_afgaand.temp_amb, 35);
    EXPECT_EQ(m.schakeling_afgaand.zekering, 63);
    EXPECT_EQ(m.schakeling_afgaand.extravelmo[2].lengte, 14);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    EXPECT_EQ(m.rail.MVA_external, 250e6) << "held in MVA";
    EXPECT_EQ(m.rail.trafo_plus, 2);
    EXPECT_EQ(m.trunk[0].sub_lengte[3], 4.5);
    EXPECT_EQ(m.kastvent.kasttemp, 41);
    EXPECT_EQ(model::list_table().cells[3][0], QStringLiteral("M-3"));
    EXPECT_EQ(model::list_table().cells[3][14], QStringLiteral("120"));
    EXPECT_EQ(model::list_table().column_width[1], 64);
    EXPECT_EQ(services::notitieblok1().regels(),
              (QStringList{QStringLiteral("old note"), QString(), QStringLiteral("last")}));
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("current"), 0));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(model::data_model().rail.MVA_external, 250e6);
}

// Damage inside the fixed part is refused with its line and field, and the open project stays.
TEST_P(FlatFile, DamagedFilesAreRefusedAndKeepTheOpenProject)
{
    const QList<QByteArray> base = write_flat(QStringLiteral("base"));
    const LineFinder lines = find_lines(layout());
    const model::DataModel& w = model::data_model();
    const int length = lines.file_line(&w.zlk_afgaand.lengte);
    const int kva = lines.file_line(&w.rail.kVA_trafo);
    const int ambient = lines.file_line(&w.zlk_afgaand.temp_amb);
    const int marker = lines.starts.value(QStringLiteral("note pads")) + 2;
    struct Case {
        const char* name;
        int line;
        QByteArray text;  // "cut": the file ends before the line
        const char* message;
        const char* field;
    };
    const Case cases[] = {
        {"letters in a real line", length, "8x", "line ", "lengte"},
        {"decimal comma", kva, "1250,5", "line ", "rail.kVA_trafo"},
        {"empty number line", ambient, "", "line ", "temp_amb"},
        {"beyond 32 bits", ambient, "2147483648", "line ", "temp_amb"},
        {"cut in the zuded section", length, "cut", "ends too early", "lengte"},
        {"cut before the marker line", marker, "cut", "ends too early", ""},
    };
    ASSERT_TRUE(test::make_shipped_new_project());
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        if (c.text == "cut")
            changed = changed.mid(0, c.line - 1);
        else
            changed[c.line - 1] = c.text + "\r";
        write_bytes(QStringLiteral("damaged"), changed.join('\n') + (c.text == "cut" ? "\n" : ""));
        model::data_model().zlk_afgaand.lengte = 4321;
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            answer_wrong_versions(user);
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.message));
            EXPECT_FALSE(do_load(folder.path(), QStringLiteral("damaged"), 0)) << c.name;
            ASSERT_EQ(user->messages().size(), 5u) << c.name << ": no notice after the refusal";
            const QString said = user->messages().back().line1;
            EXPECT_TRUE(said.contains(QStringLiteral("line %1").arg(c.line))) << c.name << ": " << said.toStdString();
            EXPECT_TRUE(said.contains(QString::fromLatin1(c.field))) << c.name << ": " << said.toStdString();
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << c.name;
    }
}

// The lines as these versions wrote them: flags in any case, flags that select a number, whole
// numbers with text after them, reals kept in whole-number fields, the external network in MVA,
// widths below 10, and the marker and notes after the fixed part.
TEST_P(FlatFile, LineFormsOfTheVersion)
{
    const QList<QByteArray> base = write_flat(QStringLiteral("forms"));
    const LineFinder at = find_lines(layout());
    model::DataModel& w = model::data_model();
    const auto line = [&](const void* element) { return at.file_line(element); };
    const int widths = at.starts.value(QStringLiteral("list column widths")) + 2;
    const int marker = at.starts.value(QStringLiteral("note pads")) + 2;
    struct Case {
        const char* name;
        int line;
        const char* text;
        std::function<bool(const model::DataModel&, const ReadProject&)> holds;  // null: refused
    };
    const std::vector<Case> cases = {
        {"class flag in lower case", line(&w.basis_geg_afgaand.IE), "true",
         [](const auto& m, const auto&) { return m.basis_geg_afgaand.IE == 3; }},
        {"class flag empty", line(&w.basis_geg_afgaand.IE), "",
         [](const auto& m, const auto&) { return m.basis_geg_afgaand.IE == 2; }},
        {"flag with a blank after it", line(&w.zlk_afgaand.vertikaalgelegd), "TRUE ",
         [](const auto& m, const auto&) { return !m.zlk_afgaand.vertikaalgelegd; }},
        {"flag 1", line(&w.zlk_afgaand.vertikaalgelegd), "1",
         [](const auto& m, const auto&) { return !m.zlk_afgaand.vertikaalgelegd; }},
        {"whole number with a unit", line(&w.zlk_afgaand.temp_amb), "\t12 C",
         [](const auto& m, const auto&) { return m.zlk_afgaand.temp_amb == 12; }},
        {"whole number with letters", line(&w.zlk_afgaand.temp_amb), "12C", nullptr},
        {"real with an exponent", line(&w.zlk_afgaand.lengte), " 4E-1",
         [](const auto& m, const auto&) { return m.zlk_afgaand.lengte == 0.4; }},
        {"transformer plus 2.5", line(&w.rail.trafo_plus), "2.5", [](const auto& m, const auto&) { return m.rail.trafo_plus == 2; }},
        {"transformer plus 3.5", line(&w.rail.trafo_plus), "3.5", [](const auto& m, const auto&) { return m.rail.trafo_plus == 4; }},
        {"rounded beyond 32 bits", line(&w.rail.trafo_plus), "1E10", nullptr},
        {"external network 0.5 MVA", line(&w.rail.MVA_external), "0.5",
         [](const auto& m, const auto&) { return m.rail.MVA_external == 500000; }},
        {"external network with a comma", line(&w.rail.MVA_external), "0,5", nullptr},
        {"width 9", widths, "9", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 20; }},
        {"width 10", widths, "10", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 10; }},
        {"width -5", widths, "-5", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 20; }},
        {"marker of any text", marker, "12.5 anything",
         [](const auto&, const ReadProject& r) { return r.memo1.size() == 3; }},
    };
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[c.line - 1] = QByteArray(c.text) + "\r";
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        ReadProject read;
        const ReadOutcome outcome = read_into(changed, *into, read);
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok()) << c.name;
            EXPECT_EQ(outcome.line, c.line) << c.name;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << c.name << ": line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read)) << c.name;
    }
}

// What each version's lines mean beyond their field: the "=" heading rows of the protection
// table (5.7.3, 5.7.4), the selectivity and limiting flags, the largest size as a flag (up to
// 5.8.0), the transformer's selectivity text, 5.7.5's selectivity stored plus one, the number
// cells in the file's language (from 5.7.5), the outgoing circuit's extra cables copied into
// trunk 0 and the supply before 5.7.6, rounded lengths, and the base data's constants.
TEST_F(FlatProject, ConversionsOfEachVersion)
{
    using Model = model::DataModel;
    using Line = std::function<int(const LineFinder&, const Model&)>;
    const auto at = [](auto field) -> Line { return [field](const LineFinder& f, const Model& m) { return f.file_line(field(m)); }; };
    const Line row = at([](const Model& m) { return &m.schakeling_afgaand.veiligheidtype_volgnr; });
    const Line selectivity = at([](const Model& m) { return &m.schakeling_afgaand.selektiviteit; });
    const Line largest = at([](const Model& m) { return &m.zlk_afgaand.doorsnedemax_gekozen; });
    const Line transformer_selectivity = [](const LineFinder& f, const Model&) {
        return f.starts.value(QStringLiteral("list supply zuded present")) + 2 + 14;  // line 15 of the settings
    };
    const Line raised = [](const LineFinder& f, const Model&) { return f.starts.value(QStringLiteral("selectivity")) + 2 + 1; };
    // Row 3's kW cell: after columns 0 (5.7.3), 0 and 1 (5.7.4), 0, 1 and 2 (from 5.7.5).
    const Line cell_kw = [this](const LineFinder& f, const Model&) {
        const int row_lines = f.sizes.value(QStringLiteral("list cells")) / 1000;
        return f.starts.value(QStringLiteral("list cells")) + 2 + 2 * row_lines + std::min(version() - 572, 3);
    };
    const Line extra = at([](const Model& m) { return &m.schakeling_afgaand.extravelmo[2].lengte; });
    const Line trafo_extra = at([](const Model& m) { return &m.schakeling_trafo.extravelmo[1].lengte; });
    struct Case {
        int version;
        const char* name;
        Line line;
        const char* text;
        std::function<bool(const Model&, const ReadProject&)> holds;  // null: refused at the line
        bool heading_row = false;  // row 7 of the protection table is a heading ("=...")
    };
    std::vector<Case> cases = {
        {573, "a heading row means the next", row, "7", [](const Model& m, const auto&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 8; }, true},
        {574, "a heading row means the next", row, "7", [](const Model& m, const auto&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 8; }, true},
        {575, "no heading step from 5.7.5", row, "7", [](const Model& m, const auto&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 7; }, true},
        {573, "a row beyond the table is kept", row, "2001", [](const Model& m, const auto&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 2001; }, true},
        {573, "row 0 is kept", row, "0", [](const Model& m, const auto&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 0; }},
        {573, "selective flag", selectivity, "TRUE", [](const Model& m, const auto&) { return m.schakeling_afgaand.selektiviteit == 3; }},
        {574, "not selective flag", selectivity, "FALSE", [](const Model& m, const auto&) { return m.schakeling_afgaand.selektiviteit == 1; }},
        {576, "selectivity code", selectivity, "2", [](const Model& m, const auto&) { return m.schakeling_afgaand.selektiviteit == 2; }},
        {576, "selectivity code as a flag", selectivity, "TRUE", nullptr},
        {575, "selectivity stored plus one", raised, "4", [](const Model& m, const auto&) { return m.schakeling_afgaand.selektiviteit == 5; }},
        {575, "selectivity plus one beyond 32 bits", raised, "2147483647", nullptr},
        {573, "transformer selectivity TRUE", transformer_selectivity, "TRUE", [](const Model& m, const auto&) { return m.schakeling_trafo.selektiviteit == 3; }},
        {576, "transformer selectivity true", transformer_selectivity, "true", [](const Model& m, const auto&) { return m.schakeling_trafo.selektiviteit == 2; }},
        {573, "largest size chosen", largest, "true", [](const Model& m, const auto&) { return m.zlk_afgaand.doorsnedemax_gekozen == 20; }},
        {580, "largest size left", largest, "FALSE", [](const Model& m, const auto&) { return m.zlk_afgaand.doorsnedemax_gekozen == 7; }},
        {581, "largest size as a number", largest, "12", [](const Model& m, const auto&) { return m.zlk_afgaand.doorsnedemax_gekozen == 12; }},
        {581, "largest size flag in 5.8.1", largest, "TRUE", nullptr},
        {573, "cells as the file holds them", cell_kw, "7.5", [](const Model&, const ReadProject& r) { return r.list->cells[3][4] == u"7.5"; }},
        {575, "cells in the file's language", cell_kw, "7.5", [](const Model&, const ReadProject& r) { return r.list->cells[3][4] == u"7,5"; }},
        {573, "extra cables copied into trunk 0 and the supply", extra, "14", [](const Model& m, const auto&) {
             return m.schakeling_trunk[0].extravelmo[2].lengte == 14 && m.schakeling_supply.extravelmo[2].lengte == 14; }},
        {573, "extra cable length a whole number", extra, "14.5", nullptr},
        {576, "extra cable length rounded", extra, "14.5", [](const Model& m, const auto&) { return m.schakeling_afgaand.extravelmo[2].lengte == 14; }},
        {577, "transformer's first extra cable rounded", trafo_extra, "15.5", [](const Model& m, const auto&) { return m.schakeling_trafo.extravelmo[1].lengte == 16; }},
        {577, "other extra cables whole", extra, "14.5", nullptr},
    };
    // One file per version: the finder's lines point into the project it was written from.
    std::stable_sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.version < b.version; });
    std::map<int, std::pair<QList<QByteArray>, LineFinder>> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.version));
        file_version = c.version;
        if (!written.contains(c.version)) {
            ASSERT_TRUE(test::make_shipped_new_project());
            model::DataModel& m = model::data_model();
            model::project_globals().taal_van_de_file = 0;
            m.schakeling_afgaand.selektiviteit = 2;
            m.schakeling_afgaand.extravelmo[2].lengte = 14;
            m.schakeling_trunk[0].extravelmo[2].lengte = 9;
            m.zlk_afgaand.doorsnedemax_gekozen = 7;
            written[c.version] = {write_older(QStringLiteral("conversions"), c.version, QString()).split('\n'), find_lines(layout())};
        }
        const auto& [base, finder] = written[c.version];
        QList<QByteArray> lines = base;
        const int line = c.line(finder, model::data_model());
        set_line(lines, line, c.text);
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        into->zlk_afgaand.doorsnedemax_gekozen = 7;
        QString& heading = model::veiligheidtypen()[7].omschr[1];
        const QString kept = heading;
        if (c.heading_row)
            heading = QStringLiteral("==== heading");
        ReadProject read;
        const ReadOutcome outcome = read_into(lines, *into, read, 1);
        heading = kept;
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok());
            EXPECT_EQ(outcome.line, line);
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read));
        if (c.version == 575) {
            EXPECT_EQ(into->schakeling_trunk[0].extravelmo[2].lengte, 9) << "the second reading replaces the copy";
        }
    }
    // The base data's constants on every place the section visits, and none beyond.
    file_version = 580;
    const auto& [lines, finder] = written[580];
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    into->basis_geg_paramset[52].stelsel = 3;
    ReadProject read;
    ASSERT_TRUE(read_into(lines, *into, read).ok());
    for (const model::lijst1* base : {&into->basis_geg_afgaand, &into->basis_geg_generator[1], &into->basis_geg_paramset[51],
                                      &into->basis_geg_supply}) {
        EXPECT_EQ(base->aanraak_veilig, 2);
        EXPECT_EQ(base->stelsel, 1);
    }
    EXPECT_EQ(into->basis_geg_paramset[52].stelsel, 3);
}

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(FlatFile, MutatedFilesEndInAResult)
{
    const QList<QByteArray> lines = write_flat(QStringLiteral("flat"));
    CountingUser user;
    platform::UserInteraction* previous = platform::install_interaction(&user);
    QRandomGenerator random{quint32(version())};
    int refused = 0;
    const int iterations = 6;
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
    EXPECT_GT(refused, 0) << "damage is found";
}

INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::ValuesIn(flat_versions),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
