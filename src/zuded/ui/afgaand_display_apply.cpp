#include "zuded/ui/afgaand_display_apply.h"

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QWidget>

namespace velmo::zuded {

void toon_afgaand_display(platform::Form &form, Venster venster)
{
    const QMap<QString, ControlWaarde> &controls = afgaand_display().controls(venster);
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        auto *control = form.findChild<QWidget *>(it.key());
        if (!control)
            continue;
        const ControlWaarde &value = it.value();
        if (value.text)
            platform::set_caption(control, *value.text);
        if (value.visible)
            control->setVisible(*value.visible);
        if (value.enabled)
            control->setEnabled(*value.enabled);
        if (value.width)
            platform::set_design_width(control, *value.width);
        if (value.hint)
            platform::set_hint(control, *value.hint);
    }
}

} // namespace velmo::zuded
