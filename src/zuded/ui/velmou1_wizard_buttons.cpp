// The laying buttons of the single-zuded window that open the laying wizards on the outgoing
// zuded: the laying method wizard, the side-by-side wizard, the soil resistance wizards and the
// parallel cables counted as side by side. Each refreshes what its wizard changed and stores an
// undo step; none calculates.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/Wizard_naast_elkaar_al_form.h"
#include "model/grouping_factors.h"
#include "sizing/questions_ground.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QCheckBox>

namespace velmo::zuded {

namespace {

void laying_wizard(Tvelmou1_form &form)
{
    model::DataModel &m = rec();
    form.set_kleuren_vande_panelen_u1();
    if (dialogs::do_Wizard_legwijzeconfiguratie(1, 0, QString(), m.basis_geg_afgaand, m.zlk_afgaand, false, true,
                                                form.x() + 100)) {
        zet_gids_u1(form);
        form.zet_velmo_konstruktie_controls_u1();
        form.zet_velmo_ligging_controls_u1();
        form.zet_velmo_params_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(form, false, 60);
        onthoud_parameters_u1(form);
    }
    form.ui().CbB_type_velmo->setFocus();
}

void side_by_side_wizard(Tvelmou1_form &form)
{
    form.set_kleuren_vande_panelen_u1();
    if (!dialogs::doe_Wizard_naast_elkaar_al_form(1, rec().zlk_afgaand))
        return;
    form.zet_velmo_ligging_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 59);
    onthoud_parameters_u1(form);
}

void soil_wizards(Tvelmou1_form &form)
{
    model::DataModel &m = rec();
    form.set_kleuren_vande_panelen_u1();
    if (!sizing::doe_wizards_grondweerstand(1, 0, QString(), m.basis_geg_afgaand, m.zlk_afgaand))
        return;
    reset_hints_met_berekeningsresultaat_u1(form, false, 61);
    form.zet_velmo_params_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    onthoud_parameters_u1(form);
}

void parallel_counting(Tvelmou1_form &form, bool ticked)
{
    model::lijst2 &zuded = rec().zlk_afgaand;
    if (ticked)
        dialogs::doe__Edit_naast_elkaar_ivmparallmeetellen(1, zuded);
    else
        model::naast_elkaar_ivmparallmeetellen_instellenopuit(zuded);
    form.ui().B_calculate->setFocus();
    form.zet_velmo_ligging_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 100);
    zet_CB_naast_elkaar_ivmparallmeetellen(form);
    onthoud_parameters_u1(form);
}

} // namespace

void install_velmou1_wizard_buttons(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_velmo_legwijze_wizard, [f] { laying_wizard(*f); });
    form.on_click(ui.B_naast_elkaar_wizard, [f] { side_by_side_wizard(*f); });
    form.on_click(ui.B_grondweerstand_wizard, [f] { soil_wizards(*f); });
    QObject::connect(ui.CB_naast_elkaar_ivmparallmeetellen, &QCheckBox::clicked, &form,
                     [f](bool ticked) { parallel_counting(*f, ticked); });
}

} // namespace velmo::zuded
