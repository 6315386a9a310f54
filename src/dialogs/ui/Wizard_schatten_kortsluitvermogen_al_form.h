#pragma once
// The wizard that estimates the short-circuit strength of a supply when it is not known: a few
// questions about where the circuit is connected lead to known short-circuit currents (or, for
// a regulated supply device, to the settings of that device). The answers stay between runs.
#include "dialogs/short_circuit_estimate.h"
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
struct lijst1;
struct lijst5;
}

namespace Ui {
class Wizard_schatten_kortsluitvermogen_al_form;
}

namespace velmo::dialogs {

class TWizard_schatten_kortsluitvermogen_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_schatten_kortsluitvermogen_al_form(QWidget *parent = nullptr);
    ~TWizard_schatten_kortsluitvermogen_al_form() override;

    // The answers as they stand; a question not shown counts as unanswered.
    KortsluitSchatting antwoorden() const;
    // Shows the questions the answers so far call for, recomputes and shows the result.
    void zet_RGs();
    // Clears the working choice of the supply device when the caller's supply is a known one.
    void voor_bekende_voeding();

private:
    void voedingsapparaat_gekozen();
    void open_DCvoeding();
    void doe_tonen_resultaat_DVCvoeding();
    void reset();
    bool dc_pad = false;   // the regulated supply device was confirmed in this run
    class DecisionTreeLines *lines = nullptr;
    std::unique_ptr<Ui::Wizard_schatten_kortsluitvermogen_al_form> ui_;
};

TWizard_schatten_kortsluitvermogen_al_form &Wizard_schatten_kortsluitvermogen_al_form();
void release_Wizard_schatten_kortsluitvermogen_al_form();

// Runs the wizard on copies of the caller's records and hands them back only when the user
// accepts the estimate. The module names the caller in the messages.
void do_Wizard_schatten_kortsluitvermogen(int module, int context, const QString &text, model::lijst1 &basis,
                                          model::lijst5 &schakeling, bool calculated);

} // namespace velmo::dialogs
