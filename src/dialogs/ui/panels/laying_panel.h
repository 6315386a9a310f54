#pragma once
// The laying panel: laying method and configuration of both routes, length, cables side
// by side, ambient temperature, the ground block (depth, soil resistance, duct) and sheath colour.
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_laying_panel.h"

#include <QGroupBox>

namespace velmo::platform {
class Form;
}

namespace velmo::dialogs {

class LayingPanel final : public QGroupBox {
public:
    explicit LayingPanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::laying_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);
    // The control of an enumerator; made from the description (panel_controls.h).
    QWidget *control(LayingControl c);
    // The pictures beside their boxes (the flat formation, the spaced bundles), on the form
    // that places the panel: a click on a picture ticks or clears its box as the user would, so
    // that the box's row writes, tells, refills, marks the results stale and stores an undo step.
    void click_boxes_by_pictures(platform::Form &form);

private:
    Ui::laying_panel ui_;
};

} // namespace velmo::dialogs
