// Project files of 5.6.4: the circuit groups of eight places by kind, the list rows of the first
// boards of level 1 and 2 as the hierarchy in memory names them, the module data, 1000 list rows
// of 15 cells with 304,000 lines passed over, and the notes after the marker line.
#include "files/older/flat_file_fixture.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"

#include <map>

namespace velmo::files {

// The lines the format gives: the base data of L1 and L2, the module data, the list and its
// widths, the settings, the user types and the marker line.
TEST_F(FlatProject, v564_SectionsLieOnTheFormatsLines)
{
    // layout() takes no argument and gets the version from file_version, so this assignment has to
    // come before it is called.
    file_version = 564;
    model::DataModel& m = model::data_model();
    // The hierarchy makes list row 5 the first board of level 1 and row 7 that of level 2. Both
    // must be set before layout(), because the expected positions of the grid groups depend on
    // them.
    m.kast.coden_1stelaag_gridregel[1] = 5;
    m.kast.coden_2delaag_gridregel[1] = 7;
    const LineFinder lines = find_lines(layout());
    // A stored start plus 2 is the file line, counted from 1, of the section's first line. A
    // section that is not in the layout gives -10 + 2 = -8, which matches no expected line, so a
    // misspelt name fails the test instead of passing by chance.
    const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
    EXPECT_EQ(lines.file_line(&m.basis_geg_afgaand.Unet), 7);
    // Rows 5 and 7 lie one base group apart: 119 - 103 = 16 lines.
    EXPECT_EQ(lines.file_line(&m.basis_geg_grid[5].Unet), 103);
    EXPECT_EQ(lines.file_line(&m.basis_geg_grid[7].Unet), 119);
    EXPECT_EQ(lines.file_line(&m.zlk_grid[7].velmotype_volgnr), 304) << "L2 before L1 in the zuded groups";
    // The zuded groups run in the opposite order to the base data: row 7 starts at 304 and row 5
    // follows 28 lines later, at 332.
    EXPECT_EQ(lines.file_line(&m.zlk_grid[5].velmotype_volgnr), 332);
    EXPECT_EQ(lines.file_line(&m.schakeling_grid[7].circuit), 495);
    EXPECT_FALSE(lines.holds(&m.schakeling_grid[5].circuit));
    EXPECT_EQ(start("transformer module"), 512);
    EXPECT_EQ(start("trunk table"), 543);
    EXPECT_EQ(start("list cells"), 816);
    // 816 + 1000 rows of 15 lines + 304,000 lines passed over = 319,816. The 15 widths that follow
    // bring the settings to 319,831.
    EXPECT_EQ(start("list column widths"), 319816);
    EXPECT_EQ(start("settings and prices"), 319831);
    EXPECT_EQ(lines.file_line(&m.kastvent.diepte), 319850);
    EXPECT_EQ(lines.file_line(&model::data_model().verlichting.omschrijving_armatuur), 320229);
    EXPECT_EQ(start("note pads"), 320245) << "the marker line";
}

// 5.6.5 as 5.6.4 with trunk 0's branch circuit codes, the pump's pipe and the luminaire with
// their tools, 1,584 list lines passed over, and 300 lines after the user types.
TEST_F(FlatProject, v565_SectionsLieOnTheFormatsLines)
{
    file_version = 565;
    model::DataModel& m = model::data_model();
    m.trunk[0].sub_kw[1] = 1;  // a trunk in use: its lines are its own record's
    const LineFinder lines = find_lines(layout());
    // As in the 5.6.4 test, a missing section gives -8 and so fails its comparison.
    const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
    EXPECT_EQ(lines.file_line(&m.trunk[0].sub_circuit[1]), 543 + 60);
    EXPECT_EQ(lines.sizes.value(QStringLiteral("trunk table")), 244);
    EXPECT_EQ(lines.file_line(&m.pompas.leidinglengte), 767 + 20 + 8);
    EXPECT_EQ(lines.file_line(&m.verlichting.omschrijving_armatuur), 786 + 20 + 4 + 12);
    EXPECT_EQ(start("list cells"), 841);
    // 841 + 15,000 + 1,584 = 17,425. Fifteen widths and 19 settings lines later comes the fan's
    // depth, at 17,459.
    EXPECT_EQ(start("list column widths"), 841 + 15000 + 1584);
    EXPECT_EQ(lines.file_line(&m.kastvent.diepte), 17459);
    EXPECT_EQ(lines.file_line(&m.transformatorkoeling.glasopp), 17459 + 47 + 328);
    EXPECT_EQ(start("note pads"), 18134) << "the marker line, the 301st after the user types";
}

// 5.6.6: 16 lines a list row and 16 widths, the pump's and the room cooling's lines with their
// tools, 300 reserve lines.
TEST_F(FlatProject, v566_SectionsLieOnTheFormatsLines)
{
    file_version = 566;
    model::DataModel& m = model::data_model();
    const LineFinder lines = find_lines(layout());
    const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
    EXPECT_EQ(lines.file_line(&m.pompas.sluittijd), 767 + 20 + 13);
    EXPECT_EQ(start("list cells"), 843);
    // With 16 lines a row the cells take 16,000 lines, so the widths start at 843 + 16,000 + 1,584
    // = 18,427.
    EXPECT_EQ(start("list column widths"), 843 + 16000 + 1584);
    // 16 widths, then 19 lines up to the fan's depth as in 5.6.5, then 50 - 1 more: 18,427 + 84 =
    // 18,511.
    EXPECT_EQ(lines.file_line(&m.transformatorkoeling.platdak), start("list column widths") + 16 + 19 + 50 - 1);
    EXPECT_EQ(start("note pads"), 19140);
}

// 5.6.6's first zuded lines: a 2 makes the circuit of the place's protection group a feeder
// (parameter set 1 takes list row L1's line, the upstream device none); its protection rows
// above 30 are raised by five before the corrections, which then give the outgoing circuit its
// default device whatever its row.
TEST_F(FlatProject, v566_FirstZudedLinesAndRaisedRows)
{
    file_version = 566;
    model::DataModel& w = model::data_model();
    // All four circuits start at 10, so after reading, a 50 shows a circuit that was made a feeder
    // and a 10 one that was left alone.
    w.schakeling_afgaand.circuit = 10;
    w.schakeling_trafo.circuit = 10;
    w.schakeling_voorbev.circuit = 10;
    w.schakeling_paramset[1].circuit = 10;
    // The file is written from the global project, and the finder below looks lines up by the
    // addresses of that same project's fields. Both therefore have to be made while file_version
    // is 566.
    const QList<QByteArray> base = write_older(QStringLiteral("v566"), 566, QString()).split('\n');
    const LineFinder at = find_lines(layout());
    // The line that makes a circuit a feeder is the one just before the cable type, hence the - 1.
    const int afgaand = at.file_line(&w.zlk_afgaand.velmotype_volgnr) - 1;
    const int trafo = at.file_line(&w.zlk_trafo.velmotype_volgnr) - 1;
    const int row = at.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr);
    const int trafo_row = at.file_line(&w.schakeling_trafo.veiligheidtype_volgnr);
    // List row L1's zuded group is the last of the section (L2 before L1).
    const int first_board = at.file_line(&w.zlk_grid[w.kast.coden_1stelaag_gridregel[1]].velmotype_volgnr) - 1;
    // The changes go into a copy, so each line not set below keeps what the writer produced.
    QList<QByteArray> lines = base;
    set_line(lines, afgaand, "2");
    // A 3 is the counterexample: the transformer's circuit has to stay 10, since a 2 is what makes
    // a feeder.
    set_line(lines, trafo, "3");
    set_line(lines, first_board, "2");
    // The two rows lie on either side of the limit of 30: 40 is raised to 45, while 12 stays 12.
    set_line(lines, row, "40");
    set_line(lines, trafo_row, "12");
    // Reading goes into a separate model, so the global project keeps the written values and the
    // field addresses used for the lookups stay meaningful.
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    ReadProject read;
    const ReadOutcome outcome = read_into(lines, *into, read);
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
    EXPECT_EQ(into->schakeling_afgaand.circuit, 50);
    EXPECT_EQ(into->schakeling_trafo.circuit, 10);
    // The upstream device has no line of its own changed and must not pick up the 2 of the
    // outgoing circuit.
    EXPECT_EQ(into->schakeling_voorbev.circuit, 10);
    EXPECT_EQ(into->schakeling_paramset[1].circuit, 50);
    EXPECT_EQ(into->schakeling_afgaand.veiligheidtype_volgnr, 45);
    EXPECT_EQ(into->schakeling_trafo.veiligheidtype_volgnr, 12);

