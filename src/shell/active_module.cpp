#include "shell/active_module.h"

#include "engineering/shared_settings.h"

namespace velmo::shell {

bool calculation_type_in_use()
{
    for (const int type : {1, 3, 4, 5, 6, 7, 8})
        if (engineering::velmou_is_aktief(type))
            return true;
    return false;
}

} // namespace velmo::shell
