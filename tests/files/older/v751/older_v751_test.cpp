// Project files of version 7.5.1: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.5.1 block's own rules: body humidity, route 2's empty wizard, the limiting setting taken
// from its code, the thermal tolerance's default, and the series device's own reserve lines.
TEST_F(OlderProject, v751_BlockConversions)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.lichaamsvochtigheid = -1;
    m.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen = 4;
    m.zlk_afgaand.wizard_naast_elkaar.printen = true;
    m.zlk_afgaand.wizard_naast_elkaar.berekend_aantal = 6;
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.schakeling_afgaand.limiterend = 16;
    m.schakeling_afgaand.limiterend_instelling = 0;
    m.schakeling_afgaand.automaat_tolerantie_thermisch = 0;
    m.schakeling_afgaand.InN50prcnt = true;
    m.schakeling_afgaand_r2.InN50prcnt = false;
    m.schakeling_afgaand_r2.limiterend = 1;
    m.schakeling_afgaand_r2.limiterend_instelling = 0;
    m.schakeling_afgaand_r2.automaat_tolerantie_thermisch = 5;
    m.schakeling_voorbev.limiterend = 3;
    m.schakeling_voorbev.limiterend_instelling = 0.5;
    write_older(QStringLiteral("older"), 751, QStringLiteral("7.5.1-30"));
    ASSERT_TRUE(test::make_shipped_new_project());
    const int tolerance_default = model::data_model().schakeling_afgaand.automaat_tolerantie_thermisch_default;
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("older"), user));
    }
    const model::DataModel& r = model::data_model();  // Open installed a new model
    EXPECT_EQ(r.basis_geg_afgaand.lichaamsvochtigheid, 0);
    EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen, 4);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.aantal_keuzen, 1);
    EXPECT_FALSE(r.zlk_afgaand_r2.wizard_naast_elkaar.printen);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.belasting[2], 0);
    EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.berekend_aantal, 6) << "route 1's count stays";
    EXPECT_EQ(r.schakeling_afgaand.limiterend, 2);
    EXPECT_EQ(r.schakeling_afgaand.limiterend_instelling, 16.0);
    EXPECT_EQ(r.schakeling_afgaand.automaat_tolerantie_thermisch, tolerance_default);
    EXPECT_TRUE(r.schakeling_afgaand.InN50prcnt);
    EXPECT_FALSE(r.schakeling_afgaand_r2.InN50prcnt) << "the series device's own reserve line";
    EXPECT_EQ(r.schakeling_afgaand_r2.limiterend, 1);
    EXPECT_EQ(r.schakeling_afgaand_r2.automaat_tolerantie_thermisch, 5);
    EXPECT_EQ(r.schakeling_voorbev.limiterend, 3);
    EXPECT_EQ(r.schakeling_voorbev.limiterend_instelling, 0.5);
}

// The 7.5.1 tail values: 0 stands for the defaults of the machine loads and efficiency.
TEST_F(OlderProject, v751_TailZerosTakeTheirDefaults)
{
    for (const auto& [stored, expected] : {std::pair{0, std::array{100, 85, 92}}, {80, std::array{80, 80, 80}}}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::data_model().rail.max_trafo_load = stored;
        model::data_model().rail.gemiddelde_load_werktuigen = stored;
        model::data_model().rail.gemiddeld_rendement_motoren = stored;
        write_older(QStringLiteral("older"), 751, QStringLiteral("7.5.1-30"));
        ASSERT_TRUE(test::make_shipped_new_project());
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("older"), user));
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.rail.max_trafo_load, expected[0]) << stored;
        EXPECT_EQ(m.rail.gemiddelde_load_werktuigen, expected[1]) << stored;
        EXPECT_EQ(m.rail.gemiddeld_rendement_motoren, expected[2]) << stored;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(751),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
