#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/rating_fit.h"
#include "platform/scripted_interaction.h"
#include "services/language.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

using namespace velmo::model;

TEST(ConductorTables, SwitchSetsIsAwgOfTheFollowingPlacesOnly)
{
    auto model = make_data_model();
    auto tables = std::make_unique<ConductorTables>();
    ASSERT_TRUE(build_conductor_tables(*tables, QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg")));

    instellen_mm2_AWG(*model, *tables, size_system_SWG);
    for (const lijst2 *zlk : {&model->zlk_afgaand, &model->zlk_MS, &model->zlk_trafo, &model->zlk_generator[6],
                              &model->zlk_trunk[0], &model->zlk_branch[2000], &model->zlk_trunk_DC[17],
                              &model->zlk_branch_DC[0], &model->zlk_supply, &model->zlk_paramset[1],
                              &model->zlk_paramset[2000], &model->zlk_pvarray1, &model->zlk_pvarray2})
        EXPECT_EQ(zlk->is_awg, 2);
    for (const lijst2 *zlk : {&model->zlk_afgaand_r2, &model->zlk_grid[5], &model->zlk_u31, &model->zlk_trunk_r2[3]})
        EXPECT_EQ(zlk->is_awg, 0);
    EXPECT_EQ(tables->sizes.mm2AWG_caption, "SWG");
    EXPECT_EQ(tables->sections.mm2awg.afscherming_CuCu_HD604_doorsnede, tables->sections.SWG.afscherming_CuCu_doorsnede);

    instellen_mm2_AWG(*model, *tables, 9); // unknown code: only is_awg changes
    EXPECT_EQ(model->zlk_afgaand.is_awg, 9);
    EXPECT_EQ(tables->sizes.mm2AWG_caption, "SWG");
}

// The fitted ratings of zuded types with sizes of their own against the copper tables of
// IEC 60364-5-52 for 90 °C insulation at 30 °C in air and 20 °C in the ground: B.52.3 (two loaded
// conductors) and B.52.5 (three) for A1, A2, B1, B2, C and D (D2, direct in the ground), B.52.12
// for free air (E a multi-core cable, F single cores: touching for two loaded conductors, in
// trefoil for three). A power law over the sizes stays within 7 % of the table from 2.5 mm² on.
TEST(ConductorTables, FittedRatingsFollowTheIecTables)
{
    const struct {
        double (*fit)(bool, double, int, int);
        const char *name;
        double area;
        std::array<double, 7> table; // A1, A2, B1, B2, C, D, E or F
    } cases[] = {
        {f_mc1f_mm2AWG_A, "mc1f", 2.5, {26, 25, 31, 30, 33, 35, 36}},
        {f_mc1f_mm2AWG_A, "mc1f", 95, {241, 220, 306, 265, 328, 270, 352}},
        {f_sc1f_mm2AWG_A, "sc1f", 95, {241, 220, 306, 265, 328, 270, 377}},
        {f_mc3f_mm2AWG_A, "mc3f", 25, {95, 89, 117, 105, 119, 107, 127}},
        {f_mc3f_mm2AWG_A, "mc3f", 240, {380, 346, 450, 398, 500, 375, 538}},
        {f_sc3f_mm2AWG_A, "sc3f", 240, {380, 346, 450, 398, 500, 375, 607}},
    };
    for (const auto &c : cases) {
        for (int column = 1; column <= 7; ++column) {
            const double table = c.table[std::size_t(column - 1)];
            EXPECT_NEAR(c.fit(false, c.area, 16, column), table, 0.07 * table)
                << c.name << " " << c.area << " mm2, column " << column;
        }
        EXPECT_EQ(c.fit(false, c.area, 16, 0), 0) << c.name;
        EXPECT_EQ(c.fit(false, c.area, 16, 8), 0) << c.name;
    }
}

TEST(ConductorTables, AwgFromTheZudedWindowTellsAndOffersTheTypeList)
{
    auto model = make_data_model();
    auto tables = std::make_unique<ConductorTables>();
    ASSERT_TRUE(build_conductor_tables(*tables, QStringLiteral(VELMO_SOURCE_DATA_DIR "/DataAlg")));
    velmo::services::taal = 1;
    const struct { int is_awg, volgnr, answer; bool switched; int tips; bool result; } cases[] = {
        {1, 9, velmo::platform::ResultSecond, true, 2, true},
        {1, 9, velmo::platform::ResultFirst, true, 2, false},
        {1, 8, velmo::platform::ResultSecond, false, 2, true}, // own sizes: no switch, still the tips
        {2, 12, 0, true, 0, false},
        {0, 3, 0, false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "is_awg " << c.is_awg << " volgnr " << c.volgnr);
        instellen_mm2_AWG(*model, *tables, size_system_mm2);
        lijst2 zlk;
        zlk.is_awg = c.is_awg;
        zlk.velmotype_volgnr = c.volgnr;
        velmo::platform::ScriptedInteraction user;
        auto *previous = velmo::platform::install_interaction(&user);
        if (c.tips) {
            user.answer_message(velmo::platform::ResultFirst, "NFPA 70");
            user.answer_message(c.answer, "THHN");
        }
        EXPECT_EQ(do_instellen_AWG_vanuit_u1(*model, *tables, zlk), c.result);
        velmo::platform::install_interaction(previous);
        EXPECT_EQ(int(user.messages().size()), c.tips);
        EXPECT_TRUE(user.failures().isEmpty()) << user.failures().join("; ").toStdString();
        EXPECT_EQ(model->zlk_afgaand.is_awg, c.switched ? c.is_awg : 0);
        if (c.tips) {
            EXPECT_EQ(user.messages()[1].buttons.value(1), "&Open list");
        }
    }
}
