#pragma once
// What the mouse does on the panels of the single-zuded window beyond their help references.
namespace velmo::zuded {

class Tvelmou1_form;

// The starting-method panel darkens under the mouse when animation is on; the length field shows
// the entered length again; the extra supply cables in the diagram open their window on a click;
// the auxiliary buttons show while the mouse or the focus is at their panel (with animation on).
// Installed after the help hooks.
void install_velmou1_panel_mouse(Tvelmou1_form &form);

} // namespace velmo::zuded
