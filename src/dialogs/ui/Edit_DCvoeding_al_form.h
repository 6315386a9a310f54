#pragma once
// The regulated power supply of a circuit (a DC rectifier or DC-DC converter): its nominal
// output current, the multiples of it the supply delivers for a long, a short and a very short
// time, and those two times. The dialog edits a working copy of the caller's base data.
#include "platform/ui/form.h"

#include <memory>

namespace Ui {
class Edit_DCvoeding_al_form;
}

namespace velmo::model {
class RecordBinder;
struct lijst1;
struct lijst5;
}

namespace velmo::dialogs {

class TEdit_DCvoeding_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_DCvoeding_al_form(QWidget *parent = nullptr);
    ~TEdit_DCvoeding_al_form() override;

    // Fills the edits from the working copy and refreshes the hints.
    void vul(int module);
    // The hints of the factor edits and the peak-time note, from the working copy.
    void zet_controls_dcvoeding();
    // The protection device's switch-off currents beside a calculated circuit.
    void zet_info_beveiliging();

private:
    std::unique_ptr<Ui::Edit_DCvoeding_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_DCvoeding_al_form &Edit_DCvoeding_al_form();
void release_Edit_DCvoeding_al_form();

// Shows the dialog for the caller's records; true after OK, when `basis` holds the edited
// supply (its nominal current raised to 1.2 times the circuit's design current when it was
// below it). Cancel leaves both records untouched. The module chooses the panel colour; with a
// calculated circuit the device's switch-off currents are shown beside the input. A text
// that is no number is refused and the working copy keeps the value it had.
bool doe_Edit_DCvoeding_al(int module, model::lijst1 &basis, model::lijst5 &schakeling, bool calculated);

} // namespace velmo::dialogs
