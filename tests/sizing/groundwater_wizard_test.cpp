// The ground water level wizard's zone and soil resistance from the depths and soil kinds.
#include "questions_fixture.h"
#include "sizing/groundwater_wizard.h"

namespace velmo::sizing {
namespace {

constexpr int humus = 0;
constexpr int coarse_gravel = 2;
constexpr int fine_sand = 5;
constexpr int tamped_sand = 6;
constexpr int clay = 7;

class GroundWaterWizard : public QuestionsTest {
protected:
    // Humus 30 cm on fine sand, rain regularly, the zuded at 80 cm.
    model::lijst230 section(double water_table, int lower = fine_sand)
    {
        model::lijst230 w;
        w.regenval = 0;
        w.grondsoort_pendulair = humus;
        w.grondsoort_funicu_capillair = lower;
        w.grondsoort_grondwater = clay;
        w.diepte_funicu_capillair = 30;
        w.diepte_grondwater = water_table;
        w.diepte_velmos = 80;
        return w;
    }
};

TEST_F(GroundWaterWizard, ZoneAndResistanceOfTheWorkedSections)
{
    struct Case {
        const char *name;
        model::lijst230 w;
        int zone;
        double r;
    };
    model::lijst230 drought = section(400);
    drought.regenval = 2;
    model::lijst230 shallow = section(400);
    shallow.diepte_velmos = 20;
    model::lijst230 backfill = section(200);
    backfill.eris_backfill = true;
    backfill.grondsoort_backfill = tamped_sand;
    model::lijst230 drowned = section(60);
    const Case cases[] = {
        {"capillary", section(200), zone_capillair, 0.8},
        {"funicular", section(400), zone_funiculair, 0.9},
        {"pendular in coarse gravel", section(400, coarse_gravel), zone_pendulair, 1.8},
        {"funicular, long droughts", drought, zone_funiculair, 1.5},
        {"in the top layer", shallow, zone_funiculair, 20.0 * 0.3 * 0.6},
        {"backfill in the capillary zone", backfill, zone_capillair, 3.0 * 0.16},
        {"in the ground water", drowned, zone_grondwater, 2.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const GrondwaterUitkomst u = bereken_grondwaterpeil(c.w);
        EXPECT_EQ(u.zone, c.zone);
        EXPECT_NEAR(u.weerstand, c.r, 1e-9);
    }
}

TEST_F(GroundWaterWizard, NoZoneIsRefusedAndLeavesTheResistance)
{
    zuded.grondweerstand_d = 1.7;
    zuded.grondvelmodiepte = 0.5;
    zuded.grondwaterwizard = section(80);   // the zuded exactly at the water table
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("No ground layer found."));
    EXPECT_FALSE(bepaal_resultaat_wizard_grondwaterpeil(zuded));
    EXPECT_DOUBLE_EQ(zuded.grondweerstand_d, 1.7);
    EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, 0.5);
    EXPECT_EQ(zuded.grondwaterwizard.berekende_grondsoort, zone_geen);

    zuded.grondwaterwizard = section(200);
    EXPECT_TRUE(bepaal_resultaat_wizard_grondwaterpeil(zuded));
    EXPECT_NEAR(zuded.grondweerstand_d, 0.8, 1e-9);
    EXPECT_DOUBLE_EQ(zuded.grondvelmodiepte, 0.8);
    EXPECT_EQ(zuded.grondwaterwizard.berekende_grondsoort, zone_capillair);
}

TEST_F(GroundWaterWizard, IncompleteAnswersAreNamed)
{
    model::lijst230 w = section(200);
    EXPECT_TRUE(waarden_ok_ingevuld(w));
    w.regenval = 800;   // as the shipped definition file leaves it
    w.diepte_funicu_capillair = 0;
    test::ScriptedScope user;
    user->answer_message(first, QStringLiteral("one or more of the soil types"));
    user->answer_message(first, QStringLiteral("one or more of the soil depths"));
    EXPECT_FALSE(waarden_ok_ingevuld(w));
}

} // namespace
} // namespace velmo::sizing
