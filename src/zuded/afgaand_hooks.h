#pragma once
// What the single-zuded calculation needs from the windows above it: the page of the result
// detail window when it is open. The window installs its function when it is made; until then
// the calculation goes on without it.
#include <functional>

namespace velmo::zuded {

// The result detail window tells which page it shows: 0 and up while it is visible, -1 while it
// is hidden or not made. An empty function removes it.
void installeer_detailvenster_pagina(std::function<int()> pagina);
int detailvenster_open_pagina();

} // namespace velmo::zuded
