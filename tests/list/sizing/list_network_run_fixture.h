// The fixture of the tests that compare whole list runs: the windows' hooks quiet, the tips of a
// network run seen, no roll-up of sub-distributor powers and no hierarchy shown after a run, a
// supply of 25 kA with a supply zuded of 20 m, and thermal selectivity (full selectivity raises
// each level's device so far above the one below that three small levels run out of sizes).
#pragma once

#include "list/sizing/list_sizing_fixture.h"

#include "../../../bench/bench_three_level_list.h"
#include "list/list_calculation.h"
#include "list/list_parallel_walk.h"

namespace velmo::list::fixtures {

class ListNetworkRun : public ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        installeer_velmolijst_vensters({.knoppen = {}, .resultaat_gereed_zetten = [](int) {}, .resultaat_tonen = [] {}});
        model::program_state().calculate_mainspower_of_subdistributors = false;
        model::program_state().hierarchie_tonen_na_berekening = false;
        for (auto flag : network_tips)
            model::zet_getoond(flag, 1);
        bench::quiet_reminders();
        supply_of_25_kA_with_its_zuded();
        model::data_model().schakeling_paramset[1].selektiviteit = 1;
        model::data_model().schakeling_supply.selektiviteit = 1;
    }
    void TearDown() override
    {
        zet_velmolijst_rekendraden(1);
        for (auto flag : network_tips)
            model::zet_getoond(flag, 0);
        installeer_velmolijst_vensters({});
        ListRowSizing::TearDown();
    }
};

} // namespace velmo::list::fixtures
