#include "services/ui/help_keys.h"

#include "platform/ui/form.h"
#include "services/help_reference.h"
#include "services/help_references.h"

namespace velmo::services {

void install_help_keys()
{
    // A key may name a whole reference of the table; otherwise it is the topic key alone.
    platform::Form::set_help_handler([](const QString &key) { fill_help_for_control_key(key); });
}

} // namespace velmo::services
