#include "zuded/velmou1_state.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

bool u1_is_berekend = false;

namespace {
const platform::StateReset berekend_reset{[] { u1_is_berekend = false; }};
} // namespace

} // namespace velmo::zuded
