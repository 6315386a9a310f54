// The station's current-limiting main devices toward a coupled circuit, and the impedance of
// the medium-voltage network from its short-circuit power.
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/notice_flags.h"
#include "model/veiligheidtype_lookup.h"
#include "services/language.h"
#include "sizing/network_impedance.h"
#include "sizing/transformer_limiting.h"
#include "support/scripted.h"
#include "support/kept_new_project.h"

#include <gtest/gtest.h>

namespace velmo::sizing {
namespace {

class StationLimiting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::fresh_shipped_new_project());
        services::taal = 1;
        model::DataModel &m = model::data_model();
        m.rail.aantal_generators = 0;
        m.basis_geg_trafo.kW = 1000;
        m.schakeling_trafo.limiterend = 0;
        for (int g = 1; g <= model::max_generator; ++g) {
            m.rail.kVA_generator[g] = 0;
            m.basis_geg_generator[g].kortsluitstroom_max = 0;
            m.schakeling_generator[g].limiterend = 0;
        }
        model::project_globals().trafoform_trafo_is_actief = 1;
        model::project_globals().trafoform_generator_is_actief = 1;
    }
    void TearDown() override
    {
        model::reset_project_globals();
        model::zet_getoond(model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht, 0);
        model::zet_getoond(model::NoticeFlag::getoond_limiterend_van_generatorbeveiliging_heeft_Ik_omlaaggebracht, 0);
    }

    static double limited(double ik)
    {
        check_veiligheid_is_limiting_trafomodule_naar_onderliggendemodulen(1, 0, QString(), ik);
        return ik;
    }

    // Generators 1 .. n on the station's busbar, as the station counts them.
    static void generators(int n)
    {
        model::DataModel &m = model::data_model();
        m.rail.aantal_generators = n;
        for (int g = 1; g <= model::max_generator; ++g)
            m.rail.kVA_generator[g] = g <= n ? 500 : 0;
    }

    test::ScriptedScope user;
};

// The transformer and every generator feed the fault at once, each through its own device: the
// current is capped at the sum of their limited currents, never raised; a smaller current is
// kept. Hand values: 20 kA + 5 kA + 8 kA = 33 kA; a generator's device of 100 A limited at 30
// times its rating lets 3 kA through; a transformer breaker of 1600 A lets through x + 0.2·(I − x)
// above x = 15·1600 A = 24 kA, of 30 kA 25.2 kA, but two such units of 15 kA each all of it.
TEST_F(StationLimiting, TransformerAndEveryGeneratorCap)
{
    model::DataModel &m = model::data_model();
    // The reductions' notices are another test's subject.
    model::niet_meer_tonen(model::NoticeFlag::getoond_limiterend_van_trafobeveiliging_heeft_Ik_omlaaggebracht);
    model::niet_meer_tonen(model::NoticeFlag::getoond_limiterend_van_generatorbeveiliging_heeft_Ik_omlaaggebracht);
    generators(2);
    m.basis_geg_trafo.kortsluitstroom_max = 20000;
    m.basis_geg_generator[1].kortsluitstroom_max = 5000;
    m.basis_geg_generator[2].kortsluitstroom_max = 8000;
    EXPECT_DOUBLE_EQ(limited(35000), 33000);
    EXPECT_DOUBLE_EQ(limited(32000), 32000);

    // The first generator's device limits its own share only.
    m.basis_geg_generator[1].kortsluitstroom_max = 8000;
    m.schakeling_generator[1].limiterend = 2;
    m.schakeling_generator[1].zekering = 100;
    m.schakeling_generator[1].limiterend_instelling = 30;
    EXPECT_DOUBLE_EQ(limited(35000), 20000 + 3000 + 8000);
    m.schakeling_generator[1].limiterend = 0;

    // The transformer's breaker limits the transformer's share; both generators' come on top.
    m.basis_geg_trafo.kortsluitstroom_max = 30000;
    m.basis_geg_generator[1].kortsluitstroom_max = 5000;
    model::lijst5 &st = m.schakeling_trafo;
    st.limiterend = 1;
    st.zekering = 1600;
    st.stepup.voedingsvelmo_is_prim_op_stepup = false;
    ASSERT_FALSE(model::is_zekering(st));
    EXPECT_DOUBLE_EQ(limited(45000), 25200 + 5000 + 8000);
    // Two units, each with its zuded and breaker: each lets its own 15 kA through whole.
    m.rail.aantal_trafos = 2;
    m.rail.trafovelmo_berekenen_per_een_trafo = true;
    EXPECT_DOUBLE_EQ(limited(45000), 30000 + 5000 + 8000);
    m.rail.trafovelmo_berekenen_per_een_trafo = false;
    st.limiterend = 0;

    // A generator whose current is not known yet: the station's current is not known either,
    // and the shares known would understate it. The current stays, with or without the
    // transformer's current known.
    m.basis_geg_generator[2].kortsluitstroom_max = 0;
    for (const double trafo_current : {20000.0, 0.0}) {
        SCOPED_TRACE(trafo_current);
        m.basis_geg_trafo.kortsluitstroom_max = trafo_current;
        EXPECT_DOUBLE_EQ(limited(35000), 35000);
    }
}

