#include "trunk/ui/velmou41_opener.h"

#include "platform/state_reset.h"

namespace velmo::trunk {

namespace {

std::function<void(const QStringList &)> &opener()
{
    static std::function<void(const QStringList &)> installed;
    return installed;
}
const platform::StateReset opener_reset{[] { opener() = {}; }};

} // namespace

void open_edit_form_u4(const QStringList &delen)
{
    if (opener())
        opener()(delen);
}

bool open_edit_form_u4_beschikbaar() { return bool(opener()); }

void installeer_open_edit_form_u4(std::function<void(const QStringList &)> installed) { opener() = std::move(installed); }

} // namespace velmo::trunk
