// Project files of version 7.3.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.3.0 block's conversions, each on its own reserve line: hours above 0.1, the step-up
// type's 0, the converter's defaults for small values, harmonics rounded half to even, the
// filter lines' "0", the 80 % setting's 0, and the grouping correction always off.
TEST_F(OlderProject, v730_BlockConversions)
{
    struct Case {
        const char* hours;
        double hours_read;  // < 0: the New's value
        const char* step_up;
        int step_up_read;
        const char* harmonics;
        int harmonics_read;  // < 0: the record's default
        const char* filter;  // the input filter's line; the active filter's line holds the same
        bool input_read, active_read;
        const char* eighty;
        double eighty_read;
    };
    const Case cases[] = {
        {"0.1", -1, "0", 2, "2.5", 2, "0", true, false, "0", 1},
        {"0.11", 0.11, "1", 1, "3.5", 4, "true", true, true, "0.0001", 0.0001},
        {"12", 12, "2", 2, "0", -1, "1", false, false, "0.5", 0.5},
        {"-5", -1, "0", 2, "0.1", -1, "FALSE", false, false, "-1", 1},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 730, QStringLiteral("7.3.0-20"));
    const LineFinder lines = find_lines(project_layout_730());
    const model::lijst5& d = m.schakeling_afgaand;
    // The single zuded's hours are in the settings too: those of the upstream protection's block.
    const int hours = lines.file_line(&m.basis_geg_voorbev.bedrijfs_uren);
    const int step_up = lines.file_line(&d.stepup.type_stepuptrafo);
    const int harmonics = lines.file_line(&d.freqomv.fo_ingangsharmonischen);
    const int input = lines.file_line(&d.freqomv.fo_ingangsfilteraanwezig);
    const int eighty = lines.file_line(&d.prcnt80_is_nvt);
    ASSERT_EQ(hours, lines.file_line(&m.basis_geg_voorbev.asymmetrie) + 1) << "energy reserve line 1";
    ASSERT_EQ(eighty, lines.file_line(&d.extravelmo[3].naam) + 13) << "circuitry reserve line 13";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        write_changed(base, {{hours, c.hours}, {step_up, c.step_up}, {harmonics, c.harmonics}, {input, c.filter},
                             {input + 1, c.filter}, {eighty, c.eighty}});
        const double hours_before = model::data_model().basis_geg_voorbev.bedrijfs_uren;
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 730)) << c.hours;
        }
        const model::DataModel& r = model::data_model();
        const model::lijst516& f = r.schakeling_afgaand.freqomv;
        EXPECT_EQ(r.basis_geg_voorbev.bedrijfs_uren, c.hours_read < 0 ? hours_before : c.hours_read) << c.hours;
        EXPECT_EQ(r.schakeling_afgaand.stepup.type_stepuptrafo, c.step_up_read) << c.step_up;
        EXPECT_EQ(f.fo_ingangsharmonischen, c.harmonics_read < 0 ? f.fo_ingangsharmonischen_default : c.harmonics_read)
            << c.harmonics;
        EXPECT_EQ(f.fo_ingangsfilteraanwezig, c.input_read) << c.filter;
        EXPECT_EQ(f.fo_ingangsactieffilteraanwezig, c.active_read) << c.filter;
        EXPECT_EQ(r.schakeling_afgaand.prcnt80_is_nvt, c.eighty_read) << c.eighty;
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
    }
    // Harmonics beyond 32 bits are refused, naming the line and the field.
    write_changed(base, {{harmonics, "1E12"}});
    model::data_model().zlk_afgaand.lengte = 4321;
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(harmonics));
        EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
        EXPECT_TRUE(user->messages().back().line1.contains(QStringLiteral("fo_ingangsharmonischen")));
    }
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

