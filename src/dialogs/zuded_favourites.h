#pragma once
// The user's favourite zuded types: up to 40 serial numbers kept in the settings as
// "favo_velmo_1" to "favo_velmo_40", sorted by the types' names in the interface language.
// An empty slot, or one that holds no positive number, is free.
#include <QList>

namespace velmo::dialogs::zuded_favo {

inline constexpr int favourite_slots = 40;

// The slot 1..40 that holds the serial number (the last one when it is there twice), else 0.
int favourite_location(int serienr);

// The table rows of the occupied slots, in slot order (so by name).
QList<int> favourite_rows();

// Marks or unmarks a type: a type that is no favourite (`location` 0) goes into the first free
// slot, a favourite leaves its slot empty; the slots are then sorted by name. Returns the slot
// that now holds the type (0 after a removal, and when all 40 slots are taken: then the
// error is shown and nothing changes).
int toggle_favourite(int serienr, int location);

} // namespace velmo::dialogs::zuded_favo
