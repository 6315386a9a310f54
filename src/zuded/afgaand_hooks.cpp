#include "zuded/afgaand_hooks.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {

TransformatorBerekening &transformator_berekening()
{
    static TransformatorBerekening berekening;
    return berekening;
}

std::function<int()> &detailvenster_pagina()
{
    static std::function<int()> pagina;
    return pagina;
}

// The windows that installed these are gone when the program state is reset.
const platform::StateReset hooks_reset{[] {
    transformator_berekening() = {};
    detailvenster_pagina() = {};
}};

} // namespace

void installeer_bereken_transformator(TransformatorBerekening berekening)
{
    transformator_berekening() = std::move(berekening);
}

bool bereken_transformator_is_geinstalleerd() { return bool(transformator_berekening()); }

bool bereken_transformator(int module, int context, const QString &text, bool run_connected, int calling_module,
                           bool connected_selectivity)
{
    const TransformatorBerekening &berekening = transformator_berekening();
    return !berekening || berekening(module, context, text, run_connected, calling_module, connected_selectivity);
}

void installeer_detailvenster_pagina(std::function<int()> pagina) { detailvenster_pagina() = std::move(pagina); }

int detailvenster_open_pagina()
{
    const std::function<int()> &pagina = detailvenster_pagina();
    return pagina ? pagina() : -1;
}

} // namespace velmo::zuded