// Row 23 of the side-by-side table is in 7.3.0 files of builds "7.3.0-62" and "7.3.0-63" only,
// after the route's 16 data lines and before its 24 skipped ones; a parameter-set file whose
// build has a trailing blank is of another build.
TEST_F(OlderProject, v730_Row23OnlyInTwoBuilds)
{
    // One project written in each build (the writes change nothing of it), then each file opened.
    set_older_project();
    model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[23] = 77;
    model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[22] = 66;
    model::data_model().zlk_afgaand.lengte = 55.5;
    const QList<QByteArray> other = write_older(QStringLiteral("other"), 730, QStringLiteral("7.3.0-20")).split('\n');
    const auto blocks = other.count("end_of_do_load_basis_zlk_circuit_\r");
    const LineFinder lines = find_lines(project_layout_730());  // of the project as written
    const int first = lines.starts.value(QStringLiteral("single outgoing zuded")) + 1;
    const int after = lines.starts.value(QStringLiteral("upstream protection")) + 1;
    const std::pair<const char*, bool> builds[] = {{"7.3.0-62", true}, {"7.3.0-63", true}, {"7.3.0-61", false},
                                                   {"7.3.0-620", false}};
    for (const auto& [build, row_23] : builds) {
        const QList<QByteArray> lines =
            write_older(QStringLiteral("older") + QString::fromLatin1(build), 730, QString::fromLatin1(build)).split('\n');
        EXPECT_EQ(lines.size() - other.size(), row_23 ? 5 * blocks : 0) << build;
    }
    ASSERT_TRUE(test::make_shipped_new_project());
    const int row_before = model::data_model().zlk_afgaand.wizard_naast_elkaar.belasting[23];
    // Each Open starts from a New's values: a file without row 23 gives the New's row, whatever
    // the file opened before held.
    for (const auto& [build, row_23] : builds) {
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("older") + QString::fromLatin1(build), user, true, 730)) << build;
        }
        const model::lijst240& wizard = model::data_model().zlk_afgaand.wizard_naast_elkaar;
        EXPECT_EQ(wizard.belasting[22], 66) << build;
        EXPECT_EQ(wizard.belasting[23], row_23 ? 77 : row_before) << build;
    }
    // A parameter set of build "7.3.0-62 " holds no row 23: its block is read without it.
    QList<QByteArray> set{"730\r", "7.3.0-62 \r", "5\r", "51\r", "old set\r"};
    set += other.mid(first, after - first);
    ASSERT_NO_FATAL_FAILURE(write_parameter_set_file(set));
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    QString description;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
    EXPECT_TRUE(read_parameter_set_file(folder.filePath(QStringLiteral("old.pmt")), 5, 51, false, description,
                                        {m.basis_geg_paramset[4], m.zlk_paramset[4], m.zlk_paramset_r2[4],
                                         m.schakeling_paramset[4], m.schakeling_paramset_r2[4]}));
    EXPECT_EQ(m.zlk_paramset[4].lengte, 55.5);
}

// The 7.3.0 tail: the country only when not 0, the resistivities only above 0.00001 (a 0 is no
// difference to tell), and string 1's panel count read twice, the tail's counting.
TEST_F(OlderProject, v730_TailValues)
{
    set_older_project();
    model::data_model().PVarray.aantal_panelenperstreng[1] = 12;
    write_older(QStringLiteral("base"), 730, QStringLiteral("7.3.0-20"));
    const LineFinder lines = find_lines(project_layout_730());
    // The tail: 24 thermal values of the user types, 4 resistivities, 36 panel counts, the
    // voltage-drop limit, the country, the earthing resistor and R/X, then 32 fill lines.
    const int tail = lines.starts.value(QStringLiteral("reserve area")) + 2;
    const int copper = tail + 24, panels = tail + 28, country = tail + 65;
    ASSERT_EQ(lines.fixed_lines.value(QStringLiteral("end_of_all_data")) + 2, tail + 100);
    const int body_panels = lines.file_line(&model::data_model().PVarray.aantal_panelenperstreng[1]);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[panels - 1], "12\r");
    const int land = services::land;
    const double copper_before = model::definition_globals().elektrische_weerstand_coeff_Cu;
    for (const auto& [country_line, country_read] : {std::pair{"0", land}, {"11", 11}}) {
        write_changed(base, {{copper, "0"}, {body_panels, "9"}, {panels, "14"}, {country, country_line}});
        {
            test::ScriptedScope user;
            user->answer_message(platform::ResultFirst, QStringLiteral("761"));
            user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
            if (country_read != land)
                user->answer_message(platform::ResultFirst, QStringLiteral("The country of the loaded calculation"));
            user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 730"));
            user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
            EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0)) << country_line;
        }
        EXPECT_EQ(services::land, country_read) << country_line;
        EXPECT_EQ(model::definition_globals().elektrische_weerstand_coeff_Cu, copper_before);
        EXPECT_EQ(model::data_model().PVarray.aantal_panelenperstreng[1], 14) << "the tail's copy counts";
        services::land = land;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(730),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
