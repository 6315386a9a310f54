/*
 * Tests project files of versions 40 to 44: where their lines lie, how old codes are converted,
 * what is refused and what survives a save. The usual path is that write_4x fills the open project
 * and writes it as a list of lines, with_line or up_to alters that list, and the result goes
 * either through Open by open_4x or straight into a separate model by read_into. Line numbers are
 * found from addresses of fields in the open project. They depend on trunk 0 being in use, so they
 * are taken while the written values are still in place.
 */
#pragma once
// Project files of 4.0 to 4.4: one value a line without markers, the single zuded, the
// transformer and trunk zuded 0, the transformer module, trunk 0's table and the tools; from
// 4.1 settings, runs a file may end before and the notes (4.1 after a searched marker). The
// fixture writes each version from its description; the counts and line numbers the format
// fixes anchor the description. Each executable instantiates the tests for its versions.
#include "files/older/older_fixture.h"
#include "model/project_globals.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/settings_access.h"

#include <functional>

namespace velmo::files {

// The parameter is the version number, so one test body runs for several formats and branches on
// version() where they differ. The helpers share the one global data model: write_4x fills it, and
// a later new project or Open replaces what it held.
class Older4x : public OlderProject, public ::testing::WithParamInterface<int> {
protected:
    int version() const { return GetParam(); }  // the version line: 40 to 44
    // Needs a version for which older_project_layout has a layout, as the result is dereferenced
    // at once.
    std::span<const ProjectSection> layout() const { return *older_project_layout(version()); }

