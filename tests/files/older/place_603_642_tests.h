/*
 * Puts one set of values through each older layout: written by the version's description, opened
 * over a new project, migrated, saved in the current format and opened again. What is expected
 * changes at certain versions, above all at 6.3.0, where parameter sets get values of their own,
 * and at 6.3.1, where trunks get more points. `set_place_project` and the Open test both hold such
 * thresholds, so they have to be changed together. Positions are looked up by section name or
 * field address, while the expected counts stand in arrays in the order of `place_versions`.
 */
#pragma once
// Project files of versions 6.0.3 to 6.4.2, which hold their places as runs of lines per
// section: the format's counts per version, Open with its notice and Save, refused damage and the
// fuzz run. Every fixture is written from the version's description by the program's own writer.
// Two executables instantiate the set, for 6.0.3 to 6.3.0 and for 6.3.1 to 6.4.2, so that the
// versions run beside each other.
#include "files/older/place_file_tests.h"
#include "files/older/place_file_layout.h"
#include "model/definition_globals.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"

#include <array>

namespace velmo::files {

// Every version of the set, the order of the counts in SectionsHoldTheFormatsLineCounts.
inline constexpr int place_versions[] = {603, 610, 620, 621, 630, 631, 632, 633, 640, 641, 642};

// Values in every kind of home these files fill.
void set_place_project(int version)
{
    model::DataModel& m = model::data_model();
    model::project_globals().taal_van_de_file = 1;
    m.printinfo.projektnaam = QStringLiteral("  Quay 4");
    m.basis_geg_trafo.Unet = 10500;
    m.basis_geg_trafo.kortsluitingmaglangerduren_tijd = 3;
    m.basis_geg_afgaand.aanraak_veilig = 2;
    m.basis_geg_paramset[50].kW = 7.5;  // set 50: every version holds it
    m.basis_geg_paramset[37].aanloop_sp_daling_in_MCC = 4.5;
    m.basis_geg_afgaand.IE = 2;
    m.zlk_afgaand.lengte = 87.5;
    m.zlk_afgaand.velmotype_volgnr = 5;
    m.zlk_afgaand.onderlinge_afstand = 1;
    m.zlk_trafo.onderlinge_afstand = version <= 631 ? 1 : 2;  // a flag up to 6.3.1
    // Differs from the single zuded on purpose where sets are read from the file; before 6.3.0
    // this 90 must be replaced by the single zuded's value.
    m.zlk_paramset[3].is_fb = 90;
    m.zlk_afgaand.grond_intermittend_keuze = 1;
    m.schakeling_trafo.temp_panel = 35;
    m.schakeling_voorbev.zekering = 160;
    m.schakeling_paramset[50].zekering = 25;
    m.schakeling_afgaand.limiterend = 1;
    m.rail.kVA_trafo = 1250;
    m.rail.netvermogen_mva_max = 250;
    m.rail.generator_is_emergency[1] = true;
    m.rail.generator_is_emergency[2] = true;
    m.rail.generator_is_emergency[3] = true;
    m.rail.generator_is_emergency[4] = true;
    m.basis_geg_generator[1].Unet = 690;
    m.schakeling_generator[3].stepup.kVA = 400;
    m.trunk[0].sub_kw[1] = 15;
    const int last = version >= 631 ? 42 : 16;  // the points of trunk 0 the file holds
    // A load on the last point makes it the highest loaded branch, from which Open has to derive
    // the branch count: 16 or 42. Without it the count expected in the test would not come out.
    m.trunk[0].sub_kw[last] = 2;
    m.trunk[0].sub_lengte[last] = 4.5;
    m.trunk[0].main_doorsnedenr[1][7] = 9;
    m.pompas.flow = 12.5;
    m.schakeling_trafo.extravelmo[1].lengte = 25;
    m.schakeling_trafo.extravelmo[1].r = 25;  // before 6.3.1 the length as read
    m.schakeling_supply.extravelmo[3].doorsnedenr = 6;
    m.schakeling_trunk[0].stepup.overzet = 2.5;
    model::list_table().cells[3][0] = QStringLiteral("M-3");
    model::list_table().cells[3][4] = QStringLiteral("7.5");
    model::list_table().cells[3][14] = QStringLiteral("12.5");
    model::list_table().cells[1000][1] = QStringLiteral("last row of 6.4.0");
    // The first row beyond the 1000 that files up to 6.4.0 hold; together with the row before it,
    // it marks the boundary from both sides.
    model::list_table().cells[1001][1] = QStringLiteral("row 1001");
    model::list_table().column_width[5] = 64;
    m.tabel_paramsets_omschr[100] = QStringLiteral("set 100");
    model::list_table().ControlSpecs.set_text(1000, 120, QStringLiteral("last control field"));
    model::DefinitionGlobals definition = model::definition_globals();
    definition.prijskorting = 12;
    // Set to true so that the files from 6.3.1 on, which must turn it off, show a change.
    definition.voedingsvelmominimaalzogrootalsafgaandevelmo = true;
    model::publish_definition_globals(definition);
    m.kastvent.werkelijkeflow = 300;
    m.transformatorkoeling.platdak = 12.5;
    m.sil.fk81 = 0.25;
    m.optimum_belastingsvariaties.h[12] = 1500;
    services::notitieblok1().set_regels({QStringLiteral("old note")});
}

// The version is not needed, since the lines are looked up in `lines`, which must belong to the
// fixture of `set_place_project`.
std::vector<DamagedLine> place_damage(int, const LineFinder& lines)
{
    const model::DataModel& m = model::data_model();
    const int length = lines.file_line(&m.zlk_afgaand.lengte);
    const int kva = lines.file_line(&m.rail.kVA_trafo);
    const int fire = lines.file_line(&m.zlk_paramset[3].is_fb);
    const int discount = lines.file_line(&model::definition_globals().prijskorting);
    // `fixed_texts` and `starts` count from 0 at the second file line, so + 2 turns them into file
    // lines counted from 1.
    const int memo = lines.fixed_texts.value(QStringLiteral("MEMO")) + 2;
    const int list = lines.starts.value(QStringLiteral("list cells")) + 2;
    const int sets = lines.starts.value(QStringLiteral("devices, parameter set 1")) + 2;
    // A line that is read but not kept has no field to look up, so it is found from its neighbour:
    // the one just before `nul`.
    const int skipped = lines.file_line(&m.zlk_afgaand.nul) - 1;  // the whole number not kept
    // The two range entries sit at the edge of a 32-bit whole number, whose largest value is
    // 2147483647: "2147483648" is one too many, and "2147483647.5" passes it once rounded. The
    // cuts go through the parts in file order, down to a file that stops right before "MEMO".
    return {
        {"letter in a real line", length, "8x", "line ", "lengte"},
        {"empty number line", kva, "", "line ", "rail.kVA_trafo"},
        {"fire retention beyond 32 bits", fire, "2147483648", "line ", "is_fb"},
        {"rounded discount beyond its range", discount, "2147483647.5", "line ", "prijskorting"},
        {"letters in a device type", sets + 2, "abc", "line ", "veiligheidtype_volgnr"},
        {"letters in a skipped whole number", skipped, "abc", "line ", ""},
        {"wrong MEMO", memo, "memo", "end marker", "MEMO"},
        {"cut in the base data", lines.starts.value(QStringLiteral("base data, transformer")) + 2, "cut", "ends too early", ""},
        {"cut in the devices", sets, "cut", "ends too early", ""},
        {"cut in the busbar", kva, "cut", "ends too early", ""},
        {"cut in the tools", lines.starts.value(QStringLiteral("tool inputs")) + 2, "cut", "ends too early", ""},
        {"cut in the list", list + 100, "cut", "ends too early", ""},
        {"cut in the user types", lines.starts.value(QStringLiteral("user protection devices")) + 2, "cut",
         "ends too early", ""},
        {"cut before MEMO", memo, "cut", "ends too early", ""},
    };
}

// The counts the file format fixes, section by section, whatever the description.
TEST_P(PlaceFile, SectionsHoldTheFormatsLineCounts)
{
    const int v = version();
    // Only the layout is measured here; no values are set and no file is written.
    const LineFinder lines = find_lines(layout());
    // The count of each version, in the order of place_versions (6.0.3 to 6.4.2).
    using Counts = std::array<int, 11>;
    // Picks the count at the position of `v` in `place_versions`: 630 is at index 4, so the base
    // data must have 2675 lines. A new version needs an entry in `place_versions`, a longer
    // `Counts` and a number in each list, as a list left short is filled up with zeros.
    const auto by = [&](const Counts& n) {
        return n[std::size_t(std::find(std::begin(place_versions), std::end(place_versions), v) - std::begin(place_versions))];
    };
    EXPECT_EQ(lines_of(lines, {"header"}), 8);
    EXPECT_EQ(lines_of(lines, {"base data"}), by({4899, 4899, 4899, 5325, 2675, 2675, 2675, 2675, 2675, 2996, 2996}));
    EXPECT_EQ(lines_of(lines, {"zuded", "second route"}),
              by({7242, 7881, 8094, 8094, 4066, 4280, 4280, 4280, 4280, 4815, 4922}));
    EXPECT_EQ(lines_of(lines, {"devices"}), by({4280, 4280, 4280, 4280, 2160, 2160, 2160, 2268, 2268, 2376, 2808}));
    // Includes the trunk table, which is checked alone below. The busbar's own share is thus 257 -
    // 201 = 56 lines up to 6.3.0 and 615 - 555 = 60 in 6.3.1, while the table grows there with the
    // added trunk points.
    EXPECT_EQ(lines_of(lines, {"transformer busbar", "trunk table"}),
              by({257, 257, 257, 257, 257, 615, 615, 615, 618, 617, 617}));
    EXPECT_EQ(lines_of(lines, {"trunk table"}), by({201, 201, 201, 201, 201, 555, 555, 555, 557, 556, 556}));
    EXPECT_EQ(lines_of(lines, {"tool inputs", "extra cables", "step-up"}), v == 603 ? 141 : 156);
    // The step of 25000 lines at 6.4.1 is 1000 further rows of 25 cells.
    EXPECT_EQ(lines_of(lines, {"list cells", "list column", "list supply"}), v >= 641 ? 50026 : 25026);
    EXPECT_EQ(lines_of(lines, {"list settings", "parameter-set", "instrument", "control", "switchboard", "list options"}),
              by({78, 78, 180088, 260088, 260188, 260193, 260194, 260194, 260194, 260195, 260195}));
    EXPECT_EQ(lines_of(lines, {"user protection", "user zuded", "SIL"}),
              by({401, 401, 401, 401, 401, 401, 401, 401, 2081, 2081, 2085}));
    // These lines are taken from the reserve, not added to it: 6.3.0 uses 11 and leaves 2989 free,
    // 6.2.1 uses none of its 3000.
    const int trailing = lines_of(lines, {"end: "});
    EXPECT_EQ(trailing, by({449, 10, 2, 0, 11, 2, 74, 2, 736, 535, 113}));
    EXPECT_EQ(trailing + lines_of(lines, {"reserve area"}), by({500, 1000, 1000, 3000, 3000, 3000, 3000, 3000, 3000, 3000, 3000}))
        << "the reserve before \"MEMO\"";
    if (v == 631) {  // the first line of "MEMO" in a 6.3.1 file, counted from the Parts' sizes
        EXPECT_EQ(lines.fixed_texts.value(QStringLiteral("MEMO")) + 2, 1 + 298514 + 1);
    }
    // Prints the layout on request, for comparing it by hand; the result of the test does not
    // depend on it.
    if (qEnvironmentVariableIsSet("VELMO_PRINT_LAYOUT"))
        std::printf("%s", qPrintable(describe(layout())));
}

TEST_P(PlaceFile, OpensThroughOpenWithItsNoticeAndSavesAsTheCurrentVersion)
{
    const int v = version();
    set_place_project(v);
    // A local that hides the fixture's member of the same name; `finder` stays unset here, so
    // `line_of` cannot be used in this test.
    const QByteArray written = write_older(QStringLiteral("older"), v, QString());
    ASSERT_TRUE(written.startsWith(QByteArray::number(v) + "\r\n1\r\n")) << "line 2 is the file's language";
    write_bytes(QStringLiteral("older"), written + "second note\r\n");
    ASSERT_TRUE(test::make_shipped_new_project());
    // Despite its text this row must not be kept: before 6.4.1 the file has no row 1001, and Open
    // is expected to leave it empty, not as it was.
    model::list_table().cells[1001][1] = QStringLiteral("kept row");
    RecordingUser user;
    ASSERT_TRUE(open_place_file(QStringLiteral("older"), user)) << user.said.join(u'|').toStdString();
    EXPECT_TRUE(user.told("Loaded form version nr.")) << user.said.join(u'|').toStdString();
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(model::project_globals().taal_van_de_file, 1);
    EXPECT_EQ(m.printinfo.projektnaam, QStringLiteral("  Quay 4")) << "a print text keeps its blanks";
    if (v >= 621) {
        EXPECT_EQ(m.basis_geg_trafo.kortsluitingmaglangerduren_tijd, 3);
    }
    // Before 6.3.0 the migration makes every parameter set a copy of the single zuded's place.
    const bool sets_copied = v < 630;
    // The copy is checked against the single zuded's live value rather than a fixed number,
    // because the migration may set that one too. The same holds for the other uses of
    // `sets_copied`.
    EXPECT_EQ(m.basis_geg_paramset[50].kW, sets_copied ? m.basis_geg_afgaand.kW : 7.5);
    EXPECT_EQ(m.basis_geg_paramset[37].aanloop_sp_daling_in_MCC, sets_copied ? m.basis_geg_afgaand.aanloop_sp_daling_in_MCC : 4.5);
    EXPECT_EQ(m.basis_geg_afgaand.IE, 2);
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5);
    if (v >= 620) {  // no spacing before 6.2.0
        EXPECT_EQ(m.zlk_afgaand.onderlinge_afstand, 1);
        EXPECT_EQ(m.zlk_trafo.onderlinge_afstand, v <= 631 ? 1 : 2) << "a whole number from 6.3.2 on";
    }
    EXPECT_EQ(m.zlk_paramset[3].is_fb, sets_copied ? m.zlk_afgaand.is_fb : 90);
    EXPECT_EQ(m.zlk_afgaand.grond_intermittend_keuze, 1);
    EXPECT_EQ(m.schakeling_trafo.temp_panel, 35);
    EXPECT_EQ(m.schakeling_voorbev.zekering, 160);
    EXPECT_EQ(m.schakeling_paramset[50].zekering, sets_copied ? m.schakeling_afgaand.zekering : 25);
    EXPECT_EQ(m.rail.kVA_trafo, 1250);
    EXPECT_EQ(m.rail.netvermogen_mva_max, 250);
    EXPECT_TRUE(m.rail.generator_is_emergency[4]) << "generator 1's flag holds for 2 to 4";
    EXPECT_EQ(m.basis_geg_generator[1].Unet, 690) << "the busbar's generator voltage comes after the base data";
    EXPECT_EQ(m.schakeling_generator[3].stepup.kVA, 400);
    // Must be the same choice as in `set_place_project`; otherwise the test would look at a point
    // that was not filled.
    const int last = v >= 631 ? 42 : 16;
    EXPECT_EQ(m.trunk[0].sub_lengte[last], 4.5);
    EXPECT_EQ(m.trunk[0].aantal_aftakkingen, last) << "no branch count: the highest loaded branch";
    EXPECT_EQ(m.trunk[0].main_doorsnedenr[1][7], 9);
    EXPECT_EQ(m.pompas.flow, 12.5);
    EXPECT_EQ(m.schakeling_trafo.extravelmo[1].lengte, 25);
    // The fixture gives `r` and `lengte` the same 25, so up to 6.3.0 both come back as 25, while
    // from 6.3.1 on `r` must be 0.
    EXPECT_EQ(m.schakeling_trafo.extravelmo[1].r, v >= 631 ? 0.0 : 25.0) << "before 6.3.1 the length as read stays";
    EXPECT_EQ(m.schakeling_supply.extravelmo[3].doorsnedenr, 6);
    EXPECT_EQ(m.schakeling_trunk[0].stepup.overzet, 2.5);
    const model::ListTable& list = model::list_table();
    EXPECT_EQ(list.cells[3][0], QStringLiteral("M-3"));
    EXPECT_EQ(list.cells[3][4], QStringLiteral("7.5")) << "a number cell in the file's language (English)";
    EXPECT_EQ(list.cells[3][14], QStringLiteral("12.5"));
    EXPECT_EQ(list.cells[1000][1], QStringLiteral("last row of 6.4.0"));
    EXPECT_EQ(list.cells[1001][1], v >= 641 ? QStringLiteral("row 1001") : QString()) << "rows 1001 on from 6.4.1";
    EXPECT_EQ(list.column_width[5], 64);
    EXPECT_EQ(m.tabel_paramsets_omschr[100], v >= 630 ? QStringLiteral("set 100") : QString());
    EXPECT_EQ(list.ControlSpecs.text(1000, 120), v >= 620 ? QStringLiteral("last control field") : QString());
    EXPECT_EQ(model::definition_globals().prijskorting, 12);
    if (v >= 610) {  // 6.0.3 does not hold it; from 6.3.1 on these files turn it off
        // The fixture holds true, so 6.1.0 to 6.3.0 must give true and 6.3.1 on false. For 6.0.3
        // nothing is checked.
        EXPECT_EQ(model::definition_globals().voedingsvelmominimaalzogrootalsafgaandevelmo, v < 631);
    }
    EXPECT_EQ(m.kastvent.werkelijkeflow, 300);
    EXPECT_EQ(m.transformatorkoeling.platdak, 12.5);
    EXPECT_EQ(m.sil.fk81, 0.25);
    EXPECT_EQ(m.optimum_belastingsvariaties.h[12], 1500);
    EXPECT_EQ(services::notitieblok1().regels(), (QStringList{QStringLiteral("old note"), QStringLiteral("second note")}));

