// The total power of a trunk with its share per phase, and its total length.
#include "trunk/trunk_fixture.h"

#include "engineering/motor_tables.h"
#include "trunk/trunk_totals.h"

#include <array>

namespace velmo::trunk {
namespace {

using fixtures::TrunkProject;

struct SplitCase {
    const char *name;
    bool een_fase_nul, een_fase_fase, drie_fase;
    std::array<double, 4> kw;        // branches 1..4
    int herstart;                    // branch that restarts at L1 (0 none)
    std::array<double, 3> fasen;     // L1, L2, L3
};

TEST_F(TrunkProject, PhaseSplitFollowsTheConnectionWay)
{
    const SplitCase cases[] = {
        {"rotation over L1 L2 L3", true, false, false, {1, 2, 4, 8}, 0, {9, 2, 4}},
        {"restart at branch 3", true, false, false, {1, 2, 4, 8}, 3, {5, 10, 0}},
        {"phase to phase halves", false, true, false, {1, 2, 4, 8}, 0, {6.5, 5.5, 3}},
        {"three-phase thirds", false, false, true, {3, 6, 9, 12}, 3, {10, 10, 10}},
    };
    for (const SplitCase &c : cases) {
        SCOPED_TRACE(c.name);
        branches(4, 1, 10, 5);
        model::lijst41 &t = trunk();
        for (int j = 1; j <= 4; ++j)
            t.sub_kw[j] = c.kw[j - 1];
        for (int j = 1; j <= 55; ++j)
            t.sub_restartL123[j] = j == c.herstart;
        t.werkelijkebelasting = 50;
        t.gelijktijdigheid = 0.8;
        basis().driefase_velmo_gebruikt_voor_1fasenul_permast = c.een_fase_nul;
        basis().driefase_velmo_gebruikt_voor_1fasefase_permast = c.een_fase_fase;
        basis().driefase_velmo_gebruikt_voor_3fase_permast = c.drie_fase;
        double L1 = 0, L2 = 0, L3 = 0;
        const double totaal = bereken_totale_vermogen_stamvelmo(0, L1, L2, L3);
        const double som = c.kw[0] + c.kw[1] + c.kw[2] + c.kw[3];
        // The load and simultaneity factors enter the total only.
        EXPECT_NEAR(totaal, som * 0.5 * 0.8, 1e-9);
        EXPECT_NEAR(L1 + L2 + L3, som, 1e-9);
        EXPECT_NEAR(L1, c.fasen[0], 1e-9);
        EXPECT_NEAR(L2, c.fasen[1], 1e-9);
        EXPECT_NEAR(L3, c.fasen[2], 1e-9);
        // The same trunk computed twice gives the same sums.
        double M1 = 0, M2 = 0, M3 = 0;
        EXPECT_DOUBLE_EQ(bereken_totale_vermogen_stamvelmo(0, M1, M2, M3), totaal);
        EXPECT_DOUBLE_EQ(M1, L1);
        EXPECT_DOUBLE_EQ(M2, L2);
        EXPECT_DOUBLE_EQ(M3, L3);
    }
}

TEST_F(TrunkProject, SubTrunkAndMotorPowers)
{
    branches(2, 10, 10, 5);
    model::DataModel &m = model::data_model();
    basis().driefase_velmo_gebruikt_voor_3fase_permast = true;
    // Branch 2 feeds sub-trunk 7: its power counts with the sub-trunk's own factors.
    trunk().sub_circuit[2] = 66;
    trunk().sub_stamvelmonr_aftakking[2] = 7;
    model::lijst41 &sub = m.trunk[7];
    for (int j = 1; j <= 55; ++j)
        sub.sub_kw[j] = 0;
    sub.sub_kw[1] = 4;
    sub.sub_circuit[1] = 10;  // a motor: its electrical power through the motor's efficiency
    sub.sub_kw[2] = 6;
    sub.sub_circuit[2] = 66;  // a sub-trunk of a sub-trunk adds nothing
    sub.sub_stamvelmonr_aftakking[2] = 8;
    m.trunk[8].sub_kw[1] = 100;
    sub.werkelijkebelasting = 50;
    sub.gelijktijdigheid = 1;
    const model::lijst1 &tb = m.basis_geg_branch[7];
    int fout = 0;
    const double motor = 4 / engineering::motor_rendement({4, tb.fasen_is_3, tb.acdc_is_ac, tb.IE, tb.rpm, tb.rpm, true, false, false}, fout);
    double L1 = 0, L2 = 0, L3 = 0;
    EXPECT_NEAR(bereken_totale_vermogen_stamvelmo(0, L1, L2, L3), 10 + motor * 0.5, 1e-9);
    EXPECT_NEAR(L1 + L2 + L3, 10 + motor, 1e-9);
    // A sub-trunk number outside the trunks is not followed.
    trunk().sub_stamvelmonr_aftakking[2] = 2001;
    EXPECT_NEAR(bereken_totale_vermogen_stamvelmo(0, L1, L2, L3), 10, 1e-9);
}

TEST_F(TrunkProject, TotalLengthGivesSegmentOneFiveMetresWhenNoneIsEntered)
{
    branches(3, 1, 0, 5);
    EXPECT_DOUBLE_EQ(bereken_totale_lengte_stamvelmo(false), 5);
    EXPECT_DOUBLE_EQ(trunk().main_lengte[1], 5);
    branches(1, 1, 0, 5);
    EXPECT_DOUBLE_EQ(bereken_totale_lengte_stamvelmo(false), 0);
    EXPECT_DOUBLE_EQ(trunk().main_lengte[1], 0);
    branches(3, 1, 10, 5);
    trunk().ring = 2;
    trunk().main_lengte[56] = 7;
    EXPECT_DOUBLE_EQ(bereken_totale_lengte_stamvelmo(false), 30);
    EXPECT_DOUBLE_EQ(bereken_totale_lengte_stamvelmo(true), 37);
}

TEST_F(TrunkProject, LoadTypeMap)
{
    const std::pair<int, int> cases[] = {{51, 0}, {10, 1}, {20, 2}, {30, 3}, {40, 4}, {52, 5}, {66, 6}, {11, 0}, {0, 0}};
    for (const auto &[circuit, index] : cases)
        EXPECT_EQ(bepaal_CB_aftakkingIsmotorIndex_uit_circuit(circuit), index) << circuit;
}

TEST_F(TrunkProject, CopyBeforeOpenAsksWithoutCreatingRows)
{
    model::DataModel &m = model::data_model();
    m.trunk[7].sub_omschr[0] = QStringLiteral("pumps");
    m.trunk[7].sub_kw[3] = 12.5;
    m.trunk[9].sub_omschr[0] = QStringLiteral("own");
    const int rows = m.trunk.written_rows();
    {
        test::ScriptedScope user;
        user->answer_message(7);
        user->answer_values(QStringList{QString(), QStringLiteral("7,  (pumps)")});
        EXPECT_TRUE(check_makenkopie_stamvelmo_bevor_openen_stamvelmo_tbv_u4_u5(9));
    }
    EXPECT_EQ(m.trunk.written_rows(), rows);
    EXPECT_DOUBLE_EQ(std::as_const(m.trunk)[9].sub_kw[3], 12.5);
    EXPECT_EQ(std::as_const(m.trunk)[9].sub_omschr[0], QStringLiteral("own"));
    {
        // The default text reads as 0: an error, nothing copied.
        test::ScriptedScope user;
        user->answer_message(7);
        user->answer_values(QStringList{QString(), QStringLiteral("  make a choice")});
        user->answer_message(1, QStringLiteral("(0)"));
        EXPECT_FALSE(check_makenkopie_stamvelmo_bevor_openen_stamvelmo_tbv_u4_u5(10));
    }
    {
        test::ScriptedScope user;
        user->answer_message(2);
        EXPECT_FALSE(check_makenkopie_stamvelmo_bevor_openen_stamvelmo_tbv_u4_u5(10));
    }
}

} // namespace
} // namespace velmo::trunk
