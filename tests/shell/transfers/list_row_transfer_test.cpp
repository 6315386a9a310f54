// A row of a calculated zuded list handed to the single-zuded calculation: calculated there it
// gives what the list gave the row; the load kinds, the protection step, the supply's extra
// cables and the chain of upstream boards arrive as the single zuded needs them.
#include "list/sizing/list_sizing_fixture.h"

#include "list/list_calculation.h"
#include "list/list_power_rollup.h"
#include "list/list_row_transfer.h"
#include "model/project_globals.h"
#include "zuded/bereken_afgaande_velmo.h"

#include <cmath>

namespace velmo::list {
namespace {

struct Outcome {
    int doorsnedenr = 0, parallel = 0, type = 0;
    double zekering = 0, du = 0, ik_max = 0, ik_min = 0;
};

class ListRowTransfer : public fixtures::ListRowSizing {
protected:
    void SetUp() override
    {
        ListRowSizing::SetUp();
        installeer_velmolijst_vensters({});
        rollup_option = model::program_state().calculate_mainspower_of_subdistributors;
        model::program_state().calculate_mainspower_of_subdistributors = false;
        model::project_globals().lijst_supplyvelmo_aanwezig = false;
        model::data_model().schakeling_supply.extravelmo = {};
        for (int i = 0; i < model::notice_flag_count(); ++i)
            model::niet_meer_tonen(model::notice_flag_at(i), 1);
    }
    void TearDown() override
    {
        model::program_state().calculate_mainspower_of_subdistributors = rollup_option;
        board_rollup() = {};
        model::reset_notice_flags();
        ListRowSizing::TearDown();
    }

    // The list calculated in list mode, as the list window's "Velmo list" does.
    static void calculate_list(int rows)
    {
        test::ScriptedScope user;
        user->answer_message(platform::ResultSecond, QStringLiteral("(%1 filled lines)").arg(rows));
        bereken_velmolijst(true, false);
        user.verify_done();
        ASSERT_FALSE(stopped());
    }
    static Outcome of_row(int r)
    {
        return {zuded(r).doorsnedenr, zuded(r).parallel, device(r).veiligheidtype_volgnr, device(r).zekering,
                zuded(r).du_over_velmo, basis(r).kortsluitstroom_max, basis(r).kortsluitstroom_min};
    }
    static Outcome of_single()
    {
        const model::DataModel &dm = model::data_model();
        return {dm.zlk_afgaand.doorsnedenr, dm.zlk_afgaand.parallel, dm.schakeling_afgaand.veiligheidtype_volgnr,
                dm.schakeling_afgaand.zekering, dm.zlk_afgaand.du_over_velmo, dm.basis_geg_afgaand.kortsluitstroom_max,
                dm.basis_geg_afgaand.kortsluitstroom_min};
    }
    static void calculate_single()
    {
        test::ScriptedScope user;
        user->set_failure_handler([](const QString &) {});
        ASSERT_TRUE(zuded::Bereken_afgaande_velmo(false, QString(), false, false, false));
    }
    // A supply extra zuded of `metres`, copper at 50 °C.
    static void supply_extra(int slot, int metres)
    {
        model::lijst514 &e = model::data_model().schakeling_supply.extravelmo[slot];
        e.lengte = metres;
        e.doorsnedenr = 25;
        e.parallel = 1;
        e.nul = 1;
        e.adertemp = 50;
        e.cu_ipv_al = true;
    }

    bool rollup_option = false;
};

TEST_F(ListRowTransfer, EachRowCalculatedInTheSingleZudedGivesWhatTheListGaveIt)
{
    row(1, "P-1", "DOL", "15", {{kolom::lengte, QStringLiteral("80")}});
    row(2, "P-2", "SD", "55", {{kolom::lengte, QStringLiteral("120")}});
    row(3, "H-1", "V", "30", {{kolom::lengte, QStringLiteral("40")}});
    row(4, "P-4", "DOL", "4", {{kolom::lengte, QStringLiteral("60")}, {kolom::opties, QStringLiteral("302")}});
    // The list sizes every row behind the supply's extra zuded: the single zuded must too.
    supply_extra(1, 30);
    model::lijst1 &supply = model::data_model().basis_geg_supply;
    supply.kortsluitvermogen_voeding_max_onbegrensd = supply.kortsluitvermogen_voeding_max;
    supply.kortsluitvermogen_voeding_min_onbegrensd = supply.kortsluitvermogen_voeding_min;
    calculate_list(4);

    for (int r = 1; r <= 4; ++r) {
        SCOPED_TRACE(r);
        const Outcome list = of_row(r);
        ASSERT_GT(list.doorsnedenr, 0);
        {
            test::ScriptedScope user;
            ASSERT_TRUE(uit_grid_overzetten_naar_afgaand(r));
            user.verify_done();
        }
        EXPECT_EQ(model::data_model().schakeling_afgaand.extravelmo[1].lengte, 30) << "the supply's extra zuded goes along";
        calculate_single();
        const Outcome single = of_single();
        EXPECT_EQ(single.doorsnedenr, list.doorsnedenr);
        EXPECT_EQ(single.parallel, list.parallel);
        EXPECT_EQ(single.type, list.type);
        EXPECT_EQ(single.zekering, list.zekering);
        EXPECT_NEAR(single.du, list.du, 1e-6);
        // The one difference is the supply: the transfer gives the single zuded the list's supply
        // as short-circuit currents (choice 1), while the list sized its rows behind the supply
        // it set itself (choice 4), where the engine takes neither the voltage factor c nor the
        // supply's own minimum the same way: on the shipped New the list's Ik min is 12 to 60 %
        // above the single zuded's (and its Ik max up to 7 % off). On the list's own choice the
        // single zuded gives the list's Ik.
        model::data_model().basis_geg_afgaand.keuze_kortsluitvermogen_voeding = 4;
        calculate_single();
        EXPECT_NEAR(of_single().ik_max, list.ik_max, 1e-3 * list.ik_max);
        EXPECT_NEAR(of_single().ik_min, list.ik_min, 1e-3 * list.ik_min);
    }
}

}  // namespace
}  // namespace velmo::list
