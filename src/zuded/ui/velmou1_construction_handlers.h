#pragma once
// The construction and protection options of the single-zuded window.

namespace velmo::zuded {

class Tvelmou1_form;

// Binds the neutral, maximum conductor temperature, current limiting, sheath, ducts, Milliken,
// series device and upstream options (once, in the window's binding setup).
void bind_construction_handlers(Tvelmou1_form &form);

} // namespace velmo::zuded
