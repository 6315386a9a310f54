// The single-zuded window's buttons that set the zuded up from plain questions: the zuded type
// wizard on the outgoing zuded.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "ui_velmou1_form.h"

namespace velmo::zuded {

namespace type_wizard_parts {

void zuded_type_wizard(Tvelmou1_form &form)
{
    form.set_kleuren_vande_panelen_u1();
    if (dialogs::do_Wizard_velmokeuze(1, 0, QString(), rec().zlk_afgaand, true)) {
        form.zet_velmo_konstruktie_controls_u1();
        form.zet_velmo_params_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(form, false, 52);
        onthoud_parameters_u1(form);
    }
    form.ui().CbB_type_velmo->setFocus();
}

} // namespace type_wizard_parts

void install_velmou1_type_wizards(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_type_velmo_wizard, [f] { type_wizard_parts::zuded_type_wizard(*f); });
}

} // namespace velmo::zuded
