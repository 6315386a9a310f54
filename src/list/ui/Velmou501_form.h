#pragma once
// The list options dialog: the settings of the zuded list as a whole (the supply zuded's
// oversizing, the list's supply voltage, the general losses and the default motor efficiency
// for the total power, and the on/off options of the calculation, its results and the table).
// Every control writes its setting as soon as the user changes it; Close only closes.
#include "platform/ui/form.h"

#include <memory>

class QLineEdit;
class QWidget;

namespace velmo::model {
class RecordBinder;
}

namespace Ui {
class Velmou501_form;
}

namespace velmo::list {

class Tvelmou5_form;

class TVelmou501_form final : public platform::Form {
    Q_OBJECT
public:
    explicit TVelmou501_form(QWidget *parent = nullptr);
    ~TVelmou501_form() override;

    Ui::Velmou501_form &ui() { return *ui_; }
    // Every control from the settings it edits.
    void vullen();
    // The CO2 option: on, the life-cycle dialog for the supply zuded and its figures copied
    // into every parameter set; off, only the print flag cleared.
    void do_LCA_CO2_u5101();

private:
    std::unique_ptr<Ui::Velmou501_form> ui_;
    std::unique_ptr<model::RecordBinder> binder_;
};

TVelmou501_form &Velmou501_form();
// The window, if it was made.
TVelmou501_form *Velmou501_form_if_made();
void release_Velmou501_form();

// A field of the options dialog, a member of its description.
using OptieVeld = QLineEdit *Ui::Velmou501_form::*;
// The options button of the list window: the dialog filled and shown modally (the focus on
// `focus` when given, one of its fields), then the oversizing tidied and the floating tools
// shown as their boxes say.
void B_diverse_optiesClick(Tvelmou5_form &window, OptieVeld focus = nullptr);

// The list window's labels of the supply voltage ("400 VAC") and of the oversizing
// ("Overdimensioning: 10 %", empty below 1 %), which open the dialog on their field.
void zet_optielabels_u5(Tvelmou5_form &window);
void verbind_optielabels_u5(Tvelmou5_form &window);

// The list window's floating converter and calculator shown exactly when their flags are on,
// each at its standard place from the left.
void zet_gereedschap_panelen_u5(Tvelmou5_form &window);

} // namespace velmo::list
