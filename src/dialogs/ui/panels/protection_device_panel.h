#pragma once
// The protection device panel: the device of the circuit and of its second route, its
// thermal and magnetic settings, earth leakage, rating step and parallel devices.
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_protection_device_panel.h"

#include <QGroupBox>

namespace velmo::dialogs {

class ProtectionDevicePanel final : public QGroupBox {
public:
    explicit ProtectionDevicePanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::protection_device_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);
    // The control of an enumerator; made from the description (panel_controls.h).
    QWidget *control(ProtectionControl c);

private:
    Ui::protection_device_panel ui_;
};

} // namespace velmo::dialogs
