// Project files of version 7.4.1: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The 7.4.1 block: the fire-resistance text keeps 99, the instantaneous setting is a real stored
// as read, the limiting setting's line is a dropped whole number, R/X in the energy reserve,
// and route 2 keeps route 1's values for the lines it does not hold.
TEST_F(OlderProject, v741_BlockConversions)
{
    struct Case {
        const char* fire_code;
        int fire_code_read;
        const char* instantaneous;  // the line after the magnetic setting
        double instantaneous_read;
        const char* dropped;        // the whole-number line after `limiterend`
    };
    const Case cases[] = {
        {"TRUE", 60, "2.5", 2.5, "5"},
        {"false", 0, "0.5", 0.5, "0"},
        {"99", 99, "7", 7.0, "-3"},
        {"12a", 12, "1E1", 10.0, " 42 words"},
    };
    set_older_project();
    model::DataModel& m = model::data_model();
    m.basis_geg_afgaand.RX = 0.31;
    m.basis_geg_afgaand.RX_is_standaard = true;
    m.schakeling_afgaand.limiterend = 3;
    m.schakeling_afgaand.instantaneous = 7;
    m.zlk_afgaand.legwijze_is_inde_zee = true;
    m.zlk_afgaand.eenaderig_bundelsopafstand = 2;
    m.zlk_afgaand.wizard_naast_elkaar.belasting[2] = 70;
    m.zlk_afgaand.kontinuebelasting_enmaximaal = 1;
    write_older(QStringLiteral("base"), 741, QStringLiteral("7.4.1-12"));
    const LineFinder lines = find_lines(project_layout_741());
    const int fire_code = lines.file_line(&m.zlk_afgaand.is_fb);
    const int instantaneous = lines.file_line(&m.schakeling_afgaand.instantaneous_instelling);
    const int dropped = lines.file_line(&m.schakeling_afgaand.limiterend) + 1;
    ASSERT_EQ(lines.file_line(&m.schakeling_afgaand.instantaneous), -8) << "no line in 7.4.1";
    ASSERT_EQ(instantaneous, lines.file_line(&m.schakeling_afgaand.magnetische_instelling) + 1);
    ASSERT_EQ(lines.file_line(&m.basis_geg_afgaand.RX), lines.file_line(&m.basis_geg_afgaand.asymmetrie) + 1)
        << "R/X is reserve line 1";
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_TRUE(test::make_shipped_new_project());
    const model::DataModel& fresh = model::data_model();
    const int instantaneous_before = fresh.schakeling_afgaand.instantaneous;
    const int tolerance_before = fresh.schakeling_afgaand.automaat_tolerantie_instantaneous;
    const bool co2_before = fresh.basis_geg_afgaand.eco_isopCO2;
    const int derating_before = fresh.basis_geg_afgaand.derating;
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[fire_code - 1] = QByteArray(c.fire_code) + "\r";
        changed[instantaneous - 1] = QByteArray(c.instantaneous) + "\r";
        changed[dropped - 1] = QByteArray(c.dropped) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user, true, 741)) << c.fire_code;
        }
        const model::DataModel& r = model::data_model();
        EXPECT_EQ(r.zlk_afgaand.is_fb, c.fire_code_read) << c.fire_code;
        EXPECT_EQ(r.schakeling_afgaand.instantaneous_instelling, c.instantaneous_read) << c.instantaneous;
        EXPECT_EQ(r.schakeling_afgaand.instantaneous, instantaneous_before) << "no line of its own";
        EXPECT_EQ(r.schakeling_afgaand.automaat_tolerantie_instantaneous, tolerance_before);
        EXPECT_EQ(r.schakeling_afgaand.limiterend, 3) << c.dropped;
        EXPECT_EQ(r.basis_geg_afgaand.RX, 0.31);
        EXPECT_TRUE(r.basis_geg_afgaand.RX_is_standaard);
        EXPECT_EQ(r.basis_geg_afgaand.eco_isopCO2, co2_before);
        EXPECT_EQ(r.basis_geg_afgaand.derating, derating_before);
        EXPECT_EQ(r.zlk_afgaand.kontinuebelasting_enmaximaal, 1);
        // Lines 7.4.1 did not have: route 1 keeps the New's value, and route 2 holds route 1's.
        EXPECT_FALSE(r.zlk_afgaand.legwijze_is_inde_zee);
        EXPECT_EQ(r.zlk_afgaand_r2.legwijze_is_inde_zee, r.zlk_afgaand.legwijze_is_inde_zee);
        EXPECT_EQ(r.zlk_afgaand_r2.eenaderig_bundelsopafstand, r.zlk_afgaand.eenaderig_bundelsopafstand);
        EXPECT_EQ(r.zlk_afgaand_r2.eris_altijdwind, r.zlk_afgaand.eris_altijdwind);
        EXPECT_EQ(r.zlk_afgaand_r2.gebeugeld, r.zlk_afgaand.gebeugeld);
        EXPECT_EQ(r.zlk_afgaand_r2.wizard_naast_elkaar.belasting[2], 70);
    }
    // The dropped line is still a whole-number line: 4.0 is refused, naming its line.
    QList<QByteArray> changed = base;
    changed[dropped - 1] = "4.0\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    ASSERT_TRUE(test::make_shipped_new_project());
    model::data_model().zlk_afgaand.lengte = 4321;
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("line %1").arg(dropped));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
    EXPECT_EQ(model::data_model().zlk_afgaand.lengte, 4321);
}