    // The first half checks what reading alone gives. The same lines are now opened as a whole
    // project, where the corrections run after the rows are raised.
    write_bytes(QStringLiteral("raised"), lines.join('\n'));
    // A new project replaces the values set above, so what is checked afterwards comes from
    // opening the file.
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        // The scripted user lives in this block alone and is gone before the device is checked.
        test::ScriptedScope user;
        ASSERT_TRUE(open_flat(QStringLiteral("raised"), user));
    }
    const model::lijst5& device = model::data_model().schakeling_afgaand;
    // The device must carry its default serial number, and the table row it names must hold that
    // same number. Checking one without the other would miss a row number still raised by five.
    EXPECT_EQ(device.veiligheidtype_serienr, device.veiligheidtype_serienr_default);
    EXPECT_EQ(model::veiligheidtypen()[device.veiligheidtype_volgnr].serienr, device.veiligheidtype_serienr)
        << "the default device's row, not one raised past it";
}

// 5.6.7: parameter sets 1 to 21 twice and the supply in place of the list rows, with the
// placeholder groups of the places no longer held.
TEST_F(FlatProject, v567_SectionsLieOnTheFormatsLines)
{
    file_version = 567;
    model::DataModel& m = model::data_model();
    const LineFinder lines = find_lines(layout());
    const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
    EXPECT_EQ(lines.file_line(&m.basis_geg_paramset[21].Unet), 103 + 20 * 16);
    // From here to the zuded section at 1095 are 320 lines, room for 20 base groups of 16 lines.
    EXPECT_EQ(lines.file_line(&m.basis_geg_supply.Unet), 775);
    // The zuded section starts at 1095 with the group's first line, so the cable type is on 1096.
    // The shield flag below counts from 1095 as well and comes to 1120.
    EXPECT_EQ(lines.file_line(&m.zlk_afgaand.velmotype_volgnr), 1096);
    // 2517 - 1096 = 1421 lines, which is 49 groups of 29.
    EXPECT_EQ(lines.file_line(&m.zlk_supply.velmotype_volgnr), 2517);
    EXPECT_EQ(lines.file_line(&m.zlk_afgaand.MS_afgeschermd_nietcrossbonding), 1095 + 25);
    EXPECT_EQ(lines.file_line(&m.schakeling_afgaand.circuit), 3096);
    EXPECT_EQ(lines.file_line(&m.schakeling_afgaand.tijd_magn_vanaf), 3096 + 16);
    EXPECT_EQ(lines.file_line(&m.schakeling_supply.circuit), 3996);
    EXPECT_EQ(start("transformer module"), 4356);
    EXPECT_EQ(lines.file_line(&m.verlichting.slechtereflectie), lines.file_line(&m.verlichting.goedereflectie) + 1);
    EXPECT_EQ(lines.file_line(&m.lijst_paneel_berekening.keuzeUittrekbaar),
              start("list column widths") + 16 + 1) << "the supply flag after the widths";
    // Unlike 5.6.4 to 5.6.6, this version goes from the list cells to the widths without lines to
    // skip.
    EXPECT_FALSE(lines.starts.contains(QStringLiteral("list lines passed over")));
}

