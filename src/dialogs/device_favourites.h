#pragma once
// The user's favourite protection device types: 40 settings slots "favo_veiligheid_1" to
// "favo_veiligheid_40", each the serial number of a type or empty, kept sorted by the types'
// descriptions in the interface language.
#include <QString>
#include <vector>

namespace velmo::dialogs::device_favo {

inline constexpr int favourite_slots = 40;

// The serial number text stored in slot 1..40.
QString favourite_value(int slot);
// The last slot that holds `serial`, 0 when it is no favourite.
int favourite_slot(int serial);
// Puts the type of table row `row` in the first free slot (or takes slot `slot` out when it is
// not 0), sorts the slots and gives the slot that holds the type afterwards (0 after a
// removal, or when all slots were taken: the user is told).
int toggle_favourite(int row, int slot);
// Sorts the filled slots by description; empty slots keep their places.
void sort_favourites();
// True when a slot holds a serial number above 0 (the favourite pictures are offered).
bool any_favourite();
// The table rows of the filled slots in slot order (a serial number that no longer exists
// gives the default type's row).
std::vector<int> favourite_rows();

} // namespace velmo::dialogs::device_favo
