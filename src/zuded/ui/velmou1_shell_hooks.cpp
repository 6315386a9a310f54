#include "zuded/ui/velmou1_shell_hooks.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {
ShellCommands &commands()
{
    static ShellCommands installed;
    return installed;
}
const platform::StateReset commands_reset{[] { commands() = {}; }};
} // namespace

void installeer_shell_commandos(ShellCommands installed) { commands() = std::move(installed); }

const ShellCommands &shell_commandos() { return commands(); }

bool doe_opslaan_via_hoofdmenu() { return commands().opslaan && commands().opslaan(); }

bool doe_zoom_via_hoofdmenu(int percent) { return commands().zoom && commands().zoom(percent); }

} // namespace velmo::zuded
