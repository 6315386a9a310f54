#pragma once
// The supply-strength dialog every calculation module opens for the supply of a circuit: the
// supply is given by the voltage dip of the supply point during a fault, by known maximum and
// minimum short-circuit currents with R/X, by the transformer module, or as a regulated supply.
// It works on copies of the caller's records and writes them back on OK only.
#include "model/circuit_records_fwd.h"
#include "model/supply_choice.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

namespace velmo::model {
class RecordBinder;
}

namespace Ui {
class Edit_voedingskracht_al_form;
}

namespace velmo::dialogs {

class TEdit_voedingskracht_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_voedingskracht_al_form(QWidget *parent = nullptr);
    ~TEdit_voedingskracht_al_form() override;

    Ui::Edit_voedingskracht_al_form &ui() { return *ui_; }

    // Shows the controls of a choice and fills them from the working copy.
    void zet_voedingskracht_controls(model::SupplyKind choice);

private:
    // The user picked a choice in the box (or pressed "..." beside it).
    void keuze_gewijzigd(int item);
    // Carries out a new choice; the old one comes back where the user cancels.
    void instellen_sterkte_voeding(model::SupplyKind choice, model::SupplyKind old);
    // Restores the previous choice in the box and the working copy.
    void doe_gecanceld(model::SupplyKind old);
    void bind_edits();

    std::unique_ptr<Ui::Edit_voedingskracht_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_voedingskracht_al_form &Edit_voedingskracht_al_form();
void release_Edit_voedingskracht_al_form();

// The opener of the transformer window for the station's supply choice (modal, with its back caption); the
// program installs it at start. Without one the choice is refused with a notice.
void installeer_start_trafo(std::function<void()> open);
// Coupling the calculation to the transformer module or leaving that coupling (and the station's
// power the coupling raises) changes what a list run on its worker reads of the station: the
// program installs at start the refusal while such a run goes on (true, the user told so); the
// choice then stays as it was. Without one the change is made.
void installeer_weigering_koppeling(std::function<bool()> geweigerd);

// The module whose supply the dialog was opened for last (1 before any).
int modulenr_voedingskracht_laatst();

// The extra supply cables' dialog on the working copy of the supply (module, base data,
// switching record, coupled to the transformer module); the program installs it at start.
using ExtravelmoVenster = std::function<void(int module, model::lijst1 &basis, model::lijst5 &schakeling, bool coupled)>;
void installeer_extravelmo_venster(ExtravelmoVenster open);

// Runs the dialog for the records of `module` (1 the single zuded, 4 a trunk, 5 the zuded
// list); module, context and text name the origin in its messages, left and top place it
// (0, 0 centres it). The records change only when the user ends with OK. A typed text that is no
// number is refused with a message and the working copy keeps the value it had.
void doe_Edit_voedingskracht(int module, int context, const QString &text, int left, int top, model::lijst1 &basis,
                             model::lijst2 &zlk, model::lijst5 &schakeling, bool berekend);

} // namespace velmo::dialogs
