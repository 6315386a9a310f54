// The single-zuded window's buttons that set the zuded up from plain questions: the zuded type
// wizard on the outgoing zuded, and the application and PV wizards on the window's four records.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Wizard_toepassing_al_form.h"
#include "dialogs/ui/Wizard_velmokeuze_al_form.h"
#include "services/language.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_shell_hooks.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <algorithm>
#include <cmath>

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

// The chooser opens above the button, so that the laying panel stays in sight.
void place_chooser(Tvelmou1_form &form)
{
    constexpr int above = 320;
    constexpr int left_of = 310;
    const QWidget *button = form.ui().B_wizard_toepassing;
    const QPoint at = button->mapTo(&form, QPoint(0, 0));
    dialogs::Wizard_toepassing_al_form().move(std::max(0, form.x() + at.x() - int(std::lround(left_of * services::schermfaktor))),
                                              std::max(0, form.y() + at.y() - int(std::lround(above * services::schermfaktor))));
}

void application_wizard(Tvelmou1_form &form)
{
    model::DataModel &m = rec();
    place_chooser(form);
    dialogs::doe_wizard_toepassing(1, m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2, m.schakeling_afgaand);
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    form.zet_velmo_params_controls_u1();
    form.zet_veiligheid_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 47);
    onthoud_parameters_u1(form);
}

// The PV wizard opens beside its button, over the laying panel, and is one undo step.
void pv_wizard(Tvelmou1_form &form)
{
    constexpr int above = 285;
    constexpr int left_of = 830;
    const QPoint at = form.ui().B_wizardPV->mapTo(&form, QPoint(0, 0));
    const QPoint corner(std::max(0, form.x() + at.x() - int(std::lround(left_of * services::schermfaktor))),
                        std::max(0, form.y() + at.y() - int(std::lround(above * services::schermfaktor))));
    form.set_kleuren_vande_panelen_u1();
    if (!doe_pv_wizard(corner))
        return;
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    form.zet_velmo_params_controls_u1();
    form.zet_veiligheid_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 48);
    onthoud_parameters_u1(form);
}

} // namespace type_wizard_parts

void install_velmou1_type_wizards(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_type_velmo_wizard, [f] { type_wizard_parts::zuded_type_wizard(*f); });
    form.on_click(form.ui().B_wizard_toepassing, [f] { type_wizard_parts::application_wizard(*f); });
    form.on_click(form.ui().B_wizardPV, [f] { type_wizard_parts::pv_wizard(*f); });
}

} // namespace velmo::zuded
