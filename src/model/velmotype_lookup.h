// Keeping a zuded record's type reference valid: serial number to row and back, and the
// replacement of a type that no longer exists.
#pragma once

#include "model/origin.h"

#include <QString>
#include <cstdint>

namespace velmo::model {

struct lijst2;

// Sets `velmotype_serienr` to the serial number of row `velmotype_volgnr` (a row outside
// 1..2000 leaves the record as it is).
void velmotype_volgnr_naar_serienr(const model::Origin &origin, lijst2 &zuded);

// Makes a loaded zuded record refer to an existing type: an unknown serial number is kept in
// the record while its row becomes the default type's, with a warning once per serial
// number (naming the obsolete entry and its suggestion when there is one).
void check_velmotype_serienr_exist(int module, int context, lijst2 &zuded);

// The once-per-type lists of removed zuded and protection device types.
void reset_velmotypen_obsolete_getoond_geweest();
bool check_velmotypen_obsolete_getoond_geweest(std::int32_t serial);

} // namespace velmo::model
