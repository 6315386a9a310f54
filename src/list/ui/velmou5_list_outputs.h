#pragma once
// The list window's outputs that walk or print the table: the I/O list button and the items of
// the list-print popup.
namespace velmo::list {

class Tvelmou5_form;

// Wires `B_iolijst` and the three lists of the list-print popup (which the window's own
// commands open from the table-output popup's print item).
void verbind_lijstuitvoer_u5(Tvelmou5_form &form);

} // namespace velmo::list
