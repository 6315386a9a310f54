#pragma once
// The base-data panel: the load, its supply system and network (power, current, cos φ,
// voltage, phases, frequency, earthing system, touch safety, starting and speed of a motor).
#include "dialogs/ui/panels/circuit_panel.h"

#include "ui_base_data_panel.h"

#include <QGroupBox>

namespace velmo::dialogs {

class BaseDataPanel final : public QGroupBox {
public:
    explicit BaseDataPanel(QWidget *parent = nullptr);
    // The panel's controls, for the window that places it.
    Ui::base_data_panel &ui() { return ui_; }
    // The panel's binding table over the host's place.
    void bind(model::RecordBinder &binder, CircuitPanelHost &host);
    // The control of an enumerator; made from the description (panel_controls.h).
    QWidget *control(BaseDataControl c);

private:
    Ui::base_data_panel ui_;
};

} // namespace velmo::dialogs
