// The lines of 6.3.1 to 6.4.2 files that these versions read by rules of their own (codes from
// flags and texts, rounded reals, short texts, widths, the copies of one value): a stretch of a
// version's sections written from the project, lines changed, and read into a fresh project.
#include "files/older/older_fixture.h"
#include "model/definition_globals.h"
#include "model/program_state.h"

#include <array>
#include <cstring>

namespace velmo::files {

class PlaceFileLines : public OlderProject {
protected:
    // The sections of `version` whose names are `names` (a name ending in "*" starts them).
    static std::vector<ProjectSection> stretch(int version, std::initializer_list<const char*> names)
    {
        std::vector<ProjectSection> s;
        const std::span<const ProjectSection> layout = *older_project_layout(version);
        for (const ProjectSection& section : layout)
            for (const char* name : names) {
                const std::size_t n = std::strlen(name);
                if (name[n - 1] == '*' ? std::strncmp(section.name, name, n - 1) == 0 : std::strcmp(section.name, name) == 0) {
                    s.push_back(section);
                    break;
                }
            }
        EXPECT_FALSE(s.empty());
        return s;
    }
    QList<QByteArray> write_stretch(const std::vector<ProjectSection>& sections)
    {
        platform::TextWriter out;
        const QString path = folder.filePath(QStringLiteral("stretch.txt"));
        EXPECT_TRUE(out.open(path));
        with_current_project(false, [&](ProjectSources& sources) { write_project(out, sources, sections); });
        EXPECT_TRUE(out.commit());
        return bytes_of(path).split('\n');
    }
    // The 1-based line of an element in a stretch.
    static int line_of(const std::vector<ProjectSection>& sections, const void* element)
    {
        return find_lines(sections).file_line(element) - 1;
    }
    ReadOutcome read_stretch(const std::vector<ProjectSection>& sections, const QList<QByteArray>& lines, int taal = 1,
                             double screen = 1.0)
    {
        into = model::make_data_model();
        definition = model::definition_globals();
        read = std::make_unique<ReadProject>();
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, QStringLiteral("stretch.txt"));
        return load_project_file(in, sections, *into, definition, *read, taal, screen);
    }
    static void set_line(QList<QByteArray>& lines, int line, const QByteArray& text) { lines[line - 1] = text + "\r"; }

    std::unique_ptr<model::DataModel> into;
    model::DefinitionGlobals definition;
    std::unique_ptr<ReadProject> read;
};

// The fields the coded lines of the places' runs fill: efficiency class, touch safety, fire
// retention, the single zuded's and the transformer's spacing, the single zuded's and set 7's
// limiting, set 7's final circuit.
std::array<std::int32_t*, 8> coded_fields(model::DataModel& m)
{
    return {&m.basis_geg_afgaand.IE,        &m.basis_geg_afgaand.aanraak_veilig, &m.zlk_afgaand.is_fb,
            &m.zlk_afgaand.onderlinge_afstand, &m.zlk_trafo.onderlinge_afstand,  &m.schakeling_afgaand.limiterend,
            &m.schakeling_paramset[7].limiterend, &m.schakeling_paramset[7].is_eindgroep};
}

