#pragma once
// The standards and load-type popup menus of the single-zuded window.

namespace velmo::zuded {

class Tvelmou1_form;

// Hangs the standards menu on B_Enormbeperkt and the load-type menu on the load picture
// (once, when the window is built).
void install_velmou1_menus(Tvelmou1_form &form);

} // namespace velmo::zuded
