#pragma once
// What the mouse does on the panels of the single-zuded window beyond their help references.
namespace velmo::zuded {

class Tvelmou1_form;

// The starting-method panel darkens under the mouse when animation is on; the length field shows
// the entered length again; the extra supply cables in the diagram open their window on a click;
// the auxiliary buttons show while the mouse or the focus is at their panel (with animation on).
// Installed after the help hooks.
void install_velmou1_panel_mouse(Tvelmou1_form &form);

// Tells the user, when the window comes up with animation on at display level 1 or 2, that
// buttons wait for the mouse, until "niet meer tonen".
void tell_about_revealed_buttons();

} // namespace velmo::zuded