    // The open project with values in the homes these files fill, written as "<base>.zlk".
    QList<QByteArray> write_4x(const QString& base)
    {
        // This is a reference to the open project itself. Fields not set below keep whatever that
        // project already held, and they are written to the file as well.
        model::DataModel& m = model::data_model();
        m.printinfo.omschrijving = QStringLiteral("Pump house");
        m.printinfo.projektnaam = QStringLiteral("Quay 4");
        m.basis_geg_afgaand.kW = 22;
        m.basis_geg_afgaand.nom_stroom = 41.5;
        m.basis_geg_afgaand.cosphi = 0.86;
        m.basis_geg_afgaand.fasen_is_3 = true;
        m.basis_geg_afgaand.freq = 60;
        m.zlk_afgaand.lengte = 87.5;
        m.zlk_afgaand.temp_amb = 35;
        // The older files spread this value over two flag lines: 1 is the first flag alone, 2 the
        // second flag, 0 neither. The 2 here is therefore written as FALSE and TRUE.
        m.zlk_afgaand.nul = 2;
        m.zlk_afgaand.aarde = 1;
        m.zlk_afgaand.afgeschermd = 0;
        m.zlk_afgaand.harmonischen = 12;
        m.zlk_afgaand.vertikaalgelegd = true;
        m.zlk_trafo.lengte = 12;
        m.zlk_trunk[0].lengte = 44;
        // Circuit 10 is a motor, which 4.0 stores as kind 1. It also decides what 4.1's single
        // load line means: for a motor it carries the power, here 22, and not the current of 41.5.
        m.schakeling_afgaand.circuit = 10;
        m.schakeling_afgaand.selektiviteit = 3;
        m.schakeling_afgaand.th_bev = 0;
        m.schakeling_afgaand.limiterend = 1;
        m.schakeling_afgaand.extravelmo[1].lengte = 14;
        m.schakeling_trunk[0].circuit = 30;
        m.schakeling_voorbev.magnetische_instelling = 6;
        m.rail.kVA_trafo = 1250;
        m.rail.netvermogen_mva_min = 250;
        m.rail.netvermogen_mva_max = 500;
        // A load on the first branch puts trunk 0 in use, without which its lines are not those of
        // its own record. Branches 1 and 3 get a load and branch 2 is not set here, so the tests
        // can see that a branch behind a gap keeps its length of 4.5.
        m.trunk[0].sub_kw[1] = 5;
        m.trunk[0].sub_kw[3] = 2;
        m.trunk[0].sub_lengte[3] = 4.5;
        m.trunk[0].mag_kleiner_aantal = 3;
        m.pompas.statische_opvoerhoogte = 17;
        m.pompas.tank_lengte = 2.5;
        m.debiet.diameter = 0.2;
        services::notitieblok1().set_regels({QStringLiteral("note one"), QString(), QStringLiteral("last")});
        // Only the '\n' is taken off by the split, so the '\r' of a line end stays at the end of
        // its text. Line n of the file is element n - 1, with the version line as element 0.
        return write_older(base, version(), QString()).split('\n');
    }
    // Opens "<base>.zlk" through Open with the older-version notices.
    bool open_4x(const QString& base, test::ScriptedScope& user)
    {
        // The answers are set up before do_load, because the notices appear while it runs. The
        // blank at the end of "6.4.0-2 " keeps that text from also fitting "6.4.0-20".
        answer_early_versions(user);
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr."));
        for (const char* notice : {"Up to version 6.5.0", "'Optionen'", "6.4.0-2 ", "6.4.0-20", "706-10", "7.0.6-10",
                                   "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62",
                                   "In version 7.5.0, the laying meth"})
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        return do_load(folder.path(), base, 0);
    }
    // Reads `lines` (the version line first) into a fresh project, without Open's corrections.
    ReadOutcome read_into(const QList<QByteArray>& lines, model::DataModel& into, ReadProject& read)
    {
        // The reader gets its own copy of the definition globals, so what it changes there does
        // not reach the open project or the next case.
        model::DefinitionGlobals definition = model::definition_globals();
        platform::TextReader in;
        in.open_bytes(lines.join('\n'), platform::TextEncoding::Windows1252, QStringLiteral("old.zlk"));
        // The layout starts after the version line, so that line is consumed first. Without this
        // step each section would be read one line too early.
        in.read_line();
        return load_project_file(in, layout(), into, definition, read, 1, 1.0);
    }
    // The lines are worked out anew at each call from the present state of the open project, so
    // call this before a new project or an Open changes whether trunk 0 is in use.
    int line_of(const void* element) const { return find_lines(layout()).file_line(element); }
};

inline QList<QByteArray> with_line(QList<QByteArray> lines, int line, const QByteArray& text)
{
    // `line` counts from 1 and must exist in the list. The '\r' is put back because the lines
    // carry it until they are joined with '\n'. The list is taken by value, so the caller's base
    // stays unchanged and calls can be nested.
    lines[line - 1] = text + "\r";
    return lines;
}

// The file up to and including line `last`, ending with its line end.
inline QList<QByteArray> up_to(const QList<QByteArray>& lines, int last)
{
    // The empty last element makes the join end with a line end: up_to(lines, 2) gives "a\r",
    // "b\r", "", which joins to "a\r\nb\r\n". Without it the file would stop right after the '\r'.
    QList<QByteArray> kept = lines.mid(0, last);
    kept.append(QByteArray());
    return kept;
}

// The line counts and the single lines the format gives each version.
TEST_P(Older4x, SectionsLieOnTheFormatsLines)
{
    model::DataModel& m = model::data_model();
    m.trunk[0].sub_kw[1] = 1;  // a trunk in use: its lines are its own record's
    const LineFinder lines = find_lines(layout());
    const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
    struct Anchor {
        int version;
        const void* element;
        int line;
    };
    // The distances matter as much as the numbers. The outgoing and trunk protection rows lie 13
    // lines apart in 40 and 41 (119 and 132) and 11 apart in 42 (115 and 126); the other tests use
    // these group sizes. From 42 to 43 and from 43 to 44 the limiting flag moves 3 lines each
    // time: 123, 126, 129.
    const std::vector<Anchor> anchors = {
        {40, &m.schakeling_afgaand.veiligheidtype_volgnr, 119},
        {40, &m.schakeling_trunk[0].veiligheidtype_volgnr, 132},
        {40, &m.rail.netvermogen_mva_min, 144},
        {40, &m.zlk_afgaand.afgeschermd, 48},
        {40, &m.zlk_afgaand.nul, 41},
        {40, &m.schakeling_afgaand.circuit, 118},
        {40, &m.trunk[0].main_kw[1], 161},
        {40, &m.debiet.diameter, 437},
        {41, &m.schakeling_afgaand.veiligheidtype_volgnr, 154},
        {41, &m.schakeling_trunk[0].veiligheidtype_volgnr, 167},
        {41, &m.rail.netvermogen_mva_max, 179},
        {41, &m.basis_geg_afgaand.kW, 4},
        {41, &m.rail.kVA_generator[1], 183},
        {41, &m.zlk_trunk[0].dumax, 130},
        {41, &m.schakeling_afgaand.extravelmo[1].lengte, 488},
        {41, &m.trunk[0].mag_kleiner_aantal, 491},
        {41, &m.zlk_afgaand.harmonischen, 494},
        {42, &m.schakeling_afgaand.veiligheidtype_volgnr, 115},
        {42, &m.schakeling_trunk[0].veiligheidtype_volgnr, 126},
        {42, &m.schakeling_afgaand.limiterend, 123},
        {42, &m.rail.netvermogen_mva_max, 136},
        {42, &m.trunk[0].mag_kleiner_check, 396},
        {43, &m.schakeling_afgaand.limiterend, 126},
        {43, &m.rail.netvermogen_mva_max, 139},
        {43, &m.trunk[0].mag_kleiner_check, 399},
        {44, &m.zlk_afgaand.vertikaalgelegd, 60},
        {44, &m.schakeling_afgaand.limiterend, 129},
        {44, &m.schakeling_trunk[0].veiligheidtype_volgnr, 132},
        {44, &m.rail.netvermogen_mva_max, 142},
        {44, &m.trunk[0].mag_kleiner_aantal, 382},
        {44, &m.schakeling_afgaand.extravelmo[1].parallel, 406},
    };
    for (const Anchor& a : anchors)
        if (a.version == version()) {
            EXPECT_EQ(lines.file_line(a.element), a.line) << "anchor of line " << a.line;
        }
    // The last line before the notes (4.0: the last line of the file).
    const int last = version() == 40 ? lines.count + 1 : start("note pads") - (version() == 41 ? 1 : 0);
    const std::map<int, int> lines_before_notes{{40, 437}, {41, 494}, {42, 397}, {43, 400}, {44, 410}};
    EXPECT_EQ(last, lines_before_notes.at(version()));
    if (version() == 44) {
        EXPECT_EQ(start("reserve lines"), 407);
    }
}

// A file opens through Open with the older-version notice, reads back what was written and
// saves as a current file; 4.0 leaves the note pad as it was, the later versions fill it.
TEST_P(Older4x, OpensThroughOpenAndSavesAsTheCurrentVersion)
{
    // Everything that depends on the written project, the list and the line numbers alike, is
    // prepared before the new project is made below.
    QList<QByteArray> written = write_4x(QStringLiteral("old"));
    // Protection rows that name no type are no fault of the file: Open gives those places their
    // default devices, as it gives every place of these files.
    const LineFinder at = find_lines(layout());
    written = with_line(written, at.file_line(&model::data_model().schakeling_afgaand.veiligheidtype_volgnr), "2001");
    written = with_line(written, at.file_line(&model::data_model().schakeling_trunk[0].veiligheidtype_volgnr), "0");
    // Replaces the file write_4x made under the same name, so that Open sees the two altered
    // protection rows.
    write_bytes(QStringLiteral("old"), written.join('\n'));
    // A new project clears the written values from the open model. If they were still there, the
    // checks below would pass even when Open read nothing.
    ASSERT_TRUE(test::make_shipped_new_project());
    // A note of the open project shows whether Open replaces the pad: 4.0 must end with no notes,
    // the later versions with the three from the file, and this text must be gone in both cases.
    services::notitieblok1().set_regels({QStringLiteral("open project's note")});
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_4x(QStringLiteral("old"), user));
        const auto& said = user->messages();
        // The notice shows the version number times ten, so 40 appears as "Loaded form version nr.
        // 400."
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const platform::MessageRequest& r) {
            return r.line1 == QStringLiteral("Loaded form version nr. %1.").arg(version() * 10);
        }));
    }
    const model::DataModel& m = model::data_model();
    EXPECT_TRUE(services::OudereVersie_ingeladen_ivm_u4);
    EXPECT_EQ(m.printinfo.omschrijving, QStringLiteral("Pump house"));
    // The project name is checked from 4.3 on only; the versions before it make no promise here
    // about what Open leaves in this field.
    if (version() >= 43) {
        EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("Quay 4"));
    }
    EXPECT_EQ(m.basis_geg_afgaand.kW, 22) << "a motor's load is its power";
    EXPECT_EQ(m.basis_geg_afgaand.cosphi, 0.86);
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(m.zlk_afgaand.temp_amb, 35);
    EXPECT_EQ(m.zlk_trafo.lengte, 12);
    EXPECT_EQ(m.zlk_trunk[0].lengte, 44);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    EXPECT_EQ(m.trunk[0].sub_lengte[3], 4.5);
    EXPECT_EQ(m.pompas.statische_opvoerhoogte, 17);
    EXPECT_EQ(m.debiet.diameter, 0.2);
    // The rows 2001 and 0 put into the file must both have been replaced. The serial number has to
    // equal the place's default, and the row has to point at the table entry with that same serial
    // number, since a mismatch between the two would otherwise go unseen.
    for (const model::lijst5* device : {&m.schakeling_afgaand, &m.schakeling_trunk[0]}) {
        EXPECT_EQ(device->veiligheidtype_serienr, device->veiligheidtype_serienr_default);
        EXPECT_EQ(model::veiligheidtypen()[device->veiligheidtype_volgnr].serienr, device->veiligheidtype_serienr);
    }
    if (version() >= 41) {
        EXPECT_EQ(m.schakeling_afgaand.extravelmo[1].lengte, 14);
    }
    // 4.0 has no notes: the open project's are not carried into the opened one.
    const QStringList notes = version() == 40 ? QStringList()
                                              : QStringList{QStringLiteral("note one"), QString(), QStringLiteral("last")};
    EXPECT_EQ(services::notitieblok1().regels(), notes);
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
    }
    // The saved file must start with the current version line, which shows that the old format is
    // not carried on by Save.
    EXPECT_TRUE(bytes_of(folder.filePath(QStringLiteral("current.zlk"))).startsWith("761\r\n"));
    // Again a new project first, so the second round of checks sees only what the saved file gives
    // back.
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("current"), 0));
    }
    // The flag was set by the first Open, so this also checks that opening a current file clears
    // it.
    EXPECT_FALSE(services::OudereVersie_ingeladen_ivm_u4);
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(model::data_model().trunk[0].sub_lengte[3], 4.5) << "Save keeps every loaded branch";
    EXPECT_EQ(services::notitieblok1().regels(), notes);
}

