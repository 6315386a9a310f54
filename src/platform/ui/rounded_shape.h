#pragma once
// A widget shaped as a rectangle with rounded corners: the start-here hints of the windows stand
// out from the rectangular panels they point at.
class QWidget;

namespace velmo::platform {

// From now on `widget` shows only inside a rectangle over its full width and height whose
// corners are quarter ellipses `corner_width` wide and `corner_height` high (design pixels of
// the widget's form; plain pixels outside a form). The outline follows every resize of the
// widget; a later call gives it the new corners.
void set_rounded_shape(QWidget *widget, int corner_width, int corner_height);

} // namespace velmo::platform
