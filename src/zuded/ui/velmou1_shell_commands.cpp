#include "zuded/ui/velmou1_shell_commands.h"

#include "platform/state_reset.h"

#include <utility>

namespace velmo::zuded {

namespace {
struct Commands {
    std::function<bool()> save;
    std::function<bool(int)> zoom;
};
Commands &commands()
{
    static Commands installed;
    return installed;
}
const platform::StateReset commands_reset{[] { commands() = Commands{}; }};
} // namespace

void installeer_opslaan_opdracht(std::function<bool()> save) { commands().save = std::move(save); }

bool doe_opslaan_via_hoofdmenu() { return commands().save && commands().save(); }

void installeer_zoom_opdracht(std::function<bool(int)> zoom) { commands().zoom = std::move(zoom); }

bool doe_zoom_via_hoofdmenu(int percent) { return commands().zoom && commands().zoom(percent); }

} // namespace velmo::zuded
