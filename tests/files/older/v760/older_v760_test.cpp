// Project files of version 7.6.0: the tests every older version runs, and this version's own.
#include "files/older/older_file_tests.h"

namespace velmo::files {

// The block's own rules: the spacing pair, the double laying description, and the current
// block's repairs after an older block (circuit 98 reads as 56, armour 2 as 1).
TEST_F(OlderProject, v760_BlockConversions)
{
    struct Case {
        const char* name;
        int body;             // aantalbanen_eronder_afstandmeerminder in the body
        const char* pair[2];  // the two reserve lines
        const char* laying;   // the double laying line
        int under, beside;
        const char* laying_read;
    };
    const Case cases[] = {
        {"body 3 passes the pair over", 3, {"1", "letters"}, "0", 3, 3, "?"},
        {"body 0 reads the pair", 0, {"2", "5"}, "00", 2, 5, "00"},
        {"body 0, pair 0", 0, {"0", "0"}, " 0", 0, 0, " 0"},
        {"empty description stays empty", 4, {"0", "0"}, "", 4, 4, ""},
    };
    set_older_project();
    model::data_model().schakeling_afgaand.circuit = 56;
    model::data_model().zlk_afgaand.gearmeerd = 1;
    write_older(QStringLiteral("base"), 760, QStringLiteral("7.6.0-45"));
    const LineFinder lines = find_lines(project_layout_760());
    model::lijst2& z = model::data_model().zlk_afgaand;
    const int body = lines.file_line(&z.aantalbanen_eronder_afstandmeerminder);
    const int under = lines.file_line(&z.millikencompensatie_Ks) + 2;  // reserve lines 4 and 5
    const int laying = lines.file_line(&z.dubbele_legwijze_omschr);
    const int circuit = lines.file_line(&model::data_model().schakeling_afgaand.circuit);
    const int armour = lines.file_line(&z.gearmeerd);
    const QList<QByteArray> base = bytes_of(folder.filePath(QStringLiteral("base.zlk"))).split('\n');
    ASSERT_EQ(base[laying - 1], "duct then tray\r");
    for (const Case& c : cases) {
        QList<QByteArray> changed = base;
        changed[body - 1] = QByteArray::number(c.body) + "\r";
        changed[under - 1] = QByteArray(c.pair[0]) + "\r";
        changed[under] = QByteArray(c.pair[1]) + "\r";
        changed[laying - 1] = QByteArray(c.laying) + "\r";
        changed[circuit - 1] = "98\r";
        changed[armour - 1] = "2\r";
        write_bytes(QStringLiteral("changed"), changed.join('\n'));
        ASSERT_TRUE(test::make_shipped_new_project());
        {
            test::ScriptedScope user;
            ASSERT_TRUE(open_older(QStringLiteral("changed"), user)) << c.name;
        }
        const model::DataModel& m = model::data_model();
        EXPECT_EQ(m.zlk_afgaand.aantalbanen_eronder_afstandmeerminder, c.under) << c.name;
        EXPECT_EQ(m.zlk_afgaand.aantalbanen_ernaast_afstandmeerminder, c.beside) << c.name;
        EXPECT_EQ(m.zlk_afgaand.dubbele_legwijze_omschr, QString::fromLatin1(c.laying_read)) << c.name;
        EXPECT_EQ(m.schakeling_afgaand.circuit, 56) << c.name;
        EXPECT_EQ(m.zlk_afgaand.gearmeerd, 1) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OlderFile, ::testing::Values(760),
                         [](const ::testing::TestParamInfo<int>& info) { return "v" + std::to_string(info.param); });

// A 7.6.0 file holds no DC trunks: after its Open they are the New's, not those of the project
// open before, and the next Save writes none of them; nothing of that project's DC trunk places
// is left either.
TEST_F(OlderProject, v760_OpenKeepsNoDcTrunksOfTheProjectBefore)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    const TrunkPlace fresh = trunk_place(3);
    set_older_project();
    write_older(QStringLiteral("no dc"), 760, QStringLiteral("7.6.0-45"));
    // The project open before the Open has DC trunks of its own.
    model::DataModel& before = model::data_model();
    for (int t : {0, 3, 20}) {
        before.trunk_DC[t].aantal_aftakkingen = 20;
        before.trunk_DC[t].sub_kw[1] = 4.5;
        before.trunk_DC[t].sub_omschr[2] = QStringLiteral("lamp post 2");
        before.zlk_trunk_DC[t].lengte = 321;
        before.basis_geg_branch_DC[t].Unet = 48;
    }
    {
        test::ScriptedScope user;
        ASSERT_TRUE(open_older(QStringLiteral("no dc"), user, true, 760));
    }
    const model::DataModel& m = model::data_model();
    EXPECT_EQ(differing_fields(trunk_place(3), fresh).filter(QStringLiteral("DC")), QStringList());
    for (int t : {0, 3, 20}) {
        EXPECT_EQ(m.trunk_DC[t].aantal_aftakkingen, 0) << t;
        EXPECT_EQ(m.trunk_DC[t].sub_kw[1], 0) << t;
        EXPECT_TRUE(m.trunk_DC[t].sub_omschr[2].isEmpty()) << t;
        EXPECT_NE(m.zlk_trunk_DC[t].lengte, 321) << t;
        EXPECT_NE(m.basis_geg_branch_DC[t].Unet, 48) << t;
    }
    EXPECT_EQ(m.zlk_afgaand.lengte, 87.5) << "the file's own data are read";
    {
        test::ScriptedScope quiet;
        ASSERT_TRUE(save(folder.filePath(QStringLiteral("saved")), QStringLiteral(".zlk"), false));
    }
    EXPECT_FALSE(bytes_of(folder.filePath(QStringLiteral("saved.zlk"))).contains("lamp post 2"));
    ASSERT_TRUE(test::make_shipped_new_project());
    {
        test::ScriptedScope user;
        ASSERT_TRUE(do_load(folder.path(), QStringLiteral("saved"), 0));
    }
    for (int t = 0; t <= model::max_stamvelmo; ++t)
        ASSERT_EQ(std::as_const(model::data_model()).trunk_DC[t].aantal_aftakkingen, 0) << t;
}

}  // namespace velmo::files
