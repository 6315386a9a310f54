#pragma once
// The check pass runs on the single zuded's records of a real New, in England with English as
// the interface language and a supply given as voltage drop, so that a plain circuit passes
// without a word; each test then spoils the value it is about.
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "questions_fixture.h"
#include "services/language.h"
#include "sizing/check_pass.h"

namespace velmo::sizing {

class CheckPassTest : public QuestionsTest {
protected:
    void SetUp() override
    {
        QuestionsTest::SetUp();
        saved_state = model::program_state();
        saved_medium_voltage = model::data_model().basis_geg_MS;
        land_before = services::land;
        services::land = 1;
        series = model::data_model().schakeling_afgaand_r2;
        plain_three_phase_circuit();
        use_type(cu_xlpe);
        base.kW = 50;
        base.nom_stroom = 80;
        base.cosphi = 0.85;
        base.asymmetrie = 0;
        base.aanloopstroom = 0;
        base.aanlooptijd = 0;
        base.keuze_kortsluitvermogen_voeding = 0;
        base.doeGeenKortsluitberekening = false;
        zuded.lengte = 15;
        // A feeder given by its current, no end group, without a thermal setting on its fuse.
        device.circuit = 50;
        device.is_eindgroep = 0;
        device.th_bev = 0;
        quiet_dc_notices();
    }
    void TearDown() override
    {
        model::program_state() = saved_state;
        model::data_model().basis_geg_MS = saved_medium_voltage;
        services::land = land_before;
        QuestionsTest::TearDown();
    }

    // The recurring DC notices are switched off: most tests are not about them.
    static void quiet_dc_notices()
    {
        model::zet_getoond(model::NoticeFlag::getoond_ac_is_dc_and_automaat_not, 1);
        model::zet_getoond(model::NoticeFlag::getoond_ac_is_dc_ivm_velmo, 1);
        model::zet_getoond(model::NoticeFlag::getoond_AC_velmogaatstukbij_HVDC, 1);
    }

    bool run_pass(int module = 1, int context = 17, bool second_flag = true)
    {
        return do_checks_prior_to_calculate_zuded({module, context, QString()}, base, zuded, route2, device, series,
                                                  false, second_flag);
    }

    model::lijst5 series;
    model::ProgramState saved_state;
    model::lijst1 saved_medium_voltage;
    int land_before = 0;
};

} // namespace velmo::sizing
