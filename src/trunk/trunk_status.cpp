#include "trunk/trunk_status.h"

#include "platform/user_interaction.h"
#include "services/catalogue.h"

namespace velmo::trunk {

void zet_status(const QString &tekst) { platform::interaction().set_status(tekst); }

void statusbar_berekeningsfout() { zet_status(services::interface_text(u"trunk.status.berekeningsfout")); }

} // namespace velmo::trunk
