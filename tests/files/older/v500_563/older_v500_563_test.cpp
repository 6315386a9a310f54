// Project files of versions 5.0 to 5.6.3: one value a line, found by position only, the circuit
// records in groups by kind, the module data, the list's cells and widths and the notes after a
// fixed run of lines. Each version's file is written by the test from its description; the
// lines the format gives are checked against it, the lines read back into their fields with
// the forms these versions wrote (the tests every such version runs, damage among them, are in
// v55_563 and v50_543).
#include "files/older/flat_file_fixture.h"
#include "files/project_values.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

namespace velmo::files {

namespace {

// The line of the marker before the notes: the fixed part of each version's file.
struct Anchors {
    // Version digits without their dots: 55 is 5.5 and 551 is 5.5.1, so the numbers don't sort by
    // age (55 is newer than 543). Look versions up by equality, not with less-than.
    int version;
    // Counted in lines of the file from 1, like the other positions here. It moves whenever a
    // section before it grows, which makes it a check on the length of the whole fixed part.
    int marker;
    // First line of each section. The widths start a whole number of thousands after the cells:
    // 15000 lines later in 561 to 563, 14000 in 542 to 560, 10000 in 54 and 541, and 9000 in 50 to
    // 53. A new row that breaks this pattern deserves a second look.
    int list_cells, list_widths, transformer, trunk, protection;
};
// Newest first. The positions are written out rather than computed from the layout, because a
// number taken from the layout would agree with it even when the layout is wrong.
const Anchors anchors[] = {
    {563, 16225, 799, 15799, 512, 542, 359},
    {562, 15877, 781, 15781, 504, 525, 351},
    {561, 15789, 711, 15711, 436, 455, 308},
    {560, 14788, 711, 14711, 436, 455, 308},
    {551, 14735, 662, 14662, 387, 406, 259},
    {55, 14690, 617, 14617, 340, 359, 212},
    {543, 14644, 612, 14612, 335, 354, 207},
    {542, 14606, 574, 14574, 297, 316, 206},
    {541, 10602, 574, 10574, 297, 316, 206},
    {54, 10555, 532, 10532, 256, 275, 201},
    {53, 9548, 532, 9532, 256, 275, 201},
    {52, 9537, 523, 9523, 256, 275, 201},
    {51, 9532, 518, 9518, 251, 270, 196},
    {50, 9483, 469, 9469, 204, 221, 171},
};

}  // namespace

// The sections start on the lines the format gives, and the fixed part ends on its marker line.
TEST_F(FlatProject, v500_563_SectionsLieOnTheFormatsLines)
{
    for (const Anchors& a : anchors) {
        SCOPED_TRACE(a.version);
        // layout() takes no version, so the version has to be set before each call; otherwise the
        // lines of the previous round are compared.
        file_version = a.version;
        const LineFinder lines = find_lines(layout());
        const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
        // EXPECT rather than ASSERT lets one run show each section that moved. When they all
        // differ by the same amount, the cause lies before the first of them.
        EXPECT_EQ(start("note pads"), a.marker) << "the marker line";
        EXPECT_EQ(start("list cells"), a.list_cells);
        EXPECT_EQ(start("list column widths"), a.list_widths);
        EXPECT_EQ(start("transformer module"), a.transformer);
        EXPECT_EQ(start("trunk table"), a.trunk);
        EXPECT_EQ(start("protection of the outgoing circuit"), a.protection);
    }
}

// Single fields on the lines the format gives them.
TEST_F(FlatProject, v500_563_FieldsLieOnTheFormatsLines)
{
    using Model = model::DataModel;
    // One field and the line it must have. The field is a function that returns an address, since
    // the finder knows fields by their address in the open project; the address of the same field
    // in a copy of the model would not be found.
    struct Case {
        int version;
        const void* (*field)(const Model&);
        int line;
    };
    // Several rows tie in with the anchors: netvermogen_mva_max on 204, 251 and 297 is the first
    // line of the transformer module in 50, 51 and 541. Other fields lie far from their section,
    // between the column widths and the marker: in 551 the widths start on 14662 and the marker is
    // on 14735, with IE on 14732 and onderlinge_afstand on 14733. Such late lines are the easiest
    // to misplace when a layout is changed.
    const Case cases[] = {
        {50, [](const Model& m) -> const void* { return &m.rail.netvermogen_mva_max; }, 204},
        {50, [](const Model& m) -> const void* { return &m.basis_geg_grid[0].Unet; }, 45},  // L1, then L2 on 58
        {50, [](const Model& m) -> const void* { return &m.zlk_grid[0].velmotype_volgnr; }, 147},
        {50, [](const Model& m) -> const void* { return &m.schakeling_voorbev.veiligheidtype_volgnr; }, 175},
        {50, [](const Model& m) -> const void* { return &m.schakeling_paramset[1].circuit; }, 193},
        {50, [](const Model& m) -> const void* { return &m.lijst_paneel_berekening.keuzeUittrekbaar; }, 9478},
        {51, [](const Model& m) -> const void* { return &m.rail.netvermogen_mva_max; }, 251},
        {51, [](const Model& m) -> const void* { return &m.rail.MVA_external; }, 254},
        {51, [](const Model& m) -> const void* { return &m.rail.ms_ring; }, 269},
        {52, [](const Model& m) -> const void* { return &m.schakeling_afgaand.extravelmo[1].lengte; }, 520},
        {54, [](const Model& m) -> const void* { return &m.zlk_trunk[0].grond_intermittend_keuze; }, 10553},
        {541, [](const Model& m) -> const void* { return &m.rail.netvermogen_mva_max; }, 297},
        {541, [](const Model& m) -> const void* { return &m.schakeling_grid[0].circuit; }, 284},
        {542, [](const Model& m) -> const void* { return &m.printinfo.datum; }, 14600},
        {542, [](const Model& m) -> const void* { return &m.rail.Uk_generator; }, 14601},
        {55, [](const Model& m) -> const void* { return &m.kastvent.diepte; }, 14644},
        {551, [](const Model& m) -> const void* { return &m.basis_geg_grid[0].IE; }, 14732},
        {551, [](const Model& m) -> const void* { return &m.zlk_afgaand.onderlinge_afstand; }, 14733},
        {561, [](const Model& m) -> const void* { return &m.transformatorkoeling.kVA_benodigd; }, 15779},
        {561, [](const Model& m) -> const void* { return &m.schakeling_voorbev.inverse_k_waarde; }, 15787},
        {562, [](const Model& m) -> const void* { return &m.aandrijfrendement.IE; }, 15857},
        {562, [](const Model& m) -> const void* { return &m.schakeling_generator[1].circuit; }, 402},
        {562, [](const Model& m) -> const void* { return &m.rail.kVA_generator[4]; }, 15862},
        {563, [](const Model& m) -> const void* { return &m.schakeling_paramset[1].circuit; }, 118},  // L1's flag
        {563, [](const Model& m) -> const void* { return &m.basis_geg_generator[1].Unet; }, 39},
        {563, [](const Model& m) -> const void* { return &m.verlichting.goedereflectie; }, 16221},
    };
    for (const Case& c : cases) {
        file_version = c.version;
        // The finder is built anew for each case, after the version is set. The address comes from
        // the open project, the same one the layout names.
        EXPECT_EQ(find_lines(layout()).file_line(c.field(model::data_model())), c.line) << c.version;
    }
}

// What the lines of these versions mean beyond their field: the ring and size-system texts, the
// heading rows of the protection table, the flags that are codes, the texts compared with TRUE,
// the list rows L1 and L2 on row 0 of the list, and the values the readers set themselves.
TEST_F(FlatProject, v500_563_Conversions)
{
    using Model = model::DataModel;
    using Lines = std::vector<std::pair<int, const char*>>;
    // One conversion: which lines of a written file are replaced, and what the model or the list
    // must hold once the file is read. The changes are functions because the finder for a version
    // exists only when the loop below reaches its first case.
    struct Case {
        int version;
        const char* name;
        // Gives pairs of file line and new text. For a file that must be refused, the first pair
        // has to be the offending line, because the loop compares the reported line with that one.
        std::function<Lines(const LineFinder&, const Model&)> lines;
        std::function<bool(const Model&, const ReadProject&)> holds;  // null: refused at the first line
    };
    // Builds the change of a single line, the one the finder gives for the field. The inner
    // function captures by value, since it is called long after this one has returned.
    const auto one = [](const auto field, const char* text) {
        return [=](const LineFinder& f, const Model& w) { return Lines{{f.file_line(field(w)), text}}; };
    };
    // A negative value stands for a refused text, which works because the accepted ring values
    // here are positive. 5.1 and 5.5.1 take the words in either case, TRUE as 0.5 and False as
    // 1.0, or a number with a point, even after a blank. A comma, an empty line or other letters
    // are refused, and 5.6.0 refuses the words as well.
    const auto ring = [&](int version, const char* text, double value) {
        return Case{version, text, one([](const Model& w) { return &w.rail.ms_ring; }, text),
                    value < 0 ? std::function<bool(const Model&, const ReadProject&)>{}
                              : [=](const Model& m, const ReadProject&) { return m.rail.ms_ring == value; }};
    };
    // Same use of a negative value, but the words are stricter than those of the ring: before
    // 5.6.0 TRUE gives 1 and FALSE gives 0, while lower-case true is refused. A plain number such
    // as 2 is kept, and 5.6.0 takes the number only.
    const auto awg = [&](int version, const char* text, int value) {
        return Case{version, text, one([](const Model& w) { return &w.zlk_trafo.is_awg; }, text),
                    value < 0 ? std::function<bool(const Model&, const ReadProject&)>{}
                              : [=](const Model& m, const ReadProject&) { return m.zlk_trafo.is_awg == value; }};
    };
    // Only the exact text TRUE turns the circuit into 60; "true" and an empty line both leave 50
    // and are not refused.
    const auto circuit_of_562 = [&](const char* text, int value) {
        // The late text, after the circuit group's code on line 351.
        return Case{562, text, [=](const LineFinder&, const Model&) { return Lines{{15860, text}}; },
                    [=](const Model& m, const ReadProject&) { return m.schakeling_afgaand.circuit == value; }};
    };
    // A file's line of one of the groups of a section (the first line of the field's group plus
    // `groups` groups of `size` lines).
    const auto later_group = [](const auto field, int groups, int size, const char* text) {
        // For a repeated group, where the finder gives one line for a field the file holds more
        // than once. With 1 group of 28 lines the change lands 28 lines further on, in the next
        // list row's record.
        return [=](const LineFinder& f, const Model& w) { return Lines{{f.file_line(field(w)) + groups * size, text}}; };
    };
    // Cases with the same text in two versions mark where a meaning changes. Thermal release "2"
    // gives 2 in 563 but 1 in 562; drive class "true" gives 3 in 563 but 2 in 562. Keep both
    // halves of such a pair when a case is changed, as one alone doesn't show the boundary.
    const std::vector<Case> cases = {
        ring(51, "TRUE", 0.5), ring(51, "true", 0.5), ring(551, "False", 1.0), ring(51, "0.8", 0.8), ring(551, " 0.8", 0.8),
        ring(51, "0,8", -1), ring(551, "abc", -1), ring(51, "", -1), ring(560, "TRUE", -1), ring(560, "0.75", 0.75),
        awg(52, "TRUE", 1), awg(551, "FALSE", 0), awg(55, "2", 2), awg(52, "true", -1), awg(551, "", -1), awg(54, "1 x", -1),
        awg(560, "3", 3), awg(560, "TRUE", -1),
        {50, "heading row of the outgoing circuit, the upstream device's row as read",
         [](const LineFinder& f, const Model& w) {
             const int row = f.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr);
             return Lines{{row, "12"}, {row + 3, "12"}, {row + 11 + 3, "12"}, {row + 22 + 3, "14"}};
         },
         [](const Model& m, const ReadProject&) {
             // The outgoing circuit's 12 is raised by one to 13, while the upstream device holds
             // 14, the text of the last line, unraised. In 562 the outgoing row goes up by ten
             // instead, 12 to 22, so 2147483640 would become 2147483650, past the 32-bit limit of
             // 2147483647, and is refused rather than wrapped.
             return m.schakeling_afgaand.veiligheidtype_volgnr == 13 && m.schakeling_voorbev.veiligheidtype_volgnr == 14;
         }},
        {562, "outgoing circuit's row nine below its table row",
         one([](const Model& w) { return &w.schakeling_afgaand.veiligheidtype_volgnr; }, "12"),
         [](const Model& m, const ReadProject&) { return m.schakeling_afgaand.veiligheidtype_volgnr == 22; }},
        {562, "transformer's row as every other", one([](const Model& w) { return &w.schakeling_trafo.veiligheidtype_volgnr; }, "12"),
         [](const Model& m, const ReadProject&) { return m.schakeling_trafo.veiligheidtype_volgnr == 13; }},
        {562, "outgoing row beyond 32 bits when raised",
         one([](const Model& w) { return &w.schakeling_afgaand.veiligheidtype_volgnr; }, "2147483640"), nullptr},
        {563, "row 0, 2001 and beyond the table kept", [](const LineFinder& f, const Model& w) {
             // Reading keeps rows that name no type as they stand. Replacing them is left to the
             // corrections made on opening, which RowsOutsideTheTableGiveTheDefaultDevice checks.
             return Lines{{f.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr), "0"},
                          {f.file_line(&w.schakeling_trafo.veiligheidtype_volgnr), "2001"}};
         },
         [](const Model& m, const ReadProject&) {
             return m.schakeling_afgaand.veiligheidtype_volgnr == 0 && m.schakeling_trafo.veiligheidtype_volgnr == 2001;
         }},
        circuit_of_562("TRUE", 60), circuit_of_562("true", 50), circuit_of_562("", 50),
        {562, "drive class compared exactly", one([](const Model& w) { return &w.aandrijfrendement.IE; }, "true"),
         [](const Model& m, const ReadProject&) { return m.aandrijfrendement.IE == 2; }},
        {563, "drive class as a flag", one([](const Model& w) { return &w.aandrijfrendement.IE; }, "true"),
         [](const Model& m, const ReadProject&) { return m.aandrijfrendement.IE == 3; }},
        {563, "transformer selectivity compared exactly", [](const LineFinder&, const Model&) { return Lines{{15824, "true"}}; },
         [](const Model& m, const ReadProject&) { return m.schakeling_trafo.selektiviteit == 2; }},
        {563, "transformer selectivity TRUE", [](const LineFinder&, const Model&) { return Lines{{15824, "TRUE"}}; },
         [](const Model& m, const ReadProject&) { return m.schakeling_trafo.selektiviteit == 3; }},
        {563, "inverter flags leave no trace",
         [](const LineFinder& f, const Model& w) {
             // The outgoing circuit's group on line 359; its flag on 22, list row L1's on 118.
             return Lines{{359, "10"}, {f.file_line(&w.schakeling_afgaand.circuit), "TRUE"}, {118, "TRUE"}};
         },
         [](const Model& m, const ReadProject&) {
             // The code 10 holds although the flag says TRUE. The list row is compared with the
             // open project, which is still the one the file was written from, because reading
             // fills another model.
             return m.schakeling_afgaand.circuit == 10 &&
                    m.schakeling_paramset[1].circuit == model::data_model().schakeling_paramset[1].circuit;
         }},
        {563, "thermal release as a number", one([](const Model& w) { return &w.schakeling_afgaand.th_bev; }, "2"),
         [](const Model& m, const ReadProject&) { return m.schakeling_afgaand.th_bev == 2; }},
        {562, "thermal release TRUE: none", one([](const Model& w) { return &w.schakeling_afgaand.th_bev; }, "TRUE"),
         [](const Model& m, const ReadProject&) { return m.schakeling_afgaand.th_bev == 0; }},
        {562, "thermal release as a number", one([](const Model& w) { return &w.schakeling_afgaand.th_bev; }, "2"),
         [](const Model& m, const ReadProject&) { return m.schakeling_afgaand.th_bev == 1; }},
        {560, "list row L2's base data after L1's, on row 0",
         [](const LineFinder& f, const Model& w) {
             const int kw = f.file_line(&w.basis_geg_grid[0].kW);
             // Both records are read into row 0, so the later one wins: L2's 22, 15 lines further
             // on, replaces L1's 11. For the zuded of the next case the order is reversed, and it
             // is L1's record, 28 lines after L2's, that remains.
             return Lines{{kw, "11"}, {kw + 15, "22"}};
         },
         [](const Model& m, const ReadProject&) { return m.basis_geg_grid[0].kW == 22; }},
        {560, "list row L1's zuded after L2's", later_group([](const Model& w) { return &w.zlk_grid[0].lengte; }, 1, 28, "31"),
         [](const Model& m, const ReadProject&) { return m.zlk_grid[0].lengte == 31; }},
        {551, "efficiency class of list row L2", one([](const Model& w) { return &w.basis_geg_grid[0].IE; }, "true"),
         [](const Model& m, const ReadProject&) { return m.basis_geg_grid[0].IE == 3; }},
        {54, "intermittent load of trunk 0", one([](const Model& w) { return &w.zlk_trunk[0].grond_intermittend_keuze; }, "TRUE"),
         [](const Model& m, const ReadProject&) { return m.zlk_trunk[0].grond_intermittend_keuze == 1; }},
        {55, "branch 0's voltage-drop limit in the trunk table",
         one([](const Model& w) { return &w.zlk_branch[0].dumax; }, "3.5"),
         [](const Model& m, const ReadProject&) { return m.zlk_branch[0].dumax == 3.5; }},
        {542, "generator impedance of 1 % kept out", one([](const Model& w) { return &w.rail.Uk_generator; }, "1"),
         [](const Model& m, const ReadProject&) { return m.rail.Uk_generator == model::make_data_model()->rail.Uk_generator; }},
        {542, "generator impedance of 6 %", one([](const Model& w) { return &w.rail.Uk_generator; }, "6"),
         [](const Model& m, const ReadProject&) { return m.rail.Uk_generator == 6; }},
        {542, "number cells with a decimal comma in Dutch",
         [](const LineFinder& f, const Model&) {
             const int row1 = f.starts.value(QStringLiteral("list cells")) + 2;
             // The order of lines within a list row is not the order of its columns: here the
             // second line goes to column 4 and the third to column 6. The 7.5 gets a comma, the
             // whole number 3 stays as it is.
             return Lines{{row1 + 1, "7.5"}, {row1 + 2, "3"}};
         },
         [](const Model&, const ReadProject& r) { return r.list->cells[1][4] == u"7,5" && r.list->cells[1][6] == u"3"; }},
        {541, "number cells as read", [](const LineFinder& f, const Model&) {
             // In this version column 4 is the fifth line of the row, and its point stays a point.
             return Lines{{f.starts.value(QStringLiteral("list cells")) + 2 + 4, "7.5"}};
         },
         [](const Model&, const ReadProject& r) { return r.list->cells[1][4] == u"7.5"; }},
        {563, "cos φ beside a power, also 0",
         [](const LineFinder& f, const Model&) {
             const int row1 = f.starts.value(QStringLiteral("list cells")) + 2;
             // A list row takes 15 lines in this version, so the second change is the same cell of
             // row 2. What counts is whether the power line has text, not its value: "0" still
             // brings the 0.85 in column 8, an empty line leaves that column empty.
             return Lines{{row1 + 1, "0"}, {row1 + 15 + 1, ""}};
         },
         [](const Model&, const ReadProject& r) { return r.list->cells[1][8] == u"0.85" && r.list->cells[2][8].isEmpty(); }},
        {563, "user type 1 in the slot of the interface language",
         [](const LineFinder&, const Model&) { return Lines{{15877, "Own fuse"}, {15878, "12.5"}}; },
         [](const Model&, const ReadProject& r) {
             // The name goes to the first language slot only, so the second must stay empty; the
             // line after it is the first current of the type.
             const UserProtectionRow& own = r.values.user_protection[1];
             return own.omschr[0] == u"Own fuse" && own.omschr[1].isEmpty() && own.user_punt_stroom[1][1] == 12.5;
         }},
        {50, "network power 2.5 to the even", one([](const Model& w) { return &w.rail.netvermogen_mva_max; }, "2.5"),
         [](const Model& m, const ReadProject&) { return m.rail.netvermogen_mva_max == 2; }},
        {51, "network power -2.5 to the even", one([](const Model& w) { return &w.rail.netvermogen_mva_max; }, "-2.5"),
         [](const Model& m, const ReadProject&) { return m.rail.netvermogen_mva_max == -2; }},
        {563, "discount with a comma", one([](const Model&) { return &model::definition_globals().prijskorting; }, "12,5"),
         nullptr},
        {50, "generators 2 to 4 none", one([](const Model& w) { return &w.rail.kVA_generator[1]; }, "100"),
         [](const Model& m, const ReadProject&) {
             // Three outcomes in one check, against values put in before reading: 1 comes from the
             // file, 3 held 99 and must have been set to 0 by the reader, and 5 held 77 and must
             // not have been touched.
             return m.rail.kVA_generator[1] == 100 && m.rail.kVA_generator[3] == 0 && m.rail.kVA_generator[5] == 77;
         }},
        {562, "generators 2 and 3 in the transformer module", one([](const Model& w) { return &w.rail.kVA_generator[3]; }, "300"),
         [](const Model& m, const ReadProject&) { return m.rail.kVA_generator[3] == 300; }},
        {52, "first extra cable to trunk 0 and the supply", one([](const Model& w) { return &w.schakeling_afgaand.extravelmo[1].lengte; }, "17"),
         [](const Model& m, const ReadProject&) {
             // One line of the outgoing circuit reaches two other circuits. Extra cable 2 must
             // stay 0, so that a copy of the wrong entry shows.
             return m.schakeling_trunk[0].extravelmo[1].lengte == 17 && m.schakeling_supply.extravelmo[1].lengte == 17 &&
                    m.schakeling_trunk[0].extravelmo[2].lengte == 0;
         }},
        {52, "letters in a real line", one([](const Model& w) { return &w.zlk_afgaand.lengte; }, "8x"), nullptr},
        {541, "decimal comma", one([](const Model& w) { return &w.rail.kVA_trafo; }, "1250,5"), nullptr},
        {541, "empty number line", one([](const Model& w) { return &w.zlk_afgaand.temp_amb; }, ""), nullptr},
        {53, "letters after a number", one([](const Model& w) { return &w.rail.kVA_trafo; }, "1250kVA"), nullptr},
        {53, "beyond 32 bits", one([](const Model& w) { return &w.zlk_afgaand.temp_amb; }, "2147483648"), nullptr},
        {561, "late inverse-time k with a comma", one([](const Model& w) { return &w.schakeling_voorbev.inverse_k_waarde; }, "0,5"),
         nullptr},
        {561, "late inverse-time k of the upstream device",
         one([](const Model& w) { return &w.schakeling_voorbev.inverse_k_waarde; }, "0.25"),
         [](const Model& m, const ReadProject&) { return m.schakeling_voorbev.inverse_k_waarde == 0.25; }},
    };
    // One project written in each version's layout (the finders name its fields).
    ASSERT_TRUE(test::make_shipped_new_project());
    // Empties the outgoing circuit's extra cables before the first file is written, so a length
    // found after reading comes from the text a case puts in.
    for (int k = 1; k <= 3; ++k)
        model::data_model().schakeling_afgaand.extravelmo[k] = {};
    // Files and finders by version, so that a version with many cases is written once. The open
    // project must stay unchanged from here to the last case: the finders hold addresses in it and
    // some cases compare with its values.
    std::map<int, std::pair<QList<QByteArray>, LineFinder>> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.version));
        file_version = c.version;
        if (!written.contains(c.version)) {
            written[c.version] = {write_older(QStringLiteral("conversions"), c.version, QString()).split('\n'), find_lines(layout())};
        }
        const auto& [base, finder] = written[c.version];
        // A copy, so that the changes of one case don't reach the next case of the same version.
        QList<QByteArray> lines = base;
        const Lines changes = c.lines(finder, model::data_model());
        for (const auto& [line, text] : changes) {
            // A field the version's layout lacks gives no usable line; without this stop the text
            // would go to a wrong line and the case might pass for the wrong reason.
            ASSERT_GT(line, 1) << "a line of the layout";
            set_line(lines, line, text);
        }
        // A fresh model for each case, separate from the open project, so nothing read by an
        // earlier case can satisfy a later one.
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        // Marks for the generator cases: neither 99 nor 77 is a value the cases write, which tells
        // "set to 0 by the reader" from "left alone".
        into->rail.kVA_generator[3] = 99;
        into->rail.kVA_generator[5] = 77;
        ReadProject read;
        const ReadOutcome outcome = read_with_headings(lines, *into, read, 0);
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok());
            // Being refused is not enough: the fault must be reported on the changed line,
            // otherwise the file may have failed over something else.
            EXPECT_EQ(outcome.line, changes.front().first);
            continue;
        }
        // Stops the test before the check, since a model filled only up to the fault would give
        // misleading results.
        ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_TRUE(c.holds(*into, read));
    }
}

