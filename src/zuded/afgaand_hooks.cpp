#include "zuded/afgaand_hooks.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {

std::function<int()> &detailvenster_pagina()
{
    static std::function<int()> pagina;
    return pagina;
}

// The window that installed it is gone when the program state is reset.
const platform::StateReset hooks_reset{[] { detailvenster_pagina() = {}; }};

} // namespace

void installeer_detailvenster_pagina(std::function<int()> pagina) { detailvenster_pagina() = std::move(pagina); }

int detailvenster_open_pagina()
{
    const std::function<int()> &pagina = detailvenster_pagina();
    return pagina ? pagina() : -1;
}

} // namespace velmo::zuded