// The settings of files before 7.5.0: the discount a real rounded half to even, the column
// widths by their scale rule, the trunk shown reset, and a wrong "MEMO" line told while the
// reading goes on.
TEST_F(OlderProject, v741_DiscountWidthsAndNotePadMarker)
{
    struct Case {
        const char* discount;
        int discount_read;
        double screen;
        const char* width;  // of column 1
        int width_read;
    };
    const Case cases[] = {
        {"2.5", 2, 1.0, "80", 80},   {"3.5", 4, 1.25, "80", 89},  {"-2.5", -2, 1.001, "80", 80},
        {"10", 10, 1.25, "9.99", 22}, {"0", 0, 1.0, "9.99", 20},   {"7.49", 7, 1.0, "10", 10},
    };
    set_older_project();
    model::data_model().stamvelmo_volgnr = 5;
    write_older(QStringLiteral("base"), 741, QStringLiteral("7.4.1-12"));
    const LineFinder lines = find_lines(project_layout_741());
    const int discount = lines.file_line(&model::definition_globals().prijskorting);
    const int width = lines.starts.value(QStringLiteral("list column widths")) + 2;
    const int memo = lines.fixed_texts.value(QStringLiteral("MEMO")) + 2;
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[memo - 1], "MEMO\r");
    const double screen = services::schermfaktor;
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[discount - 1] = QByteArray(c.discount) + "\r";
        changed[width - 1] = QByteArray(c.width) + "\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        services::schermfaktor = c.screen;
        {
            test::ScriptedScope user;
            EXPECT_TRUE(open_older(QStringLiteral("changed"), user, true, 741)) << c.discount;
        }
        services::schermfaktor = screen;
        EXPECT_EQ(model::definition_globals().prijskorting, c.discount_read) << c.discount;
        EXPECT_EQ(model::list_table().column_width[0], c.width_read) << c.width << " at " << c.screen;
        EXPECT_EQ(model::data_model().stamvelmo_volgnr, 0);
    }
    QList<QByteArray> changed = base;
    changed[memo - 1] = "MEMO \r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultFirst, QStringLiteral("761"));
        user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
        user->answer_message(platform::ResultFirst, QStringLiteral("End of file not correct"));
        user->answer_message(platform::ResultFirst, QStringLiteral("Loaded form version nr. 741"));
        user->answer_message(platform::ResultFirst, QStringLiteral("In version 7.5.0, the laying meth"));
        EXPECT_TRUE(do_load(folder.path(), QStringLiteral("changed"), 0));
    }
    EXPECT_EQ(services::notitieblok1().regels(), QStringList{QStringLiteral("old note")});
    // A rounded discount beyond 32 bits is refused, naming its line and field.
    changed = base;
    changed[discount - 1] = "3E9\r";
    write_bytes(QStringLiteral("changed"), changed.join('\n'));
    test::ScriptedScope user;
    user->answer_message(platform::ResultFirst, QStringLiteral("761"));
    user->answer_message(platform::ResultFirst, QStringLiteral("convert"));
    user->answer_message(platform::ResultFirst, QStringLiteral("prijskorting"));
    EXPECT_FALSE(do_load(folder.path(), QStringLiteral("changed"), 0));
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(741),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

// The laying methods of files before 7.5.0 are renumbered in the trunks the file held only: an
// unused trunk and its branches open as the New has them (not from C to E/F), and a trunk in
// use gets its method renumbered (old 3, C, is 5 now).
TEST_F(OlderProject, v741_AnUnusedTrunkOpensAsTheNews)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    const TrunkPlace fresh = trunk_place(5);
    const TrunkPlace fresh_last = trunk_place(model::max_stamvelmo);
    set_older_project();
    model::data_model().zlk_trunk[9].legwijze = 3;
    model::data_model().zlk_branch[9].legwijze = 3;
    write_older(QStringLiteral("unused"), 741, QStringLiteral("7.4.1-12"));
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("unused"), user, true, 741));
    }
    EXPECT_EQ(differing_fields(trunk_place(5), fresh), QStringList());
    EXPECT_EQ(differing_fields(trunk_place(model::max_stamvelmo), fresh_last), QStringList());
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(m.zlk_trunk[9].legwijze, 5);
    EXPECT_EQ(m.zlk_branch[9].legwijze, 5);
    EXPECT_EQ(m.zlk_trunk[9].lengte, 44);
}

}  // namespace velmo::files
