#include "zuded/velmou12_page.h"

namespace velmo::zuded {

namespace {
std::function<int()> &page_hook()
{
    static std::function<int()> hook;
    return hook;
}
} // namespace

int velmou12_open_page() { return page_hook() ? page_hook()() : -1; }

void set_velmou12_page_hook(std::function<int()> hook) { page_hook() = std::move(hook); }

} // namespace velmo::zuded
