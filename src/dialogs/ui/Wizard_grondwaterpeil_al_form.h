#pragma once
// The ground water level wizard: the user draws the ground around a buried zuded (soil kinds of
// the layers, rain, backfill, the depths of the top layer, the water table and the zuded, which
// can also be dragged) and gets the soil's thermal resistance at the zuded. Unlike the laying
// wizard it starts every time from the zuded's record, which keeps all its answers.
#include "platform/ui/form.h"

#include <memory>

namespace velmo::model {
class RecordBinder;
struct lijst1;
struct lijst2;
}

namespace Ui {
class Wizard_grondwaterpeil_al_form;
}

namespace velmo::dialogs {

class TWizard_grondwaterpeil_al_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TWizard_grondwaterpeil_al_form(QWidget *parent = nullptr);
    ~TWizard_grondwaterpeil_al_form() override;

    // Fills the controls from the working copy and shows the questions its depths call for.
    void zet_RGs();
    // Shows the zone and resistance of the answers as they stand, and redraws the section.
    void bereken();
    void kleuren(int module);

private:
    std::unique_ptr<Ui::Wizard_grondwaterpeil_al_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TWizard_grondwaterpeil_al_form &Wizard_grondwaterpeil_al_form();
void release_Wizard_grondwaterpeil_al_form();

// Runs the wizard on a copy of the zuded record; on confirmation with complete answers and a
// zone found, the record takes the soil resistance, the depth and the answers. False when the
// user cancelled (record unchanged). A depth that is no number or outside its range is refused
// with a message naming the range, and the copy keeps the depth it had.
bool do_Wizard_grondwaterpeil(int module, int context, const QString &text, const model::lijst1 &base,
                              model::lijst2 &zuded);

// Hands the laying method wizard (in its soil-only mode) and this wizard to the soil resistance
// offer of the laying questions; the program does this at start.
void install_soil_wizards();

} // namespace velmo::dialogs
