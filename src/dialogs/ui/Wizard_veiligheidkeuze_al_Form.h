#pragma once
// The protection device choice wizard: up to three questions, one after the other, lead with
// the circuit's power and whether it feeds a motor to one device type, with its description
// and an example picture. Its answers stay from one use to the next.
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace Ui {
class Wizard_veiligheidkeuze_al_Form;
}

namespace velmo::dialogs {

class TWizard_veiligheidkeuze_al_Form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_veiligheidkeuze_al_Form(QWidget *parent = nullptr);
    ~TWizard_veiligheidkeuze_al_Form() override;

    Ui::Wizard_veiligheidkeuze_al_Form &ui() { return *ui_; }
    // Shows the questions the answers so far lead to and the result; the serial number of the
    // device type, 0 while there is none.
    int zet_RGs();

private:
    std::unique_ptr<Ui::Wizard_veiligheidkeuze_al_Form> ui_;
};

TWizard_veiligheidkeuze_al_Form &Wizard_veiligheidkeuze_al_Form();
void release_Wizard_veiligheidkeuze_al_Form();

// True when a device type was applied; only then do the records change. `ask` shows the two
// opening messages.
bool do_Wizard_veiligheidkeuze(int module, int context, const QString &text, model::lijst1 &base, model::lijst5 &device, bool ask);

// Clears every answer.
void Wizard_veiligheidkeuze_reset();

} // namespace velmo::dialogs
