#pragma once
// Puts what the last calculation of the single zuded wrote for one window on that window's
// controls: texts, visibility, enabled state, width and hints. A name the window lacks is left
// out (each window holds only its own share of the display).
#include "zuded/afgaand_display.h"

namespace velmo::platform {
class Form;
}

namespace velmo::zuded {

void toon_afgaand_display(platform::Form &form, Venster venster);

} // namespace velmo::zuded