// 5.6.8: one more placeholder base group, zuded groups of 28 lines with the neutral as a code,
// and the duct and mast flags after the user types.
TEST_F(FlatProject, v568_SectionsAndNeutralCode)
{
    file_version = 568;
    model::DataModel& w = model::data_model();
    // The outgoing circuit and the supply get different neutrals because they are written in
    // different forms: a code for the first, a flag for the second.
    w.zlk_afgaand.nul = 2;
    w.zlk_supply.nul = 1;
    w.zlk_trafo.grondvelmo_is_in_buis = true;
    w.zlk_paramset[21].grondvelmo_is_in_buis = true;
    const QList<QByteArray> base = write_older(QStringLiteral("v568"), 568, QString()).split('\n');
    const LineFinder lines = find_lines(layout());
    // One more base group of 16 lines moves the supply from 775 to 791 and the zuded section from
    // 1095 to 1111.
    EXPECT_EQ(lines.file_line(&w.basis_geg_supply.Unet), 775 + 16);
    EXPECT_EQ(lines.file_line(&w.zlk_afgaand.velmotype_volgnr), 1095 + 16 + 1);
    // The neutral takes one line as a code, where 5.6.4 used two flags, so the earth follows
    // directly.
    EXPECT_EQ(lines.file_line(&w.zlk_afgaand.aarde), lines.file_line(&w.zlk_afgaand.nul) + 1);
    EXPECT_EQ(lines.starts.value(QStringLiteral("duct flags")) + 2 + 300, lines.starts.value(QStringLiteral("note pads")) + 2)
        << "the marker line, the 301st after the user types";
    const std::unique_ptr<model::DataModel> into = model::make_data_model();
    ReadProject read;
    // The file is read back unchanged, so this part tests that writer and reader agree on the
    // forms.
    const ReadOutcome outcome = read_into(base, *into, read);
    ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
    EXPECT_EQ(into->zlk_afgaand.nul, 2);
    EXPECT_EQ(into->zlk_supply.nul, 1);
    EXPECT_TRUE(into->zlk_trafo.grondvelmo_is_in_buis);
    EXPECT_TRUE(into->zlk_paramset[21].grondvelmo_is_in_buis);
    // List indexes count from 0 and file lines from 1, hence the - 1. Splitting at the line feed
    // leaves the carriage return at the end of each line, so it belongs to the expected text.
    EXPECT_EQ(base[lines.file_line(&w.zlk_supply.nul) - 1], "TRUE\r") << "the supply's neutral a flag";
}

