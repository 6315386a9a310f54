// The connection way of a trunk: what each choice makes of the voltages, phases, cores and
// neutral of the trunk and its branches, on the records of a New of the shipped data.
#include "trunk/connection_way.h"
#include "trunk/trunk_fixture.h"

#include "engineering/electrical_formulas.h"
#include "model/data_model.h"

#include <gtest/gtest.h>

namespace velmo::trunk {
namespace {

class ConnectionWay : public fixtures::TrunkProject {
protected:
    static AansluitRecords records() { return ac_aansluit_records(model::data_model(), 0); }
    static model::lijst2 &zlk_t() { return model::data_model().zlk_trunk[0]; }
    static model::lijst2 &zlk_b() { return model::data_model().zlk_branch[0]; }
};

struct Geval {
    const char *naam;
    bool eenfase;
    int aantal, tussen;
    int unet_trunk, unet_branch;
    bool drie_trunk, drie_branch;
    int aders_trunk, aders_branch, nul;
    bool fasefase_weergave;
    int weergave_fasen;
};

TEST_F(ConnectionWay, EachChoiceGivesItsVoltagesPhasesCoresAndNeutral)
{
    const Geval gevallen[] = {
        {"one load phase-neutral", false, 0, 0, 400, 230, true, false, 3, 2, 1, false, 1},
        {"one load phase-phase", false, 0, 1, 400, 400, true, false, 3, 3, 0, true, 2},
        {"two loads phase-neutral", false, 1, 0, 400, 230, true, false, 3, 4, 1, false, 2},
        {"two loads phase-phase", false, 1, 1, 400, 400, true, true, 3, 3, 0, false, 3},
        {"three-phase loads, not all motors", false, 2, 0, 400, 400, true, true, 3, 3, 1, true, 3},
        {"single-phase trunk", true, 2, 1, 230, 230, false, false, 2, 2, 1, false, 3},
    };
    for (const Geval &g : gevallen) {
        SCOPED_TRACE(g.naam);
        trunk().fase_nul_spanning = 230;
        model::data_model().schakeling_trunk[0].circuit = 60;
        set_phases_and_voltages_trunk_branch_na_wizard(records(), aansluitwijze_uit_keuze(g.eenfase, g.aantal, g.tussen));
        EXPECT_EQ(basis().Unet, g.unet_trunk);
        EXPECT_EQ(takken().Unet, g.unet_branch);
        EXPECT_EQ(basis().fasen_is_3, g.drie_trunk);
        EXPECT_EQ(takken().fasen_is_3, g.drie_branch);
        EXPECT_EQ(zlk_t().stroomvoerendeaders, g.aders_trunk);
        EXPECT_EQ(zlk_b().stroomvoerendeaders, g.aders_branch);
        EXPECT_EQ(zlk_t().nul, g.nul);
        EXPECT_EQ(zlk_b().nul, g.nul);
        EXPECT_EQ(presentatie_spanning_is_fasefase(basis()), g.fasefase_weergave);
        EXPECT_EQ(branch_fasen_weergave(basis()), g.weergave_fasen);
        // The way read back from the flags is the way chosen; the branches keep none of them.
        EXPECT_EQ(aansluitwijze_van_trunk(basis()), aansluitwijze_uit_keuze(g.eenfase, g.aantal, g.tussen));
        EXPECT_FALSE(takken().driefase_velmo_gebruikt_voor_1fasenul_permast || takken().driefase_velmo_gebruikt_voor_2fasenul_permast);
        const bool voeding = g.eenfase || g.aantal == 2;
        EXPECT_EQ(model::data_model().schakeling_trunk[0].circuit == 51, voeding);
    }
}

TEST_F(ConnectionWay, ThreePhaseLoadsHaveANeutralOnlyWhenABranchIsNoMotor)
{
    trunk().fase_nul_spanning = 230;
    for (int n = 1; n <= 55; ++n)
        trunk().sub_circuit[n] = 10; // direct-on-line motors
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::driefase);
    EXPECT_EQ(zlk_t().nul, 0);
    EXPECT_EQ(zlk_b().nul, 0);
    trunk().sub_circuit[37] = 51;
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::driefase);
    EXPECT_EQ(zlk_t().nul, 1);
    EXPECT_EQ(zlk_b().nul, 1);
}

TEST_F(ConnectionWay, DirectCurrentStaysOnlyOnASinglePhaseTrunk)
{
    trunk().fase_nul_spanning = 24;
    basis().acdc_is_ac = false;
    takken().acdc_is_ac = false;
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::eenfase);
    EXPECT_FALSE(basis().acdc_is_ac);
    EXPECT_FALSE(takken().acdc_is_ac);
    EXPECT_EQ(basis().Unet, 24);
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::fasenul_1);
    EXPECT_TRUE(basis().acdc_is_ac);
    EXPECT_TRUE(takken().acdc_is_ac);
}

TEST_F(ConnectionWay, ATypedVoltageIsPhaseToPhaseWhereTheWayShowsItSo)
{
    trunk().fase_nul_spanning = 230;
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::driefase);
    spanning_ingevoerd(records(), 400);
    EXPECT_EQ(trunk().fase_nul_spanning, 230);
    EXPECT_EQ(basis().Unet, 400);
    EXPECT_EQ(takken().Unet, 400);
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::fasenul_1);
    spanning_ingevoerd(records(), 240);
    EXPECT_EQ(trunk().fase_nul_spanning, 240);
    EXPECT_EQ(basis().Unet, engineering::omrekenen_1_naar_3fase_spanning(240));
    EXPECT_EQ(takken().Unet, 240);
    EXPECT_EQ(spanning_uit_tekst(QStringLiteral(" 230,6 V")), 230);
    EXPECT_EQ(spanning_uit_tekst(QStringLiteral("V")), 0);
}

TEST_F(ConnectionWay, TheTrunksOwnFlagsKeepItsWayWhenItsVoltageChanges)
{
    trunk().fase_nul_spanning = 230;
    set_phases_and_voltages_trunk_branch_na_wizard(records(), Aansluitwijze::fasenul_1);
    trunk().fase_nul_spanning = 240;
    set_phases_and_voltages_trunk_branch(records());
    EXPECT_TRUE(basis().driefase_velmo_gebruikt_voor_1fasenul_permast);
    EXPECT_EQ(takken().Unet, 240);
    EXPECT_FALSE(takken().fasen_is_3);
    EXPECT_EQ(zlk_b().stroomvoerendeaders, 2);
}

} // namespace
} // namespace velmo::trunk
