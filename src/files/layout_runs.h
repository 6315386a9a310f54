// The runs of lines the project file is made of, each built from its line list. The circuit
// block's runs are made in circuit_block_runs.cpp, the program-wide ones in program_runs.cpp;
// project_layout.cpp puts them in the file's order.
#pragma once

#include "files/layout_building.h"
#include "model/record_fields.h"

namespace velmo::files::layout {

// The record type a run's lines are bound in.
template <class R>
const model::RecordDescriptor& record_type()
{
    return model::describe<R>();
}

// The runs of one circuit block and of the trunk entries.
LineRun make_energy_run();
LineRun make_route1_run();
LineRun make_route2_run();
LineRun make_circuitry_run();
LineRun make_series_device_run();
LineRun make_trunk_entry_run();
LineRun make_dc_trunk_entry_run();

// The runs that hold the program-wide values.
LineRun make_header_run();
LineRun make_transformer_run();
LineRun make_tools_run();
LineRun make_list_supply_run();
LineRun make_list_settings_run();
LineRun make_window_settings_run();
LineRun make_user_protection_run();
LineRun make_user_zuded_run();
LineRun make_tool_windows_run();
LineRun make_reserve_run();

}  // namespace velmo::files::layout
