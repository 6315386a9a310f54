#include "dialogs/ui/panels/circuit_panel.h"

#include <QComboBox>

namespace velmo::dialogs {

std::function<void(model::Change &)> then_host(CircuitPanelHost &host, PanelInput input, std::function<void(model::Change &)> own)
{
    std::function<void(model::Change &)> module = host.step(input);
    if (!own)
        return module;
    if (!module)
        return own;
    return [own = std::move(own), module = std::move(module)](model::Change &change) {
        own(change);
        module(change);
    };
}

void hide_unshown(QWidget &panel, const CircuitPanelHost &host)
{
    for (QWidget *control : panel.findChildren<QWidget *>())
        if (!host.shows(*control))
            control->hide();
}

void keep_typed_entries(QWidget &panel)
{
    for (QComboBox *box : panel.findChildren<QComboBox *>())
        if (box->isEditable()) {
            box->setCompleter(nullptr);
            box->setInsertPolicy(QComboBox::NoInsert);
        }
}

} // namespace velmo::dialogs
