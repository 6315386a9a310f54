#pragma once
// The list window's outputs that walk or print the table: the I/O list button and the items of
// the list-print popup.
namespace velmo::list {

class Tvelmou5_form;

// Wires `B_iolijst`, the table-output popup's print item (`PMNU_ImExport_printen`, which opens
// the list-print popup beside the button) and that popup's three lists.
void verbind_lijstuitvoer_u5(Tvelmou5_form &form);

} // namespace velmo::list
