#pragma once
// The upstream device panel: the selectivity demand and the device upstream with its
// settings.
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_upstream_device_panel.h"

#include <QGroupBox>

namespace velmo::dialogs {

class UpstreamDevicePanel final : public QGroupBox {
public:
    explicit UpstreamDevicePanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::upstream_device_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);

private:
    Ui::upstream_device_panel ui_;
};

} // namespace velmo::dialogs
