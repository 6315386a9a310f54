// Project files of versions 5.7.3 to 5.8.1: one value a line, found by position only, every
// place's base data, zuded and circuitry in sections of their own. Each version's file is written
// by the test from its description; the counts the format fixes are checked against it, the
// lines read back into their fields with the forms these versions wrote, and damage is refused.
#include "files/older/flat_573_581_tests.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

namespace velmo::files {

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
    std::map<int, std::pair<QByteArray, LineFinder>> written;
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
            written[c.version] = {write_older(QStringLiteral("conversions"), c.version, QString()), find_lines(layout())};
        }
        const auto& [base, finder] = written[c.version];
        const int line = c.line(finder, model::data_model());
        const QByteArray lines = with_lines(base, {{line, c.text}});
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

// 5.7.7 to 5.8.1 run the tests of every version in tests/files/older/v577_581/, beside this
// executable.
INSTANTIATE_TEST_SUITE_P(Versions, FlatFile, ::testing::Values(573, 574, 575, 576),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
