// Project files of version 6.8.1: the tests every older version runs (6.8.0's in v680, 6.7.2's
// in v672), and the own tests of 7.0.1 to 6.7.1.
#include "files/older/older_file_tests.h"
#include "model/tool_records.h"
#include "services/number_text.h"

namespace velmo::files {

namespace {

// The file line (1-based) of the reserve area's first line.
int tail_start(const LineFinder& lines) { return lines.starts.value(QStringLiteral("reserve area")) + 2; }

}  // namespace

// Which list columns each version holds, in its order: the cells a file does not hold stay
// empty, the rest read back in their own column. Columns 5, 12 and 19 are taken as read, column
// 24 in the file's decimal sign.
TEST_F(OlderProject, v680_to_v701_ListColumns)
{
    struct Case {
        int version;
        bool column5, column12, column19;
    };
    for (const Case& c : {Case{701, true, false, true}, Case{700, true, false, false},
                          Case{681, true, false, false}, Case{680, false, false, false}}) {
        set_older_project();
        model::ListTable& list = model::list_table();
        for (const int column : {5, 12, 19, 24})
            list.cells[3][column] = QStringLiteral("1,5");
        list.cells[3][23] = QStringLiteral("c23");
        list.cells[3][27] = QStringLiteral("7");
        write_older(QStringLiteral("columns"), c.version, QString());
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("columns"), user, true, c.version)) << c.version;
        }
        const auto& cells = model::list_table().cells[3];
        EXPECT_EQ(cells[5], c.column5 ? QStringLiteral("1,5") : QString()) << c.version;
        EXPECT_EQ(cells[12], c.column12 ? QStringLiteral("1,5") : QString()) << c.version;
        EXPECT_EQ(cells[19], c.column19 ? QStringLiteral("1,5") : QString()) << c.version;
        EXPECT_EQ(cells[24], services::punt_naar_komma(QStringLiteral("1,5"), model::project_globals().taal_van_de_file))
            << c.version;
        EXPECT_EQ(cells[23], QStringLiteral("c23")) << c.version;
        EXPECT_EQ(cells[25], QStringLiteral("2.5")) << c.version << ": after 6.8.0's dropped line";
        EXPECT_EQ(cells[27], QStringLiteral("7")) << c.version;
    }
}

// 6.8.0's tail holds the panels per string (0 is four) and the fire-class print flag; 6.8.1 takes
// the count as read beside the other PV data. The 99 or 98 lines after them are skipped whatever
// they hold.
TEST_F(OlderProject, v680_v681_PanelsPerStringAndTail)
{
    struct Case {
        int version;
        const char* panels;
        int panels_read;
    };
    for (const Case& c : {Case{681, "0", 0}, Case{681, "7", 7}, Case{680, "0", 4}, Case{680, "7", 7}}) {
        set_older_project();
        model::DataModel& m = model::data_model();
        m.zlk_afgaand.brandklassen.printen = true;
        const QByteArray base = write_older(QStringLiteral("base"), c.version, QString());
        const LineFinder lines = find_lines(*older_project_layout(c.version));
        const int panels = lines.file_line(&m.PVarray.aantal_panelenperstreng[1]);
        const int tail = tail_start(lines);
        EXPECT_EQ(panels == tail, c.version == 680);
        write_changed(base, {{panels, c.panels}, {tail + 3, "anything"}, {tail + 99, "end_of_all_data"}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, c.version)) << c.version;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.PVarray.aantal_panelenperstreng[1], c.panels_read) << c.version << " " << c.panels;
        EXPECT_TRUE(r.zlk_afgaand.brandklassen.printen) << c.version;
    }
}

// Bad numbers these versions hold are refused with line and field, the open project kept: the
// largest network power is a whole number from 6.8.0 on, the panel count of 6.8.0's tail too.
TEST_F(OlderProject, v680_to_v701_BadNumbersAreRefused)
{
    struct Case {
        int version;
        const char* field;
        const char* text;
    };
    const Case cases[] = {{701, "rail.netvermogen_mva_max", "12.5"}, {681, "rail.netvermogen_mva_max", "12.5"},
                          {680, "rail.netvermogen_mva_max", "12.5"}, {680, "PVarray.aantal_panelenperstreng", "4x"},
                          {680, "PVarray.aantal_panelenperstreng", ""}};
    for (const int version : {701, 681, 680}) {
        set_older_project();
        const QByteArray base = write_older(QStringLiteral("base"), version, QString());
        const LineFinder lines = find_lines(*older_project_layout(version));
        const model::DataModel& m = model::data_model();
        for (const Case& c : cases) {
            if (c.version != version)
                continue;
            const bool power = std::strcmp(c.field, "rail.netvermogen_mva_max") == 0;
            const int line = power ? lines.file_line(&m.rail.netvermogen_mva_max)
                                   : lines.file_line(&m.PVarray.aantal_panelenperstreng[1]);
            write_changed(base, {{line, c.text}});
            model::data_model().zlk_afgaand.lengte = 4321;
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(line));
            EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0)) << version << " " << c.text;
            EXPECT_TRUE(user->messages().back().line1.contains(QString::fromLatin1(c.field)))
                << user->messages().back().line1.toStdString();
            EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321) << version;
        }
    }
}

