// Project files of versions 7.0.1 and 7.0.0: the tests every older version runs (their own are
// beside those of 6.8.x, older_v672_681_test.cpp; the blocks of 7.0.1 to 6.6.0 in
// ../v660_701_blocks/older_v660_701_blocks_test.cpp).
#include "files/older/older_file_tests.h"
#include "model/definition_globals.h"

namespace velmo::files {

// The transformer's extra size steps and the price discount are reals in files of 7.1.0 and older,
// stored rounded (a half to the even).
TEST_F(OlderProject, v701_RoundedReals)
{
    set_older_project();
    const QByteArray base = write_older(QStringLiteral("base"), 701, QString());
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

// The list window's converter tool flag follows the price flag from 7.0.0 on and is the tail's
// only line in 6.8.1; "TRUE" in its line sets it.
TEST_F(OlderProject, v700_v681_ConverterToolFlag)
{
    const model::DefinitionGlobals& d = model::definition_globals();
    for (const int version : {700, 681}) {
        set_older_project();
        const QByteArray base = write_older(QStringLiteral("base"), version, QString());
        const LineFinder lines = find_lines(*older_project_layout(version));
        const int flag = lines.file_line(&d.omrekeningstool_u5_weergegeven);
        EXPECT_EQ(flag, version == 700 ? lines.file_line(&d.berekenen_incl_prijsinformatie) + 1
                                       : lines.starts.value(QStringLiteral("reserve area")) + 2)
            << version;
        for (const bool shown : {true, false}) {
            write_changed(base, {{flag, shown ? "TRUE" : "FALSE"}});
            {
                test::ScriptedScope user;
                ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, version)) << version;
            }
            EXPECT_EQ(model::definition_globals().omrekeningstool_u5_weergegeven, shown) << version;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(701, 700),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
