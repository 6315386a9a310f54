#include "engineering/coupling_state.h"

#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "model/data_model.h"

namespace velmo::engineering {

bool trafomodule_verbonden_een()
{
    const model::ProgramState &g = model::program_state();
    return g.trafomodule_verbonden_afgaand || g.trafomodule_verbonden_stamvelmo[0] || g.trafomodule_verbonden_netwerk;
}

bool trafomodule_is_verbonden(int module)
{
    const model::ProgramState &g = model::program_state();
    switch (module) {
    case 1:
        return g.trafomodule_verbonden_afgaand;
    case 4:
    {
        const int nr = model::data_model().stamvelmo_volgnr;
        return nr >= 0 && nr <= 2000 && g.trafomodule_verbonden_stamvelmo[nr];
    }
    case 5:
        return g.trafomodule_verbonden_netwerk;
    case 3:
    case 8:
        return false;
    default:
        meld(kind_error, QString(),
             engineering::bericht_teksten(QStringLiteral("engineering.program_error.coupling_state")));
        return false;
    }
}

} // namespace velmo::engineering
