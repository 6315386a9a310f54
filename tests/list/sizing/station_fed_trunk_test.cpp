// A trunk linked from the main board of a list that the transformer station feeds directly (no
// supply zuded of the list's own): the trunk is calculated on the list's supply currents, so its
// smallest current must start from the station's smallest, not from the busbar's largest.
#include "list/sizing/list_sizing_fixture.h"

#include "engineering/transformer_coupling.h"
#include "list/calculation/list_calculation.h"
#include "list/trunk_fixture.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/transformers_in_service.h"
#include "support/equal_units_station.h"
#include "model/trunk_records.h"

#include <algorithm>

namespace velmo::list {
namespace {

using fixtures::ListRowSizing;

class StationFedTrunk : public fixtures::WholeListRun {
protected:
    void SetUp() override
    {
        WholeListRun::SetUp();
        // The once-only notices of the network run and of the trunk are not what this is about.
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 2; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
    }
    void TearDown() override
    {
        engineering::do_verbonden_afzetten(5, model::SupplyKind::currents_in_kA, 0);
        installeer_velmolijst_vensters({});
        WholeListRun::TearDown();
    }
};

TEST_F(StationFedTrunk, TheTrunksSmallestSupplyCurrentIsTheStationsSmallest)
{
    // Trunk 1: four branches of 10 kW at 20 m spacing, linked from row 1 of the main board.
    model::lijst41 &t = test::trunk_as_the_new_has_it(1);
    for (int i = 1; i <= 55; ++i) {
        t.sub_kw[i] = i <= 4 ? 10 : 0;
        t.main_lengte[i] = i <= 4 ? 20 : 0;
        t.sub_lengte[i] = i <= 4 ? 15 : 0;
        t.sub_circuit[i] = 51;
    }
    t.aantal_aftakkingen = 4;
    t.werkelijkebelasting = 100;
    t.gelijktijdigheid = 1;
    t.ring = 1;
    row(1, "T-1", "V", "40",
        {{kolom::opties, QStringLiteral("10300")}, {kolom::lengte, QStringLiteral("35")}, {kolom::typical, QStringLiteral("S")}});
    row(2, "P-2", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
    // The shipped station has no device selective towards the list's; that is not the subject.
    model::DataModel &dm = model::data_model();
    dm.schakeling_paramset[1].selektiviteit = 0;
    dm.schakeling_supply.selektiviteit = 0;
    model::project_globals().trafoform_trafo_is_actief = 1;
    model::project_globals().lijst_supplyvelmo_aanwezig = false;
    engineering::do_verbonden_aanzetten(5, 0);
    ASSERT_TRUE(model::program_state().trafomodule_verbonden_netwerk);
    {
        test::ScriptedScope user;
        bereken_velmolijst(false, false);
        user.verify_done();
    }
    ASSERT_FALSE(stopped());

    // The shipped 630 kVA station: 24.2 kA largest at the busbar, 17.7 kA smallest there (17.9 kA
    // at the transformer zuded's end by its own sizing; the smaller holds). The trunk took the
    // largest as its supply's smallest, and with it an Ik min at its first branch 5 % too high
    // (2673 A where the station's smallest gives 2537 A).
    const model::lijst1 &trafo = dm.basis_geg_trafo;
    ASSERT_GT(trafo.kortsluitstroom_min, 1000);
    ASSERT_GT(dm.rail.Ik, 1.2 * trafo.kortsluitstroom_min);
    const double kleinste = std::min(trafo.kortsluitstroom_min, dm.rail.Ik_min) / 1000;
    const model::lijst1 &trunk = std::as_const(dm.basis_geg_trunk)[1];
    // Unlimited, the smallest is the station's too: the busbar's, at least the limited one.
    EXPECT_NEAR(trunk.kortsluitvermogen_voeding_min_onbegrensd,
                std::min(trafo.kortsluitstroom_min_onbegrensd, dm.rail.Ik_min) / 1000, 1e-9);
    EXPECT_GE(trunk.kortsluitvermogen_voeding_min_onbegrensd, kleinste - 1e-9);
    EXPECT_LE(trunk.kortsluitvermogen_voeding_min_onbegrensd, dm.rail.Ik_min / 1000 + 1e-9);
    EXPECT_NEAR(trunk.kortsluitvermogen_voeding_min, kleinste, 1e-9);
    EXPECT_NEAR(trunk.kortsluitvermogen_voeding_max_onbegrensd, dm.rail.Ik / 1000, 1e-9) << "the largest stays the busbar's";
}

// A row of a network fed by a station of two transformers takes the station's smallest current
// with one unit out of service, on the busbar and behind the list's own supply zuded: the same
// as a station of that one unit (no busbar length, a short transformer zuded each), while its
// largest keeps both units; a station that never runs on fewer keeps both for the smallest too.
TEST_F(StationFedTrunk, ARowTakesTheStationsSmallestCurrentWithOneTransformerOutOfService)
{
    row(1, "P-1", "DOL", "11", {{kolom::lengte, QStringLiteral("40")}});
    row(2, "P-2", "DOL", "7.5", {{kolom::lengte, QStringLiteral("25")}});
    model::DataModel &dm = model::data_model();
    dm.schakeling_paramset[1].selektiviteit = 0;
    dm.schakeling_supply.selektiviteit = 0;
    model::project_globals().trafoform_trafo_is_actief = 1;
    engineering::do_verbonden_aanzetten(5, 0);
    struct Currents {
        double max = 0, min = 0;
    };
    const auto run = [&](bool supply_zuded, int units, int choice) {
        model::project_globals().lijst_supplyvelmo_aanwezig = supply_zuded;
        test::equal_units_station(units, choice);
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        bereken_velmolijst(false, false);
        EXPECT_FALSE(stopped());
        return Currents{basis(1).kortsluitstroom_max, basis(1).kortsluitstroom_min};
    };
    for (const bool supply_zuded : {false, true}) {
        SCOPED_TRACE(supply_zuded ? "behind the list's supply zuded" : "on the busbar");
        const Currents one = run(supply_zuded, 1, model::mag_minder_trafos);
        const Currents may = run(supply_zuded, 2, model::mag_minder_trafos);
        const Currents never = run(supply_zuded, 2, model::nooit_minder_trafos);
        ASSERT_GT(one.min, 0);
        EXPECT_NEAR(may.min / one.min, 1, 1e-6);
        // The row's own 40 m lie in every loop (and the supply zuded's behind it): the second
        // unit raises its currents on the busbar by 0.7 % (the smallest) and 1.9 % (the largest),
        // behind the supply zuded by less.
        EXPECT_GT(never.min, may.min * (supply_zuded ? 1.0005 : 1.003));
        EXPECT_DOUBLE_EQ(may.max, never.max);
        EXPECT_GT(never.max, one.max * (supply_zuded ? 1.002 : 1.01));
    }
}

} // namespace
} // namespace velmo::list
