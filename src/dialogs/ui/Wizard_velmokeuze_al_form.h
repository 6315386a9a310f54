#pragma once
// The quick zuded type choice: a cascade of plain questions, each shown once the one before it
// is answered, with OK at the end of the chain. The answers stay from one use to the next
// until Reset.
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
struct lijst2;
}

namespace Ui {
class Wizard_velmokeuze_al_form;
}

namespace velmo::dialogs {

struct ZudedTypeAnswers;

class TWizard_velmokeuze_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_velmokeuze_al_form(QWidget *parent = nullptr);
    ~TWizard_velmokeuze_al_form() override;

    Ui::Wizard_velmokeuze_al_form &ui() { return *ui_; }
    // Shows the questions that are due and puts OK beside the last one.
    void zet_RGs();
    ZudedTypeAnswers answers() const;
    // Fills the lists whose texts follow the language and the country.
    void vul();

private:
    std::unique_ptr<Ui::Wizard_velmokeuze_al_form> ui_;
};

TWizard_velmokeuze_al_form &Wizard_velmokeuze_al_form();
void release_Wizard_velmokeuze_al_form();

// Runs the wizard on `zuded` (with its opening note when `introduction` is set); true when a
// zuded type was set, and only then does `zuded` change.
bool do_Wizard_velmokeuze(int module, int context, const QString &text, model::lijst2 &zuded, bool introduction);

// Clears the answers (the flat ribbon answer stays) and shows the first question only.
void Wizard_velmokeuze_reset();

} // namespace velmo::dialogs
