// Project files of version 7.2.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.2.0 block: the tray count stored as a flag, each route's soil choice giving the soil's
// resistivity when the file holds none, the line after the limiting code, and route 1's
// grouping correction (off in both routes) and declaration number (both routes, "0" none) in
// route 2's reserve lines; the cabinet's simultaneity below 1 in the tail is 100.
TEST_F(OlderProject, v720_BlockConversions)
{
    struct Case {
        const char* trays;
        int trays_read;
        const char* soil[2];  // route 1's choice and resistivity
        double soil_read;
        const char* limiting[2];  // the code and the line after it
        int limiting_read;
        const char* number;
        const char* number_read;
        const char* simultaneity;
        int simultaneity_read;
    };
    const Case cases[] = {
        {"TRUE", 1, {"2", "0"}, 0.8, {"1", "5"}, 1, "AB-12", "AB-12", "0", 100},
        {"FALSE", 0, {"13", "0"}, 0, {"3", "2"}, 2, "0", "", "80", 80},
        {"true", 1, {"3", "0.001"}, 0.001, {"2", "7"}, 7, " 0", " 0", "1", 1},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    m.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = true;
    write_older(QStringLiteral("base"), 720, QStringLiteral("7.2.0-70"));
    const LineFinder lines = find_lines(project_layout_720());
    const int trays = lines.file_line(&m.zlk_afgaand.aantalbanen_eronder);
    const int soil = lines.file_line(&m.zlk_afgaand.grondweerstand_d);
    const int resistivity = lines.file_line(&m.zlk_afgaand.brandklassen.Weitere_Zuordnung) + 1;
    const int limiting = lines.file_line(&m.schakeling_afgaand.limiterend);
    const int number = lines.file_line(&m.zlk_afgaand_r2.DoPnr);
    const int simultaneity = lines.file_line(&m.kastvent.gelijktijdig);
    ASSERT_EQ(soil, lines.file_line(&m.zlk_afgaand.dubbele_legwijze) + 1);
    ASSERT_EQ(lines.file_line(&m.zlk_afgaand_r2.lengte), lines.file_line(&m.zlk_afgaand.grondwaterwizard.printen) + 2)
        << "route 1 skips one reserve line";
    ASSERT_EQ(number, lines.file_line(&m.zlk_afgaand_r2.meerderebuizenindegrond) + 3) << "route 2 reserve line 4";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    for (const Case& c : cases) {
        write_changed(base, {{trays, c.trays},
                             {soil, c.soil[0]},
                             {resistivity, c.soil[1]},
                             {limiting, c.limiting[0]},
                             {limiting + 1, c.limiting[1]},
                             {number - 1, "TRUE"},
                             {number, c.number},
                             {simultaneity, c.simultaneity}});
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 720)) << c.trays;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.aantalbanen_eronder, c.trays_read) << c.trays;
        EXPECT_EQ(r.zlk_afgaand.grondweerstand_d, c.soil_read) << c.soil[0];
        EXPECT_EQ(r.schakeling_afgaand.limiterend, c.limiting_read) << c.limiting[0];
        EXPECT_EQ(r.zlk_afgaand.DoPnr, QString::fromLatin1(c.number_read)) << c.number;
        EXPECT_EQ(r.zlk_afgaand_r2.DoPnr, QString::fromLatin1(c.number_read)) << c.number;
        EXPECT_FALSE(r.zlk_afgaand.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_FALSE(r.zlk_afgaand_r2.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren);
        EXPECT_EQ(r.kastvent.gelijktijdig, c.simultaneity_read) << c.simultaneity;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(720),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

}  // namespace velmo::files
