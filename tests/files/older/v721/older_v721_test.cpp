// Project files of version 7.2.1: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.2.1 file: route 1 holds none of the side-by-side wizard, the grouping correction is off
// in both routes, and the resistivities of the tail are taken above 0.00001 only, a difference
// told once and applied to the zuded types.
TEST_F(OlderProject, v721_WizardAbsentAndResistivities)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 721, QStringLiteral("7.2.1-20"));
    const LineFinder lines = find_lines(project_layout_721());
    ASSERT_EQ(lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.belasting[2]), -8);
    const int copper = lines.starts.value(QStringLiteral("reserve area")) + 2 + 24;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, copper - 24 + 100);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    const double copper_before = model::definition_globals().elektrische_weerstand_coeff_Cu;
    for (const auto& [line, taken] : {std::pair{"0", false}, {"0.00001", false}, {"0.0181", true}}) {
        write_changed(base, {{copper, line}});
        const int wizard_before = model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[2];
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (taken)
                user->answer_message(platform::ResultFirst, QStringLiteral("differently set specific electrical"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 721"));
            user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0)) << line;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.belasting[2], wizard_before);
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_EQ(model::definition_globals().elektrische_weerstand_coeff_Cu, taken ? 0.0181 : copper_before) << line;
    }
}

// The drive's efficiency class is a text compared exactly in files of 7.4.1 and older (the
// layouts below 7.4.1 take the line from it; a 7.2.1 file here): "TRUE" is class 3, "2" and
// "1" their classes; "true" and an empty line keep the class a New gives (3).
TEST_F(OlderProject, v721_EfficiencyClassText)
{
    set_older_project();
    write_older(QStringLiteral("base"), 721, QStringLiteral("7.2.1-20"));
    const LineFinder lines = find_lines(project_layout_721());
    const int line = lines.file_line(&model::data_model().aandrijfrendement.IE);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_TRUE(test::make_shipped_new_project());
    const int of_new = model::data_model().aandrijfrendement.IE;
    for (const auto& [text, read] :
         {std::pair{"TRUE", 3}, {"2", 2}, {"1", 1}, {"true", of_new}, {"", of_new}}) {
        QList<QByteArray> changed = base;
        changed[line - 1] = QByteArray(text) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 721)) << text;
        }
        EXPECT_EQ(model::data_model().aandrijfrendement.IE, read) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(721),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