// A current-limiting transformer device alone lowers the current and tells it until the user
// asks not to see it again.
TEST_F(StationLimiting, TransformerDeviceAloneToldOnce)
{
    model::DataModel &m = model::data_model();
    m.schakeling_trafo.limiterend = 2;
    m.schakeling_trafo.zekering = 1600;
    m.schakeling_trafo.limiterend_instelling = 10;
    user->answer_message(7, QStringLiteral("main protection on the low voltage side of the transformer"));
    EXPECT_DOUBLE_EQ(limited(30000), 16000);
    EXPECT_DOUBLE_EQ(limited(30000), 16000);
    EXPECT_EQ(user->messages().size(), 1u);
    EXPECT_DOUBLE_EQ(limited(12000), 12000);

    // Neither a transformer nor generators: unchanged.
    model::project_globals().trafoform_trafo_is_actief = 0;
    EXPECT_DOUBLE_EQ(limited(30000), 30000);
}

// Z = c Un² / S"k (IEC 60909-0, c = 1.1 at medium voltage); a power below 1 MVA takes the
// busbar record's, and then 250 MVA, and is written back.
TEST_F(StationLimiting, NetworkImpedanceFromItsPower)
{
    model::DataModel &m = model::data_model();
    m.basis_geg_MS.Unet = 10000;
    m.basis_geg_MS.keuze_kortsluitvermogen_voeding = 0;
    // A low-voltage factor apart from the medium-voltage one used here, put back at the end.
    const double cmax_ls = m.rail.Cmax_spanning;
    m.rail.Cmax_spanning = 1.05;
    int mva = 500;
    EXPECT_NEAR(bereken_z_uit_MVA(mva), 1.1 * 1e8 / 500e6, 1e-12);
    m.rail.netvermogen_mva_max = 400;
    mva = 0;
    EXPECT_NEAR(bereken_z_uit_MVA(mva), 1.1 * 1e8 / 400e6, 1e-12);
    EXPECT_EQ(mva, 400);
    m.rail.netvermogen_mva_max = 0;
    mva = 0;
    EXPECT_NEAR(bereken_z_uit_MVA(mva), 1.1 * 1e8 / 250e6, 1e-12);
    EXPECT_EQ(mva, 250);
    EXPECT_NEAR(bereken_z_uit_MVA(mva), 0.440, 1e-12);
    // Whatever the supply choice of the medium-voltage record.
    for (int choice : {1, 2}) {
        m.basis_geg_MS.keuze_kortsluitvermogen_voeding = choice;
        mva = 500;
        EXPECT_NEAR(bereken_z_uit_MVA(mva), 1.1 * 1e8 / 500e6, 1e-12) << choice;
    }
    m.rail.Cmax_spanning = cmax_ls;
}

} // namespace
} // namespace velmo::sizing
