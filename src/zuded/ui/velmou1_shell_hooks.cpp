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

PVWizard &pv_wizard()
{
    static PVWizard installed;
    return installed;
}
} // namespace

void installeer_shell_commandos(ShellCommands installed) { commands() = std::move(installed); }

void installeer_pv_wizard(PVWizard wizard) { pv_wizard() = std::move(wizard); }

bool doe_pv_wizard(QPoint at) { return pv_wizard() && pv_wizard()(at); }

const ShellCommands &shell_commandos() { return commands(); }

bool doe_opslaan_via_hoofdmenu() { return commands().opslaan && commands().opslaan(); }

bool doe_zoom_via_hoofdmenu(int percent) { return commands().zoom && commands().zoom(percent); }

} // namespace velmo::zuded
