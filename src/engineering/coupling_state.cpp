#include "engineering/coupling_state.h"

#include "model/program_state.h"
#include "engineering/engine_message.h"
#include "model/data_model.h"

#include <utility>

namespace velmo::engineering {

namespace {

// Set on a thread that holds the list apart from the station (`NetwerkLosOpDezeDraad`).
thread_local bool netwerk_los = false;

} // namespace

bool netwerk_verbonden() { return !netwerk_los && model::program_state().trafomodule_verbonden_netwerk; }

NetwerkLosOpDezeDraad::NetwerkLosOpDezeDraad() : vorige_(std::exchange(netwerk_los, true)) {}

NetwerkLosOpDezeDraad::~NetwerkLosOpDezeDraad() { netwerk_los = vorige_; }

bool trafomodule_verbonden_een()
{
    const model::ProgramState &g = model::program_state();
    return g.trafomodule_verbonden_afgaand || g.trafomodule_verbonden_stamvelmo[0] || netwerk_verbonden();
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
        return netwerk_verbonden();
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
