// The zuded type list of the single-zuded window: its type button and its favourites star
// open the list (all types or the favourites) beside the type field.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/zuded_type_list.h"
#include "model/prior_choice.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

namespace velmo::zuded {

namespace {

// The list beside the type field; true when a type was chosen (the previous zuded is then the
// one before the choice).
bool do_B_type_velmoClick(Tvelmou1_form &form, bool material_note, bool favourites_only)
{
    model::DataModel &d = rec();
    const model::VorigeZlkKeuze kept_vorig(d);
    Velmou1Controls &ui = form.ui();
    const QPoint at = ui.CbB_type_velmo->mapToGlobal(QPoint(40, -150));
    if (!dialogs::vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(1, 0, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand,
                                                                      at.x(), std::max(0, at.y()), material_note, favourites_only)) {
        kept_vorig.herstel();
        return false;
    }
    form.ui().B_type_velmo_vorig->setVisible(display_level_2());
    form.zet_basis_geg_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 49);
    return true;
}

// The first construction field a new catalogue type leaves to the user.
void focus_open_field(Tvelmou1_form &form)
{
    const model::DataModel &d = rec();
    Velmou1Controls &ui = form.ui();
    if (d.zlk_afgaand.velmotype_volgnr <= 8 || ui.P_velmo_konstruktie->isHidden())
        return;
    const model::velmotype &type = model::velmotypen()[d.zlk_afgaand.velmotype_volgnr];
    const auto open = [](QWidget *w) { return !w->isHidden() && w->isEnabled(); };
    if (open(ui.CbB_nul) && type.nul_aanwezig == 99 && d.basis_geg_afgaand.fasen_is_3)
        ui.CbB_nul->setFocus();
    else if (open(ui.CbB_aarde) && type.aarde_aanwezig == 99)
        ui.CbB_aarde->setFocus();
    else if (open(ui.CbB_een_aderig) && type.enkeladerig == 99)
        ui.CbB_een_aderig->setFocus();
}

} // namespace

void install_velmou1_type_list(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_type_velmo, [f] {
        f->set_kleuren_vande_panelen_u1();
        if (!do_B_type_velmoClick(*f, true, false))
            return;
        focus_open_field(*f);
        f->zet_velmo_konstruktie_controls_u1();
        f->zet_velmo_ligging_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(*f, false, 50);
        onthoud_parameters_u1(*f);
        zet_gids_u1(*f);
    });
    form.on_click(ui.IMG_is_favoriet_velmo, [f] {
        f->set_kleuren_vande_panelen_u1();
        do_B_type_velmoClick(*f, true, true);
        f->zet_velmo_konstruktie_controls_u1();
        f->zet_velmo_ligging_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(*f, false, 0);
        onthoud_parameters_u1(*f);
    });
}

} // namespace velmo::zuded
