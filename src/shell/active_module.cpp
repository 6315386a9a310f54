#include "shell/active_module.h"

#include "model/project_globals.h"

namespace velmo::shell {

int &laatste_form_dat_aktief_was = model::project_globals().laatste_form_dat_aktief_was;
bool velmou1_is_aktief = false, velmou3_is_aktief = false, velmou4_is_aktief = false, velmou5_is_aktief = false,
     velmou6_is_aktief = false, velmou7_is_aktief = false, velmou8_is_aktief = false, velmou84_is_aktief = false;

bool calculation_type_in_use()
{
    return velmou1_is_aktief || velmou3_is_aktief || velmou4_is_aktief || velmou5_is_aktief || velmou6_is_aktief
           || velmou7_is_aktief || velmou8_is_aktief;
}

} // namespace velmo::shell