// The 5.6.4 forms: the neutral as two flags, the heading rows of the protection table, the cos φ
// cell beside a power, the list rows of the hierarchy.
TEST_F(FlatProject, v564_Conversions)
{
    file_version = 564;
    model::DataModel& w = model::data_model();
    w.kast.coden_1stelaag_gridregel[1] = 5;
    w.kast.coden_2delaag_gridregel[1] = 7;
    // The two boards get different values in every field, so a reader that exchanged rows 5 and 7
    // would fail below.
    w.basis_geg_grid[5].kW = 15;
    w.basis_geg_grid[7].kW = 30;
    w.zlk_grid[5].lengte = 55;
    w.zlk_grid[7].lengte = 77;
    w.schakeling_grid[7].zekering = 40;
    // Column 4 holds the power. Giving row 2 a value and leaving row 4 without one tests both
    // outcomes for the cos φ in column 8: 0.85 and empty.
    model::list_table().cells[2][4] = QStringLiteral("12");
    const QList<QByteArray> base = write_older(QStringLiteral("v564"), 564, QString()).split('\n');
    const LineFinder at = find_lines(layout());
    const int neutral = at.file_line(&w.zlk_afgaand.nul);
    const int row = at.file_line(&w.schakeling_afgaand.veiligheidtype_volgnr);
    struct Case {
        const char* first;
        const char* second;
        int nul;
    };
    // The second flag decides when both are set: true and TRUE give 2, as FALSE and TRUE do. The
    // mixed spelling also shows that lower case counts as true.
    for (const Case& c : {Case{"FALSE", "FALSE", 0}, Case{"TRUE", "FALSE", 1}, Case{"FALSE", "TRUE", 2}, Case{"true", "TRUE", 2}}) {
        QList<QByteArray> lines = base;
        set_line(lines, neutral, c.first);
        set_line(lines, neutral + 1, c.second);
        set_line(lines, row, "7");
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        // The new model needs the same hierarchy as the written one, because the places' groups
        // are stored in the list rows that the hierarchy names.
        into->kast.coden_1stelaag_gridregel[1] = 5;
        into->kast.coden_2delaag_gridregel[1] = 7;
        // The 99 marks a field that no line of the file fills; it has to survive the reading.
        into->schakeling_grid[5].zekering = 99;
        // This is a reference into the protection table shared by all tests, so writing to it
        // changes the table itself.
        QString& heading = model::veiligheidtypen()[7].omschr[1];
        const QString kept = heading;
        heading = QStringLiteral("=== heading");
        ReadProject read;
        const ReadOutcome outcome = read_into(lines, *into, read);
        // The text is put back before the assertion. A failing ASSERT leaves the test at once and
        // would otherwise leave the false heading in the table for later tests.
        heading = kept;
        ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
        EXPECT_EQ(into->zlk_afgaand.nul, c.nul) << c.first << " " << c.second;
        // Row 7 is a heading while the file is read, so the device moves on to row 8.
        EXPECT_EQ(into->schakeling_afgaand.veiligheidtype_volgnr, 8);
        EXPECT_EQ(into->basis_geg_grid[5].kW, 15);
        EXPECT_EQ(into->basis_geg_grid[7].kW, 30);
        EXPECT_EQ(into->zlk_grid[5].lengte, 55);
        EXPECT_EQ(into->zlk_grid[7].lengte, 77);
        EXPECT_EQ(into->schakeling_grid[7].zekering, 40);
        EXPECT_EQ(into->schakeling_grid[5].zekering, 99) << "no protection group for L1";
        EXPECT_EQ(read.list->cells[2][8], QStringLiteral("0.85"));
        EXPECT_EQ(read.list->cells[4][8], QString()) << "no power, no cos";
        // The outgoing circuit's extra cables are also given to trunk 0, so its second cable must
        // have the same length.
        EXPECT_EQ(into->schakeling_trunk[0].extravelmo[2].lengte, w.schakeling_afgaand.extravelmo[2].lengte);
    }
}

