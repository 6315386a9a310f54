// A large feeder coupled to the transformer station, calculated from the single-zuded window's
// Calculate: the station's run sizes the transformer zuded and makes the transformer's device
// selective with the feeder's device.
#include "engineering/transformer_coupling.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "services/language.h"
#include "sizing/selectivity.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "transformer/station_zuded_results.h"
#include "zuded/station_supply.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/velmou1_form.h"

#include <gtest/gtest.h>

namespace velmo::zuded {
namespace {

class StationDevices : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::DataModel &m = model::data_model();
        // 300 kW of heating: 437 A, more than half the 630 kVA unit's 909 A.
        m.basis_geg_afgaand.kW = 300;
        m.zlk_afgaand.lengte = 20;
        m.rail.trafoimpedantie_door_programma_berekend = false;
        m.basis_geg_trafo.Unet = 400;
        m.schakeling_trafo.limiterend = 0;
        m.schakeling_trafo.selektiviteit = 1;
        // The notices of a first calculation are not what this test is about.
        for (int i = 0; i < model::notice_flag_count(); ++i) {
            const model::NoticeFlag flag = model::notice_flag_at(i);
            for (int e = 1; e <= model::notice_flag_info(flag).elements; ++e)
                model::niet_meer_tonen(flag, e);
        }
        velmou1_form().zet_alles_u1_met_standaardwaarden();
        installeer_station_als_voeding();
    }
    void TearDown() override
    {
        model::program_state().trafomodule_verbonden_afgaand = false;
        model::reset_project_globals();
        release_velmou1_form();
    }
    test::ScriptedScope user;
};

TEST_F(StationDevices, TransformerDeviceSelectiveWithTheFeeder)
{
    model::DataModel &m = model::data_model();
    engineering::do_verbonden_aanzetten(1, 0);
    ASSERT_TRUE(platform::click(velmou1_form(), QStringLiteral("B_calculate")));

    const model::lijst5 &feeder = m.schakeling_afgaand;
    const model::lijst5 &trafo = m.schakeling_trafo;
    ASSERT_GT(feeder.zekering, 400);
    EXPECT_GT(trafo.zekering, 1000) << "above the 1000 A the transformer's 909 A needs";
    EXPECT_EQ(transformer::station_zuded_resultaat().trafo.fusekriterium, QStringLiteral(" module zuded"));
    bool stop = false;
    EXPECT_TRUE(sizing::controleer_selectiviteit_ditpunt_vergelijk_karakteristieken(
        {3, 0, QString()}, feeder, trafo, m.basis_geg_afgaand, m.basis_geg_trafo,
        {.kind = 1, .ratio = 1, .error_number = 0}, stop));
    EXPECT_FALSE(stop);
    EXPECT_GE(m.zlk_trafo.doorsnedenr, 1);
    EXPECT_TRUE(transformer::station_zuded_resultaat().trafo.doorsnede.has_value());
}

} // namespace
} // namespace velmo::zuded
