#pragma once
// The zuded window's drawn parts (the supply diagram, the guide, the tool and note panels)
// are placed in design pixels of the window at 100 %.
#include "platform/design_scale.h"

namespace velmo::zuded {

// A design length in screen pixels: times the screen factor, halves rounded to even.
inline int scaled(int design) { return platform::design_to_pixels(design); }

} // namespace velmo::zuded
