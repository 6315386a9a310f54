// Calculate on a project opened from a file of each older version from 5.9.0 on gives what it
// gives on the same project opened from a current file.
#include "zuded/older_files/older_files_calculate_fixture.h"

namespace velmo::files {

TEST_F(OlderFileCalculate, EachVersionCalculatesAsTheCurrentFile)
{
    const std::pair<int, const char*> versions[] = {{760, "7.6.0-45"}, {751, "7.5.1-30"}, {750, "7.5.0-70"},
                                                    {741, "7.4.1-12"}, {740, "7.4.0-20"}, {730, "7.3.0-20"},
                                                    {721, "7.2.1-20"}, {720, "7.2.0-70"}, {711, "7.1.1-64"},
                                                    {710, ""},         {706, ""},         {705, ""},
                                                    {704, ""},         {703, ""},         {702, ""},
                                                    {701, ""},         {700, ""},         {681, ""},
                                                    {680, ""},         {672, ""},         {671, ""},
                                                    {670, ""},         {660, ""},         {650, ""},
                                                    {642, ""},         {641, ""},         {640, ""},
                                                    {633, ""},         {632, ""},         {631, ""},
                                                    {630, ""},         {621, ""},         {620, ""},
                                                    {610, ""},         {603, ""},         {602, ""},
                                                    {601, ""},         {600, ""},         {592, ""},
                                                    {591, ""},         {590, ""}};
    test::set_heating_feeder();
    model::DataModel& m = model::data_model();
    ASSERT_NO_FATAL_FAILURE(save_current(QStringLiteral("current")));
    // Before 7.5.0 the tray was laying method 3 (renumbered to 5 when the methods were extended).
    const int tray = m.zlk_afgaand.legwijze;
    for (const auto& [version, build] : versions) {
        m.zlk_afgaand.legwijze = m.zlk_afgaand_r2.legwijze = version < 750 ? 3 : tray;
        write_older(QStringLiteral("v%1").arg(version), version, QString::fromLatin1(build));
    }
    m.zlk_afgaand.legwijze = m.zlk_afgaand_r2.legwijze = tray;

    ASSERT_NO_FATAL_FAILURE(open_file(QStringLiteral("current"), false));
    const Outcome current = calculate();
    // The feeder's known result: 72.9 A design current, an 80 A fuse.
    ASSERT_NEAR(current.nom_stroom, 72.9, 0.05);
    ASSERT_EQ(current.zekering, 80);
    ASSERT_GE(current.doorsnedenr, 1);
    for (const auto& [version, build] : versions) {
        SCOPED_TRACE(version);
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("v%1").arg(version), user, true, version)) << version;
        }
        EXPECT_EQ(model::data_model().zlk_afgaand.legwijze, tray) << version;
        EXPECT_EQ(calculate(), current) << version;
    }
}

}  // namespace velmo::files