// Each text of a coded line gives its value, leaves the field as it was, or is refused with its line.
TEST_F(PlaceFileLines, CodedLinesOfThePlaces)
{
    constexpr std::int32_t refused = -99, left = -98;
    struct Case {
        int version;
        const char* section;
        int field;  // in coded_fields
        const char* text;
        std::int32_t read;
    };
    const char* base = "base data, single outgoing zuded";
    const char* zuded = "zuded, single outgoing zuded";
    const char* device = "devices, single outgoing zuded";
    const char* set = "devices, parameter set 7";
    const Case cases[] = {
        {631, base, 0, "TRUE", 3},      {631, base, 0, "3", 3},        {631, base, 0, "2", 2},
        {631, base, 0, "1", 1},         {631, base, 0, "true", left},  {631, base, 0, " 3", left},
        {631, base, 0, "3 ", left},     {631, base, 0, "4", left},     {631, base, 0, "", left},
        {631, base, 1, "TRUE", 2},      {631, base, 1, "FALSE", 1},    {631, base, 1, "2", 1},
        {641, base, 1, "TRUE", left},   {642, base, 1, "2", 2},        {642, base, 1, "7", refused},
        {631, zuded, 2, "TRUE", 60},    {631, zuded, 2, "True", 60},   {631, zuded, 2, "false", 0},
        {631, zuded, 2, "90", 90},      {631, zuded, 2, " 120 min", 120}, {631, zuded, 2, "30.5", 30},
        {631, zuded, 2, "-30", -30},    {631, zuded, 2, "none", 0},    {631, zuded, 2, "", 0},
        {631, zuded, 2, "2147483648", refused},
        {632, zuded, 3, "TRUE", 1},     {632, zuded, 3, "2", 0},
        {631, "zuded, transformer", 4, "TRUE", 1}, {631, "zuded, transformer", 4, "1", 0},
        {632, "zuded, transformer", 4, "2", 2},    {632, "zuded, transformer", 4, "TRUE", refused},
        {631, device, 5, "true", 1},    {631, device, 5, "2", 0},      {642, device, 5, "2", 2},
        {642, device, 5, "TRUE", refused},
        {642, set, 6, "2", 0},          {642, set, 6, "TRUE", 1},      {641, set, 7, "TRUE", 1},
        {641, set, 7, "x", 0},
    };
    constexpr std::int32_t before = 4;
    ASSERT_TRUE(test::make_shipped_new_project());
    for (const Case& c : cases) {
        model::DataModel& m = model::data_model();
        for (std::int32_t* field : coded_fields(m))
            *field = 1;
        m.basis_geg_afgaand.aanraak_veilig = 2;
        const std::vector<ProjectSection> sections = stretch(c.version, {c.section});
        QList<QByteArray> lines = write_stretch(sections);
        int at = line_of(sections, coded_fields(m)[std::size_t(c.field)]);
        if (c.field == 1 && c.version == 641)  // a line not kept: the one before the body moisture
            at = line_of(sections, &m.basis_geg_afgaand.lichaamsvochtigheid) - 1;
        const std::string name = std::to_string(c.version) + " " + c.section + " \"" + c.text + "\"";
        ASSERT_GT(at, 0) << name;
        set_line(lines, at, c.text);
        into = model::make_data_model();
        *coded_fields(*into)[std::size_t(c.field)] = before;
        definition = model::definition_globals();
        read = std::make_unique<ReadProject>();
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, QStringLiteral("stretch.txt"));
        const ReadOutcome outcome = load_project_file(in, sections, *into, definition, *read, 1, 1.0);
        if (c.read == refused) {
            EXPECT_FALSE(outcome.ok()) << name;
            EXPECT_EQ(outcome.line, at) << name;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << name << ": line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_EQ(*coded_fields(*into)[std::size_t(c.field)], c.read == left ? before : c.read) << name;
    }
}

