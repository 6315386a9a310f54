// Project files of versions 7.0.1 and 7.0.0: the tests every older version runs (their own are
// beside those of 6.8.x, older_v672_681_test.cpp; the blocks of 7.0.1 to 6.6.0 in
// ../v660_670/older_v660_701_blocks_test.cpp).
#include "files/older/older_file_tests.h"
#include "model/definition_globals.h"

namespace velmo::files {

// The transformer's extra size steps and the price discount are reals in files of 7.1.0 and older,
// stored rounded (a half to the even).
TEST_F(OlderProject, v701_RoundedReals)
{
    set_older_project();
    const QList<QByteArray> base = write_older(QStringLiteral("base"), 701, QString()).split('\n');
    const LineFinder lines = find_lines(project_layout_701());
    const model::DataModel& m = model::data_model();
    const int plus = lines.file_line(&m.rail.trafo_plus);
    const int discount = lines.file_line(&model::definition_globals().prijskorting);
    ASSERT_GT(plus, 0);
    ASSERT_GT(discount, 0);
    write_changed(base, {{plus, "2.5"}, {discount, "7.5"}});
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 701));
    }
    EXPECT_EQ(model::data_model().rail.trafo_plus, 2);
    EXPECT_EQ(model::definition_globals().prijskorting, 8);
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(701, 700),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
