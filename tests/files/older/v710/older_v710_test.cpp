// Project files of version 7.1.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// 7.1.0: the transformer's block before the medium voltage's, and the tail's temperature unit
// (a text: "0" and "true" are degrees Celsius) and transformer window state.
TEST_F(OlderProject, v710_BlockOrderAndTemperatureUnit)
{
    set_older_project();
    model::DataModel& m = model::data_model();
    // The two lengths differ so that a read taking the blocks in the wrong order shows up: it
    // would give 44 for the transformer and 33 for the medium voltage.
    m.zlk_trafo.lengte = 33;
    m.zlk_MS.lengte = 44;
    // This 3 is looked for twice: as text in the written tail, and in the globals after each open.
    model::project_globals().trafoform_trafo_is_actief = 3;
    write_older(QStringLiteral("base"), 710, QString());
    const LineFinder lines = find_lines(project_layout_710());
    EXPECT_LT(lines.file_line(&m.zlk_trafo.lengte), lines.file_line(&m.zlk_MS.lengte));
    // Line numbers here count from 1 while the split list counts from 0, so base[unit] is the line
    // after the unit, not the unit itself.
    const int unit = lines.starts.value(QStringLiteral("reserve area")) + 2;
    // Pins the tail's length. A layout that gained or lost a line stops the test here, before the
    // cases overwrite some other line.
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, unit + 1000);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[unit], "3\r") << "the transformer window's state follows the unit";
    struct Case {
        const char* unit;
        bool celsius;
    };
    // "TRUE" next to "true" shows that case is ignored. "1" and the empty line fall on the other
    // side, so neither is taken for Celsius.
    for (const Case& c : {Case{"0", true}, Case{"true", true}, Case{"TRUE", true}, Case{"FALSE", false},
                          Case{"1", false}, Case{"", false}}) {
        write_changed(base, {{unit, c.unit}});
        // Starts from the opposite of the expected value, so a read that leaves the unit alone
        // fails. For "0", which expects true, it is false before the open.
        services::GradenCF_is_C = !c.celsius;
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 710)) << c.unit;
        }
        EXPECT_EQ(services::GradenCF_is_C, c.celsius) << c.unit;
        EXPECT_EQ(model::data_model().zlk_trafo.lengte, 33);
        EXPECT_EQ(model::data_model().zlk_MS.lengte, 44);
        EXPECT_EQ(model::project_globals().trafoform_trafo_is_actief, 3);
        EXPECT_TRUE(files::versienr_van_file_volledig.isEmpty()) << "a 7.1.0 file holds no build";
    }
}

// A 7.1.0 parameter-set file: a count other than 1 is refused before anything is read; a set
// exported from another window is imported and told afterwards.
TEST_F(OlderProject, v710_ParameterSetCountAndModule)
{
    set_older_project();
    // 55.5 marks the block: it travels from this project through the cut-out lines into the
    // parameter set, where it is looked for again.
    model::data_model().zlk_afgaand.lengte = 55.5;
    // Splitting at the newline leaves the carriage return on each line, which is why the lines
    // added by hand below end in one too.
    const QList<QByteArray> project = write_older(QStringLiteral("older"), 710, QString()).split('\n');
    const LineFinder lines = find_lines(project_layout_710());
    const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
    const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
    struct Case {
        // A text and not a number, so that "x" can be tried; it gets the same refusal as "2".
        const char* count;
        // The two lines that close the file. The import is called with 5 and 51, yet "0" and "7"
        // import without a warning, so the warning is not a plain comparison of the two pairs.
        const char* module[2];
        bool imported;
        const char* told;  // a part of the message after the conversion question, or null
    };
    const Case cases[] = {
        {"1", {"5", "51"}, true, nullptr},
        {"1", {"0", "7"}, true, nullptr},
        {"1", {"1", "0"}, true, "exported from the single zuded module"},
        {"2", {"5", "51"}, false, "more than 1 parameter set"},
        {"x", {"5", "51"}, false, "more than 1 parameter set"},
    };
    for (const Case& c : cases) {
        // The order is fixed: version, count, description, the route's block, then the two module
        // lines.
        QList<QByteArray> set{"710\r", QByteArray(c.count) + "\r", "old set\r"};
        set += project.mid(first, after - first);
        set += {QByteArray(c.module[0]) + "\r", QByteArray(c.module[1]) + "\r"};
        // A fatal failure inside a helper only leaves the helper; this wrapper makes it end the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(write_parameter_set_file(set));
        ASSERT_TRUE(test::make_shipped_new_project());
        model::DataModel& m = model::data_model();
        // The value a refused file must leave in place, as "kept" is for the description.
        m.zlk_paramset[4].lengte = 3;
        QString description = QStringLiteral("kept");
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        if (c.imported)  // the corrections' notices, then the module's warning after the set was taken
            for (const char* notice : {"IEC 60287-1", "711-41", "711-42", "711-45", "720-60", "720-62", "In version 7.5.0"})
                user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        if (c.told != nullptr)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(c.told));
        // Slot 4 is the target for all five records, so the checks below look at index 4 of the
        // model.
        const bool read = read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                                  {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                                   m.schakeling_paramset[4], m.schakeling_paramset_r2[4]});
        EXPECT_EQ(read, c.imported) << c.count << " " << c.module[0];
        EXPECT_EQ(m.zlk_paramset[4].lengte, c.imported ? 55.5 : 3) << c.count << " " << c.module[0];
        EXPECT_EQ(description, c.imported ? QStringLiteral("old set") : QStringLiteral("kept"));
        const auto& said = user->messages();
        const bool warned = std::any_of(said.begin(), said.end(), [](const platform::MessageRequest& r) {
            return r.line1.contains(QStringLiteral("exported from the"));
        });
        // A text to be told is not enough to expect the warning: the count "2" has one too, but
        // its text is the refusal.
        EXPECT_EQ(warned, c.told != nullptr && c.imported) << c.count << " " << c.module[0];
        if (c.imported && c.told != nullptr) {
            EXPECT_TRUE(said.back().line1.contains(QString::fromLatin1(c.told))) << said.back().line1.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(710),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
