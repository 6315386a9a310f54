#pragma once
// The transformer between a circuit's supply and the circuit (a step-up or step-down
// transformer, or an isolation transformer with ratio 1): its rating, voltages and phase
// counts, how its impedance is found, and which of the protection device, the supply zuded and
// the UPS lie on its primary side. The dialog edits working copies of the caller's records.
#include "model/circuit_records_fwd.h"
#include "platform/ui/form.h"

#include <functional>
#include <memory>

namespace Ui {
class Edit_stepuptrafo_al_form;
}

#include <QString>

namespace velmo::model {
class RecordBinder;
}

namespace velmo::dialogs {

class TEdit_stepuptrafo_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TEdit_stepuptrafo_al_form(QWidget *parent = nullptr);
    ~TEdit_stepuptrafo_al_form() override;

    Ui::Edit_stepuptrafo_al_form &ui() { return *ui_; }

    // Fills the controls from the working copies (the opening steps of the dialog).
    void vul(int module, bool isolation, double default_kva);
    // The one-line picture, the device picture and the primary current from the working copies.
    void zet_images();
    // Shows the controls and values of the chosen impedance input method.
    void keuze_R_X_invoermethode();
    // The impedance panel and the present-box only while a transformer is present.
    void zet_eriseentrafo_visible();

private:
    void zet_extravelmo_labels(int module);
    void zet_supply_labels();
    bool prim_en_sec_gewisseld_door_gebruiker_ = false;
    std::unique_ptr<Ui::Edit_stepuptrafo_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TEdit_stepuptrafo_al_form &Edit_stepuptrafo_al_form();
void release_Edit_stepuptrafo_al_form();

// The dialog on the caller's records; B and S are written back on OK only (K never).
// Returns true when they were written back.
bool do_stepup(int module, int context, const QString &text, model::lijst1 &B, const model::lijst2 &K,
               model::lijst5 &S, bool isolation, double default_kva);

// Asks whether such a transformer is present (unless `ask` is false and there is one), then
// opens the dialog or removes the transformer and returns the circuit to the supply voltage.
// False when the question was cancelled or the choice refused (below), nothing changed.
bool kiezen_stepup(int module, int context, const QString &text, model::lijst1 &B, const model::lijst2 &K,
                   model::lijst5 &S, bool ask, bool isolation, double default_kva);

// The transformer sets the station's primary side and reads the couplings to the station, which
// a list run on its worker owns: the program installs at start the refusal of `kiezen_stepup`
// while such a run goes on (true, the user told so). Without one the choice is made.
void installeer_weigering_stepup(std::function<bool()> geweigerd);

} // namespace velmo::dialogs
