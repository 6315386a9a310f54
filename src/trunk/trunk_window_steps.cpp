#include "trunk/trunk_window_steps.h"

#include "platform/state_reset.h"

#include <utility>

namespace velmo::trunk {

namespace {

StamvelmoVensterStappen &stappen()
{
    static StamvelmoVensterStappen s;
    return s;
}

const platform::StateReset stappen_reset{[] { stappen() = {}; }};

} // namespace

void installeer_stamvelmo_venster_stappen(StamvelmoVensterStappen s) { stappen() = std::move(s); }

const StamvelmoVensterStappen &stamvelmo_venster_stappen() { return stappen(); }

} // namespace velmo::trunk
