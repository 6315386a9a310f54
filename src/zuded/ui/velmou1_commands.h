#pragma once
// The commands of the single-zuded window's button bar and keys that show or print its
// results: the time-current graph, the report and graph prints, the keys.

namespace velmo::zuded {

class Tvelmou1_form;

// The graph button: calculates first when the window is not calculated, then draws the
// graph of the zuded in the graph window. False when nothing was drawn.
bool B_show_graphicClick(Tvelmou1_form &form);

// Draws the graph of the zuded in the graph window (after the device choice when the
// transformer module feeds the zuded); false when the user cancelled the choice.
bool do_plot_naar_screen(Tvelmou1_form &form);

// Prints the zuded calculation as a report (both sides of a converter pair in one report).
void afdrukken_u1(Tvelmou1_form &form);

// Prints the time-current graph on one landscape page.
void afdrukken_grafiek(Tvelmou1_form &form);

// One step back in the zuded's undo history, the window refilled.
void IMG_undo_Click(Tvelmou1_form &form);

// Hangs the commands on their buttons and the window's keys (once, when
// the window is built).
void install_velmou1_commands(Tvelmou1_form &form);

} // namespace velmo::zuded
