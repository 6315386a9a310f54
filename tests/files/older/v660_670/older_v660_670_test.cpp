// Project files of versions 6.7.0 and 6.6.0: the tests every older version runs for 6.7.0 (6.6.0's
// in v660), and these versions' own (the blocks of 7.0.1 to 6.6.0 in v660_701_blocks).
#include "files/older/older_file_tests.h"
#include "model/project_globals.h"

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
    const QByteArray base = write_older(QStringLiteral("base"), 670, QString());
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

// 6.6.0: the transformer's first extra cable length is a real, rounded (a half to the even); the
// step-up transformers and UPS of four places follow the extra cables; parameter sets 1 to 100
// and their descriptions only.
TEST_F(OlderProject, v660_LengthStepUpAndSets)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.schakeling_trunk[0].stepup.kVA = 400;
    m.schakeling_supply.UPS.Inom = 63;
    m.tabel_paramsets_omschr[150] = QStringLiteral("set 150");
    const QByteArray base = write_older(QStringLiteral("base"), 660, QString());
    const LineFinder lines = find_lines(project_layout_660());
    EXPECT_FALSE(lines.fixed_lines.contains(QStringLiteral("end_of_all_data")));
    EXPECT_FALSE(lines.fixed_lines.contains(QStringLiteral("end_of_do_load_basis_zlk_circuit_")));
    const int length = lines.file_line(&m.schakeling_trafo.extravelmo[1].lengte);
    for (const auto& [text, read] : {std::pair{"12.5", 12}, std::pair{"13.5", 14}, std::pair{"7", 7}}) {
        write_changed(base, {{length, text}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 660)) << text;
        }
        EXPECT_EQ(model::data_model().schakeling_trafo.extravelmo[1].lengte, read) << text;
    }
    const model::DataModel& r = model::data_model();
    EXPECT_EQ(r.schakeling_trunk[0].stepup.kVA, 400);
    EXPECT_EQ(r.schakeling_supply.UPS.Inom, 63);
    EXPECT_EQ(r.tabel_paramsets_omschr[150], QString()) << "descriptions 101 to 2000 are not in the file";
    EXPECT_EQ(r.zlk_paramset[12].lengte, 6);
    write_changed(base, {{length, "1e12"}});
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(length));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0)) << "a length beyond the whole numbers";
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(670),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