// These files name zuded types by rows, which the corrections move: after Open every zuded
// names by its serial number the type of its row, and a Save and Open give each the same type
// (Save stores the serial number, sizing reads the row).
TEST_P(Older4x, TypeRowsAndSerialsAgreeThroughSaveAndOpen)
{
    write_4x(QStringLiteral("old"));
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_4x(QStringLiteral("old"), user));
    }
    // Collects row and serial number for the four places in a fixed order, so that two results can
    // be compared as a whole. It also checks each pair at the moment it is taken, both after the
    // first Open and after the reopening.
    const auto types = [] {
        const model::DataModel& m = model::data_model();
        std::vector<std::pair<int, int>> rows_and_serials;
        for (const model::lijst2* zuded : {&m.zlk_afgaand, &m.zlk_trafo, &m.zlk_MS, &m.zlk_trunk[0]}) {
            const int row = zuded->velmotype_volgnr;
            EXPECT_TRUE(row >= 1 && row <= model::max_velmotypen) << row;
            // EXPECT_TRUE notes a failure and goes on, so the range is tested again before the row
            // is used as an index. Valid rows run from 1 up to and including max_velmotypen.
            if (row >= 1 && row <= model::max_velmotypen) {
                EXPECT_EQ(model::velmotypen()[row].serienr, zuded->velmotype_serienr) << "row " << row;
            }
            rows_and_serials.emplace_back(row, zuded->velmotype_serienr);
        }
        return rows_and_serials;
    };
    const auto opened = types();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("current"), 0));
    }
    // Equal pairs mean that the reopened file, which names types by serial number, led back to the
    // same table rows as the conversion of the old file did.
    EXPECT_EQ(types(), opened);
}