// 5.0 and 5.1 read the outgoing circuit's extra cable only when the file goes on, but the list
// follows it: a file that ends before the extra cable is cut short all the same.
TEST_F(FlatProject, v50_v51_FileEndingBeforeTheExtraCableIsCutShort)
{
    // The extra cable takes the last three lines before the list cells, which start on 469 in 50
    // and on 518 in 51.
    for (const auto& [version, extra_cable] : {std::pair{50, 466}, std::pair{51, 515}}) {
        SCOPED_TRACE(version);
        file_version = version;
        const QList<QByteArray> lines = write_older(QStringLiteral("cut"), version, QString()).split('\n');
        // Ties the written-out number to the layout. If the layout moves, this fails first and
        // explains why the cut below is in the wrong place.
        EXPECT_EQ(find_lines(layout()).file_line(&model::data_model().schakeling_afgaand.extravelmo[1].lengte), extra_cable);
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        ReadProject read;
        // Keeps everything before the extra cable: for 50 the first 465 lines, so that 466 is the
        // first one missing and the line the outcome has to name.
        const ReadOutcome outcome = read_into(lines.mid(0, extra_cable - 1), *into, read);
        EXPECT_EQ(outcome.fault, ReadFault::ShortFile);
        EXPECT_EQ(outcome.line, extra_cable);
    }
}