// 5.6.9 to 5.7.2: each group on its line, the sections of base-data groups of 17, 24 and 25
// lines, 28- and 29-line zuded and 18-line protection groups, and the lines before the notes the
// format counts.
TEST_F(FlatProject, v569_v570_SectionsLieOnTheFormatsLines)
{
    struct Case {
        int version;
        int base_lines, supply_base, zuded, supply_zuded, device, transformer, trunk_lines, marker;
    };
    // The columns check each other. In 5.7.0 to 5.7.2 the supply's base group follows 160 groups,
    // for example 7 + 160 × 17 = 2727, and the zuded section follows 50 more: 2727 + 850 = 3577.
    // In 5.6.9 the counts are 48 and 20: 7 + 816 = 823, and 823 + 340 = 1163.
    for (const Case& c : {Case{569, 17, 823, 1163, 2536, 3116, 4376, 245, 21435}, Case{570, 17, 2727, 3577, 8057, 9457, 13255, 245, 30417},
                          Case{571, 24, 3848, 5048, 9528, 10928, 14726, 247, 33990},
                          Case{572, 25, 4008, 5258, 9738, 11138, 14936, 248, 34207}}) {
        SCOPED_TRACE(c.version);
        file_version = c.version;
        model::DataModel& m = model::data_model();
        const LineFinder lines = find_lines(layout());
        const auto start = [&](const char* name) { return lines.starts.value(QString::fromLatin1(name), -10) + 2; };
        const int first = c.version >= 571 ? 8 : 7;  // 5.7.1 on: the file's language on line 7
        // The flag is the eighth line of the group, and the ninth in 5.7.2, whose groups are one
        // line longer.
        EXPECT_EQ(lines.file_line(&m.basis_geg_afgaand.driefase_velmo_gebruikt_voor_2fasenul_permast),
                  first + (c.version >= 572 ? 8 : 7));
        EXPECT_EQ(lines.file_line(&m.basis_geg_trafo.Unet), first + c.base_lines);
        EXPECT_EQ(lines.file_line(&m.basis_geg_supply.Unet), c.supply_base);
        EXPECT_EQ(lines.file_line(&m.zlk_afgaand.velmotype_volgnr), c.zuded) << "no first line in the zuded";
        EXPECT_EQ(lines.file_line(&m.zlk_afgaand.grondvelmo_is_in_buis), c.zuded + 17);
        EXPECT_EQ(lines.file_line(&m.zlk_trafo.velmotype_volgnr), c.zuded + 28);
        EXPECT_EQ(lines.file_line(&m.zlk_supply.velmotype_volgnr), c.supply_zuded);
        EXPECT_EQ(lines.file_line(&m.schakeling_afgaand.circuit), c.device);
        // The supply's protection groups end the section: 50 groups of 18 lines from 5.7.0 on, and
        // 20 in 5.6.9. For 5.6.9 that gives 4376 - 360 = 4016.
        EXPECT_EQ(lines.file_line(&m.schakeling_supply.circuit), c.transformer - (c.version >= 570 ? 50 : 20) * 18);
        EXPECT_EQ(start("transformer module"), c.transformer);
        EXPECT_EQ(lines.sizes.value(QStringLiteral("trunk table")), c.trunk_lines) << "trunk 0's phase-to-neutral voltage on";
        EXPECT_EQ(start("note pads"), c.marker) << "the marker line";
    }
}

