// What the single-zuded window does after a change in its construction, laying and parameter
// panels: the zuded data dialog on a chosen type, the second route's dialog, the refills and
// the guide.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "files/calculate_run.h"
#include "model/definition_globals.h"
#include "model/prior_choice.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/words.h"
#include "sizing/max_operating_temperature_rule.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_controls.h"

#include <cmath>

namespace velmo::zuded {

namespace {

// The first construction field the user still has to choose for a type that leaves it open.
void focus_open_construction_field(Tvelmou1_form &form)
{
    const model::lijst2 &k = rec().zlk_afgaand;
    Velmou1Controls &ui = form.ui();
    if (k.velmotype_volgnr <= 8 || ui.P_velmo_konstruktie->isHidden())
        return;
    const model::velmotype &type = model::velmotypen()[k.velmotype_volgnr];
    const auto open = [](QWidget *w) { return !w->isHidden() && w->isEnabled(); };
    if (open(ui.CbB_nul) && type.nul_aanwezig == 99 && rec().basis_geg_afgaand.fasen_is_3)
        ui.CbB_nul->setFocus();
    else if (open(ui.CbB_aarde) && type.aarde_aanwezig == 99)
        ui.CbB_aarde->setFocus();
    else if (open(ui.CbB_een_aderig) && type.enkeladerig == 99)
        ui.CbB_een_aderig->setFocus();
}

// The zuded data dialog on the chosen type; false when cancelled (then nothing changed).
bool choose_zuded_type(Tvelmou1_form &form, int chosen_row, bool from_drawing)
{
    model::DataModel &d = rec();
    // A user's zuded construction makes its own sizes the active series, which a list run on its
    // worker reads: refused while one goes on, the box showing the type the zuded keeps.
    if (chosen_row >= 1 && chosen_row <= model::user_type_count && files::project_wacht_op_berekening()) {
        form.ui().CbB_type_velmo->setCurrentIndex(d.zlk_afgaand.velmotype_volgnr);
        return false;
    }
    form.set_kleuren_vande_panelen_u1();
    const model::VorigeZlkKeuze kept_vorig(d);
    form.ui().B_calculate->setFocus();
    if (!dialogs::do_opvragen_velmogegevens(1, 0, d.zlk_afgaand.velmotype_volgnr, chosen_row, d.basis_geg_afgaand, d.zlk_afgaand,
                                            d.schakeling_afgaand, from_drawing)) {
        kept_vorig.herstel();
        // The box shows the type the zuded kept (a refill leaves the box being changed alone).
        form.ui().CbB_type_velmo->setCurrentIndex(d.zlk_afgaand.velmotype_volgnr);
        return false;
    }
    if (display_level_2())
        form.ui().B_type_velmo_vorig->setVisible(true);
    return true;
}

// A changed laying method or configuration of route 2 opens the route's own dialog.
void second_route_dialog()
{
    model::DataModel &d = rec();
    dialogs::doe_edit_tweederoute_al(1, d.basis_geg_afgaand, d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand);
}

} // namespace

std::function<void(model::Change &)> zuded_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou1_form *f = &form;
    switch (input) {
    case PanelInput::zuded_type:
        return [f](model::Change &change) {
            // The list only chooses; the dialog decides what the zuded takes.
            if (!choose_zuded_type(*f, f->ui().CbB_type_velmo->currentIndex(), false)) {
                change.marks_stale = change.undo = false;
                return;
            }
            focus_open_construction_field(*f);
            f->zet_velmo_konstruktie_controls_u1();
            f->zet_velmo_ligging_controls_u1();
            f->zet_velmo_params_controls_u1();
        };
    case PanelInput::screen:
        return [f](model::Change &change) {
            model::lijst2 &k = rec().zlk_afgaand;
            if (!sizing::doe_verwerken_CbB_afscherming(f->ui().CbB_afscherming->currentIndex(), k)) {
                change.marks_stale = change.undo = false;
                return;
            }
            f->zet_velmo_konstruktie_controls_u1();
            if (rec().basis_geg_afgaand.Unet >= 3000 && k.afgeschermd > 0 && display_level_2())
                f->zet_velmo_params_controls_u1();
            zet_CbB_afscherming(*f, false);
        };
    case PanelInput::earth_core:
    case PanelInput::largest_size: return [f](model::Change &) { f->zet_velmo_konstruktie_controls_u1(); };
    case PanelInput::laying:
        return [f](model::Change &) {
            zet_gids_u1(*f);
            f->zet_velmo_konstruktie_controls_u1();
            f->zet_velmo_ligging_controls_u1();
            f->zet_velmo_params_controls_u1();
        };
    case PanelInput::laying_r2:
        return [f](model::Change &) {
            second_route_dialog();
            f->zet_velmo_ligging_controls_u1();
            f->zet_velmo_params_controls_u1();
        };
    case PanelInput::configuration:
        return [f](model::Change &) { zet_gids_u1(*f); };
    case PanelInput::configuration_r2: return [](model::Change &) { second_route_dialog(); };
    case PanelInput::side_by_side:
        return [f](model::Change &) {
            zet_gids_u1(*f);
            f->zet_velmo_ligging_controls_u1();
        };
    case PanelInput::length:
    case PanelInput::soil_resistance:
    case PanelInput::max_voltage_drop: return [f](model::Change &) { zet_gids_u1(*f); };
    case PanelInput::ambient_temperature:
        return [f](model::Change &) {
            sizing::check_max_velmo_bedrijfs_temperatuur(1, 0, QString(), rec().zlk_afgaand);
            zet_CbB_max_core_temp(*f, false);
        };
    default: return {};
    }
}

} // namespace velmo::zuded
