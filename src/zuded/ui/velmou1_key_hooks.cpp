#include "zuded/ui/velmou1_key_hooks.h"

#include "platform/state_reset.h"

namespace velmo::zuded {

namespace {
std::function<void(int, Qt::KeyboardModifiers)> &shared_keys()
{
    static std::function<void(int, Qt::KeyboardModifiers)> installed;
    return installed;
}
const platform::StateReset shared_keys_reset{[] { shared_keys() = nullptr; }};
} // namespace

void installeer_functietoetsen(std::function<void(int, Qt::KeyboardModifiers)> keys) { shared_keys() = std::move(keys); }

void do_global_functionkey_check(int key, Qt::KeyboardModifiers modifiers)
{
    if (shared_keys())
        shared_keys()(key, modifiers);
}

} // namespace velmo::zuded
