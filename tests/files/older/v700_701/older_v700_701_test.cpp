// Project files of versions 7.0.1, 7.0.0 and 6.7.0: the tests every older version runs (their own
// are beside those of 6.8.x, older_v672_681_test.cpp; the blocks in older_v670_701_blocks_test.cpp).
#include "files/older/older_file_tests.h"

namespace velmo::files {

// 6.7.0 holds the extra cables of four places beside the blocks, their core temperatures (below
// 0.01 is 40) and screen flags ("TRUE" in any letter case is 1) and the trunk shown in its tail;
// a language outside 0 to 5 is 1.
TEST_F(OlderProject, v670_ExtraCablesAndTail)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.schakeling_afgaand.extravelmo[2].lengte = 35;
    m.schakeling_trafo.extravelmo[1].naam = QStringLiteral("busbar link");
    m.schakeling_supply.extravelmo[3].doorsnedenr = 7;
    const QList<QByteArray> base = write_older(QStringLiteral("base"), 670, QString()).split('\n');
    const LineFinder lines = find_lines(project_layout_670());
    const auto line = [&](const void* element) { return lines.file_line(element); };
    const int tail = lines.starts.value(QStringLiteral("reserve area")) + 2;
    EXPECT_EQ(line(&m.schakeling_afgaand.extravelmo[1].adertemp), tail);
    EXPECT_EQ(line(&m.schakeling_afgaand.extravelmo[1].afscherming), tail + 15);
    EXPECT_EQ(line(&m.stamvelmo_volgnr), tail + 30);
    EXPECT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 100) << "69 lines after them";
    write_changed(base, {{2, "-1"},
                         {tail, "0"},
                         {tail + 1, "-5"},
                         {tail + 2, "0.01"},
                         {tail + 6, "12"},
                         {tail + 15, "true"},
                         {tail + 16, "True"},
                         {tail + 17, "TRUE"},
                         {tail + 21, "FALSE"},
                         {tail + 22, "yes"},
                         {tail + 23, ""}});
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 670));
    }
    const model::DataModel& r = model::data_model();
    const model::lijst5& afgaand = r.schakeling_afgaand;
    const model::lijst5& trafo = r.schakeling_trafo;
    EXPECT_EQ(afgaand.extravelmo[1].adertemp, 40);
    EXPECT_EQ(afgaand.extravelmo[2].adertemp, 40);
    EXPECT_EQ(afgaand.extravelmo[3].adertemp, 0.01);
    EXPECT_EQ(trafo.extravelmo[1].adertemp, 12);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(afgaand.extravelmo[k].afscherming, 1) << k;
        EXPECT_EQ(trafo.extravelmo[k].afscherming, 0) << k;
    }
    EXPECT_EQ(afgaand.extravelmo[2].lengte, 35);
    EXPECT_EQ(trafo.extravelmo[1].naam, QStringLiteral("busbar link"));
    EXPECT_EQ(r.schakeling_supply.extravelmo[3].doorsnedenr, 7);
    EXPECT_EQ(model::project_globals().taal_van_de_file, 1) << "language -1";
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(701, 700, 670),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
