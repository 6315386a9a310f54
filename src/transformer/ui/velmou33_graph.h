#pragma once
// The station's time-current graph in the graph window: the choice of the devices first, when
// there is one to make, then the drawing.
namespace velmo::transformer {

// Asks which devices to draw (when needed) and draws the graph in the graph window; false when
// the user cancelled the choice (the graph window is then closed and nothing is drawn).
bool plot_grafiek_u33();
bool do_plot_naar_screen_u3();

} // namespace velmo::transformer