    ASSERT_NO_FATAL_FAILURE(save_as_current());
    // The types came as table rows and were reset to the defaults: row and serial name one type.
    const auto same_type = [](const model::lijst2& z) {
        // The range is tested first because the row is then used as an index into the table, whose
        // rows count from 1: 0 would mean that no type was found.
        return z.velmotype_volgnr >= 1 && z.velmotype_volgnr <= model::max_velmotypen &&
               model::velmotypen()[z.velmotype_volgnr].serienr == z.velmotype_serienr;
    };
    EXPECT_TRUE(same_type(m.zlk_afgaand));
    EXPECT_EQ(m.zlk_afgaand.velmotype_serienr, m.zlk_afgaand.velmotype_serienr_default);
    // Copies, since `m` shows the live model and the New below replaces its values.
    const model::lijst2 zuded = m.zlk_paramset[3];
    const model::lijst2 single = m.zlk_afgaand;
    ASSERT_TRUE(test::make_shipped_new_project());
    RecordingUser again;
    ASSERT_TRUE(open_place_file(QStringLiteral("current"), again));
    // 90 from 6.3.0 on, and the value copied from the single zuded before that: the saved file
    // must hold what the migration made, not what the older file said.
    EXPECT_EQ(model::data_model().zlk_paramset[3].is_fb, zuded.is_fb);
    EXPECT_EQ(model::data_model().zlk_paramset[3].velmotype_serienr, zuded.velmotype_serienr);
    EXPECT_EQ(model::data_model().zlk_afgaand.velmotype_serienr, single.velmotype_serienr);
    EXPECT_EQ(model::data_model().zlk_afgaand.velmotype_volgnr, single.velmotype_volgnr);
    // The current format has to keep the last trunk point too, 42 as well as 16.
    EXPECT_EQ(model::data_model().trunk[0].sub_lengte[last], 4.5);
}

}  // namespace velmo::files
