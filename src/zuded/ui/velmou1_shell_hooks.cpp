#include "zuded/ui/velmou1_shell_hooks.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {
std::function<void()> &aanbod()
{
    static std::function<void()> installed;
    return installed;
}
ShellCommands &commands()
{
    static ShellCommands installed;
    return installed;
}
const platform::StateReset aanbod_reset{[] {
    aanbod() = nullptr;
    commands() = {};
}};
} // namespace

void installeer_opslaan_aanbod(std::function<void()> offer) { aanbod() = std::move(offer); }

void doe_check_naargebruiker_filenognietopgeslagen()
{
    if (aanbod())
        aanbod()();
}

void installeer_shell_commandos(ShellCommands installed) { commands() = std::move(installed); }

const ShellCommands &shell_commandos() { return commands(); }

bool doe_opslaan_via_hoofdmenu() { return commands().opslaan && commands().opslaan(); }

bool doe_zoom_via_hoofdmenu(int percent) { return commands().zoom && commands().zoom(percent); }

} // namespace velmo::zuded
