// The step-up transformer, the UPS and the extra supply cables in the zuded window's diagram:
// shown with their data at the detailed level, removed from the records below it.
#include "engineering/installation_standards.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/language.h"
#include "support/shipped_new_project.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class ZudedSupplyIndications : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        model::DataModel &m = model::data_model();
        model::lijst5 &s = m.schakeling_afgaand;
        // A 400 V three-phase network stepped up to 690 V three-phase for the zuded.
        m.basis_geg_trafo.Unet = 400;
        m.basis_geg_trafo.fasen_is_3 = true;
        m.basis_geg_afgaand.Unet = 690;
        m.basis_geg_afgaand.fasen_is_3 = true;
        m.basis_geg_afgaand.doeGeenKortsluitberekening = false;
        s.stepup.kVA = 250;
        s.stepup.overzet = 400.0 / 690.0;
        s.stepup.bevlgng_is_prim_op_stepup = false;
        s.stepup.voedingsvelmo_is_prim_op_stepup = false;
        s.UPS.soort = 1;
        s.UPS.Inom = 200;
        s.extravelmo[1].lengte = 40;
        s.extravelmo[1].doorsnedenr = 12;
        s.extravelmo[1].parallel = 1;
        s.extravelmo[2].lengte = 25;
        s.extravelmo[2].doorsnedenr = 40;  // outside the series: shown as the first size
        s.extravelmo[2].parallel = 2;
    }
    void TearDown() override { release_velmou1_form(); }

    static Tvelmou1_form &window() { return velmou1_form(); }
    static bool visible(const char *name) { return !window().require<QWidget>(QString::fromLatin1(name))->isHidden(); }
    static QString label(const char *name) { return window().require<QLabel>(QString::fromLatin1(name))->text(); }
};

// All options: the step-up on the supply side of the device with its voltages and rating, the
// UPS, and two extra cables behind the step-up: the first band and two labels, never the others.
TEST_F(ZudedSupplyIndications, DetailedLevelShowsStepUpUpsAndCablesBehindIt)
{
    model::program_state().advanced_version_advancedmode = 2;
    window().zet_alles_u1_met_standaardwaarden();
    const model::lijst5 &s = model::data_model().schakeling_afgaand;
    EXPECT_TRUE(visible("IMG_stepup_sec"));
    EXPECT_FALSE(visible("IMG_stepup_prim"));
    EXPECT_EQ(label("L_stepup_prim_V"), QStringLiteral("3x400 V"));
    EXPECT_EQ(label("L_stepup_kva"), QStringLiteral("250 kVA"));
    EXPECT_EQ(label("L_stepup_sec_v"), QStringLiteral("3x690 V"));
    EXPECT_TRUE(visible("IMG_UPS_prim")) << "a UPS behind the step-up";
    EXPECT_FALSE(visible("IMG_UPS_sec"));
    EXPECT_TRUE(visible("B_aanvraagformulier"));

    EXPECT_TRUE(visible("P_extra1"));
    EXPECT_TRUE(visible("L_extravelmo_voltagedrop_sec1"));
    EXPECT_TRUE(visible("L_extravelmo_voltagedrop_sec2"));
    EXPECT_FALSE(visible("L_extravelmo_voltagedrop_sec3"));
    EXPECT_FALSE(visible("P_extra2"));
    EXPECT_FALSE(visible("P_rail_extravelmo")) << "the cables lie behind the step-up, not before the busbar";
    EXPECT_FALSE(visible("L_extravelmo_voltagedrop_prim1"));
    EXPECT_EQ(s.extravelmo[2].doorsnedenr, 1);
    EXPECT_EQ(label("L_extravelmo_voltagedrop_sec2"), engineering::maak_string_van_doorsnede_extravelmo(s, 2));
    // The labels stand beside the picture they belong to.
    const QWidget *picture = window().require<QWidget>(QStringLiteral("IMG_stepup_sec"));
    EXPECT_GE(window().require<QWidget>(QStringLiteral("L_stepup_kva"))->y(), picture->y());
    EXPECT_LE(window().require<QWidget>(QStringLiteral("L_stepup_kva"))->y(), picture->y() + picture->height());
}

// The supply zuded before the step-up: the cables feed a sub-distributor's busbar.
TEST_F(ZudedSupplyIndications, CablesBeforeTheStepUpFeedTheBusbar)
{
    model::program_state().advanced_version_advancedmode = 2;
    model::data_model().schakeling_afgaand.stepup.voedingsvelmo_is_prim_op_stepup = true;
    model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 1;
    window().zet_alles_u1_met_standaardwaarden();
    EXPECT_TRUE(visible("P_rail_extravelmo"));
    EXPECT_TRUE(visible("IMG_velmo_extravelmo2"));
    EXPECT_FALSE(visible("IMG_velmo_extravelmo1"));
    EXPECT_TRUE(visible("L_extravelmo_voltagedrop_prim1"));
    EXPECT_TRUE(visible("L_extravelmo_voltagedrop_prim2"));
    EXPECT_FALSE(visible("L_extravelmo_voltagedrop_prim3"));
    EXPECT_TRUE(visible("L_extravelmo_Icu"));
    EXPECT_FALSE(visible("P_extra1"));
    // The detail window, once made, lists the cables' results.
    TVelmou12_form &details = Velmou12_form();
    window().zet_alles_u1_met_standaardwaarden();
    EXPECT_FALSE(details.require<QWidget>(QStringLiteral("P_extravelmo"))->isHidden());
    model::data_model().schakeling_afgaand.stepup.voedingsvelmo_is_prim_op_stepup = false;
    window().zet_alles_u1_met_standaardwaarden();
    EXPECT_TRUE(details.require<QWidget>(QStringLiteral("P_extravelmo"))->isHidden());
    release_Velmou12_form();
}

// Below all options the step-up, the UPS and the cables are removed and nothing shows; without
// a short-circuit calculation the cables go as well.
TEST_F(ZudedSupplyIndications, SimplerLevelsRemoveThem)
{
    const struct {
        int level;
        bool no_short_circuit;
        bool stepup_kept;
    } cases[] = {{1, false, false}, {0, false, false}, {2, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.level);
        SetUp();
        model::program_state().advanced_version_advancedmode = c.level;
        model::data_model().basis_geg_afgaand.doeGeenKortsluitberekening = c.no_short_circuit;
        // The switch is offered only without a restriction to one standard.
        engineering::eenvande_Enormen_clr_all(model::data_model().zlk_afgaand, -1);
        window().zet_alles_u1_met_standaardwaarden();
        const model::lijst5 &s = model::data_model().schakeling_afgaand;
        EXPECT_EQ(engineering::er_is_een_stepup(s), c.stepup_kept);
        EXPECT_EQ(engineering::er_is_een_ups(s), c.stepup_kept);
        EXPECT_EQ(engineering::er_is_een_extra_velmo(s), 0);
        EXPECT_EQ(visible("IMG_stepup_sec"), c.stepup_kept);
        for (const char *name : {"P_extra1", "P_rail_extravelmo", "L_extravelmo_voltagedrop_sec1", "L_extravelmo_voltagedrop_prim1"})
            EXPECT_FALSE(visible(name)) << name;
        EXPECT_EQ(visible("B_aanvraagformulier"), c.level == 2);
        release_velmou1_form();
    }
}

} // namespace
} // namespace velmo::zuded
