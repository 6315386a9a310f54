// Putting the settings that a protection device type fixes into a device record of that type,
// whenever a type is chosen for the record: at New, at Open (once the records name their type
// rows), on every lookup of a type by its serial number (the application wizard's presets, the
// protection choice wizard, imported parameter sets, a default device in series) and when the
// user chooses a type in the device data dialog.
#pragma once

#include "model/veiligheidtypen.h"

namespace velmo::model {

struct DataModel;
struct lijst5;

// A breaker whose type fixes its magnetic release (a setting from 2 up to below 98, the
// miniature circuit-breakers of a curve) takes the type's setting and tolerance, so that its
// instantaneous band is the type's. Records of any other type are left as they are: an
// adjustable setting is the user's.
void apply_device_type_settings(const VeiligheidtypeTable &table, int aantal, lijst5 &device);
// The same with the program's type table.
void apply_device_type_settings(lijst5 &device);
// Every device record of every calculation place.
void apply_device_type_settings(DataModel &model, const VeiligheidtypeTable &table, int aantal);
// Every device record of the open project, with the program's type table.
void apply_device_type_settings_to_project();

} // namespace velmo::model
