#pragma once
// The tests every version of 5.0 to 5.8.1 runs on its own layout (each executable instantiates
// them for its versions): Open and Save, refused damage, the line forms and the fuzz run.
#include "files/older/flat_file_fixture.h"

namespace velmo::files {

// A file opens through Open with the older-version notice, reads back what was written in the
// forms of its version and saves as a current file.
TEST_P(FlatFile, OpensThroughOpenAndSavesAsTheCurrentVersion)
{
    model::data_model().trunk[0].sub_kw[1] = 1;  // trunk 0 in use: a Save holds its branches
    const QList<QByteArray> written = write_flat(QStringLiteral("flat"));
    const LineFinder at = find_lines(layout());
    model::DataModel& w = model::data_model();
    // Files before 5.6.0 hold fewer of these fields (the efficiency class from 5.5.1, the cabinet
    // from 5.5, the rating from 5.4.1, three extra cables from 5.3, the external network from 5.1):
    // a field a version does not hold is not looked at.
    const auto held = [&](const void* field) { return at.holds(field); };
    const bool ie = held(&w.basis_geg_afgaand.IE), rating = held(&w.schakeling_afgaand.zekering),
               cable = held(&w.schakeling_afgaand.extravelmo[2].lengte), external = held(&w.rail.MVA_external),
               plus = held(&w.rail.trafo_plus), cabinet = held(&w.kastvent.kasttemp);
    const std::vector<int> columns = list_row_columns(*std::find_if(layout().begin(), layout().end(), [](const ProjectSection& s) {
        return s.kind == SectionKind::ListCells;
    }));
    const bool column_14 = std::find(columns.begin(), columns.end(), 14) != columns.end();
    if (ie) {
        EXPECT_EQ(written[at.file_line(&w.basis_geg_afgaand.IE) - 1], "TRUE\r") << "the efficiency class as a flag";
    }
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
    if (ie) {
        EXPECT_EQ(m.basis_geg_afgaand.IE, 3);
    }
    EXPECT_EQ(m.basis_geg_afgaand.stelsel, 1);
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(m.zlk_afgaand.temp_amb, 35);
    if (rating) {
        EXPECT_EQ(m.schakeling_afgaand.zekering, 63);
    }
    if (cable) {
        EXPECT_EQ(m.schakeling_afgaand.extravelmo[2].lengte, 14);
    }
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    if (external) {
        EXPECT_EQ(m.rail.MVA_external, 250e6) << "held in MVA";
    }
    if (plus) {
        EXPECT_EQ(m.rail.trafo_plus, 2);
    }
    EXPECT_EQ(m.trunk[0].sub_lengte[3], 4.5);
    if (cabinet) {
        EXPECT_EQ(m.kastvent.kasttemp, 41);
    }
    EXPECT_EQ(model::list_table().cells[3][0], QStringLiteral("M-3"));
    if (column_14) {
        EXPECT_EQ(model::list_table().cells[3][14], QStringLiteral("120"));
    }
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
    if (external) {
        EXPECT_EQ(model::data_model().rail.MVA_external, 250e6);
    }
    EXPECT_EQ(model::data_model().trunk[0].sub_lengte[3], 4.5) << "Save keeps every loaded branch";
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
    const DamagedLine cases[] = {
        {"letters in a real line", length, "8x", "line ", "lengte"},
        {"decimal comma", kva, "1250,5", "line ", "rail.kVA_trafo"},
        {"empty number line", ambient, "", "line ", "temp_amb"},
        {"beyond 32 bits", ambient, "2147483648", "line ", "temp_amb"},
        {"cut in the zuded section", length, "cut", "ends too early", "lengte"},
        {"cut before the marker line", marker, "cut", "ends too early", ""},
    };
    expect_refused(base.join('\n'), cases, answer_early_versions, 4);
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
    std::vector<Case> cases = {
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
    };
    // Before 5.6.1 a width is kept as read, and a negative one is damage; 5.4.2 keeps no width.
    const bool widths_kept = std::any_of(layout().begin(), layout().end(), [](const ProjectSection& s) {
        return s.kind == SectionKind::ColumnWidths;
    });
    if (widths_kept)
        cases.push_back({"width 10", widths, "10", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 10; }});
    if (widths_kept && version() >= 561) {
        cases.push_back({"width 9", widths, "9", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 20; }});
        cases.push_back({"width -5", widths, "-5", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 20; }});
    } else if (widths_kept) {
        cases.push_back({"width 9", widths, "9", [](const auto&, const ReadProject& r) { return r.list->column_width[0] == 9; }});
        cases.push_back({"width -5", widths, "-5", nullptr});
    }
    cases.push_back({"marker of any text", marker, "12.5 anything",
                     [](const auto&, const ReadProject& r) { return r.memo1.size() == 3; }});
    const QByteArray file = base.join('\n');
    for (const Case& c : cases) {
        if (c.line < 1)
            continue;  // a field the version does not hold (the efficiency class before 5.5.1, say)
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        ReadProject read;
        const ReadOutcome outcome = read_into(with_lines(file, {{c.line, c.text}}), *into, read);
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok()) << c.name;
            EXPECT_EQ(outcome.line, c.line) << c.name;
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << c.name << ": line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read)) << c.name;
    }
}

// Damaged files of the version end in a result, never a crash or a hang; a refused one leaves the
// open project in place.
TEST_P(FlatFile, MutatedFilesEndInAResult)
{
    const QList<QByteArray> lines = write_flat(QStringLiteral("flat"));
    EXPECT_GT(open_mutants(lines, quint32(version()), 6), 0) << "damage is found";
}

// The corrections of these files change the trunks the file held only: an unused trunk and its
// branches open as the New has them (not the trunk's device in every branch, nor a renumbered
// laying method).
TEST_P(FlatFile, AnUnusedTrunkOpensAsTheNews)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    const TrunkPlace fresh = trunk_place(7);
    const TrunkPlace fresh_last = trunk_place(model::max_stamvelmo);
    write_flat(QStringLiteral("unused"));
    ASSERT_TRUE(test::make_shipped_new_project());
    services::notitieblok2().set_regels({QStringLiteral("the open project's second pad")});
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_flat(QStringLiteral("unused"), user));
    }
    EXPECT_TRUE(services::notitieblok2().regels().isEmpty()) << "these files hold one note pad";
    EXPECT_EQ(differing_fields(trunk_place(7), fresh), QStringList());
    EXPECT_EQ(differing_fields(trunk_place(model::max_stamvelmo), fresh_last), QStringList());
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(m.schakeling_branch[7].is_eindgroep, fresh.schakeling_branch.is_eindgroep);
}

}  // namespace velmo::files
