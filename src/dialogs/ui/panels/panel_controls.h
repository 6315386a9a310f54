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

} // namespace velmo::dialogs