// A protection row outside the table names no type: the file is not refused, and after the
// corrections the circuit has its default device.
TEST_F(FlatProject, v500_563_RowsOutsideTheTableGiveTheDefaultDevice)
{
    // These two treat the outgoing row differently on reading, 563 keeping it and 50 raising it,
    // so the replacement is tried after both.
    for (const int version : {563, 50}) {
        SCOPED_TRACE(version);
        file_version = version;
        // Needed in each round, as the round before leaves its damaged file open as the project.
        ASSERT_TRUE(test::make_shipped_new_project());
        const model::DataModel& w = model::data_model();
        QList<QByteArray> lines = write_older(QStringLiteral("rows"), version, QString()).split('\n');
        const LineFinder at = find_lines(layout());
        // One row above the table and one at zero, in two different circuits, so both ends are
        // tried with a single file.
        set_line(lines, at.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr), "2001");
        set_line(lines, at.file_line(&w.schakeling_trunk[0].veiligheidtype_volgnr), "0");
        write_bytes(QStringLiteral("rows"), lines.join('\n'));
        // Starts from a new project again, so the devices checked below can't be left over from
        // the project that was written.
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_flat(QStringLiteral("rows"), user));
        }
        for (const model::lijst5* device : {&model::data_model().schakeling_afgaand, &model::data_model().schakeling_trunk[0]}) {
            EXPECT_EQ(device->veiligheidtype_serienr, device->veiligheidtype_serienr_default);
            // Row and serial number must name the same type: a corrected serial number beside the
            // old row would pass the check above but not this one.
            EXPECT_EQ(model::veiligheidtypen()[device->veiligheidtype_volgnr].serienr, device->veiligheidtype_serienr);
        }
    }
}

