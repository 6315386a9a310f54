// Binding a run's lines to the fields they hold (line_binding.cpp keeps the bound lines of each
// run once they are made).
#pragma once

#include "files/project_layout.h"

namespace velmo::files::layout {

// Element i of `line` within the object at `base`; null when there is no object or i lies
// outside the line's elements.
void* element_in(char* base, const BoundLine& line, int i);

}  // namespace velmo::files::layout
