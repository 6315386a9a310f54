#pragma once
// The zoom buttons and the note pads of the single-zuded window.
namespace velmo::zuded {

class Tvelmou1_form;

// Connects the zoom buttons (and the zoom items of the window's popup, where it has them) and
// the note-pad picture with its menu.
void install_velmou1_zoom_and_note_pads(Tvelmou1_form &form);

// One zoom step of all calculation windows (115 larger, 85 smaller), as the zoom buttons do.
void zoom_u1(Tvelmou1_form &form, int percent);

// The window's zoom label shows what the main window's zoom label shows.
void gezoomed_tonen_op_u1(Tvelmou1_form &form);

} // namespace velmo::zuded
