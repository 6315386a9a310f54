#pragma once
// A list of sizes shows its numbers after a blank (" 10"), which the list's own search by typed
// keys never matches: typing "10" in it picks nothing. This search compares the typed keys with
// each item as it reads, blanks left out, and picks the first item they begin, as a choice from
// the list.
class QComboBox;

namespace velmo::trunk {

void kies_maat_door_typen(QComboBox &lijst);

} // namespace velmo::trunk
