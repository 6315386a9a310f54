#pragma once
// The specification sheets belong to a row by the tag in their first field: when a complete
// row's tag is renamed, its instrument, control and switchboard sheets take the new tag.
#include <QString>

namespace velmo::list {

// In each of the three kinds, the first sheet whose field 1 is `oud` (without case) gets `nieuw`.
// True when a sheet changed.
bool specificaties_hernoemen(const QString &oud, const QString &nieuw);

} // namespace velmo::list
