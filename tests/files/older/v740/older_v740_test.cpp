// Project files of version 7.4.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.4.0 block: the side-by-side counts' zero defaults, the lines 7.4.1 added keep the
// values before the read (route 2 route 1's), and the step-up R and X after the extra cables.
TEST_F(OlderProject, v740_BlockConversions)
{
    // One case replaces two neighbouring lines of the same written file, so both conversions are
    // checked by a single open.
    struct Case {
        const char* layers;  // wizard_naast_elkaar.meerderelagennietgebundeld
        int layers_read;
        const char* entered;  // wizard_naast_elkaar.aantal_ingevoerd
        int entered_read;
    };
    // In the first case both zeros are replaced: the layers become 1 and the entered count 4, the
    // number given to aantal_keuzen below. In the second, 2 and 7 come back unchanged.
    const Case cases[] = {{"0", 1, "0", 4}, {"2", 2, "7", 7}};
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.wizard_naast_elkaar.aantal_keuzen = 4;
    // This flag and the next two values are set in the project that is written, but the opened
    // project is expected to show a New's values for them.
    m.zlk_afgaand.aanvraagformulier.is_tbv_motor = true;
    m.zlk_afgaand.kontinuebelasting_enmaximaal = 1;
    m.basis_geg_afgaand.RX = 0.31;
    // R and X get different values, so that reading the two lines in swapped order would be
    // noticed.
    m.schakeling_afgaand.stepup.R_stepup = 0.012;
    m.schakeling_afgaand.stepup.X_stepup = 0.034;
    m.schakeling_afgaand.stepup.keuze_RX_opgegeven = true;
    write_older(QStringLiteral("base"), 740, QStringLiteral("7.4.0-20"));
    const LineFinder lines = find_lines(project_layout_740());
    // Lines are looked up by a field's address, so the model's own members have to be passed, not
    // copies of them.
    const int layers = lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.meerderelagennietgebundeld);
    const int entered = lines.file_line(&m.zlk_afgaand.wizard_naast_elkaar.aantal_ingevoerd);
    // The position checks come before any editing: if the layout shifted, the cases would write
    // their counts over unrelated lines.
    ASSERT_EQ(layers, lines.file_line(&m.zlk_afgaand.overdimensionering) + 3) << "route 1 reserve line 3";
    ASSERT_EQ(entered, layers + 1);
    ASSERT_EQ(lines.file_line(&m.schakeling_afgaand.stepup.R_stepup),
              lines.file_line(&m.schakeling_afgaand.extravelmo[3].naam) + 2);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    // Without this New the values noted below would be those set above, such as 0.31 for RX.
    ASSERT_TRUE(test::make_shipped_new_project());
    const model::DataModel& fresh = model::data_model();
    // Kept as plain copies, because fresh refers to the live model and changes with each open.
    const double rx_before = fresh.basis_geg_afgaand.RX;
    const bool motor_before = fresh.zlk_afgaand.aanvraagformulier.is_tbv_motor;
    const int continuous_before = fresh.zlk_afgaand.kontinuebelasting_enmaximaal;
    for (const Case& c : cases) {
        // Each case starts from the file as written, so the first case's lines do not carry over
        // into the second.
        QList<QByteArray> changed = base;
        changed[layers - 1] = QByteArray(c.layers) + "\r";
        changed[entered - 1] = QByteArray(c.entered) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        // Fields the file does not supply keep what the model held before the open, so each case
        // needs a New first for the expectations to hold.
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 740)) << c.layers;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.meerderelagennietgebundeld, c.layers_read) << c.layers;
        EXPECT_EQ(r.zlk_afgaand.wizard_naast_elkaar.aantal_ingevoerd, c.entered_read) << c.entered;
        EXPECT_EQ(r.basis_geg_afgaand.RX, rx_before);
        EXPECT_EQ(r.zlk_afgaand.aanvraagformulier.is_tbv_motor, motor_before);
        EXPECT_EQ(r.zlk_afgaand.kontinuebelasting_enmaximaal, continuous_before);
        // Compared with the value noted for route 1, since route 2 has no value of its own here.
        EXPECT_EQ(r.zlk_afgaand_r2.kontinuebelasting_enmaximaal, continuous_before) << "route 2 holds route 1's";
        // The comparison is exact, so the number written as text has to parse back to the same
        // double.
        EXPECT_EQ(r.schakeling_afgaand.stepup.R_stepup, 0.012);
        EXPECT_EQ(r.schakeling_afgaand.stepup.X_stepup, 0.034);
        EXPECT_TRUE(r.schakeling_afgaand.stepup.keuze_RX_opgegeven);
    }
}

// The 7.4.0 file: four generators, the medium-voltage R/X as read, and three PV flags with the panel's peak power in the reserve area.
TEST_F(OlderProject, v740_FourGeneratorsAndTheReserveArea)
{
    // The same project goes through both formats, so the difference at generator 5 is tied to the
    // version and not to the data.
    for (const int version : {740, 741}) {
        ASSERT_TRUE(test::make_shipped_new_project());
        set_older_project();
        model::DataModel& m = model::data_model();
        // Generator 4 is expected back from both versions, generator 5 from 7.4.1 only.
        m.rail.kVA_generator[4] = 400;
        m.rail.kVA_generator[5] = 500;
        m.zlk_generator[4].lengte = 44;
        m.zlk_generator[5].lengte = 55;
        // Chosen below 0.001: a 7.4.0 read that applied the limit of 7.4.1 to its only line would
        // lose it.
        m.basis_geg_MS.RX = 0.0005;
        m.PVarray.ismetoptimizers = true;
        m.PVarray.ismetmicroomvormers = true;
        m.zonnepaneelopp.zon_Piekvermogenperpaneel = 0.37;
        write_older(QStringLiteral("older"), version, QStringLiteral("7.4.0-20"));
        // Clears the values just set; otherwise 500 and 55 would still be in the model and a
        // generator 5 missing from the file would seem to have been read.
        ASSERT_TRUE(test::make_shipped_new_project());
        const double generator_length = model::data_model().zlk_generator[5].lengte;
        const int generator_power = model::data_model().rail.kVA_generator[5];
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older"), user, true, version));
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.rail.kVA_generator[4], 400) << version;
        EXPECT_EQ(r.zlk_generator[4].lengte, 44) << version;
        // For 740 the New's power must remain, for 741 the written 500 must appear; the length
        // below follows the same rule with 55.
        EXPECT_EQ(r.rail.kVA_generator[5], version == 740 ? generator_power : 500) << version;
        EXPECT_EQ(r.zlk_generator[5].lengte, version == 740 ? generator_length : 55) << version;
        // 7.4.0: the line after the supply's power is the only one; 7.4.1 drops it (0.001 or less)
        // and keeps the medium-voltage block's own.
        EXPECT_EQ(r.basis_geg_MS.RX, 0.0005) << version;
        EXPECT_TRUE(r.PVarray.ismetoptimizers) << version;
        EXPECT_TRUE(r.PVarray.ismetmicroomvormers) << version;
        EXPECT_EQ(r.zonnepaneelopp.zon_Piekvermogenperpaneel, 0.37) << version;
    }
}

// Only 740 is given to the shared tests; the 741 in the loop above serves that one comparison.
INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(740),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