// 6.7.2: trunks whose first branch takes 0.0001 kW or less hold that one line in the block loop
// and in the trunk tables, 0.00011 their blocks and table; the largest network power is a real,
// rounded to the nearest whole number (a half to the even); generators 1 to 4's step-up power
// and voltage stand beside the transformer module; a language outside 0 to 5 is 1.
TEST_F(OlderProject, v672_TrunksNetworkPowerAndGenerators)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    const double firsts[] = {0, 0.0001, -3, 0.00011};
    for (int t = 0; t < 4; ++t) {
        m.trunk[20 + t].sub_kw[1] = firsts[t];
        m.trunk[20 + t].sub_kw[2] = 7;
        m.zlk_trunk[20 + t].lengte = 33;
    }
    m.schakeling_generator[3].stepup.kVA = 250;
    m.basis_geg_generator[4].Unet = 690;
    const QByteArray base = write_older(QStringLiteral("base"), 672, QString());
    const LineFinder lines = find_lines(project_layout_672());
    EXPECT_EQ(lines.sizes.value(QStringLiteral("PV array 1")), 0) << "no PV array before 6.8.0";
    const int power = lines.file_line(&m.rail.netvermogen_mva_max);
    struct Case {
        const char* power;
        int read;
    };
    for (const Case& c : {Case{"12.5", 12}, Case{"13.5", 14}, Case{"2.5", 2}, Case{"40", 40}}) {
        write_changed(base, {{power, c.power}, {2, "7"}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 672)) << c.power;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.rail.netvermogen_mva_max, c.read) << c.power;
        EXPECT_EQ(model::project_globals().taal_van_de_file, 1) << "language 7";
    }
    const model::DataModel& r = model::data_model();
    for (int t = 0; t < 4; ++t) {
        const bool in_use = t == 3;
        EXPECT_EQ(r.trunk[20 + t].sub_kw[1], firsts[t]) << t;
        EXPECT_EQ(r.trunk[20 + t].sub_kw[2], in_use ? 7 : 0) << t;
        EXPECT_EQ(r.zlk_trunk[20 + t].lengte == 33, in_use) << t;
    }
    EXPECT_EQ(r.schakeling_generator[3].stepup.kVA, 250);
    EXPECT_EQ(r.basis_geg_generator[4].Unet, 690);
    EXPECT_EQ(r.zlk_trunk[9].lengte, 44);
}

// 6.7.1 holds every trunk's two blocks, trunk and branch alternating, every parameter set's
// block without a description line, and every trunk's table of 556 lines.
TEST_F(OlderProject, v671_EveryTrunkAndSetWhole)
{
    set_older_project();
    const LineFinder lines = find_lines(project_layout_671());
    const model::DataModel& m = model::data_model();
    const int block = lines.sizes.value(QStringLiteral("single outgoing zuded"));
    const int blocks = lines.starts.value(QStringLiteral("trunk zuded blocks")) + 2;
    EXPECT_EQ(lines.file_line(&m.zlk_branch[0].lengte) - lines.file_line(&m.zlk_trunk[0].lengte), block);
    EXPECT_EQ(lines.file_line(&m.zlk_trunk[9].lengte) - lines.file_line(&m.zlk_trunk[0].lengte), 9 * 2 * block);
    EXPECT_EQ(lines.file_line(&m.zlk_trunk[0].lengte) - blocks,
              lines.file_line(&m.zlk_afgaand.lengte) - lines.starts.value(QStringLiteral("single outgoing zuded")) - 2)
        << "no first-branch power before a trunk's blocks";
    EXPECT_EQ(lines.sizes.value(QStringLiteral("trunk zuded blocks")), 4002 * block);
    EXPECT_EQ(lines.sizes.value(QStringLiteral("parameter sets")), 2000 * block);
    EXPECT_EQ(lines.file_line(&m.zlk_paramset[1].lengte) - lines.starts.value(QStringLiteral("parameter sets")) - 2,
              lines.file_line(&m.zlk_afgaand.lengte) - lines.starts.value(QStringLiteral("single outgoing zuded")) - 2)
        << "no description before a set's block";
    // The tail: the transformer impedance and the last wiring wizard.
    const int tail = tail_start(lines);
    EXPECT_EQ(lines.file_line(&m.rail.trafoimpedantie_door_programma_berekend), tail);
    EXPECT_EQ(lines.file_line(&m.rail.trafo_X), tail + 2);
    EXPECT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 100);
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(681),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
