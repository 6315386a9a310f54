#pragma once
// The option check boxes and small fields of the single-zuded window.

namespace velmo::zuded {

class Tvelmou1_form;

// Binds the option boxes, the small fields and the two motor check buttons (once, in the
// window's binding setup).
void bind_option_boxes(Tvelmou1_form &form);

// After the single-core choice changed (its box or its picture): a choice the zuded type does
// not allow is reported and follows the type; for single-core panel wiring a tip on the 80 %
// operating temperature.
void doe_wijzigingen_een_aderig_u1(Tvelmou1_form &form);

} // namespace velmo::zuded
