// Coupling the calculations to the transformer module and back.
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "services/language.h"
#include "support/scripted.h"

#include <gtest/gtest.h>

#include <tuple>

namespace velmo::engineering {

class TransformerCouplingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services::taal = 1;
        previous = model::install_data_model(model::make_data_model());
        d = &model::data_model();
        model::reset_notice_flags();
        saved_state = state;
        state = model::ProgramState{};
    }
    void TearDown() override
    {
        state = saved_state;
        model::install_data_model(std::move(previous));
    }

    std::unique_ptr<model::DataModel> previous;
    model::ProgramState saved_state;
    model::DataModel *d = nullptr;
    model::ProgramState &state = model::program_state();
    test::ScriptedScope user;
};

TEST_F(TransformerCouplingTest, UncouplingAllReachesEveryTrunk)
{
    do_verbonden_aanzetten(0, 0);
    state.trafomodule_verbonden_stamvelmo[2000] = true;
    state.trafomodule_verbonden_stamvelmo[5] = true;
    EXPECT_TRUE(state.trafomodule_verbonden_afgaand);
    EXPECT_TRUE(state.trafomodule_verbonden_netwerk);
    EXPECT_EQ(d->basis_geg_trunk[0].keuze_kortsluitvermogen_voeding, 2);
    do_verbonden_afzetten(0, model::SupplyKind::currents_in_kA, 5);
    EXPECT_FALSE(state.trafomodule_verbonden_afgaand);
    EXPECT_FALSE(state.trafomodule_verbonden_netwerk);
    EXPECT_FALSE(state.trafomodule_verbonden_stamvelmo[0]);
    EXPECT_FALSE(state.trafomodule_verbonden_stamvelmo[2000]);
    EXPECT_EQ(d->basis_geg_trunk[1234].keuze_kortsluitvermogen_voeding, 1);
}

TEST_F(TransformerCouplingTest, UncoupledSupplyDipMustBeUsable)
{
    d->basis_geg_afgaand.kortsluit_spanningsdaling_voeding_default = 5;
    do_verbonden_aanzetten(1, 0);
    EXPECT_EQ(d->basis_geg_afgaand.kortsluit_spanningsdaling_voeding, 0);
    do_verbonden_afzetten(1, model::SupplyKind::voltage_dip, 0);
    EXPECT_EQ(d->basis_geg_afgaand.kortsluit_spanningsdaling_voeding, 20);
    do_verbonden_afzetten(1, model::SupplyKind::currents_in_kA, 0);
    EXPECT_EQ(d->basis_geg_afgaand.kortsluit_spanningsdaling_voeding, 5);
    for (double kept : {10.0, 99.0}) {
        d->basis_geg_supply.kortsluit_spanningsdaling_voeding = kept;
        do_verbonden_afzetten(5, model::SupplyKind::voltage_dip, 0);
        EXPECT_EQ(d->basis_geg_supply.kortsluit_spanningsdaling_voeding, kept);
    }
}

TEST_F(TransformerCouplingTest, CouplingIsExplainedOnce)
{
    user->answer_message(1, QStringLiteral("The shortcircuitcurrent in zuded"));
    user->answer_message(1, QStringLiteral("type of discrimination"));
    user->answer_message(1, QStringLiteral("The Voltage levels in the other calculation windows"));
    do_trafomodule_verbinden(true, 1);
    EXPECT_TRUE(state.trafomodule_verbonden_afgaand);
    do_trafomodule_verbinden(true, 5);
    EXPECT_TRUE(state.trafomodule_verbonden_netwerk);
    EXPECT_EQ(user->messages().size(), 3u);
}

// The upstream device follows the transformer's only while coupled and set to do so.
TEST_F(TransformerCouplingTest, UpstreamDeviceFollowsTheTransformersWhileCoupledAndChosen)
{
    d->schakeling_trafo.zekering = 1250;
    d->schakeling_trafo.veiligheidtype_volgnr = 7;
    for (const auto &[coupled, chosen, copied] : {std::tuple{true, true, true}, std::tuple{true, false, false},
                                                  std::tuple{false, true, false}}) {
        d->schakeling_voorbev.zekering = 100;
        d->schakeling_voorbev.veiligheidtype_volgnr = 3;
        state.trafomodule_verbonden_afgaand = coupled;
        state.afgaande_voorbev_is_trafo_beveiliging = chosen;
        maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging();
        EXPECT_EQ(d->schakeling_voorbev.zekering, copied ? 1250 : 100) << coupled << chosen;
        EXPECT_EQ(d->schakeling_voorbev.veiligheidtype_volgnr, copied ? 7 : 3) << coupled << chosen;
    }
}

} // namespace velmo::engineering