// The 5.6.9 and 5.7.0 lines that convert or refuse: the supply's neutral, the heading rows of the
// protection table, trunk 0's voltage, the short-circuit choice, the file's language, trunk 0's
// load choices and the third run of parameter sets.
TEST_F(FlatProject, v569_v570_Conversions)
{
    using Model = model::DataModel;
    // Each case gives its changes as a function, because the line numbers are not known until the
    // file of its version has been written in the loop below.
    struct Case {
        int version;
        const char* name;
        std::function<std::vector<std::pair<int, const char*>>(const LineFinder&, const Model&)> lines;
        std::function<bool(const Model&, const ReadProject&)> holds;  // null: refused at the first line
    };
    // The supply's neutral takes two consecutive lines in 5.6.9, so both are set together.
    const auto supply_nul = [](const char* first, const char* second) {
        return [=](const LineFinder& f, const Model& w) {
            const int line = f.file_line(&w.zlk_supply.nul);
            return std::vector<std::pair<int, const char*>>{{line, first}, {line + 1, second}};
        };
    };
    // The field is given as a function of the model, not as an address, so it is looked up in the
    // project the finder was made from.
    const auto one = [](const auto field, const char* text) {
        return [=](const LineFinder& f, const Model& w) {
            return std::vector<std::pair<int, const char*>>{{f.file_line(field(w)), text}};
        };
    };
    // Texts go on consecutive lines of list row 1, with from counted from 0. From 12 they fill the
    // row's 13th to 15th lines, which the case below expects in columns 22 to 24.
    const auto list_row_1 = [](int from, std::vector<const char*> texts) {
        return [=](const LineFinder& f, const Model&) {
            std::vector<std::pair<int, const char*>> l;
            int line = f.starts.value(QStringLiteral("list cells")) + 2 + from;
            for (const char* t : texts)
                l.push_back({line++, t});
            return l;
        };
    };
    // One changed line of the outgoing circuit has to show up in trunk 0 and the supply too, so
    // all three devices are compared and one that differs fails the case.
    const auto extra_cables_agree = [](int k, bool copper, int nul) {
        return [=](const Model& m, const auto&) {
            for (const model::lijst5* d : {&m.schakeling_afgaand, &m.schakeling_trunk[0], &m.schakeling_supply})
                if (d->extravelmo[k].cu_ipv_al != copper || d->extravelmo[k].nul != nul)
                    return false;
            return true;
        };
    };
    // The neutral cases cover the spelling of flags: true counts in lower case, while TRUE
    // followed by a space does not and leaves the neutral 0.
    const std::vector<Case> cases = {
        {569, "supply neutral FALSE TRUE", supply_nul("FALSE", "TRUE"), [](const Model& m, const auto&) { return m.zlk_supply.nul == 2; }},
        {569, "supply neutral TRUE FALSE", supply_nul("TRUE", "FALSE"), [](const Model& m, const auto&) { return m.zlk_supply.nul == 1; }},
        {569, "supply neutral TRUE TRUE", supply_nul("TRUE", "true"), [](const Model& m, const auto&) { return m.zlk_supply.nul == 2; }},
        {569, "supply neutral neither", supply_nul("False", "TRUE "), [](const Model& m, const auto&) { return m.zlk_supply.nul == 0; }},
        {569, "protection heading row", one([](const Model& w) { return &w.schakeling_trafo.veiligheidtype_volgnr; }, "12"),
         [](const Model& m, const auto&) { return m.schakeling_trafo.veiligheidtype_volgnr == 13; }},
        {570, "protection heading row", one([](const Model& w) { return &w.schakeling_supply.veiligheidtype_volgnr; }, "12"),
         [](const Model& m, const auto&) { return m.schakeling_supply.veiligheidtype_volgnr == 13; }},
        {569, "trunk voltage as a flag",
         [](const LineFinder& f, const Model&) {
             // The section's first line is its start plus 2, so plus 1 is the last line before the
             // tool inputs, where trunk 0's voltage stands. It holds a number, and a flag there is
             // refused.
             return std::vector<std::pair<int, const char*>>{{f.starts.value(QStringLiteral("tool inputs")) + 1, "TRUE"}};
         },
         nullptr},
        {569, "short-circuit choice as a flag", one([](const Model&) { return &model::definition_globals().kortsluiting_is_driefasen_ipv_fasefase; }, "TRUE"), nullptr},
        {570, "short-circuit choice as a flag", one([](const Model&) { return &model::definition_globals().kortsluiting_is_driefasen_ipv_fasefase; }, "TRUE"), nullptr},
        {570, "contact resistance with a comma", one([](const Model& w) { return &w.zlk_afgaand.kontaktweerstand; }, "0,2"), nullptr},
        {570, "supply neutral 2", one([](const Model& w) { return &w.zlk_supply.nul; }, "2"),
         [](const Model& m, const auto&) { return m.zlk_supply.nul == 2; }},
        {570, "supply neutral as a flag", one([](const Model& w) { return &w.zlk_supply.nul; }, "TRUE"), nullptr},
        {570, "file language 3", one([](const Model&) { return &model::project_globals().taal_van_de_file; }, "3"),
         [](const Model&, const ReadProject& r) { return r.globals.taal_van_de_file == 3; }},
        {570, "file language 7", one([](const Model&) { return &model::project_globals().taal_van_de_file; }, "7"),
         [](const Model&, const ReadProject& r) { return r.globals.taal_van_de_file == 1; }},
        {570, "file language -1", one([](const Model&) { return &model::project_globals().taal_van_de_file; }, "-1"),
         [](const Model&, const ReadProject& r) { return r.globals.taal_van_de_file == 1; }},
        {570, "street lamp true",
         [](const LineFinder& f, const Model&) {
             // Trunk 0's two load choices follow the language line directly, first the street lamp
             // and then the well pump.
             const int line = f.file_line(&model::project_globals().taal_van_de_file) + 1;
             return std::vector<std::pair<int, const char*>>{{line, "true"}, {line + 1, "FALSE"}};
         },
         [](const Model& m, const auto&) { return m.trunk[0].keuze_belasting_is_lantaarnpaal && !m.trunk[0].keuze_belasting_is_bronpomp; }},
        {570, "third run of parameter sets kept",
         [](const LineFinder& f, const Model& w) {
             // The parameter sets are written three times, each run 51 groups of 17 lines = 867
             // lines after the one before. With 11, 22 and 33 in the same field, the 33 shows that
             // the last run wins. Set 52 is in none of them and keeps the 7 put in before reading.
             const int line = f.file_line(&w.basis_geg_paramset[5].kW);
             return std::vector<std::pair<int, const char*>>{{line, "11"}, {line + 51 * 17, "22"}, {line + 2 * 51 * 17, "33"}};
         },
         [](const Model& m, const auto&) { return m.basis_geg_paramset[5].kW == 33 && m.basis_geg_paramset[52].kW == 7; }},
        {571, "file language on line 7", [](const LineFinder&, const Model&) { return std::vector<std::pair<int, const char*>>{{7, "4"}}; },
         [](const Model&, const ReadProject& r) { return r.globals.taal_van_de_file == 4; }},
        {571, "file language 6", [](const LineFinder&, const Model&) { return std::vector<std::pair<int, const char*>>{{7, "6"}}; },
         [](const Model&, const ReadProject& r) { return r.globals.taal_van_de_file == 1; }},
        {571, "closing number lines of the base data",
         [](const LineFinder&, const Model&) { return std::vector<std::pair<int, const char*>>{{8 + 16, "0"}, {8 + 18, "0.0"}}; },
         [](const Model& m, const auto&) {
             // The global project still holds the values the file was written from. Equal values
             // mean that the numbers in the closing lines were read past without shifting or
             // changing the fields around them.
             const Model& w = model::data_model();
             return m.basis_geg_afgaand.aanloopstroom == w.basis_geg_afgaand.aanloopstroom && m.basis_geg_trafo.Unet == w.basis_geg_trafo.Unet &&
                    m.basis_geg_trafo.kW == w.basis_geg_trafo.kW;
         }},
        {571, "a flag in a closing number line",
         [](const LineFinder&, const Model&) { return std::vector<std::pair<int, const char*>>{{8 + 17, "TRUE"}}; }, nullptr},
        {571, "list cells of columns 22 and 23", list_row_1(12, {"A", "B", "C"}),
         [](const Model&, const ReadProject& r) {
             return r.list->cells[1][22] == u"A" && r.list->cells[1][23] == u"B" && r.list->cells[1][24] == u"C";
         }},
        {571, "width of column 17",
         [](const LineFinder& f, const Model&) {
             // The 9 on the line of column 16 is not taken over and the width there must be 20,
             // while the 10 on the next line does reach column 17.
             const int widths = f.starts.value(QStringLiteral("list column widths")) + 2;
             return std::vector<std::pair<int, const char*>>{{widths + 16, "9"}, {widths + 17, "10"}};
         },
         [](const Model&, const ReadProject& r) { return r.list->column_width[16] == 20 && r.list->column_width[17] == 10; }},
        {571, "copper of extra cable 1 everywhere", one([](const Model& w) { return &w.schakeling_afgaand.extravelmo[1].cu_ipv_al; }, "TRUE"),
         extra_cables_agree(1, true, 0)},
        {571, "neutral of extra cable 2 everywhere", one([](const Model& w) { return &w.schakeling_afgaand.extravelmo[2].nul; }, "3"),
         extra_cables_agree(2, false, 3)},
        {572, "standard series of the transformer's motor",
         one([](const Model& w) { return &w.basis_geg_trafo.motor_is_uit_standaard_reeks; }, "TRUE"),
         [](const Model& m, const auto&) { return m.basis_geg_trafo.motor_is_uit_standaard_reeks; }},
        {572, "earth as a code", one([](const Model& w) { return &w.zlk_trafo.aarde; }, "2"),
         [](const Model& m, const auto&) { return m.zlk_trafo.aarde == 2; }},
        {572, "earth as a flag", one([](const Model& w) { return &w.zlk_trafo.aarde; }, "TRUE"), nullptr},
        {572, "neutral of extra cable 2 everywhere", one([](const Model& w) { return &w.schakeling_afgaand.extravelmo[2].nul; }, "3"),
         extra_cables_agree(2, false, 3)},
        {572, "delayed release multiple with a comma",
         one([](const Model&) { return &model::definition_globals().Imax_bij_magnvertraagd; }, "2,5"), nullptr},
    };
    // Writing a full project file is done once per version, by the first case that needs it; later
    // cases of that version reuse the text and its finder.
    std::map<int, std::pair<QList<QByteArray>, LineFinder>> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.version));
        file_version = c.version;
        if (!written.contains(c.version)) {
            ASSERT_TRUE(test::make_shipped_new_project());
            // This is set in the written project so that the last check means something: the flag
            // is true at the source, yet must come back false.
            model::data_model().zlk_generator[2].grondvelmo_is_in_buis = true;
            // Cleared extra cables give known values for what a case does not change: the copper
            // case expects neutral 0, and the neutral cases expect no copper.
            for (int k = 1; k <= 3; ++k)
                model::data_model().schakeling_afgaand.extravelmo[k] = {};
            written[c.version] = {write_older(QStringLiteral("conversions"), c.version, QString()).split('\n'), find_lines(layout())};
        }
        const auto& [base, finder] = written[c.version];
        QList<QByteArray> lines = base;
        const auto changes = c.lines(finder, model::data_model());
        for (const auto& [line, text] : changes) {
            ASSERT_GT(line, 1) << "a line of the layout";
            set_line(lines, line, text);
        }
        const std::unique_ptr<model::DataModel> into = model::make_data_model();
        // Set before reading, as the mark that the third-run case looks for in set 52.
        into->basis_geg_paramset[52].kW = 7;
        ReadProject read;
        const ReadOutcome outcome = read_with_headings(lines, *into, read);
        if (!c.holds) {
            EXPECT_FALSE(outcome.ok());
            // A refused file must name the line that was changed, not a later one where the reader
            // lost its place. The model is not looked at after a refusal.
            EXPECT_EQ(outcome.line, changes.front().first);
            continue;
        }
        ASSERT_TRUE(outcome.ok()) << "line " << outcome.line << " " << outcome.field.toStdString();
        // The check gets both results of reading: the model, and the ReadProject with the list and
        // the language, which are not stored in the model.
        EXPECT_TRUE(c.holds(*into, read));
        EXPECT_FALSE(into->zlk_generator[2].grondvelmo_is_in_buis) << "no line for generator 2's duct";
    }
}

}  // namespace velmo::files
