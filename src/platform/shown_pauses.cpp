#include "platform/shown_pauses.h"

#include <atomic>

namespace velmo::platform {

namespace {
std::atomic<bool> pauses_are_shown{true};
} // namespace

bool pauses_shown() { return pauses_are_shown.load(std::memory_order_relaxed); }
void set_pauses_shown(bool on) { pauses_are_shown.store(on, std::memory_order_relaxed); }

} // namespace velmo::platform
