#pragma once
// The single zuded window coupled to the transformer station, from a New with the shipped data:
// the heating feeder, the shipped station of one 630 kVA, 4 % unit at 10 kV/400 V as given (no
// standard choice), the station installed as the window's supply.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "platform/ui/modal_driver.h"
#include "support/equal_units_station.h"
#include "support/scripted.h"
#include "support/shipped_new_project.h"
#include "zuded/station_supply.h"
#include "zuded/ui/heating_feeder.h"
#include "zuded/ui/Velmou14_al_form.h"
#include "zuded/ui/velmou1_form.h"

#include <gtest/gtest.h>

namespace velmo::zuded::fixtures {

class StationSupply : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::make_shipped_new_project());
        services::taal = 1;
        test::set_heating_feeder();
        model::DataModel &m = model::data_model();
        m.rail.trafoimpedantie_door_programma_berekend = false;
        m.basis_geg_trafo.Unet = 400;
        m.schakeling_trafo.limiterend = 0;
        model::niet_meer_tonen(model::NoticeFlag::getoond_controle_land_tegen_taal);
        model::niet_meer_tonen(model::NoticeFlag::getoond_parallelgroterdan2_en_naastelkaaris1);
        window().zet_alles_u1_met_standaardwaarden();
        installeer_station_als_voeding();
    }
    void TearDown() override
    {
        model::program_state().trafomodule_verbonden_afgaand = false;
        model::reset_project_globals();
        release_velmou1_form();
        release_Velmou14_al_form();
    }
    static Tvelmou1_form &window() { return velmou1_form(); }
    // The check pass's notices: each once per Calculate, however many sizing passes show them.
    bool calculate(int notices)
    {
        for (int i = 0; i < notices; ++i) {
            user->answer_message(platform::ResultFirst, QStringLiteral("limiting function of an upstreams"));
        }
        const bool done = platform::click(window(), QStringLiteral("B_calculate"));
        user.verify_done();
        return done;
    }
    // 380 A of heating (cos φ 0.99, up to 25 % drop) on two 630 kVA, 4 % units with 6.5 kW
    // losses behind a 10 kV network of 500 MVA, 250 MVA at its smallest, R/X 0.1.
    static void feeder_of_380_a_on_two_630_kva_units()
    {
        model::DataModel &m = model::data_model();
        test::two_630_kva_units_on_10_kv();
        m.basis_geg_afgaand.kW = 380 * 1.7320508075688772 * 400 * 0.99 / 1000;
        m.zlk_afgaand.dumax = 25;
    }
    test::ScriptedScope user;
};

} // namespace velmo::zuded::fixtures
