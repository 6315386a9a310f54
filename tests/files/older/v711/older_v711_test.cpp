// Project files of version 7.1.1: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.1.1 tail: the arc-flash distances' 0, PV strings 7 to 36 with their least voltage drops
// (strings 1 to 6 in the body as read), the build, and trunk 0's branch descriptions ("0" none).
TEST_F(OlderProject, v711_TailValues)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.trunk[0].sub_kw[1] = 3;
    m.trunk[0].sub_omschr[2] = QStringLiteral("pump");
    write_older(QStringLiteral("base"), 711, QStringLiteral("7.1.1-64"));
    const LineFinder lines = find_lines(project_layout_711());
    // The tail: a line not kept, the arc flash (3), the strings' lengths and drops (4 x 30), the
    // build, a flag not kept, trunk 0's 57 descriptions and 56 trunk numbers.
    const int tail = lines.starts.value(QStringLiteral("reserve area")) + 2;
    const int distance = tail + 1, drop_1_7 = tail + 4 + 30, drop_2_36 = tail + 4 + 119, build = tail + 124;
    const int description = tail + 126 + 2;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 1000);
    const int drop_1_6 = lines.file_line(&m.PVarray.dumax[1][6]);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[build - 1], "7.1.1-64\r");
    ASSERT_EQ(base[description - 1], "pump\r");
    struct Case {
        const char* distance;
        int distance_read;
        const char* drop;  // in all three drop lines
        double drop_1_6, drop_1_7, drop_2_36;
        const char* description;
        const char* description_read;
    };
    const Case cases[] = {
        {"0", 30, "1.5", 1.5, 2.0, 1.5, "0", ""},
        {"5", 5, "0.4", 0.4, 2.0, 0.5, " 0", " 0"},
        {"-2", -2, "2", 2.0, 2.0, 2.0, "00", "00"},
    };
    for (const Case& c : cases) {
        write_changed(base, {{distance, c.distance},
                             {drop_1_6, c.drop},
                             {drop_1_7, c.drop},
                             {drop_2_36, c.drop},
                             {description, c.description}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 711)) << c.distance;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.vlamboog[1].Werkafstand, c.distance_read) << c.distance;
        EXPECT_EQ(r.PVarray.dumax[1][6], c.drop_1_6) << c.drop;
        EXPECT_EQ(r.PVarray.dumax[1][7], c.drop_1_7) << c.drop;
        EXPECT_EQ(r.PVarray.dumax[2][36], c.drop_2_36) << c.drop;
        EXPECT_EQ(r.trunk[0].sub_omschr[2], QString::fromLatin1(c.description_read)) << c.description;
        EXPECT_EQ(files::versienr_van_file_volledig, QStringLiteral("7.1.1-64"));
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(711),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
