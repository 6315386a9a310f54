#pragma once
// Choosing a protection device type from the list picker: the whole type table or the user's
// favourites; the chosen type goes on to the protection device data dialog.
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::dialogs {

// True when a type was applied to `schakeling`. Module 52 only stores the chosen row and the
// settings its type fixes.
bool vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox(int modulenr, int modulenr_additional, const QString &tag,
                                                              model::lijst1 &basis, const model::lijst2 &zlk,
                                                              model::lijst5 &schakeling, int links, int boven, bool stil,
                                                              bool voorbeveiliging, bool route2, bool favorieten);

} // namespace velmo::dialogs
