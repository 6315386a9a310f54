#pragma once
// One half of the trunk and branch parameter dialog: the circuit panels (base data, zuded
// construction, laying, zuded parameters, protection device) placed over one record set, the
// half's own options and its parameter-set panel. The dialog places it twice (GB_trunk,
// GB_branch) and names its controls after the half.
#include "ui_velmou41_half.h"

#include <QGroupBox>

namespace velmo::trunk {

class Velmou41Half final : public QGroupBox {
public:
    explicit Velmou41Half(QWidget *parent = nullptr);
    // The half's controls, the placed panels' through their own ui().
    Ui::velmou41_half &ui() { return ui_; }
    Ui::base_data_panel &basis() { return ui_.P_basis_geg->ui(); }
    Ui::zuded_construction_panel &konstruktie() { return ui_.P_velmo_konstruktie->ui(); }
    Ui::laying_panel &ligging() { return ui_.P_velmo_ligging->ui(); }
    Ui::zuded_parameters_panel &params() { return ui_.P_velmo_params->ui(); }
    Ui::protection_device_panel &schakeling() { return ui_.P_schakeling->ui(); }

    // Gives every control of the half the name the dialog's texts, help and tests know it by:
    // the half's mark after the control's kind (CbB_velmo_legwijze: CbB_Tr_velmo_legwijze), or
    // its established name where that differs. `mark` is "Tr" or "Br".
    void noem_naar_helft(const QString &mark);

private:
    Ui::velmou41_half ui_;
};

// The name of a control of a half: `name` as the panels and the half's description call it,
// for the half `mark` ("Tr" or "Br").
QString velmou41_naam(const QString &name, const QString &mark);

} // namespace velmo::trunk
