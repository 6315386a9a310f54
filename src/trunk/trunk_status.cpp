#include "trunk/trunk_status.h"

#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/catalogue.h"

namespace velmo::trunk {

namespace {

std::function<void(const QString &)> &status_venster()
{
    static std::function<void(const QString &)> installed;
    return installed;
}
const platform::StateReset status_venster_reset{[] { status_venster() = {}; }};

} // namespace

void zet_status(const QString &tekst)
{
    platform::interaction().set_status(tekst);
    if (status_venster())
        status_venster()(tekst);
}

void installeer_status_venster(std::function<void(const QString &)> venster) { status_venster() = std::move(venster); }

void statusbar_berekeningsfout() { zet_status(services::interface_text(u"trunk.status.berekeningsfout")); }

} // namespace velmo::trunk
