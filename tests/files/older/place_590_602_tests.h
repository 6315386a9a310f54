/*
 * Fills the live model with telltale values, has them written in the layout of the version under
 * test and opens that file over a new project. A checked field then comes back as stored, as
 * converted, or as the new project had it. The numbers in `formats` are the measure for the
 * layout, and several damaged lines are worked out from them. Lines are looked up by the address
 * of a model field, so a finder goes with the live model. `set_place_project` and `place_damage`
 * are not inline and exist under the same names for the later versions, so an executable can hold
 * only one of the two sets, included once.
 */
#pragma once
// Project files of versions 5.9.0 to 6.0.2: the format's counts per version, Open with its notice
// and Save, the lines these versions convert, refused damage and the fuzz run. Every fixture is
// written from the version's description by the program's own writer. Two executables
// instantiate the set, for 5.9.0 to 5.9.2 and for 6.0.0 to 6.0.2, so that the versions run
// beside each other.
#include "files/older/place_file_tests.h"
#include "model/definition_globals.h"
#include "model/program_state.h"

#include <array>
#include <functional>

namespace velmo::files {

namespace {

// The counts and first lines the format fixes for each version.
struct Format {
    int version;
    // Sizes of parts in file order, except that `trailing` is the used share of the 500 lines
    // before "MEMO" and adds nothing to the total. The header (8 lines), the tools (141) and the
    // user types (401) have the same size in all six versions and are therefore not listed.
    int base, zuded, devices, busbar_and_trunk, list, options, trailing;
    // File lines counted from 1, which must agree with the counts. For 590: zuded at 10 + 5325 =
    // 5335, list at 5335 + 5964 + 4066 + 251 + 141 = 15757, options at 15757 + 22023 = 37780,
    // "MEMO" at 37780 + 73 + 401 + 500 = 38754.
    int zuded_first, list_first, options_first, memo;
    int late_number;  // the first number line of the reserve, counted from its start (-1: none)
    // The 1000 rows of cells and the one row of column widths take equally many lines, and a
    // single line follows them: (22023 - 1) / 1001 = 22 for 590. A count that does not fit this
    // pattern would be rounded down silently.
    int row_lines() const { return (list - 1) / 1001; }
};

// The list grows by one column at a time: 22 lines per row in 590, 23 in 591, 24 from 592 to 601
// and 25 in 602. The versions at which the Open test starts to expect cells 3, 21 and 20 of a row
// follow these steps.
constexpr Format formats[] = {
    {590, 5325, 5964, 4066, 251, 22023, 73, 217, 5335, 15757, 37780, 38754, 0},
    {591, 5538, 5964, 4066, 251, 23024, 74, 222, 5548, 15970, 38994, 39969, 5},
    {592, 4047, 5964, 4280, 253, 24025, 78, 0, 4057, 14695, 38720, 39699, -1},
    {600, 4260, 6177, 4280, 254, 24025, 79, 7, 4270, 15122, 39147, 40127, 0},
    {601, 4260, 7242, 4280, 256, 24025, 79, 1, 4270, 16189, 40214, 41194, 0},
    {602, 4260, 7242, 4280, 257, 25026, 79, 2, 4270, 16190, 41216, 42196, 0},
};

// `version` has to be one of the rows of `formats`, because the search result is dereferenced
// without a test for the end.
const Format& format_of(int version)
{
    return *std::find_if(std::begin(formats), std::end(formats), [&](const Format& f) { return f.version == version; });
}

}  // namespace

// The version is ignored: the same values go into the model for all six. What a version cannot
// hold is lost on the way, and the Open test then expects the new project's value or an empty
// cell.
void set_place_project(int)
{
    model::DataModel& m = model::data_model();
    model::project_globals().taal_van_de_file = 1;
    m.printinfo.projektnaam = QStringLiteral("  Quay 4");
    m.basis_geg_trafo.Unet = 10500;
    m.basis_geg_afgaand.IE = 2;
    // 1 here and 3 on the next line are values that must not survive: Open has to bring back 2 and
    // 1.
    m.basis_geg_generator[1].aanraak_veilig = 1;
    m.basis_geg_generator[1].stelsel = 3;
    m.basis_geg_afgaand.lichaamsvochtigheid = 2;
    m.basis_geg_afgaand.medisch = true;
    m.basis_geg_afgaand.doeGeenKortsluitberekening = true;
    m.zlk_afgaand.lengte = 87.5;
    m.zlk_afgaand.kontaktweerstand = 0.35;
    m.zlk_afgaand.grondvelmodiepte = 0.8;
    m.zlk_afgaand.is_fb = 90;
    m.zlk_afgaand.fb_deel = 40;
    m.zlk_trafo.doorsnedemin_gekozen = 4;
    m.schakeling_voorbev.zekering = 160;
    m.rail.kVA_trafo = 1250;
    m.rail.MVA_external = 250;
    m.rail.trafovelmo_berekenen_per_een_trafo = true;
    m.rail.Uk_generator = 11.5;
    // Generators 1 and 4 get opposite flags, so that a true flag 4 after Open can only have come
    // from elsewhere than its own value here.
    m.rail.generator_is_emergency[1] = true;
    m.rail.generator_is_emergency[4] = false;
    m.aandrijfrendement.IE = 3;
    m.rail.inrushcurrent_trafo = 14.5;
    m.rail.railgeleiderafstand_ivmkrachtberekening = 0.08;
    m.rail.raillengte_ivmkrachtberekening = 2.5;
    m.trunk[0].sub_lengte[16] = 4.5;
    m.pompas.flow = 12.5;
    model::list_table().cells[3][0] = QStringLiteral("M-3");
    model::list_table().cells[3][3] = QStringLiteral("R3");
    model::list_table().cells[3][20] = QStringLiteral("bus 3");
    model::list_table().cells[3][21] = QStringLiteral("K21");
    model::list_table().cells[1000][1] = QStringLiteral("last row");
    model::list_table().column_width[5] = 64;
    // Index 24 is the 25th column, which only 602 has; the other versions must leave the default
    // width.
    model::list_table().column_width[24] = 77;
    // The globals are changed in a local copy, which has no effect until it is published below.
    model::DefinitionGlobals definition = model::definition_globals();
    definition.velmo_parallel_max = 6;
    definition.aanloopstroom_voor_terug_werking = 7;
    model::publish_definition_globals(definition);
    m.transformatorkoeling.platdak = 12.5;
    m.optimum_belastingsvariaties.h[12] = 1500;
    services::notitieblok1().set_regels({QStringLiteral("old note")});
}

// `lines` must come from the fixture of this same version. The last text of an entry names the
// field expected in the message and is empty where none is checked, as for skipped lines and most
// cuts.
std::vector<DamagedLine> place_damage(int version, const LineFinder& lines)
{
    const model::DataModel& m = model::data_model();
    const Format& f = format_of(version);
    const int contact = lines.file_line(&m.zlk_afgaand.kontaktweerstand);
    // The reserve is the 500 lines directly before "MEMO", so this is its first line: 38754 - 500
    // = 38254 for 590.
    const int late = f.memo - 500;
    // For 591 this gives 39469 + 5 = 39474. 592 has no number line in its reserve (-1), so the
    // entry falls back on the transformer's kVA line and still damages a number.
    const int late_number = f.late_number >= 0 ? late + f.late_number : lines.file_line(&m.rail.kVA_trafo);
    // The entries cover the ways a line can be wrong: a stray letter, an empty line, a decimal
    // comma where "0.35" would be read, and the end marker in lower case. Lines whose value is
    // skipped must be checked too. The cuts fall in different parts, so that running out of lines
    // is noticed in each of them.
    return {
        {"letter in a real line", lines.file_line(&m.zlk_afgaand.lengte), "8x", "line ", "lengte"},
        {"empty number line", lines.file_line(&m.rail.kVA_trafo), "", "line ", "rail.kVA_trafo"},
        {"comma in the contact resistance", contact, "0,35", "line ", "kontaktweerstand"},
        {"letters in a skipped real of the base data", lines.file_line(&m.basis_geg_trafo.aanloopstroom) + 2, "x", "line ", ""},
        {"letters in a number of the reserve", late_number, "abc", "line ", ""},
        {"wrong MEMO", f.memo, "memo", "end marker", "MEMO"},
        {"cut in the zuded", f.zuded_first + 40, "cut", "ends too early", ""},
        {"cut in the list", f.list_first + 100, "cut", "ends too early", ""},
        {"cut in the options", f.options_first + 3, "cut", "ends too early", ""},
        {"cut in the reserve", late + 1, "cut", "ends too early", ""},
        {"cut before MEMO", f.memo, "cut", "ends too early", ""},
    };
}

TEST_P(PlaceFile, SectionsHoldTheFormatsLineCounts)
{
    const Format& f = format_of(version());
    const LineFinder lines = find_lines(layout());
    EXPECT_EQ(lines_of(lines, {"header"}), 8);
    EXPECT_EQ(lines_of(lines, {"base data"}), f.base);
    EXPECT_EQ(lines_of(lines, {"zuded"}), f.zuded);
    EXPECT_EQ(lines_of(lines, {"devices"}), f.devices);
    EXPECT_EQ(lines_of(lines, {"transformer busbar", "trunk table"}), f.busbar_and_trunk);
    // The trunk table is counted in the sum above and again alone, which pins the busbar as well:
    // 251 - 201 = 50 lines in 590 and 257 - 201 = 56 in 602.
    EXPECT_EQ(lines_of(lines, {"trunk table"}), 201);
    EXPECT_EQ(lines_of(lines, {"tool inputs", "extra cables", "step-up"}), 141);
    EXPECT_EQ(lines_of(lines, {"list cells", "list column", "list supply"}), f.list);
    EXPECT_EQ(lines_of(lines, {"list options"}), f.options);
    EXPECT_EQ(lines_of(lines, {"user protection", "user zuded", "SIL"}), 401);
    const int trailing = lines_of(lines, {"end: "});
    // Used and free lines share the fixed 500, so a version that uses more of them does not move
    // "MEMO": 217 + 283 in 590, 0 + 500 in 592.
    EXPECT_EQ(trailing, f.trailing);
    EXPECT_EQ(trailing + lines_of(lines, {"reserve area"}), 500) << "the reserve before \"MEMO\"";
    // First file lines (the version line is line 1).
    EXPECT_EQ(lines.starts.value(QStringLiteral("base data, single outgoing zuded")) + 2, 10);
    EXPECT_EQ(lines.starts.value(QStringLiteral("zuded, single outgoing zuded")) + 2, f.zuded_first);
    EXPECT_EQ(lines.starts.value(QStringLiteral("list cells")) + 2, f.list_first);
    EXPECT_EQ(lines.starts.value(QStringLiteral("list options and cabinet data")) + 2, f.options_first);
    EXPECT_EQ(lines.fixed_texts.value(QStringLiteral("MEMO")) + 2, f.memo);
    // The thermal selectivity times (which the migration sets again for these versions): in the
    // devices from 5.9.2, in 5.9.1's reserve after its five module lines, nowhere in 5.9.0.
    const model::DataModel& m = model::data_model();
    // A negative line means that the layout has no place for the field. From 592 on, `zuded_first
    // + zuded` is the first line of the devices, so the field is expected at 4057 + 5964 + 38 =
    // 10059 in 592.
    const int thermal = lines.file_line(&m.schakeling_voorbev.tijd_thermisch_vanaf);
    if (version() == 590)
        EXPECT_LT(thermal, 0);
    else if (version() == 591)
        EXPECT_EQ(thermal, f.memo - 500 + 6);
    else
        EXPECT_EQ(thermal, f.zuded_first + f.zuded + 20 + 18);
}

TEST_P(PlaceFile, OpensThroughOpenWithItsNoticeAndSavesAsTheCurrentVersion)
{
    const int v = version();
    write_fixture();
    // Text behind the "MEMO" line is read as notes, so the added line must turn up after "old
    // note".
    write_bytes(QStringLiteral("older"), written + "second note\r\n");
    ASSERT_TRUE(test::make_shipped_new_project());
    // The new project's values are taken between New and Open. Taken later they would already be
    // the file's, and the comparisons for fields the version lacks would prove nothing.
    const std::int32_t fresh_moisture = model::data_model().basis_geg_afgaand.lichaamsvochtigheid;
    const bool fresh_medical = model::data_model().basis_geg_afgaand.medisch;
    const bool fresh_no_short_circuit = model::data_model().basis_geg_afgaand.doeGeenKortsluitberekening;
    // A copy of the whole struct, since Open writes into the live one.
    const model::lijst2 fresh_zuded = model::data_model().zlk_afgaand;
    const std::int32_t fresh_smallest = model::data_model().zlk_trafo.doorsnedemin_gekozen;
    const model::lijst31 fresh_rail = model::data_model().rail;
    const std::int32_t fresh_parallel_max = model::definition_globals().velmo_parallel_max;
    const int default_width_24 = model::list_table().column_width[24];
    RecordingUser user;
    ASSERT_TRUE(open_place_file(QStringLiteral("older"), user)) << user.said.join(u'|').toStdString();
    EXPECT_TRUE(user.told("Loaded form version nr.")) << user.said.join(u'|').toStdString();
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("  Quay 4"));
    EXPECT_EQ(m.basis_geg_trafo.Unet, 10500);
    EXPECT_EQ(m.basis_geg_afgaand.IE, 2);
    EXPECT_EQ(m.basis_geg_generator[1].aanraak_veilig, 2) << "set by every base-data group";
    EXPECT_EQ(m.basis_geg_generator[1].stelsel, 1) << "set by every base-data group";
    // The fixture holds true, so a version that has the line must give true; an older one must
    // leave the new project's flag. The other flags joined with `||` read the same way.
    EXPECT_EQ(m.basis_geg_afgaand.doeGeenKortsluitberekening, v >= 592 || fresh_no_short_circuit);
    EXPECT_EQ(m.basis_geg_afgaand.lichaamsvochtigheid, v == 602 ? 2 : fresh_moisture);
    EXPECT_EQ(m.basis_geg_afgaand.medisch, v == 602 || fresh_medical);
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    EXPECT_EQ(m.zlk_afgaand.kontaktweerstand, 0.35) << "among the list options";
    EXPECT_EQ(m.zlk_afgaand.grondvelmodiepte, v >= 600 ? 0.8 : fresh_zuded.grondvelmodiepte);
    EXPECT_EQ(m.zlk_afgaand.is_fb, v >= 600 ? 90 : fresh_zuded.is_fb);
    EXPECT_EQ(m.zlk_afgaand.fb_deel, v >= 600 ? 40 : fresh_zuded.fb_deel);
    EXPECT_EQ(m.zlk_trafo.doorsnedemin_gekozen, v >= 600 ? 4 : fresh_smallest);
    EXPECT_EQ(m.schakeling_voorbev.zekering, 160);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    // The factor is 1e6: 250 in a 5.9.0 file becomes 250e6, while later files give the number as
    // it stands.
    EXPECT_EQ(m.rail.MVA_external, v == 590 ? 250e6 : 250) << "5.9.0 held it in MVA";
    EXPECT_EQ(m.rail.trafovelmo_berekenen_per_een_trafo, v >= 591 || fresh_rail.trafovelmo_berekenen_per_een_trafo);
    EXPECT_EQ(m.rail.Uk_generator, v >= 592 ? 11.5 : fresh_rail.Uk_generator);
    EXPECT_TRUE(m.rail.generator_is_emergency[4]) << "generator 1's flag holds for 2 to 4";
    EXPECT_EQ(m.aandrijfrendement.IE, 3);
    EXPECT_EQ(m.rail.inrushcurrent_trafo, v >= 601 ? 14.5 : fresh_rail.inrushcurrent_trafo);
    EXPECT_EQ(m.rail.railgeleiderafstand_ivmkrachtberekening, v >= 600 ? 0.08 : fresh_rail.railgeleiderafstand_ivmkrachtberekening);
    EXPECT_EQ(m.rail.raillengte_ivmkrachtberekening, v >= 600 ? 2.5 : fresh_rail.raillengte_ivmkrachtberekening);
    EXPECT_EQ(m.trunk[0].sub_lengte[16], 4.5);
    EXPECT_EQ(m.pompas.flow, 12.5);
    const model::ListTable& list = model::list_table();
    EXPECT_EQ(list.cells[3][0], QStringLiteral("M-3"));
    EXPECT_EQ(list.cells[3][20], v == 602 ? QStringLiteral("bus 3") : QString()) << "the bus column from 6.0.2";
    EXPECT_EQ(list.cells[3][3], v >= 591 ? QStringLiteral("R3") : QString()) << "the reserve column from 5.9.1";
    EXPECT_EQ(list.cells[3][21], v >= 592 ? QStringLiteral("K21") : QString()) << "the options column from 5.9.2";
    EXPECT_EQ(list.cells[1000][1], QStringLiteral("last row"));
    EXPECT_EQ(list.column_width[5], 64);
    EXPECT_EQ(list.column_width[24], v == 602 ? 77 : default_width_24);
    EXPECT_EQ(model::definition_globals().velmo_parallel_max, v >= 600 ? 6 : fresh_parallel_max);
    EXPECT_EQ(model::definition_globals().aanloopstroom_voor_terug_werking, 7);
    EXPECT_EQ(m.transformatorkoeling.platdak, 12.5);
    EXPECT_EQ(m.optimum_belastingsvariaties.h[12], 1500);
    EXPECT_EQ(services::notitieblok1().regels(), (QStringList{QStringLiteral("old note"), QStringLiteral("second note")}));
    // An ASSERT inside the helper leaves only the helper. This wrapper ends the test as well,
    // instead of opening a file that was not saved.
    ASSERT_NO_FATAL_FAILURE(save_as_current());
    // `m` refers to the live model, which the next New resets, so the values to compare are copied
    // out first.
    const model::lijst2 single = m.zlk_afgaand;
    const double external = m.rail.MVA_external;
    ASSERT_TRUE(test::make_shipped_new_project());
    RecordingUser again;
    ASSERT_TRUE(open_place_file(QStringLiteral("current"), again));
    EXPECT_EQ(model::data_model().zlk_afgaand.kontaktweerstand, single.kontaktweerstand);
    EXPECT_EQ(model::data_model().zlk_afgaand.velmotype_serienr, single.velmotype_serienr);
    // For 5.9.0 this also shows that the conversion is done once: 250e6 must come back from the
    // current file unmultiplied.
    EXPECT_EQ(model::data_model().rail.MVA_external, external);
}

