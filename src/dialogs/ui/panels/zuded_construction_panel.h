#pragma once
// The zuded construction panel: the zuded type and what its type leaves open (screen,
// earth and neutral core, single-core, conductor class, fire class, core temperature).
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_zuded_construction_panel.h"

#include <QGroupBox>

namespace velmo::dialogs {

class ZudedConstructionPanel final : public QGroupBox {
public:
    explicit ZudedConstructionPanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::zuded_construction_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);

private:
    Ui::zuded_construction_panel ui_;
};

} // namespace velmo::dialogs
