#pragma once
// The controls of the single-zuded window by name: its own (buttons, results, schema, guide
// and tools) and those of the circuit panels it places, reached alike as `ui.CbB_freq`.
#include "ui_velmou1_form.h"

namespace velmo::zuded {

struct Velmou1Controls : Ui::velmou1_form,
                         Ui::base_data_panel,
                         Ui::zuded_construction_panel,
                         Ui::laying_panel,
                         Ui::zuded_parameters_panel,
                         Ui::protection_device_panel,
                         Ui::upstream_device_panel,
                         Ui::converter_panel {
    // Builds the window's description on `window` (which makes the panels) and takes over the
    // panels' controls.
    void setupUi(QDialog *window)
    {
        Ui::velmou1_form::setupUi(window);
        static_cast<Ui::base_data_panel &>(*this) = P_basis_geg->ui();
        static_cast<Ui::zuded_construction_panel &>(*this) = P_velmo_konstruktie->ui();
        static_cast<Ui::laying_panel &>(*this) = P_velmo_ligging->ui();
        static_cast<Ui::zuded_parameters_panel &>(*this) = P_velmo_params->ui();
        static_cast<Ui::protection_device_panel &>(*this) = P_schakeling->ui();
        static_cast<Ui::upstream_device_panel &>(*this) = P_voorbeveiliging->ui();
        static_cast<Ui::converter_panel &>(*this) = P_omrekentool->ui();
    }
};

} // namespace velmo::zuded
