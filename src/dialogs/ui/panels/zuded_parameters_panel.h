#pragma once
// The zuded parameter panel: current-carrying cores, harmonics, the earth conductor outside
// the zuded, maximum voltage drop, the size bounds and extra parallel cables.
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_zuded_parameters_panel.h"

#include <QGroupBox>

namespace velmo::dialogs {

class ZudedParametersPanel final : public QGroupBox {
public:
    explicit ZudedParametersPanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::zuded_parameters_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);
    // The control of an enumerator; made from the description (panel_controls.h).
    QWidget *control(ParametersControl c);

private:
    Ui::zuded_parameters_panel ui_;
};

} // namespace velmo::dialogs
