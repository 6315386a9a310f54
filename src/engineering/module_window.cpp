#include "engineering/module_window.h"

#include "engineering/shared_settings.h"
#include "model/project_globals.h"
#include "platform/state_reset.h"

namespace velmo::engineering {

namespace {
ModuleWindowHandler &handler()
{
    static ModuleWindowHandler installed;
    return installed;
}
const platform::StateReset handler_reset{[] { handler() = nullptr; }};
} // namespace

void set_module_window_handler(ModuleWindowHandler h) { handler() = std::move(h); }

void module_venster_actief(int window, int type)
{
    const bool changed = zet_huidigeberekeningstype_actief(type);
    model::project_globals().laatste_form_dat_aktief_was = window;
    if (handler())
        handler()(window, type, changed);
}

} // namespace velmo::engineering
