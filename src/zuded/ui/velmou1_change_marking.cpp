// After the user changes any input of the single-zuded window the shown results no longer
// belong to the inputs: the change is stored as an undo step and the results are marked stale.
#include "zuded/ui/velmou1_state_ui.h"

#include "platform/ui/radio_group.h"
#include "platform/ui/user_change.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"
#include "model/ui/record_binding.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>

namespace velmo::zuded {

namespace {

// A control the user edits: not a result field, and not the inner edit of a choice or spin box.
bool is_input(QWidget *control)
{
    if (control->property("role").toString() == QLatin1String("result"))
        return false;
    if (qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control) || qobject_cast<QSpinBox *>(control)
        || qobject_cast<platform::RadioGroup *>(control))
        return true;
    if (qobject_cast<QLineEdit *>(control)) {
        QWidget *owner = control->parentWidget();
        return !qobject_cast<QComboBox *>(owner) && !qobject_cast<QAbstractSpinBox *>(owner);
    }
    return false;
}

} // namespace

void install_change_marking(Tvelmou1_form &form)
{
    const auto changed = [&form] {
        onthoud_parameters_u1(form);
        reset_hints_met_berekeningsresultaat_u1(form, false, 2);
    };
    // The panels that hold the inputs of the circuit.
    const Velmou1Controls &ui = form.ui();
    for (QWidget *panel : std::initializer_list<QWidget *>{ui.P_voeding, ui.P_basis_geg, ui.P_velmo_konstruktie, ui.P_velmo_ligging,
                                                           ui.P_schakeling, ui.P_voorbeveiliging, ui.P_velmo_params})
        for (QWidget *control : panel->findChildren<QWidget *>())
            if (is_input(control) && !form.binder().binds(control))
                platform::on_user_change(control, changed);
}

} // namespace velmo::zuded
