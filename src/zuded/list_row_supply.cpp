#include "zuded/list_row_supply.h"

#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "sizing/list_row_source.h"
#include "zuded/fo_sides.h"

namespace velmo::zuded {

bool afgaand_is_lijstregel()
{
    return model::fed_by_list_board(model::data_model().basis_geg_afgaand);
}

sizing::ExtraImpedances afgaand_lijstpad()
{
    return afgaand_is_lijstregel() ? sizing::van_regelbron(model::data_model().afgaand_lijstbron) : sizing::ExtraImpedances{};
}

sizing::ExtraImpedances afgaand_pad_ervoor()
{
    const model::DataModel &m = model::data_model();
    sizing::ExtraImpedances pad = afgaand_lijstpad();
    // Only the motor side of a split converter circuit lies behind the supply-side zuded.
    if (m.afgaand_is_in_prim_en_sec_fo == fo_motorzijde) {
        pad.r_max += m.afgaand_is_in_prim_en_sec_fo_R;
        pad.x_max += m.afgaand_is_in_prim_en_sec_fo_Xl;
        pad.r_min += m.afgaand_is_in_prim_en_sec_fo_R;
        pad.x_min += m.afgaand_is_in_prim_en_sec_fo_Xl;
        if (pad.gen_min.bekend) {
            pad.gen_min.r += m.afgaand_is_in_prim_en_sec_fo_R;
            pad.gen_min.x += m.afgaand_is_in_prim_en_sec_fo_Xl;
        }
    }
    return pad;
}

bool afgaand_door_station_gevoed()
{
    const model::DataModel &m = model::data_model();
    return model::program_state().trafomodule_verbonden_afgaand || (afgaand_is_lijstregel() && m.afgaand_lijstbron.gekoppeld);
}

} // namespace velmo::zuded