// The lines these versions convert, each text read through Open: the efficiency class as an exact
// text, the constants a group sets over its skipped lines, the fire retention, small widths and
// 6.0.0's late reals that take the usual values below their limits.
TEST_P(PlaceFile, ConvertedLines)
{
    // Has to come first: it fills `finder`, which `line_of` searches, and `written`, which
    // `open_changed` alters.
    write_fixture();
    model::DataModel& m = model::data_model();
    const int ie = line_of(&m.basis_geg_afgaand.IE);
    const int after_start_current = line_of(&m.basis_geg_generator[1].aanloopstroom) + 1;
    const Format& f = format_of(version());
    // The widths are the last `row_lines()` lines of the list but one, and index 5 is the sixth of
    // them: 37780 - 22 - 1 + 5 = 37762 for 590.
    const int width = f.options_first - f.row_lines() - 1 + 5;
    // This `ie` is the expected class and hides the line number of the same name. The inner lambda
    // keeps it by value, as it is called long after `class_is` has returned.
    const auto class_is = [](std::int32_t ie) {
        return [ie](const model::DataModel& d) { EXPECT_EQ(d.basis_geg_afgaand.IE, ie); };
    };
    struct Case {
        const char* name;
        int line;
        QByteArray text;
        std::function<void(const model::DataModel&)> check;
    };
    ASSERT_TRUE(test::make_shipped_new_project());
    // Read after New and before the first changed file is opened; from 600 on this is the class
    // that must remain when the text is not recognised.
    const auto class_left = class_is(model::data_model().basis_geg_afgaand.IE);  // a new project's class
    const bool flag = version() < 600;  // the class as a flag: true 3, anything else 2
    // From 600 on the class is a number from the file, with "TRUE" still accepted for 3; "true", "
    // TRUE" and "4" leave it alone. For the language, 7 and -1 fall back to 1, and a width of 9
    // becomes 20 while 10 is kept.
    const std::vector<Case> cases = {
        {"TRUE", ie, "TRUE", class_is(3)},
        {"3", ie, "3", flag ? class_is(2) : class_is(3)},
        {"1", ie, "1", flag ? class_is(2) : class_is(1)},
        {"lower-case true", ie, "true", flag ? class_is(3) : class_left},
        {"4", ie, "4", flag ? class_is(2) : class_left},
        {"TRUE after a blank", ie, " TRUE", flag ? class_is(2) : class_left},
        {"skipped whole number 99", after_start_current, "99",
         [](const model::DataModel& d) {
             EXPECT_EQ(d.basis_geg_generator[1].stelsel, 1);
             EXPECT_EQ(d.basis_geg_generator[1].aanraak_veilig, 2);
         }},
        {"language 2", 2, "2", [](const model::DataModel&) { EXPECT_EQ(model::project_globals().taal_van_de_file, 2); }},
        {"language 7", 2, "7", [](const model::DataModel&) { EXPECT_EQ(model::project_globals().taal_van_de_file, 1); }},
        {"language -1", 2, "-1", [](const model::DataModel&) { EXPECT_EQ(model::project_globals().taal_van_de_file, 1); }},
        {"width 9", width, "9", [](const model::DataModel&) { EXPECT_EQ(model::list_table().column_width[5], 20); }},
        {"width 10", width, "10", [](const model::DataModel&) { EXPECT_EQ(model::list_table().column_width[5], 10); }},
    };
    // Guards the arithmetic above: the line must hold the 64 of column 5, or the width cases would
    // change some other line. File lines count from 1 and the split parts from 0; the "\r" stays
    // because the split is at "\n".
    ASSERT_EQ(written.split('\n')[width - 1], "64\r");
    std::vector<Case> late;  // 6.0.0 only
    if (version() == 600) {
        const int spacing = line_of(&m.rail.railgeleiderafstand_ivmkrachtberekening);
        const int depth = line_of(&m.zlk_afgaand.grondvelmodiepte);
        const int fire = line_of(&m.zlk_afgaand.is_fb);
        // 40127 - 500 + 2 = 39629.
        ASSERT_EQ(depth, format_of(600).memo - 500 + 2) << "the reserve's third line";
        late = {
            {"spacing 0", spacing, "0",
             [](const model::DataModel& d) { EXPECT_EQ(d.rail.railgeleiderafstand_ivmkrachtberekening, 0.05); }},
            {"spacing at its limit", spacing, "0.001",
             [](const model::DataModel& d) { EXPECT_EQ(d.rail.railgeleiderafstand_ivmkrachtberekening, 0.001); }},
            {"length negative", spacing + 1, "-1",
             [](const model::DataModel& d) { EXPECT_EQ(d.rail.raillengte_ivmkrachtberekening, 0.5); }},
            {"depth 0", depth, "0", [](const model::DataModel& d) { EXPECT_EQ(d.zlk_afgaand.grondvelmodiepte, 0.6); }},
            {"depth at its limit", depth, "0.0001",
             [](const model::DataModel& d) { EXPECT_EQ(d.zlk_afgaand.grondvelmodiepte, 0.0001); }},
            {"fire TRUE", fire, "true", [](const model::DataModel& d) { EXPECT_EQ(d.zlk_afgaand.is_fb, 60); }},
            {"fire FALSE", fire, "FALSE", [](const model::DataModel& d) { EXPECT_EQ(d.zlk_afgaand.is_fb, 0); }},
            {"fire 45 minutes and words", fire, "45 min", [](const model::DataModel& d) { EXPECT_EQ(d.zlk_afgaand.is_fb, 45); }},
        };
    }
    // The common cases once for the first and last version of each way of coding the class.
    const bool common = version() != 591 && version() != 601;
    // `late` is empty except for 600, so 591 and 601 open nothing here and 600 runs both tables.
    // The cast gives both list elements one pointer type, without which the braced list would not
    // compile.
    for (const std::vector<Case>* table : {common ? &cases : &late, static_cast<const std::vector<Case>*>(&late)})
        for (const Case& c : *table) {
            RecordingUser user;
            // One line of the untouched fixture is replaced and opened into a new project, so no
            // case sees the result of the one before.
            ASSERT_TRUE(open_changed({{c.line, c.text}}, user)) << c.name << ": " << user.said.join(u'|').toStdString();
            c.check(model::data_model());
        }
}

}  // namespace velmo::files
