// Project files of version 7.5.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.5.0 block's coded lines, read from their texts.
TEST_F(OlderProject, v750_BlockConversions)
{
    struct Case {
        const char* fire_code;  // is_fb
        int fire_code_read;
        const char* duration;   // aanvraagformulier.brandduur
        int duration_read;
        const char* instantaneous;
        int instantaneous_read;
        const char* co2;        // eco_isopCO2
        bool co2_read;
    };
    const Case cases[] = {
        {"TRUE", 60, "0", 60, "2.5", 2, "TRUE", true},
        {"false", 0, "90", 90, "3.5", 4, "true", false},
        {"90", 90, "TRUE", 0, "-0.5", 0, "FALSE", false},
        {"12a", 12, "", 0, "7", 7, "", false},
        {"99", 0, "30 min", 30, "0.4", 0, "TRUE ", false},
    };
    set_older_project();
    model::data_model().schakeling_afgaand.instantaneous_instelling = 0.5;  // kept: no code becomes a setting
    write_older(QStringLiteral("base"), 750, QStringLiteral("7.5.0-70"));
    const LineFinder lines = find_lines(project_layout_750());
    const model::DataModel& before = model::data_model();
    const int fire_code = lines.file_line(&before.zlk_afgaand.is_fb);
    const int duration = lines.file_line(&before.zlk_afgaand.aanvraagformulier.brandduur);
    const int instantaneous = lines.file_line(&before.schakeling_afgaand.instantaneous);
    const int co2 = lines.file_line(&before.basis_geg_afgaand.eco_isopCO2);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[fire_code - 1] = QByteArray(c.fire_code) + "\r";
        changed[duration - 1] = QByteArray(c.duration) + "\r";
        changed[instantaneous - 1] = QByteArray(c.instantaneous) + "\r";
        changed[co2 - 1] = QByteArray(c.co2) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user)) << c.fire_code;
        }
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.zlk_afgaand.is_fb, c.fire_code_read) << c.fire_code;
        EXPECT_EQ(m.zlk_afgaand.aanvraagformulier.brandduur, c.duration_read) << c.duration;
        EXPECT_EQ(m.schakeling_afgaand.instantaneous, c.instantaneous_read) << c.instantaneous;
        EXPECT_EQ(m.basis_geg_afgaand.eco_isopCO2, c.co2_read) << c.co2;
    }
    // A release beyond 32 bits is refused, naming its line.
    QList<QByteArray> changed = base;
    changed[instantaneous - 1] = "1E12\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(instantaneous));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(750),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
