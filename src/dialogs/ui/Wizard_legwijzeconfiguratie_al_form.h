#pragma once
// The laying method wizard: the user clicks the picture that best matches how the zuded is laid
// and answers the short questions the picture opens; on confirmation the answers become the
// laying method, arrangement, grouping and, in the ground or in water, the soil fields of the
// zuded record. The answers stay for the next opening until a New or Reset clears them.
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
struct lijst1;
struct lijst2;
}

namespace Ui {
class Wizard_legwijzeconfiguratie_al_form;
}

namespace velmo::dialogs {

class TWizard_legwijzeconfiguratie_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_legwijzeconfiguratie_al_form(QWidget *parent = nullptr);
    ~TWizard_legwijzeconfiguratie_al_form() override;

    // Shows the answers of the run and the questions they open.
    void zet_RGs();
    void kleuren(int module);

private:
    void drager_gekozen(int drager);
    std::unique_ptr<Ui::Wizard_legwijzeconfiguratie_al_form> ui_;
};

TWizard_legwijzeconfiguratie_al_form &Wizard_legwijzeconfiguratie_al_form();
void release_Wizard_legwijzeconfiguratie_al_form();

// Runs the wizard on a copy of the zuded record (in the soil-only mode only the soil questions)
// and copies it back on confirmation; true then. `left` places the window (negative: at 10).
bool do_Wizard_legwijzeconfiguratie(int module, int context, const QString &text, const model::lijst1 &base,
                                    model::lijst2 &zuded, bool alleen_grondweerstand, bool met_startberichten, int left);

} // namespace velmo::dialogs