// Reals stored rounded, a half to the even; beyond the field's range they are refused.
TEST_F(PlaceFileLines, RoundedReals)
{
    struct Case {
        int field;  // 0 network power, 1 size step, 2 transformer's first extra length, 3 discount
        const char* text;
        std::int32_t read;  // -99: refused
    };
    const Case cases[] = {
        {0, "250.5", 250}, {0, "251.5", 252}, {0, "500", 500}, {0, "-2147483649", -99},
        {1, "2.5", 2},     {1, "3.5", 4},     {2, "12.5", 12}, {2, "13.5", 14},
        {2, "25", 25},     {2, "2147483647.5", -99}, {3, "12.5", 12}, {3, "13.5", 14}, {3, "2147483647.5", -99},
    };
    const auto sections = stretch(631, {"transformer busbar", "extra cables*", "list options and cabinet data"});
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    const void* fields[] = {&m.rail.netvermogen_mva_max, &m.rail.trafo_plus, &m.schakeling_trafo.extravelmo[1].lengte,
                            &model::definition_globals().prijskorting};
    const QList<QByteArray> written = write_stretch(sections);
    for (const Case& c : cases) {
        QList<QByteArray> lines = written;
        const int at = line_of(sections, fields[c.field]);
        set_line(lines, at, c.text);
        const ReadOutcome outcome = read_stretch(sections, lines);
        if (c.read == -99) {
            EXPECT_FALSE(outcome.ok()) << c.text;
            EXPECT_EQ(outcome.line, at) << c.text;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << c.field << " " << c.text << ": line " << outcome.line;
        const std::int32_t values[] = {into->rail.netvermogen_mva_max, into->rail.trafo_plus,
                                       into->schakeling_trafo.extravelmo[1].lengte, definition.prijskorting};
        EXPECT_EQ(values[c.field], c.read) << c.field << " " << c.text;
    }
    // The same text in any other extra zuded's length is no whole number.
    QList<QByteArray> lines = written;
    set_line(lines, line_of(sections, &m.schakeling_afgaand.extravelmo[1].lengte), "12.5");
    EXPECT_FALSE(read_stretch(sections, lines).ok());
}

// The list's widths before scaling: a width below 10 is 20, and above a screen factor of 1.001
// every width is scaled by 0.89 of it; the sixth width is column 5's. Number cells take the
// decimal sign of the file's language, the others stay as read.
TEST_F(PlaceFileLines, ListWidthsAndNumberCells)
{
    const auto sections = stretch(631, {"list cells", "list column widths"});
    ASSERT_TRUE(test::make_shipped_new_project());
    model::list_table().cells[2][4] = QStringLiteral("7.5");
    model::list_table().cells[2][14] = QStringLiteral("12.5");
    model::list_table().cells[2][27] = QStringLiteral("1,5");
    const QList<QByteArray> written = write_stretch(sections);
    const int first_width = 1000 * 25 + 1;
    struct Case {
        double screen;
        const char* width;
        int pixels;
    };
    for (const Case& c : {Case{1, "64.5", 64}, Case{1, "65.5", 66}, Case{1, "9.99", 20}, Case{1, "-5", 20},
                          Case{1.001, "64", 64}, Case{1.25, "64", 71}, Case{1.25, "8", 22}, Case{1.25, "10", 11}}) {
        QList<QByteArray> lines = written;
        set_line(lines, first_width + 5, c.width);
        ASSERT_TRUE(read_stretch(sections, lines, 0, c.screen).ok());
        EXPECT_EQ(read->list->column_width[5], c.pixels) << c.screen << " " << c.width;
    }
    ASSERT_TRUE(read_stretch(sections, written, 0).ok());
    EXPECT_EQ(read->list->cells[2][4], QStringLiteral("7,5")) << "Dutch";
    EXPECT_EQ(read->list->cells[2][27], QStringLiteral("1,5"));
    EXPECT_EQ(read->list->cells[2][14], QStringLiteral("12.5")) << "a length is no number cell";
    ASSERT_TRUE(read_stretch(sections, written, 1).ok());
    EXPECT_EQ(read->list->cells[2][27], QStringLiteral("1.5")) << "English";
}

// The header's languages outside 0 to 5 are English, as in every later version.
TEST_F(PlaceFileLines, LanguagesOutsideTheProgramsAreEnglish)
{
    const auto sections = stretch(631, {"header"});
    ASSERT_TRUE(test::make_shipped_new_project());
    const QList<QByteArray> written = write_stretch(sections);
    for (const auto& [text, language] : {std::pair{"7", 1}, std::pair{"-1", 1}, std::pair{"2", 2}}) {
        QList<QByteArray> lines = written;
        set_line(lines, 1, text);
        set_line(lines, 2, text);
        ASSERT_TRUE(read_stretch(sections, lines).ok());
        EXPECT_EQ(read->globals.taal_van_de_file, language) << text;
        EXPECT_EQ(read->values.taal_van_de_printer, language) << text;
    }
}

// 6.3.1's instrument sheets: lines 42 to 59 one field further, line 60 in field 60 again, so
// field 42 keeps its text; 6.3.2 holds every field in order.
TEST_F(PlaceFileLines, InstrumentSheetFields)
{
    for (const int version : {631, 632}) {
        const auto sections = stretch(version, {"instrument specifications"});
        ASSERT_TRUE(test::make_shipped_new_project());
        QList<QByteArray> lines = write_stretch(sections);
        for (int line = 1; line <= 60; ++line)
            set_line(lines, line, "text " + QByteArray::number(line));
        ASSERT_TRUE(read_stretch(sections, lines).ok());
        const model::SpecSheets& sheets = read->list->InstrSpecs;
        if (version == 631) {
            EXPECT_EQ(sheets.text(1, 41), QStringLiteral("text 41"));
            EXPECT_EQ(sheets.text(1, 42), QString());
            EXPECT_EQ(sheets.text(1, 43), QStringLiteral("text 42"));
            EXPECT_EQ(sheets.text(1, 59), QStringLiteral("text 58"));
            EXPECT_EQ(sheets.text(1, 60), QStringLiteral("text 60"));
        } else {
            EXPECT_EQ(sheets.text(1, 42), QStringLiteral("text 42"));
            EXPECT_EQ(sheets.text(1, 59), QStringLiteral("text 59"));
        }
    }
}

// 6.3.2's end: the breaker flags of seven places, two flags of no known place (not kept: they
// would overwrite the single zuded's), and those of parameter sets 1 to 50 only.
TEST_F(PlaceFileLines, BreakerFlagsOf632)
{
    const auto sections = stretch(632, {"end: *"});
    ASSERT_TRUE(test::make_shipped_new_project());
    model::data_model().schakeling_afgaand.automaten_tegen_elkaar = true;
    model::data_model().schakeling_paramset[50].automaten_tegen_elkaar = true;
    QList<QByteArray> lines = write_stretch(sections);
    set_line(lines, 8, "FALSE");
    set_line(lines, 9, "some text");
    ASSERT_TRUE(read_stretch(sections, lines).ok());
    EXPECT_TRUE(into->schakeling_afgaand.automaten_tegen_elkaar);
    EXPECT_TRUE(into->schakeling_paramset[50].automaten_tegen_elkaar);
    EXPECT_EQ(lines.size() - 1, 74) << "the end's values before its reserve";
}

// The user zuded types of 6.4.x: descriptions cut at 45 characters, materials at 20 and 16; one
// insulation and sheath material for every language in 6.4.0, slots 1 to 5 in 6.4.2.
TEST_F(PlaceFileLines, UserZudedTypeTexts)
{
    for (const int version : {640, 642}) {
        const auto sections = stretch(version, {"user zuded constructions"});
        ASSERT_TRUE(test::make_shipped_new_project());
        QList<QByteArray> lines = write_stretch(sections);
        const QByteArray fifty(50, 'd');
        set_line(lines, 1, fifty);
        set_line(lines, 6, QByteArray(20, 'k'));
        set_line(lines, 7, "XLPE insulation of 25");
        ASSERT_TRUE(read_stretch(sections, lines).ok());
        const UserZudedRow& type = read->values.user_zuded[1];
        const int first = version == 640 ? 0 : 1;
        EXPECT_EQ(type.omschr[first], QString(45, u'd')) << version;
        EXPECT_EQ(type.kern_materiaal, QString(16, u'k')) << version;
        EXPECT_EQ(type.isolatie_materiaal[first], QStringLiteral("XLPE insulation of 2")) << version;
        if (version == 640) {
            EXPECT_EQ(type.isolatie_materiaal[5], QStringLiteral("XLPE insulation of 2")) << "copied";
        } else {
            EXPECT_EQ(type.isolatie_materiaal[0], QString()) << "slot 0 is not in a 6.4.2 file";
        }
    }
}

// 6.0.3's reserve fields: a step-up ratio not above 0.0001 is 1; the single zuded's
// over-dimensioning holds for sets 1 to 50 and the supply; a run of sets ends with set 50's
// line again, and the last supply line wins.
TEST_F(PlaceFileLines, ReserveFieldsOf603)
{
    const auto sections = stretch(603, {"end: *"});
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    const QList<QByteArray> written = write_stretch(sections);
    ASSERT_EQ(written.size() - 1, 449);
    const int ratio = line_of(sections, &m.schakeling_afgaand.stepup.overzet);
    for (const auto& [text, read] : {std::pair{"0", 1.0}, std::pair{"-2", 1.0}, std::pair{"0.0001", 1.0},
                                     std::pair{"0.0002", 0.0002}, std::pair{"10", 10.0}}) {
        QList<QByteArray> lines = written;
        set_line(lines, ratio, text);
        ASSERT_TRUE(read_stretch(sections, lines).ok()) << text;
        EXPECT_EQ(into->schakeling_afgaand.stepup.overzet, read) << text;
    }
    QList<QByteArray> lines = written;
    set_line(lines, line_of(sections, &m.zlk_afgaand.overdimensionering), "3");
    set_line(lines, 10, "0.1");    // the supply's contact resistance, first of three
    set_line(lines, 213, "0.25");  // the fourth run (lines 165 to 215): set 49
    set_line(lines, 214, "0.5");   // set 50
    set_line(lines, 215, "0.75");  // and its 51st line, set 50 again
    set_line(lines, 216, "0.9");   // the supply's, last
    ASSERT_TRUE(read_stretch(sections, lines).ok());
    const std::int32_t before = model::make_data_model()->zlk_paramset[51].overdimensionering;
    EXPECT_EQ(into->zlk_paramset[50].overdimensionering, 3);
    EXPECT_EQ(into->zlk_supply.overdimensionering, 3);
    EXPECT_EQ(into->zlk_paramset[51].overdimensionering, before);
    EXPECT_EQ(into->zlk_paramset[49].kontaktweerstand, 0.25);
    EXPECT_EQ(into->zlk_paramset[50].kontaktweerstand, 0.75);
    EXPECT_EQ(into->zlk_supply.kontaktweerstand, 0.9);
}

// Before 6.3.1 the transformer's first extra zuded length stays as read in the zuded's `r` and its
// length takes it rounded; 6.0.3's widths are whole pixels and its touch safety of the single
// zuded a flag of 1 and 0.
TEST_F(PlaceFileLines, OlderCodingsOf603To630)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    {
        const auto sections = stretch(630, {"extra cables*"});
        const QList<QByteArray> written = write_stretch(sections);
        QList<QByteArray> lines = written;
        const int at = line_of(sections, &m.schakeling_trafo.extravelmo[1].r);
        set_line(lines, at, "12.5");
        ASSERT_TRUE(read_stretch(sections, lines).ok());
        EXPECT_EQ(into->schakeling_trafo.extravelmo[1].r, 12.5);
        EXPECT_EQ(into->schakeling_trafo.extravelmo[1].lengte, 12);
        set_line(lines, at, "2147483647.5");
        const ReadOutcome beyond = read_stretch(sections, lines);
        EXPECT_FALSE(beyond.ok());
        EXPECT_EQ(beyond.line, at);
    }
    {
        const auto sections = stretch(603, {"list cells", "list column widths"});
        const QList<QByteArray> written = write_stretch(sections);
        for (const auto& [text, pixels] : {std::pair{"9", 20}, std::pair{"-3", 20}, std::pair{"64", 64}, std::pair{"64.5", -1}}) {
            QList<QByteArray> lines = written;
            set_line(lines, 1000 * 25 + 6, text);
            const ReadOutcome outcome = read_stretch(sections, lines, 1, 1.25);
            EXPECT_EQ(outcome.ok(), pixels >= 0) << text;
            if (pixels >= 0) {
                EXPECT_EQ(read->list->column_width[5], pixels) << text << ": not scaled";
            }
        }
    }
    {
        const auto sections = stretch(603, {"base data, single outgoing zuded", "base data, generator 1"});
        QList<QByteArray> lines = write_stretch(sections);
        set_line(lines, line_of(sections, &m.basis_geg_afgaand.aanraak_veilig), "TRUE");
        set_line(lines, line_of(sections, &m.basis_geg_generator[1].aanraak_veilig), "TRUE");
        ASSERT_TRUE(read_stretch(sections, lines).ok());
        EXPECT_EQ(into->basis_geg_afgaand.aanraak_veilig, 1);
        EXPECT_EQ(into->basis_geg_generator[1].aanraak_veilig, 2);
    }
}

}  // namespace velmo::files
