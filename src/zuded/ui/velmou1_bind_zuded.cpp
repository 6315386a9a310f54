// The zuded panels: type, screen, earth, laying method and configuration of both routes,
// length, cables side by side, ambient temperature, the ground fields, sheath colour, the
// size bounds, maximum voltage drop, current-carrying cores, extra parallel cables and the
// earth conductor outside the zuded.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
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

#include "ui_velmou1_form.h"

#include <cmath>

namespace velmo::zuded {

namespace {

using model::Reading;
using model::Unit;



// The first construction field the user still has to choose for a type that leaves it open.
void focus_open_construction_field(Tvelmou1_form &form)
{
    const model::lijst2 &k = rec().zlk_afgaand;
    Ui::velmou1_form &ui = form.ui();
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
        form.vis("B_type_velmo_vorig", true);
    return true;
}

// A changed laying method or configuration of route 2 opens the route's own dialog.
void second_route_dialog()
{
    model::DataModel &d = rec();
    dialogs::doe_edit_tweederoute_al(1, d.basis_geg_afgaand, d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand);
}

} // namespace

void bind_zuded_fields(Tvelmou1_form &form)
{
    Ui::velmou1_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou1_form *f = &form;

    binder.bind({.control = ui.CbB_type_velmo,
                 .step = [f](model::Change &change) {
                     // The list only chooses; the dialog decides what the zuded takes.
                     if (!choose_zuded_type(*f, f->ui().CbB_type_velmo->currentIndex(), false)) {
                         change.marks_stale = change.undo = false;
                         return;
                     }
                     focus_open_construction_field(*f);
                     f->zet_velmo_konstruktie_controls_u1();
                     f->zet_velmo_ligging_controls_u1();
                     f->zet_velmo_params_controls_u1();
                 }});
    binder.bind({.control = ui.CbB_afscherming,
                 .step = [f](model::Change &change) {
                     model::lijst2 &k = rec().zlk_afgaand;
                     if (!sizing::doe_verwerken_CbB_afscherming(f->ui().CbB_afscherming->currentIndex(), k)) {
                         change.marks_stale = change.undo = false;
                         return;
                     }
                     f->zet_velmo_konstruktie_controls_u1();
                     if (rec().basis_geg_afgaand.Unet >= 3000 && k.afgeschermd > 0 && display_level_2())
                         f->zet_velmo_params_controls_u1();
                     zet_CbB_afscherming(*f, false);
                 }});
    binder.bind({.control = ui.CbB_aarde,
                 .field = zlk_field("aarde"),
                 .reading = Reading::item_index,
                 .step = [f](model::Change &change) {
                     sizing::melden_opvragen_aardeisvastedoorsnede(rec().zlk_afgaand);
                     if (int(change.value) == 3)
                         model::toon_melding(model::NoticeFlag::getoond_aardeisaarde_verkleind, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_zuded.1")));
                     f->zet_velmo_konstruktie_controls_u1();
                 }});

    binder.bind({.control = ui.CbB_velmo_legwijze,
                 .step = [f](model::Change &) {
                     model::DataModel &d = rec();
                     sizing::doe_zlk_aanpassen_voorindegrond(d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand, false,
                                                             f->ui().CbB_velmo_legwijze->currentIndex());
                     zet_gids_u1(*f);
                     f->zet_velmo_konstruktie_controls_u1();
                     f->zet_velmo_ligging_controls_u1();
                     f->zet_velmo_params_controls_u1();
                 }});
    binder.bind({.control = ui.CbB_velmo_legwijze_r2,
                 .step = [f](model::Change &) {
                     model::DataModel &d = rec();
                     sizing::doe_zlk_aanpassen_voorindegrond(d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand, true,
                                                             f->ui().CbB_velmo_legwijze_r2->currentIndex());
                     second_route_dialog();
                     f->zet_velmo_ligging_controls_u1();
                     f->zet_velmo_params_controls_u1();
                 }});
    binder.bind({.control = ui.CbB_velmo_configuratie,
                 .field = zlk_field("configuratie"),
                 .reading = Reading::item_plus_one,
                 .step = [f](model::Change &) {
                     model::toon_melding(model::NoticeFlag::getoond_configuratienietgebundeld_is_eenlaag, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_zuded.2")));
                     zet_gids_u1(*f);
                 }});
    binder.bind({.control = ui.CbB_velmo_configuratie_r2,
                 .field = zlk_r2_field("configuratie"),
                 .reading = Reading::item_plus_one,
                 .step = [](model::Change &) { second_route_dialog(); }});
    // Side by side counts from 1; the list offers 1 and up, and a typed count is read as such.
    binder.bind({.control = ui.CbB_velmo_naast_elkaar,
                 .field = zlk_field("naast_elkaar"),
                 .reading = Reading::whole_number,
                 .minimum = 1,
                 .step = [f](model::Change &) {
                     zet_gids_u1(*f);
                     f->zet_velmo_ligging_controls_u1();
                 }});
    // The lengths the check before a calculation takes.
    binder.bind({.control = ui.CbB_velmo_lengte,
                 .field = zlk_field("lengte"),
                 .unit = Unit::length,
                 .minimum = 0.01,
                 .maximum = 99999,
                 .format = [](double shown) { return services::input_number_text(shown, 1); },
                 .step = [f](model::Change &change) {
                     const model::lijst2 &k = rec().zlk_afgaand;
                     if (k.dubbele_legwijze) {
                         const double l1 = k.lengte, l2 = rec().zlk_afgaand_r2.lengte;
                         const QString a = services::double_to_label(l1, false, true, 0, 0), b = services::double_to_label(l2, false, true, 0, 0),
                                       sum = services::double_to_label(l1 + l2, false, true, 0, 0);
                         model::toon_melding(model::NoticeFlag::getoond_dubbele_legwijze_lengte_aanwezig, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_zuded.3"), {b, a, sum}));
                     }
                     zet_gids_u1(*f);
                 },
                 .step_when_done = true});
    binder.bind({.control = ui.CbB_omg_temp,
                 .field = zlk_field("temp_amb"),
                 .unit = Unit::temperature,
                 .minimum = -273,
                 .maximum = 999,
                 .format = [](double shown) { return services::double_to_label(std::round(shown), true, true, 0, 1); },
                 .step = [f](model::Change &) {
                     sizing::check_max_velmo_bedrijfs_temperatuur(1, 0, QString(), rec().zlk_afgaand);
                     zet_CbB_max_core_temp(*f, false);
                 },
                 .step_when_done = true});
    binder.bind({.control = ui.CB_grondvelmo_is_in_buis, .field = zlk_field("grondvelmo_is_in_buis"), .reading = Reading::checked});
    // Depth and soil resistance as the check of a zuded in the ground takes them; no depth is 0.
    binder.bind({.control = ui.CbB_grondvelmodiepte,
                 .field = zlk_field("grondvelmodiepte"),
                 .unit = Unit::length,
                 .minimum = 0,
                 .maximum = 30,
                 .format = [](double shown) { return shown < 0.0001 ? services::nvt() : services::input_number_text(shown, 1); }});
    binder.bind({.control = ui.CbB_grondweerstand,
                 .field = zlk_field("grondweerstand_d"),
                 .minimum = 0.001,
                 .maximum = 30,
                 .format = [](double v) { return services::input_number_text(v, 1); },
                 .step = [f](model::Change &) { zet_gids_u1(*f); }});
    binder.bind({.control = ui.CbB_mantelkleur, .field = zlk_field("manteleigenschappen.mantelkleur"), .reading = Reading::item_index});

    const auto size_bound = [f](bool largest) {
        return [f, largest](model::Change &) {
            model::lijst2 &k = rec().zlk_afgaand;
            if (!sizing::check_min_max_gekozen_doorsnede(largest, k)) {
                f->binder().fill(f->ui().CbB_maxvelmodoorsnedenr);
                f->binder().fill(f->ui().CbB_minvelmodoorsnedenr);
            }
            if (largest)
                f->zet_velmo_konstruktie_controls_u1();
        };
    };
    binder.bind({.control = ui.CbB_maxvelmodoorsnedenr, .field = zlk_field("doorsnedemax_gekozen"), .reading = Reading::item_plus_one, .step = size_bound(true)});
    binder.bind({.control = ui.CbB_minvelmodoorsnedenr, .field = zlk_field("doorsnedemin_gekozen"), .reading = Reading::item_plus_one, .step = size_bound(false)});
    binder.bind({.control = ui.CbB_maxspanningsverlies,
                 .field = zlk_field("dumax"),
                 .minimum = 0.005,
                 .maximum = 99,
                 .format = [](double v) { return services::input_number_text(v, 1); },
                 .step = [f](model::Change &) { zet_gids_u1(*f); }});
    binder.bind({.control = ui.CbB_stroomvoerendeaders,
                 .step =
                     [f](model::Change &change) {
                         // The first item is the standard count; the route 2 zuded has the same cores.
                         const int item = f->ui().CbB_stroomvoerendeaders->currentIndex();
                         const int cores = item == 0 ? 0 : int(model::read_typed_whole_number(change.text).value);
                         rec().zlk_afgaand.stroomvoerendeaders = cores;
                         rec().zlk_afgaand_r2.stroomvoerendeaders = cores;
                     }});
    binder.bind({.control = ui.CbB_parallel_plus, .field = zlk_field("parallel_plus"), .reading = Reading::item_index});
    binder.bind({.control = ui.CbB_aarde_buitenlangs_velmo,
                 .field = zlk_field("aarde_buitenlangs_velmo"),
                 .reading = Reading::item_index,
                 .step = [](model::Change &change) {
                     if (change.value >= 2)
                         model::toon_melding(model::NoticeFlag::getoond_aarde_buitenlangs_velmo, services::catalogue_message(QStringLiteral("zuded.velmou1_bind_zuded.4")));
                 },
                 .undo = false});
}

} // namespace velmo::zuded
