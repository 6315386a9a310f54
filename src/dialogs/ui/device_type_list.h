#pragma once
// Choosing a protection device type from the list picker: the whole type table or the user's
// favourites; the chosen type goes on to the protection device data dialog.
#include "dialogs/ui/device_dialog_caller.h"

namespace velmo::dialogs {

// True when a type was applied to `schakeling`. Module 52 only stores the chosen row and the
// settings its type fixes.
bool vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox(const DeviceDialogCaller &caller, const DeviceRecords &records,
                                                              int links, int boven, bool stil, bool voorbeveiliging,
                                                              bool route2, bool favorieten);

} // namespace velmo::dialogs