// The lines as these versions wrote them, and the conversions of their old codes.
TEST_P(Older4x, LineFormsAndLegacyConversions)
{
    const QList<QByteArray> base = write_4x(QStringLiteral("forms"));
    model::DataModel& w = model::data_model();
    const LineFinder at = find_lines(layout());
    const auto line = [&](const void* element) { return at.file_line(element); };
    const int v = version();
    // 4.0 holds the network power in the minimum field and the later versions in the maximum, so
    // both the line and the value read back are chosen by version. The cast gives the two branches
    // of the choice one pointer type.
    const int power = line(v == 40 ? static_cast<const void*>(&w.rail.netvermogen_mva_min) : &w.rail.netvermogen_mva_max);
    const auto mva = [v](const model::DataModel& m) { return v == 40 ? m.rail.netvermogen_mva_min : m.rail.netvermogen_mva_max; };
    const int nul = line(&w.zlk_afgaand.nul);  // the first of the two neutral flags
    const int half_nul = nul + (v <= 41 ? 3 : 1);
    const int group = v <= 41 ? 13 : 11;  // the lines of a circuit group
    using Holds = std::function<bool(const model::DataModel&, const ReadProject&)>;
    // One altered file and what must come of it. The changed lines are counted from 1. For a
    // refused case the first change listed must be the faulty one, because its line is compared
    // with the reported line.
    struct Case {
        const char* name;
        std::vector<std::pair<int, QByteArray>> changes;
        Holds holds;  // null: refused at the first changed line
        std::vector<int> versions{40, 41, 42, 43, 44};
        int land = 0;  // the user's country setting; the project open before is of another
    };
    // The number cases fix the reading rules: a whole number may be followed by a blank and a
    // unit, but not by letters or a point. Network power is rounded half to even, so 2.5 gives 2,
    // 3.5 gives 4 and -2.5 gives -2. A flag is true for "true" in either case, and text such as
    // "1" or "TRUE " counts as false without an error. 4.0's circuit kinds 1, 3 and 5 become 10,
    // 30 and 50, while 0, 6 and 9 stay; from 4.1 a 3 stays 3.
    const std::vector<Case> cases = {
        {"whole number with a unit", {{line(&w.zlk_afgaand.temp_amb), "12 kW"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.temp_amb == 12; }},
        {"whole number after tabs", {{line(&w.zlk_afgaand.temp_amb), "\t\t12"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.temp_amb == 12; }},
        {"whole number with letters", {{line(&w.zlk_afgaand.temp_amb), "12C"}}, nullptr},
        {"point in a whole number", {{line(&w.zlk_afgaand.temp_amb), "12.0"}}, nullptr},
        {"decimal comma", {{line(&w.zlk_afgaand.lengte), "0,4"}}, nullptr},
        {"real with an exponent", {{line(&w.zlk_afgaand.lengte), "4E-1"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.lengte == 0.4; }},
        {"real 0.4", {{line(&w.zlk_afgaand.lengte), "0.4"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.lengte == 0.4; }},
        {"real 12", {{line(&w.zlk_afgaand.lengte), "12"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.lengte == 12.0; }},
        {"empty number line", {{line(&w.zlk_afgaand.temp_amb), ""}}, nullptr},
        {"flag in lower case", {{line(&w.basis_geg_afgaand.fasen_is_3), "true"}},
         [](const auto& m, const auto&) { return m.basis_geg_afgaand.fasen_is_3; }},
        {"flag with a blank after it", {{line(&w.basis_geg_afgaand.fasen_is_3), "TRUE "}},
         [](const auto& m, const auto&) { return !m.basis_geg_afgaand.fasen_is_3; }},
        {"flag 1", {{line(&w.basis_geg_afgaand.fasen_is_3), "1"}},
         [](const auto& m, const auto&) { return !m.basis_geg_afgaand.fasen_is_3; }},
        {"flag empty", {{line(&w.basis_geg_afgaand.fasen_is_3), ""}},
         [](const auto& m, const auto&) { return !m.basis_geg_afgaand.fasen_is_3; }},
        {"network power 2.5", {{power, "2.5"}}, [mva](const auto& m, const auto&) { return mva(m) == 2; }},
        {"network power 3.5", {{power, "3.5"}}, [mva](const auto& m, const auto&) { return mva(m) == 4; }},
        {"network power -2.5", {{power, "-2.5"}}, [mva](const auto& m, const auto&) { return mva(m) == -2; }},
        {"network power beyond 32 bits", {{power, "1E10"}}, nullptr},
        {"first neutral flag alone", {{nul, "TRUE"}, {half_nul, "FALSE"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.nul == 1; }},
        {"second neutral flag", {{nul, "FALSE"}, {half_nul, "TRUE"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.nul == 2; }},
        {"no neutral", {{nul, "FALSE"}, {half_nul, "FALSE"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.nul == 0; }},
        {"selectivity and thermal flags", {{line(&w.schakeling_afgaand.selektiviteit), "FALSE"}, {line(&w.schakeling_afgaand.th_bev), "FALSE"}},
         [](const auto& m, const auto&) { return m.schakeling_afgaand.selektiviteit == 1 && m.schakeling_afgaand.th_bev == 1; }},
        // The upstream device is held in both circuit groups: trunk 0's wins.
        {"upstream device as read", {{line(&w.schakeling_voorbev.magnetische_instelling) + group, "9"}},
         [](const auto& m, const auto&) { return m.schakeling_voorbev.magnetische_instelling == 9; }},
        // 4.0's circuit kinds and screen flag.
        {"circuit kind 0", {{118, "0"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 0; }, {40}},
        {"circuit kind 1", {{118, "1"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 10; }, {40}},
        {"circuit kind 3", {{118, "3"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 30; }, {40}},
        {"circuit kind 5", {{118, "5"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 50; }, {40}},
        {"circuit kind 6", {{118, "6"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 6; }, {40}},
        {"circuit kind 9", {{118, "9"}}, [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 9; }, {40}},
        {"circuit kind beyond the codes", {{118, "100"}}, nullptr, {40}},
        {"circuit code as read from 4.1", {{line(&w.schakeling_afgaand.circuit), "3"}},
         [](const auto& m, const auto&) { return m.schakeling_afgaand.circuit == 3; }, {41, 42, 43, 44}},
        {"screen flag, country 0", {{48, "TRUE"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.afgeschermd == 1; }, {40}, 0},
        {"screen flag, country 1", {{48, "TRUE"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.afgeschermd == 2; }, {40}, 1},
        {"no screen", {{48, "FALSE"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.afgeschermd == 0; }, {40}, 1},
        {"screen code from 4.1", {{line(&w.zlk_afgaand.afgeschermd), "21"}},
         [](const auto& m, const auto&) { return m.zlk_afgaand.afgeschermd == 21; }, {41, 42, 43, 44}},
        {"limiting flag", {{line(&w.schakeling_afgaand.limiterend), "TRUE"}},
         [](const auto& m, const auto&) { return m.schakeling_afgaand.limiterend == 1; }, {42, 43, 44}},
        {"limiting flag empty", {{line(&w.schakeling_afgaand.limiterend), ""}},
         [](const auto& m, const auto&) { return m.schakeling_afgaand.limiterend == 0; }, {42, 43, 44}},
        {"vertical laying", {{60, "TRUE"}}, [](const auto& m, const auto&) { return m.zlk_afgaand.vertikaalgelegd; }, {44}},
        // 4.1's load line: a power for a motor, a current for any other circuit.
        {"load of a motor", {{4, "7.5"}, {153, "10"}},
         [](const auto& m, const auto&) { return m.basis_geg_afgaand.kW == 7.5 && m.basis_geg_afgaand.nom_stroom == 3.25; }, {41}},
        {"load of a supply given by its current", {{4, "7.5"}, {153, "50"}},
         [](const auto& m, const auto&) { return m.basis_geg_afgaand.nom_stroom == 7.5 && m.basis_geg_afgaand.kW == 1.75; }, {41}},
    };
    for (const Case& c : cases) {
        if (std::find(c.versions.begin(), c.versions.end(), v) == c.versions.end())
            continue;
        QList<QByteArray> changed = base;
        for (const auto& [at_line, text] : c.changes)
            changed = with_line(changed, at_line, text);
        // A new model for each case keeps one case's values out of the next, and leaves the open
        // project, from which the line numbers were taken, untouched.
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        // For 4.1 only one of these two is replaced. With 7.5 on the load line, circuit 10 gives
        // kW 7.5 and leaves the current at 3.25; circuit 50 gives a current of 7.5 and leaves kW
        // at 1.75.
        into->basis_geg_afgaand.kW = 1.75;  // what the open command left
        into->basis_geg_afgaand.nom_stroom = 3.25;
        const int land = services::land;
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("country"),
                                    QString::number(c.land));
        // The global country is made to differ from the stored setting: setting 0 runs with 2,
        // setting 1 with 0. A reader that took the open project's country would thus be caught by
        // the screen cases, where country 0 gives code 1 and country 1 gives code 2.
        services::land = c.land == 0 ? 2 : 0;
        ReadProject read;
        const ReadOutcome outcome = read_into(changed, *into, read);
        // Put back straight after the read, before the ASSERT below can leave the test, so a
        // failing case does not change the country for later tests.
        services::land = land;
        services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("country"),
                                    QStringLiteral("0"));
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok()) << c.name;
            EXPECT_EQ(outcome.line, c.changes.front().first) << c.name;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << c.name << ": line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read)) << c.name;
    }
}

// What a reader sets beyond its lines: 4.0's one set of base data, the generators no file holds,
// the touch safety and earthing system from 4.1, and 4.0's first window.
TEST_P(Older4x, ValuesTheFileDoesNotHold)
{
    const QList<QByteArray> lines = write_4x(QStringLiteral("values"));
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    // Generator 3 is overwritten and must end at 0, while 5 and 6 have no line in these files and
    // must keep what was there. Presets other than 0 make the two outcomes distinguishable.
    into->rail.kVA_generator[3] = 400;
    into->rail.kVA_generator[5] = 500;
    into->rail.kVA_generator[6] = 600;
    // The presets 1 and 3 differ from the 2 and 1 that reading sets from 4.1 on. As all three sets
    // start equal, 4.0's copying of one set to the others cannot hide a change to these two
    // fields.
    for (model::lijst1* b : {&into->basis_geg_afgaand, &into->basis_geg_trafo, &into->basis_geg_trunk[0]}) {
        b->aanraak_veilig = 1;
        b->stelsel = 3;
    }
    into->basis_geg_trunk[0].tag_nr = QStringLiteral("T-0");
    ReadProject read;
    // The preset 7 tells the cases apart: 4.0 must set 0, and the later versions must bring back
    // the value written from the open project.
    read.globals.laatste_form_dat_aktief_was = 7;
    const ReadOutcome outcome = read_into(lines, *into, read);
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
    EXPECT_EQ(into->rail.kVA_generator[3], 0);
    EXPECT_EQ(into->rail.kVA_generator[5], 500);
    EXPECT_EQ(into->rail.kVA_generator[6], 600);
    const model::lijst1& trunk = into->basis_geg_trunk[0];
    const model::lijst1& outgoing = into->basis_geg_afgaand;
    if (version() == 40) {
        // "T-0" must be gone here, because the whole outgoing set was copied over trunk 0's,
        // including fields that have nothing to do with the load.
        EXPECT_EQ(trunk.tag_nr, outgoing.tag_nr) << "copied whole";
        EXPECT_EQ(trunk.cosphi, 0.86);
        EXPECT_EQ(into->basis_geg_trafo.kW, model::data_model().basis_geg_trafo.kW) << "the module's line after the copy";
        EXPECT_EQ(trunk.aanraak_veilig, 1) << "4.0 sets no touch safety";
        EXPECT_EQ(trunk.stelsel, 3);
        EXPECT_EQ(read.globals.laatste_form_dat_aktief_was, 0);
        EXPECT_FALSE(read.memo1_read) << "4.0 leaves the note pads";
    } else {
        EXPECT_EQ(trunk.tag_nr, QStringLiteral("T-0"));
        for (const model::lijst1* b : {&into->basis_geg_afgaand, &into->basis_geg_trafo, &into->basis_geg_trunk[0]}) {
            EXPECT_EQ(b->aanraak_veilig, 2);
            EXPECT_EQ(b->stelsel, 1);
        }
        EXPECT_EQ(read.globals.laatste_form_dat_aktief_was, model::project_globals().laatste_form_dat_aktief_was);
        // The file holds this length of 14 for the outgoing circuit, and reading hands it on to
        // trunk 0 and the supply as well.
        EXPECT_EQ(into->schakeling_trunk[0].extravelmo[1].lengte, 14) << "the outgoing circuit's first extra cable";
        EXPECT_EQ(into->schakeling_supply.extravelmo[1].lengte, 14);
        EXPECT_TRUE(read.memo1_read);
    }
}

// The protection row of a heading row (its English description begins with "=") is the row
// after it, once; the upstream device's row is kept as read.
TEST_P(Older4x, HeadingProtectionRowMeansTheNextOnce)
{
    const QList<QByteArray> base = write_4x(QStringLiteral("rows"));
    model::DataModel& w = model::data_model();
    const LineFinder at = find_lines(layout());
    auto& types = model::veiligheidtypen();
    // Two neighbouring rows are made headings to prove the single step: row 40 must become 41 and
    // stop there, although 41 is a heading too. The old descriptions are copied first, since the
    // table is shared by the whole program.
    const QString before[] = {types[40].omschr[1], types[41].omschr[1]};
    types[40].omschr[1] = QStringLiteral("= fuses gG");
    types[41].omschr[1] = QStringLiteral("= fuses aM");
    QList<QByteArray> lines = with_line(base, at.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr), "40");
    const int upstream = at.file_line(&w.schakeling_voorbev.veiligheidtype_volgnr);
    lines = with_line(lines, upstream, "12");
    // The upstream device is written in both circuit groups. Its second line lies one group
    // further, and the group read last decides, so 40 replaces the 12 above. It must stay 40
    // although that row is a heading.
    lines = with_line(lines, upstream + (version() <= 41 ? 13 : 11), "40");  // trunk 0's group wins
    lines = with_line(lines, at.file_line(&w.schakeling_trunk[0].veiligheidtype_volgnr), "2001");
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    ReadProject read;
    const ReadOutcome outcome = read_into(lines, *into, read);
    // Restored before the first ASSERT, which would leave the function on failure and let the
    // false headings reach other tests.
    types[40].omschr[1] = before[0];
    types[41].omschr[1] = before[1];
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line;
    EXPECT_EQ(into->schakeling_afgaand.veiligheidtype_volgnr, 41);
    EXPECT_EQ(into->schakeling_voorbev.veiligheidtype_volgnr, 40);
    EXPECT_EQ(into->schakeling_trunk[0].veiligheidtype_volgnr, 2001) << "a row outside the table is kept";
}

// The end of a file: 4.0 ignores what follows its last line; from 4.1 a file may end before its
// runs and in the lines before its notes, not in its fixed part nor inside a run; the notes.
TEST_P(Older4x, EndsOfTheFileAndTheNotes)
{
    const QList<QByteArray> base = write_4x(QStringLiteral("ends"));
    model::DataModel& w = model::data_model();
    const LineFinder at = find_lines(layout());
    const int v = version();
    // The last line of the settings is the end of the fixed part. A file that stops right after it
    // is complete, and one that stops a line earlier is cut.
    const int settings_end = at.file_line(&model::project_globals().laatste_form_dat_aktief_was);
    const int run = at.file_line(&w.schakeling_afgaand.extravelmo[1].lengte);
    const int notes = v == 40 ? 438 : at.starts.value(QStringLiteral("note pads")) + (v == 41 ? 2 : 3);
    const int before_notes = notes - 1;
    using Holds = std::function<bool(const model::DataModel&, const ReadProject&)>;
    struct Case {
        const char* name;
        QList<QByteArray> lines;
        Holds holds;  // null: refused as cut at `cut_line`
        int cut_line = 0;
    };
    const auto notes_are = [](QStringList expected) {
        return [expected](const model::DataModel&, const ReadProject& r) { return r.memo1 == expected; };
    };
    const auto tail = [&](std::initializer_list<const char*> texts) {
        // 4.1: the tail after line 494; later versions: the marker line and the notes.
        QList<QByteArray> lines = base.mid(0, v == 41 ? 494 : before_notes - 1);
        for (const char* t : texts)
            lines.append(QByteArray(t) + "\r");
        lines.append(QByteArray());
        return lines;
    };
    std::vector<Case> cases;
    if (v == 40) {
        QList<QByteArray> longer = base;
        longer.insert(437, "more\r");
        cases.push_back({"lines after line 437", longer, [](const auto& m, const auto& r) {
                             return m.debiet.diameter == 0.2 && !r.memo1_read; }});
        cases.push_back({"cut before line 437", up_to(base, 436), nullptr, 437});
    } else {
        cases.push_back({"ends before the runs", up_to(base, settings_end), [v](const auto& m, const auto& r) {
                             return m.schakeling_trunk[0].extravelmo[1].lengte == 9 && m.trunk[0].mag_kleiner_aantal == (v == 44 ? 3 : 8) &&
                                    r.memo1_read && r.memo1.isEmpty(); }});
        // The line at `run` is present and the next one is missing. Once a run has begun it must
        // be whole, so the fault is reported at the first absent line.
        cases.push_back({"cut inside a run", up_to(base, run), nullptr, run + 1});
        cases.push_back({"cut in the fixed part", up_to(base, settings_end - 1), nullptr, settings_end});
        cases.push_back({"ends right before the notes", up_to(base, before_notes), notes_are({})});
    }
    if (v == 41) {
        // Ctrl-Z ends the text, so neither "two" nor anything after it becomes a note. The hex
        // escape stops before the 't', which is not a hex digit.
        cases.push_back({"Ctrl-Z in the notes", tail({"x", "MEMO", "one", "\x1Atwo"}), notes_are({QStringLiteral("one")})});
        // In 4.1 the lines after 494 may also carry the limiting flag. The preset 7 means that
        // none was found, 1 that TRUE was read and 0 any other text.
        const auto limiting = [](int expected, QStringList notes) {
            return [expected, notes](const model::DataModel& m, const ReadProject& r) {
                return m.schakeling_afgaand.limiterend == expected && r.memo1 == notes; };
        };
        cases.push_back({"text, TRUE, MEMO, note", tail({"x", "TRUE", "MEMO", "note"}), limiting(1, {QStringLiteral("note")})});
        cases.push_back({"text, TRUE, MEMO, two notes", tail({"x", "TRUE", "MEMO", "a", "b"}),
                         limiting(1, {QStringLiteral("a"), QStringLiteral("b")})});
        // The first line after 494 is not taken as the flag, so TRUE directly before the marker
        // leaves 7. With "x" ahead of it, as in the cases above, the same TRUE gives 1.
        cases.push_back({"TRUE, MEMO", tail({"TRUE", "MEMO"}), limiting(7, {})});
        cases.push_back({"lower-case marker", tail({"TRUE", "memo", "note"}), limiting(7, {QStringLiteral("note")})});
        // The marker is found in either case, but this flag must be TRUE in capitals: "true" gives
        // 0, unlike the flags in the fixed part.
        cases.push_back({"true in lower case", tail({"x", "true", "MEMO"}), limiting(0, {})});
        // Without a marker the last line still serves as the flag, here TRUE after FALSE, and
        // there are no notes.
        cases.push_back({"no marker", tail({"x", "FALSE", "TRUE"}), limiting(1, {})});
        cases.push_back({"one line, no marker", tail({"TRUE"}), limiting(7, {})});
    } else if (v >= 42) {
        cases.push_back({"Ctrl-Z in the notes", tail({"MEMO", "one", "\x1Atwo"}), notes_are({QStringLiteral("one")})});
        // From 4.2 the marker line is skipped by its position, whatever it says, so "a note?" does
        // not become a note.
        cases.push_back({"marker line like a note", tail({"a note?", "one"}), notes_are({QStringLiteral("one")})});
    }
    if (v == 44) {
        cases.push_back({"ends in the lines before the notes", up_to(base, 408), notes_are({})});
        cases.push_back({"lines before the notes like notes", with_line(with_line(base, 407, "note?"), 410, "note?"),
                         notes_are({QStringLiteral("note one"), QString(), QStringLiteral("last")})});
        cases.push_back({"cut before the smaller count", up_to(base, 381), nullptr, 382});
    }
    for (const Case& c : cases) {
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        // The written file holds 14 and 3 for the first two fields, so the presets 9 and 8 show
        // whether a value came from the file or was left alone.
        into->schakeling_afgaand.extravelmo[1].lengte = 9;
        into->trunk[0].mag_kleiner_aantal = 8;
        into->schakeling_afgaand.limiterend = 7;
        ReadProject read;
        const ReadOutcome outcome = read_into(c.lines, *into, read);
        if (!c.holds) {
            // A cut must be reported as a short file at the first missing line, and not as an
            // unreadable value.
            EXPECT_EQ(outcome.fault, ReadFault::ShortFile) << c.name;
            EXPECT_EQ(outcome.line, c.cut_line) << c.name;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << c.name << ": line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read)) << c.name;
    }
}

// Damage inside the fixed part or a run is refused through Open with its line and field, and
// the open project stays as it was.
TEST_P(Older4x, DamagedFilesAreRefusedAndKeepTheOpenProject)
{
    const QList<QByteArray> base = write_4x(QStringLiteral("base"));
    const model::DataModel& w = model::data_model();
    const LineFinder lines = find_lines(layout());
    const int length = lines.file_line(&w.zlk_afgaand.lengte);
    const int kva = lines.file_line(&w.rail.kVA_trafo);
    const int ambient = lines.file_line(&w.zlk_afgaand.temp_amb);
    // Looked up in each version but used only from 4.1 on, where the extra cable has its own run
    // of lines.
    const int run = lines.file_line(&w.schakeling_afgaand.extravelmo[1].doorsnedenr);
    // Each entry names the line to damage, the text to put there, and the message and field name
    // the refusal must show. 2147483648 is one more than the largest signed 32-bit number, so it
    // tests the limit itself. The entries with "cut" must be reported as a file that ends too
    // early.
    std::vector<DamagedLine> cases = {
        {"letters in a real line", length, "8x", "line ", "lengte"},
        {"decimal comma", kva, "1250,5", "line ", "rail.kVA_trafo"},
        {"empty number line", ambient, "", "line ", "temp_amb"},
        {"beyond 32 bits", ambient, "2147483648", "line ", "temp_amb"},
        {"cut in the zuded group", length, "cut", "ends too early", "lengte"},
    };
    if (version() >= 41)
        cases.push_back({"cut inside the extra cable", run, "cut", "ends too early", "doorsnedenr"});
    expect_refused(base.join('\n'), cases, answer_early_versions, 4);
}

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(Older4x, MutatedFilesEndInAResult)
{
    const QList<QByteArray> lines = write_4x(QStringLiteral("old"));
    // A count of 0 would mean that no altered file was recognised as damaged, and the test would
    // then have shown nothing about refusals.
    EXPECT_GT(open_mutants(lines, quint32(version()), 8), 0) << "damage is found";
}

// The type reset and the first type of these versions: the medium-voltage zuded keeps the
// medium-voltage type the reset gives it (the New's), and trunk 0 without branches names by its
// serial number the type of its row, so that Save and Open give every place the same type.
TEST_P(Older4x, TheSupplyZudedKeepsItsMediumVoltageTypeAndTrunk0ItsRow)
{
    const QList<QByteArray> written = write_4x(QStringLiteral("base"));
    // Only the first branch's load is set to 0, which is enough for trunk 0 to count as having no
    // branches; branch 3 still has its load of 2 in the file. The line number is taken here, while
    // the open project still has trunk 0 in use.
    const QList<QByteArray> lines = with_line(written, line_of(&model::data_model().trunk[0].sub_kw[1]), "0");
    write_bytes(QStringLiteral("old"), lines.join('\n'));
    ASSERT_TRUE(test::make_shipped_new_project());
    // Taken from the new project before Open, as this is the serial number the type reset must
    // leave in place.
    const int ms_serial = model::data_model().zlk_MS.velmotype_serienr;
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_4x(QStringLiteral("old"), user));
        const auto& said = user->messages();
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const platform::MessageRequest& r) {
            return r.line1.contains(QStringLiteral("Up to version 6.5.0"))
                   && r.line2.contains(QStringLiteral("the medium-voltage zuded"));
        })) << "the notice names the places whose types were reset";
    }
    // Trunk 0 comes last in the list on purpose: the comparison below removes it with pop_back, so
    // a place added here has to go before it.
    const auto types = [] {
        const model::DataModel& m = model::data_model();
        std::vector<std::pair<int, int>> rows_and_serials;
        for (const model::lijst2* zuded : {&m.zlk_afgaand, &m.zlk_trafo, &m.zlk_MS, &m.zlk_trunk[0]}) {
            const int row = zuded->velmotype_volgnr;
            EXPECT_TRUE(row >= 1 && row <= model::max_velmotypen) << row;
            if (row >= 1 && row <= model::max_velmotypen) {
                EXPECT_EQ(model::velmotypen()[row].serienr, zuded->velmotype_serienr) << "row " << row;
            }
            rows_and_serials.emplace_back(row, zuded->velmotype_serienr);
        }
        return rows_and_serials;
    };
    EXPECT_EQ(model::data_model().trunk[0].sub_kw[1], 0);
    EXPECT_EQ(model::data_model().zlk_MS.velmotype_serienr, ms_serial);
    // Guards the check above: if both places had the same type, a reset that gave the supply the
    // outgoing type would pass unnoticed.
    EXPECT_NE(model::data_model().zlk_MS.velmotype_serienr, model::data_model().zlk_afgaand.velmotype_serienr)
        << "a medium-voltage type, not the outgoing zuded's";
    // A trunk without branches has nothing to calculate and no block in a current file: a
    // Save and Open give it the New's type, the other places keep theirs.
    auto opened = types();
    // Trunk 0's own pair has already been checked inside types(), where its serial number had to
    // match its row. It is dropped only from the comparison across Save and Open.
    opened.pop_back();
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("current")), QStringLiteral(".zlk"), false));
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("current"), 0));
    }
    auto reopened = types();
    // The same last entry is removed here, so both lists hold the outgoing, transformer and
    // medium-voltage places in the same order.
    reopened.pop_back();
    EXPECT_EQ(reopened, opened);
}

}  // namespace velmo::files
