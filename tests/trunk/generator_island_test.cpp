// An AC trunk coupled to an island: a station of one 200 kVA set (x"d 12 %, excitation support,
// λ 3) and no transformer. The set sustains 3·IrG = 3 · 200 kVA / (√3 · 400 V) = 866 A at its
// terminals. The trunk is calculated on it as a circuit the station feeds, its branches too: a
// branch's smallest current is the one the same branch has on the generators alone of a station
// that has the same set beside a transformer.
#include "trunk/trunk_fixture.h"

#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "support/station_generator.h"

#include <array>
#include <cmath>

namespace velmo::trunk::fixtures {
namespace {


class GeneratorIslandTrunk : public TrunkProject {
protected:
    void SetUp() override
    {
        TrunkProject::SetUp();
        model::ProjectGlobals &g = model::project_globals();
        g.trafoform_trafo_is_actief = 0;
        g.trafoform_generator_is_actief = 1;
        test::one_generator(200);
        model::data_model().basis_geg_trafo.kW = 400;
        drie_fasen_400();
        // Four 6 kW branches of 10 m on segments of 10 m.
        branches(4, 6, 10, 10);
        engineering::do_verbonden_aanzetten(4, 0);
    }
    void TearDown() override
    {
        engineering::do_verbonden_afzetten(4, model::SupplyKind::currents_in_kA, 0);
        TrunkProject::TearDown();
    }
    struct Branches {
        std::array<double, 5> point_min{}, end_min{};
        std::array<int, 5> size{};
    };
    Branches run()
    {
        QStringList messages;
        EXPECT_TRUE(calculate(&messages)) << messages.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
        Branches b;
        const model::lijst41 &t = trunk();
        for (int w = 1; w <= 4; ++w) {
            b.point_min[w] = t.sub_Ik_min_voedingspunt[w];
            b.end_min[w] = t.sub_ik_min[w];
            b.size[w] = t.sub_doorsnedenr[w];
        }
        return b;
    }
};

TEST_F(GeneratorIslandTrunk, CalculatesOnTheIslandsSetAsOnAStationWithTheSameSet)
{
    const Branches island = run();
    const double sustained = 3 * 200e3 / (std::sqrt(3.0) * 400);
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        ASSERT_GT(island.end_min[w], 0);
        EXPECT_LT(island.point_min[w], sustained);
        EXPECT_LT(island.end_min[w], island.point_min[w]);
    }

    // The same trunk and set beside the New's transformer: its branches are proven on the set
    // alone too, and where a branch has the same size its smallest current is the island's.
    model::project_globals().trafoform_trafo_is_actief = 1;
    const Branches station = run();
    int compared = 0;
    for (int w = 1; w <= 4; ++w) {
        SCOPED_TRACE(w);
        EXPECT_NEAR(station.point_min[w], island.point_min[w], 1e-9 * island.point_min[w]);
        if (station.size[w] != island.size[w])
            continue;
        ++compared;
        EXPECT_NEAR(station.end_min[w], island.end_min[w], 1e-9 * island.end_min[w]);
    }
    EXPECT_GE(compared, 3);
}

} // namespace
} // namespace velmo::trunk::fixtures
