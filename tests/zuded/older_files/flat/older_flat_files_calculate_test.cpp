// Calculate on a project opened from a file of 4.0 to 5.8.1, which hold every value by its line
// alone, gives what it gives on the same project opened from a current file.
#include "zuded/older_files/older_files_calculate_fixture.h"

namespace velmo::files {

// The files of 5.6.4 to 5.8.1, which hold every value by its line alone, calculate as the
// current file too.
TEST_F(OlderFileCalculate, FilesOf564To581CalculateAsTheCurrentFile)
{
    const int versions[] = {564, 565, 566, 567, 568, 569, 570, 571, 572, 573, 574, 575, 576, 577, 580, 581};
    int tray = 0;
    ASSERT_NO_FATAL_FAILURE(heating_feeder_saved_before_older_files(tray));
    for (const int version : versions)
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    expect_flat_files_calculate_as(current, versions, tray);
}

// The files of 4.0 to 4.4 calculate as the current file too. 4.1 holds a circuit's load on one
// line, a power for a motor and a current for any other circuit: its feeder is given by its
// current, with that current on the load line.
TEST_F(OlderFileCalculate, FilesOf400To440CalculateAsTheCurrentFile)
{
    int tray = 0;
    ASSERT_NO_FATAL_FAILURE(heating_feeder_saved_before_older_files(tray));
    model::DataModel& m = model::data_model();
    // Files before 5.6.3 hold the thermal setting in its old meaning, which Open turns over.
    const auto old_thermal = [&] { m.schakeling_afgaand.th_bev = m.schakeling_afgaand.th_bev == 1 ? 0 : 1; };
    old_thermal();
    for (const int version : {40, 42, 43, 44})
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    // 4.1: the same feeder given by its design current.
    old_thermal();
    m.zlk_afgaand.legwijze = tray;
    m.schakeling_afgaand.circuit = 50;
    m.basis_geg_afgaand.nom_stroom = 72.9;
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current41")));
    m.zlk_afgaand.legwijze = 3;
    m.basis_geg_afgaand.kW = m.basis_geg_afgaand.nom_stroom;  // the load line
    old_thermal();
    write_older(QStringLiteral("v41"), 41, QString());

    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    ASSERT_EQ(current.zekering, 80);
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current41"), false));
    const Outcome current41 = calculate();
    ASSERT_NEAR(current41.nom_stroom, 72.9, 0.05);
    for (const int version : {40, 41, 42, 43, 44}) {
        SCOPED_TRACE(version);
        ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("v%1").arg(version), true));
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        EXPECT_EQ(calculate(), version == 41 ? current41 : current);
    }
}

// The files of 5.0 to 5.6.3, the oldest that carry the list, calculate as the current file too:
// the feeder's values lie in lines every one of these versions holds. (5.6.2 holds the outgoing
// circuit's code as a text that gives a solar inverter or a feeder by its current, never a
// heating load: its files are compared in their own test.)
TEST_F(OlderFileCalculate, FilesOf500To563CalculateAsTheCurrentFile)
{
    const int versions[] = {563, 561, 560, 551, 55, 543, 542, 541, 54, 53, 52, 51, 50};
    int tray = 0;
    ASSERT_NO_FATAL_FAILURE(heating_feeder_saved_before_older_files(tray));
    model::DataModel& m = model::data_model();
    // Before 5.6.3 the thermal setting's flag meant the other way round (the corrections turn it).
    const std::int32_t thermal = m.schakeling_afgaand.th_bev;
    for (const int version : versions) {
        m.schakeling_afgaand.th_bev = version < 563 ? (thermal == 1 ? 0 : 1) : thermal;
        write_older(QStringLiteral("v%1").arg(version), version, QString());
    }
    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    expect_flat_files_calculate_as(current, versions, tray);
}

// 5.6.2 holds the outgoing circuit's code as a text: TRUE a solar inverter given in kW (60),
// else a feeder by its current. The same load as a solar inverter feeder calculates alike.
TEST_F(OlderFileCalculate, FilesOf562CalculateAsTheCurrentFile)
{
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    m.schakeling_afgaand.circuit = 60;
    as_files_before_660_open();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    const int tray = m.zlk_afgaand.legwijze;
    m.zlk_afgaand.legwijze = 3;
    m.schakeling_afgaand.th_bev = m.schakeling_afgaand.th_bev == 1 ? 0 : 1;
    write_older(QStringLiteral("v562"), 562, QString());
    const auto outcome_of = [&](const QString& base, bool older) {
        open_file(base, older);
        EXPECT_EQ(model::data_model().schakeling_afgaand.circuit, 60);
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray);
        return calculate();
    };
    const Outcome current = outcome_of(QStringLiteral("current"), false);
    ASSERT_GE(current.doorsnedenr, 1);
    ASSERT_GT(current.zekering, 0);
    EXPECT_EQ(outcome_of(QStringLiteral("v562"), true), current);
}

}  // namespace velmo::files