// The corrections follow the version handed on: a 5.3 file (530) has its branch circuits copied
// from the trunk's and its list rows moved to the later columns; a 5.4 file (handed on as 541)
// only the list rows; a 5.4.1 file (542) neither.
TEST_F(FlatProject, v53_v54_v541_CorrectionsByTheVersionHandedOn)
{
    for (const int version : {53, 54, 541}) {
        SCOPED_TRACE(version);
        file_version = version;
        ASSERT_TRUE(test::make_shipped_new_project());
        // A mark in the trunk circuit that should turn up in branch 0 only if the copy is made.
        model::data_model().schakeling_trunk[0].temp_panel = 45;
        model::list_table().cells[1][0] = QStringLiteral("M-1");
        // The mark for the list rows: whether it comes back in column 4 or 5 tells if the row was
        // moved.
        model::list_table().cells[1][4] = QStringLiteral("7");
        write_older(QStringLiteral("corrected"), version, QString());
        ASSERT_TRUE(test::make_shipped_new_project());
        // Taken from the new project before the file is opened, since opening replaces it. This is
        // the value branch 0 must still have when nothing is copied.
        const std::int32_t new_panel = model::data_model().schakeling_branch[0].temp_panel;
        // If the shipped project also had 45 here, a copied and an untouched branch would look
        // alike and the test would prove nothing.
        ASSERT_NE(new_panel, 45);
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_flat(QStringLiteral("corrected"), user));
        }
        const model::DataModel& m = model::data_model();
        // Only 53 gets the trunk's 45. The same expression also checks that 54 and 541 leave the
        // branch alone, so a correction applied to too many versions fails too.
        EXPECT_EQ(m.schakeling_branch[0].temp_panel, version == 53 ? 45 : new_panel);
        const auto& row = model::list_table().cells[1];
        if (version == 541) {
            EXPECT_EQ(row[4], QStringLiteral("7"));
        } else {
            EXPECT_EQ(row[5], QStringLiteral("7")) << "one column to the right";
            // The move frees column 4, which is filled with the row number of the list circuit's
            // protection type. The expected text is taken from the model, as that row may itself
            // be changed by the corrections.
            EXPECT_EQ(row[4], QString::number(m.schakeling_grid[0].veiligheidtype_volgnr)) << "the list circuit's device";
        }
    }
}

}  // namespace velmo::files
