// The corrections of files before 6.6.0 on the migration alone: which run for a version and their
// notices in order, and what each does to the records and the list table's cells, in the order
// the steps run (order 2 before order 8's move, order 11 after it).
#include "files/version_corrections.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/list_table.h"
#include "services/language.h"
#include "../../project_fixture.h"

namespace velmo::files {

namespace {

class OldestCorrections : public ProjectFileTest {
protected:
    // Runs the corrections of `version` on the open project, answering `notices` in order.
    static void correct(int version, std::initializer_list<const char*> notices)
    {
        test::ScriptedScope user;
        for (const char* notice : notices)
            user->answer_message(platform::ResultFirst, QString::fromLatin1(notice));
        correctie_vorige_versie_params(model::data_model(), true, version, QString());
    }
};

// The notices of orders 13 to 30 that every file before 6.7.0 gets after those of orders 6 and 12.
#define LATER_NOTICES "3600 sec, better", "10E4 sec", "IEC 60287-1", "711-41", "711-42", "711-45", "720-60", \
                      "720-62", "version 7.5.0"

}  // namespace

TEST_F(OldestCorrections, OrdersAndNoticesPerVersion)
{
    const std::vector<int> later = {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    const auto with_later = [&](std::vector<int> orders) {
        orders.insert(orders.end(), later.begin(), later.end());
        return orders;
    };
    EXPECT_EQ(corrections_for(true, 650, QString()), with_later({6}));
    EXPECT_EQ(corrections_for(true, 632, QString()), with_later({5, 6, 11, 12}));
    EXPECT_EQ(corrections_for(true, 530, QString()), with_later({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(corrections_for(true, 541, QString()), with_later({1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
    EXPECT_EQ(corrections_for(true, 542, QString()), with_later({1, 2, 3, 4, 5, 6, 9, 10, 11, 12}));
    EXPECT_EQ(corrections_for(false, 530, QString()), std::vector<int>{30}) << "the current reader's data";

    // 6.3.2: the type notice, the options notice, the I>> notice and the Iz notice, in that order.
    ASSERT_TRUE(test::make_shipped_new_project());
    correct(632, {"6.5.0", "'Optionen'", "I>>", "6.4.0-20", LATER_NOTICES});
}

TEST_F(OldestCorrections, Version530RunsEveryStepInItsOrder)
{
    ASSERT_TRUE(test::make_shipped_new_project());
    model::DataModel& m = model::data_model();
    model::ListTable& list = model::list_table();
    m.zlk_afgaand.lengte = 42;
    m.zlk_afgaand.afgeschermd = 1;
    m.zlk_paramset[101].lengte = 7;
    m.schakeling_afgaand.temp_panel = 10;
    m.schakeling_afgaand.th_bev = 0;
    m.schakeling_trafo.th_bev = 1;
    m.schakeling_voorbev.th_bev = 2;
    m.schakeling_paramset[51].temp_panel = 10;
    m.trunk[0].sub_circuit[20] = 50;
    m.trunk[0].sub_circuit[21] = 50;
    m.schakeling_trunk[3].zekering = 63;
    m.schakeling_grid[0].veiligheidtype_volgnr = 14;
    m.zlk_grid[0].configuratie = 3;
    m.zlk_grid[0].naast_elkaar = 2;
    m.zlk_grid[0].afgeschermd = 20;
    auto& moved = list.cells[3];  // a row with a tag: moved by order 8
    moved[0] = QStringLiteral("M1");
    moved[4] = QStringLiteral("12");
    moved[10] = QStringLiteral("ten");
    moved[11] = QStringLiteral("  ");
    moved[15] = QStringLiteral("x");
    moved[17] = QStringLiteral("y");
    moved[23] = QStringLiteral("last");
    auto& kept = list.cells[4];  // no tag: order 8 leaves it, the others still change it
    kept[5] = QStringLiteral("9a");
    kept[11] = QStringLiteral(" ");
    kept[15] = QStringLiteral("p");
    kept[21] = QStringLiteral("21");
    list.cells[5][21] = QStringLiteral("21 ");
    list.cells[6][21] = QStringLiteral("29");
    list.cells[7][5] = QStringLiteral("8");
    list.cells[1001][15] = QStringLiteral("q");
    model::program_state().incl_werkschakelaar = true;
    model::program_state().show_info_mains_cables_in_list = false;
    // A set outside order 12's places that holds the normal screen already: the later orders
    // change both alike.
    int normal = 1;
    model::zet_afschermd_normaal(normal, services::land);
    m.zlk_paramset[150].afgeschermd = normal;

    correct(530, {"6.5.0", "'Optionen'", "I>>", "6.4.0-20", LATER_NOTICES});

    EXPECT_EQ(m.trunk[0].sub_circuit[20], 51) << "order 1";
    EXPECT_EQ(m.trunk[0].sub_circuit[21], 50) << "order 1: branches 1 to 20 only";
    EXPECT_EQ(m.zlk_paramset[100].lengte, 42) << "order 2";
    EXPECT_EQ(m.zlk_paramset[101].lengte, 7) << "order 2: sets 1 to 100 only";
    EXPECT_FALSE(model::definition_globals().incl_werkschakelaar) << "order 3";
    EXPECT_TRUE(model::definition_globals().show_info_mains_cables_in_list) << "order 3";
    EXPECT_EQ(m.schakeling_afgaand.temp_panel, 25) << "order 4";
    EXPECT_EQ(m.schakeling_paramset[51].temp_panel, 10) << "order 4: sets 1 to 50 only";
    EXPECT_EQ(m.schakeling_branch[3].zekering, 63) << "order 7";
    // Order 9 puts row 1 after order 6's reset, order 11 adds nine.
    EXPECT_EQ(m.zlk_afgaand.velmotype_volgnr, 10) << "orders 6, 9 and 11";
    EXPECT_EQ(m.schakeling_afgaand.th_bev, 1) << "order 10";
    EXPECT_EQ(m.schakeling_trafo.th_bev, 0) << "order 10";
    EXPECT_EQ(m.schakeling_voorbev.th_bev, 1) << "order 10";
    EXPECT_EQ(m.schakeling_afgaand.is_eindgroep, 1) << "order 11";
    EXPECT_EQ(m.schakeling_trafo.is_eindgroep, 0) << "order 11";
    EXPECT_EQ(m.zlk_afgaand.afgeschermd, m.zlk_paramset[150].afgeschermd) << "order 12";

    const QString device = QString::number(m.schakeling_u51.veiligheidtype_serienr_default);
    // Order 8 on the tagged row: columns 6 to 23 four to the right (order 2's "1" of column 15
    // and "-" of column 17 with them), the old column 4 in column 5 (raised by order 10), the old
    // list circuit's device, laying and screen in columns 4 and 6 to 9.
    EXPECT_EQ(moved[19], QStringLiteral("1"));
    EXPECT_EQ(moved[21], QStringLiteral("-")) << "order 11 finds the moved cell";
    EXPECT_EQ(moved[14], QStringLiteral("ten"));
    EXPECT_EQ(moved[27], QStringLiteral("last"));
    EXPECT_EQ(moved[5], QStringLiteral("21")) << "12 moved to column 5, above 8 raised by nine";
    EXPECT_EQ(moved[4], QStringLiteral("14"));
    EXPECT_EQ(moved[6], QStringLiteral("C"));
    EXPECT_EQ(moved[7], QStringLiteral("3"));
    EXPECT_EQ(moved[8], QStringLiteral("2"));
    EXPECT_EQ(moved[9], QStringLiteral("1"));
    EXPECT_EQ(moved[15], device) << "two blanks in column 11 moved to 15 by order 8 after order 6 named the device";
    // The untagged row.
    EXPECT_EQ(kept[15], QStringLiteral("1")) << "order 2";
    EXPECT_EQ(kept[5], QStringLiteral("18")) << "order 10 reads the leading 9";
    EXPECT_EQ(kept[11], QStringLiteral(" ")) << "order 6 keeps a single blank";
    EXPECT_EQ(kept[21], QStringLiteral("10")) << "order 11";
    EXPECT_EQ(list.cells[5][21], QStringLiteral("21 ")) << "only an exact code changes";
    EXPECT_EQ(list.cells[6][21], QStringLiteral("90"));
    EXPECT_EQ(list.cells[7][5], QStringLiteral("8"));
    EXPECT_EQ(list.cells[1001][15], QStringLiteral("q")) << "order 2 treats rows 1 to 1000";
}

}  // namespace velmo::files
