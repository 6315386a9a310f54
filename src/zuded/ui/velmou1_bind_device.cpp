// What the single-zuded window does after a change in its protection and upstream panels: the
// device data dialogs and lists on the circuit, route 2 and upstream devices, the calculation a
// fixed thermal setting asks, the selectivity notices and the refills.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "engineering/design_load.h"
#include "model/prior_choice.h"
#include "model/program_state.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/message_run.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "zuded/bereken_afgaande_velmo.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QSpinBox>

namespace velmo::zuded {

namespace {

// The design current of the load as the device dialog needs it; false when the load data
// cannot give one.
bool design_current(model::lijst1 &base)
{
    double kw = 0, electric_kw = 0;
    bool stop = false;
    engineering::kies_belasting(1, 0, QString(), kw, electric_kw, base, rec().zlk_afgaand, rec().schakeling_afgaand, stop);
    return !stop;
}

void device_type_changed(Tvelmou1_form &form, model::Change &change)
{
    model::DataModel &d = rec();
    change.marks_stale = change.undo = false;
    form.set_kleuren_vande_panelen_u1();
    const model::VorigeSchakelingKeuze prior(d, model::PriorDevice::afgaand);
    form.ui().B_calculate->setFocus();
    if (!design_current(d.basis_geg_afgaand))
        return;
    if (!dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, d.schakeling_afgaand.veiligheidtype_volgnr,
                                                 form.ui().CbB_type_veiligheid->currentIndex(), {d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand}, false, false, false, false)) {
        prior.herstel();
        dialogs::show_choice(*form.ui().CbB_type_veiligheid, d.schakeling_afgaand.veiligheidtype_volgnr);
        return;
    }
    if (display_level_2())
        form.ui().B_type_veiligheid_vorig->setVisible(true);
    // A switch, a terminal or a dI/dt breaker has no device in series.
    model::lijst5 &s = d.schakeling_afgaand;
    if (model::is_schakelaar_of_aansluitklem(s) || model::automaat_is_dIdt(s))
        s.fuse_in_serie = false;
    form.zet_basis_geg_controls_u1();
    form.zet_veiligheid_controls_u1();
    zet_gids_u1(form);
    change.marks_stale = change.undo = true;
}

// The type button opens the whole type list, the favourite picture the favourites; the device
// data dialog follows on the chosen type.
void own_device_from_list(Tvelmou1_form &form, bool favourites)
{
    model::DataModel &d = rec();
    const model::VorigeSchakelingKeuze prior(d, model::PriorDevice::afgaand);
    if (!favourites && !design_current(d.basis_geg_afgaand))
        return;
    form.set_kleuren_vande_panelen_u1();
    const QPoint corner = form.mapToGlobal(QPoint(0, 0));
    if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({1, 0, QString()}, {d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand}, corner.x(), corner.y(), false, false,
                                                                          false, favourites)) {
        form.ui().B_type_veiligheid_vorig->setVisible(display_level_2());
        model::lijst5 &s = d.schakeling_afgaand;
        if (model::is_schakelaar_of_aansluitklem(s) || model::automaat_is_dIdt(s))
            s.fuse_in_serie = false;
        form.zet_basis_geg_controls_u1();
        form.zet_veiligheid_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(form, false, favourites ? 130 : 53);
        onthoud_parameters_u1(form);
    } else if (favourites) {
        // The device as it was before the list, and the prior one as it was before that.
        model::wissel_met_vorige_schakeling(d, model::PriorDevice::afgaand);
        prior.herstel();
        form.zet_veiligheid_controls_u1();
    } else {
        prior.herstel();
    }
    zet_gids_u1(form);
}

// The second route's device from the list: it starts as a copy of the own device with its own
// type, and goes back as it was when nothing is chosen.
void route2_device_from_list(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    const model::lijst5 kept = d.schakeling_afgaand_r2;
    d.schakeling_afgaand_r2 = d.schakeling_afgaand;
    d.schakeling_afgaand_r2.veiligheidtype_volgnr = kept.veiligheidtype_volgnr;
    if (!design_current(d.basis_geg_afgaand)) {
        d.schakeling_afgaand_r2 = kept;
        return;
    }
    form.set_kleuren_vande_panelen_u1();
    const QPoint corner = form.mapToGlobal(QPoint(0, 0));
    if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({1, 0, QString()}, {d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand_r2}, corner.x(), corner.y(), false,
                                                                          false, true, false)) {
        form.zet_basis_geg_controls_u1();
        form.zet_veiligheid_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(form, false, 54);
    } else {
        d.schakeling_afgaand_r2 = kept;
    }
}

// The upstream device's favourite picture.
void upstream_device_from_favourites(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    model::onthoud_vorige_schakeling(d, model::PriorDevice::voorbev);
    form.set_kleuren_vande_panelen_u1();
    const QPoint corner = form.mapToGlobal(QPoint(0, 0));
    model::lijst1 base = d.basis_geg_afgaand;
    const model::lijst2 zuded = d.zlk_afgaand;
    if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({1, 0, QString()}, {base, zuded, d.schakeling_voorbev}, corner.x(),
                                                                          corner.y(), false, true, false, true)) {
        form.ui().B_type_veiligheid_voorbev_vorig->setVisible(display_level_2());
        form.zet_voorbev_veiligheid_controls();
        onthoud_parameters_u1(form);
    }
}

