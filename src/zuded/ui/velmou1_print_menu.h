#pragma once
// The print popup of the single-zuded window (PMNU_afdrukkenkeuzen): at the detailed display
// level the print button offers its items, at the simpler levels it prints at once.

class QMenu;

namespace velmo::zuded {

class Tvelmou1_form;

// Builds the popup with its items and hangs it on B_print (once, when the window is built).
void install_velmou1_print_menu(Tvelmou1_form &form);
// The popup, for items that join it.
QMenu &print_menu_u1(Tvelmou1_form &form);
// The print button's action: the popup at the detailed level, else the report at once.
void B_printClick(Tvelmou1_form &form);

} // namespace velmo::zuded
