#pragma once
// The list window's own commands beside its table: the hints, tips and notices switches, the
// hierarchy view after a calculation, the check for double numbers, the list-print popup of the
// table output, the rounded start-here hints that go once clicked, the buttons' help, and the
// copy and insert keys.
class QKeyEvent;

namespace velmo::list {

class Tvelmou5_form;

// Gives the numbered start-here hints their rounded outlines; the window's wiring calls it once.
void start_hints_set_to_oval_u5(Tvelmou5_form &window);

// Wires the popup items and the hint panels (their outlines too); called once by the window.
void verbind_vensteropdrachten_u5(Tvelmou5_form &window);

// F5 copies the row (with only Shift held: the cell), F6 inserts a row, wherever the focus is,
// while the row commands are available. True when the key was one of these.
bool toets_vensteropdrachten_u5(Tvelmou5_form &window, const QKeyEvent &event);

} // namespace velmo::list