void device_type_r2_changed(Tvelmou1_form &form, model::Change &change)
{
    model::DataModel &d = rec();
    const model::lijst5 kept = d.schakeling_afgaand_r2;
    d.schakeling_afgaand_r2 = d.schakeling_afgaand;
    if (!design_current(d.basis_geg_afgaand)) {
        change.marks_stale = change.undo = false;
        return;
    }
    form.ui().B_calculate->setFocus();
    if (!dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, d.schakeling_afgaand_r2.veiligheidtype_volgnr,
                                                 form.ui().CbB_type_veiligheid_r2->currentIndex(), {d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand_r2}, false, false, false, false)) {
        d.schakeling_afgaand_r2 = kept;
        dialogs::show_choice(*form.ui().CbB_type_veiligheid_r2, d.schakeling_afgaand_r2.veiligheidtype_volgnr);
    }
    form.zet_basis_geg_controls_u1();
    form.zet_veiligheid_controls_u1();
}

void upstream_type_changed(Tvelmou1_form &form, model::Change &change)
{
    model::DataModel &d = rec();
    model::lijst1 base = d.basis_geg_afgaand;
    model::lijst2 upstream_zuded = d.zlk_voorbev;
    const model::VorigeSchakelingKeuze prior(d, model::PriorDevice::voorbev);
    if (!design_current(d.basis_geg_afgaand)) {
        change.marks_stale = change.undo = false;
        return;
    }
    // The upstream device feeds more than this circuit.
    base.kW *= 10;
    form.set_kleuren_vande_panelen_u1();
    if (dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, d.schakeling_voorbev.veiligheidtype_volgnr,
                                                form.ui().CbB_type_veiligheid_voorbev->currentIndex(), {base, upstream_zuded, d.schakeling_voorbev}, false, true, false, false)) {
        form.ui().B_type_veiligheid_voorbev_vorig->setVisible(display_level_2() && d.schakeling_voorbev.selektiviteit > 0);
    } else {
        prior.herstel();
        dialogs::show_choice(*form.ui().CbB_type_veiligheid_voorbev, d.schakeling_voorbev.veiligheidtype_volgnr);
    }
    form.zet_voorbev_veiligheid_controls();
}

void selectivity_notices()
{
    model::ProgramState &ps = model::program_state();
    if (ps.trafomodule_verbonden_afgaand) {
        if (model::mag_tonen(model::NoticeFlag::getoond_selectiviteit_en_kanooktrafobeveiligingzijn1)) {
            const int pressed = services::toon_bericht(QStringLiteral("zuded.transformer.set_selective_equal_secondary"));
            if (pressed == 7)
                ps.afgaande_voorbev_is_trafo_beveiliging = true;
            else if (pressed == 2)
                model::niet_meer_tonen(model::NoticeFlag::getoond_selectiviteit_en_kanooktrafobeveiligingzijn1);
        }
    } else {
        model::toon_melding(model::NoticeFlag::getoond_selectiviteit_en_kanooktrafobeveiligingzijn1,
                            services::catalogue_message(QStringLiteral("zuded.transformer.selective_equal_secondary")));
    }
    model::toon_melding(model::NoticeFlag::getoond_selectiviteit_en_kanooktrafobeveiligingzijn2, services::catalogue_message(QStringLiteral("zuded.transformer.secondary_selectivity_note")));
}

} // namespace

void install_device_buttons(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_type_veiligheid, [f] { own_device_from_list(*f, false); });
    form.on_click(ui.IMG_is_favoriet_veiligheid, [f] { own_device_from_list(*f, true); });
    form.on_click(ui.IMG_is_favoriet_veiligheid_voorbev, [f] { upstream_device_from_favourites(*f); });
    form.on_click(ui.B_type_veiligheid_r2, [f] { route2_device_from_list(*f); });
}

std::function<void(model::Change &)> device_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou1_form *f = &form;
    switch (input) {
    case PanelInput::device_type: return [f](model::Change &c) { device_type_changed(*f, c); };
    case PanelInput::device_type_r2: return [f](model::Change &c) { device_type_r2_changed(*f, c); };
    case PanelInput::upstream_type: return [f](model::Change &c) { upstream_type_changed(*f, c); };
    case PanelInput::thermal_setting:
        return [f](model::Change &change) {
            zet_CbB_type_veiligheid_hint(*f, false);
            // A fixed setting is applied by a calculation, which the second run then sizes
            // with; the window stays marked as not calculated.
            if (change.value >= 2) {
                const platform::MessageRun message_run;
                f->zet_alles_u1_met_standaardwaarden();
                if (Bereken_afgaande_velmo(true, QString(), false, false, true))
                    Bereken_afgaande_velmo(true, QString(), false, false, true);
            }
        };
    case PanelInput::magnetic_setting:
        return [f](model::Change &) {
            zet_CbB_type_veiligheid_hint(*f, false);
            zet_gids_u1(*f);
        };
    case PanelInput::parallel_devices_r2:
        return [f](model::Change &) { f->set_text(f->ui().E_zekeringsterkte_r2, QStringLiteral(" ?")); };
    case PanelInput::selectivity:
        return [f](model::Change &) {
            const int item = f->ui().CbB_selektiviteit->currentIndex();
            if (item > 0)
                selectivity_notices();
            rec().schakeling_voorbev.selektiviteit = std::max(item, 0);
            if (item <= 0)
                rec().schakeling_afgaand.filiatie = 0;
            toon_extravelmo_in_velmou1(*f);
            f->zet_voorbev_veiligheid_controls();
            f->zet_veiligheid_controls_u1();
            f->zet_images_en_teksten_inschema_linksboven();
        };
    default: return {};
    }
}

} // namespace velmo::zuded
