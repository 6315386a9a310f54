#pragma once
// The controls of each circuit panel, one enumerator per named control of its description, and
// the panel's `control` that maps each to its control: both made from the description at build
// time (devtools/gen_panel_controls.py), so that a control renamed or removed in a description no
// longer compiles where a host names it.
#include "dialogs/ui/panels/base_data_panel_controls.h"
#include "dialogs/ui/panels/laying_panel_controls.h"
#include "dialogs/ui/panels/protection_device_panel_controls.h"
#include "dialogs/ui/panels/zuded_construction_panel_controls.h"
#include "dialogs/ui/panels/zuded_parameters_panel_controls.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace velmo::dialogs {

// The panel controls a host leaves out, hidden once when each panel is bound.
struct UnshownControls {
    std::vector<BaseDataControl> base{};
    std::vector<ConstructionControl> construction{};
    std::vector<LayingControl> laying{};
    std::vector<ParametersControl> parameters{};
    std::vector<ProtectionControl> protection{};
};

// Every control of a panel (`every`, its `<panel>_controls`) but those in `shown`: the list of a
// host that offers only a few of a panel's inputs.
template <class Control, std::size_t N>
std::vector<Control> every_control_but(const std::array<Control, N> &every, std::initializer_list<Control> shown)
{
    std::vector<Control> left;
    for (Control c : every)
        if (std::find(shown.begin(), shown.end(), c) == shown.end())
            left.push_back(c);
    return left;
}

} // namespace velmo::dialogs
