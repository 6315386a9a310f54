// The inputs of the station's parameter-set form bound to its working records, one table per
// panel, with the shared dialogs each choice opens. Every handler that changes data stores an
// undo state afterwards (the binder's undo step) unless the row says otherwise.
#include "transformer/ui/velmou31_form.h"

#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "dialogs/ui/Edit_electronictrip_al_form.h"
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "dialogs/ui/zuded_type_list.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "model/veiligheidtype_lookup.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "engineering/circuit_queries.h"
#include "engineering/shared_settings.h"
#include "model/rating_steps.h"
#include "engineering/zuded_predicates.h"
#include "model/conductor_tables.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/unit_conversion.h"
#include "sizing/questions_fire_ex.h"
#include "sizing/questions_frequency.h"
#include "sizing/questions_limiting.h"
#include "sizing/questions_ship.h"
#include "sizing/temperature_checks.h"
#include "services/number_text.h"
#include "sizing/max_operating_temperature_rule.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"

#include "ui_velmou31_form.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace velmo::transformer {

namespace {

using model::Reading;
using model::Unit;

// Module number of the station's form toward the shared dialogs.
constexpr int module_u31 = 3;
// The general circuit breaker of the device table, the series device's type until one is chosen.
constexpr int general_breaker_serial_u31 = 201;


model::FieldRef basis_u31(const char *path)
{
    return model::field_of([]() -> model::lijst1 & { return model::data_model().basis_geg_u31; }, path);
}
model::FieldRef schakeling_u31(const char *path)
{
    return model::field_of([]() -> model::lijst5 & { return model::data_model().schakeling_u31; }, path);
}

// An entered number as it was typed.
QString number_text(double v) { return services::input_number_text(v); }

// Only the listed step-ups are taken; any other number is reported and stores 0.
std::function<void(model::Change &)> step_up(QSpinBox *spin, int module, bool route2)
{
    return [spin, module, route2](model::Change &change) {
        model::lijst5 &s = route2 ? model::data_model().schakeling_u31_r2 : model::data_model().schakeling_u31;
        s.fuse_plus = model::check_range_fuse_plus(module, 0, QString(), spin->text());
        change.value = s.fuse_plus;
        if (spin->value() != s.fuse_plus) {
            const QSignalBlocker quiet(spin);
            spin->setValue(s.fuse_plus);
        }
    };
}

void second_route_dialog(int module)
{
    model::DataModel &d = model::data_model();
    dialogs::doe_edit_tweederoute_al(module, d.basis_geg_u31, d.zlk_u31, d.zlk_u31_r2, d.schakeling_u31);
}

void bind_base(Tvelmou31_form &form)
{
    Ui::velmou31_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou31_form *f = &form;
    binder.bind({.control = ui.CbB_spanning_u31,
                 .field = basis_u31("Unet"),
                 .reading = Reading::whole_number,
                 .step = [f](model::Change &) { f->zet_MS_afgeschermd_nietcrossbonding_in_form_u31(); }});
    binder.bind({.control = ui.CB_doeGeenKortsluitberekening, .field = basis_u31("doeGeenKortsluitberekening"), .reading = Reading::checked});
    binder.bind({.control = ui.CB_incl_terugwerking_en_nauwkeurigheidspanning,
                 .field = basis_u31("incl_terugwerking_en_nauwkeurigheidspanning"),
                 .reading = Reading::checked});
    binder.bind({.control = ui.CB_kortsluitingmaglangerduren,
                 .field = basis_u31("kortsluitingmaglangerduren"),
                 .reading = Reading::checked,
                 .step = [f](model::Change &change) {
                     model::DataModel &d = model::data_model();
                     bool permitted = change.value != 0;
                     engineering::doe_opvragen_kortsluitingmaglangerduren(d.basis_geg_u31, d.schakeling_u31, permitted);
                     d.basis_geg_u31.kortsluitingmaglangerduren = permitted;
                     f->zet_basis_geg_u31();
                     change.undo = false;
                 }});
    // Every typed efficiency is kept; no undo state for it.
    binder.bind({.control = ui.E_PVomvormerrendement,
                 .field = basis_u31("zonnepaneelomv.rendementomvormer"),
                 .format = [](double v) { return services::double_to_label(v, false, false, 0, 2).trimmed(); },
                 .marks_stale = false,
                 .undo = false});
}

void bind_laying(Tvelmou31_form &form)
{
    Tvelmou31_form *f = &form;
    // The second route's own dialog on this form's records and undo, as the route's lists do.
    form.on_click(form.laying().B_dubbele_legwijze, [f] {
        second_route_dialog(module_u31);
        f->zet_velmo_controls_u31();
    });
    form.on_click(form.laying().B_velmo_legwijze_wizard, [f] {
        model::DataModel &d = model::data_model();
        if (dialogs::do_Wizard_legwijzeconfiguratie(1, 0, QString(), d.basis_geg_u31, d.zlk_u31, false, true, f->x() - f->pixels(200)))
            f->zet_alles_u31();
        f->construction().CbB_type_velmo->setFocus();
        f->onthoud_parameters_u31();
    });
}

// The device data dialog on the chosen type; a cancel leaves the device as it was.
void device_type_changed(Tvelmou31_form &form, model::Change &change, bool route2)
{
    model::DataModel &d = model::data_model();
    QComboBox *box = route2 ? form.protection().CbB_type_veiligheid_r2 : form.protection().CbB_type_veiligheid;
    model::lijst5 &device = route2 ? d.schakeling_u31_r2 : d.schakeling_u31;
    const model::lijst5 kept = device;
    if (route2) {
        // The second device starts as a copy of the first with its own type.
        const int own = device.veiligheidtype_volgnr;
        device = d.schakeling_u31;
        device.veiligheidtype_volgnr = own;
    }
    form.ui().B_close->setFocus();
    if (!dialogs::do_opvragen_veiligheidgegevens(module_u31, 0, QString(), kept.veiligheidtype_volgnr, box->currentIndex(),
                                                 d.basis_geg_u31, d.zlk_u31, device, false, false, route2, false)) {
        device = kept;
        change.undo = false;
        dialogs::show_choice(*box, device.veiligheidtype_volgnr);
        return;
    }
    if (!route2 && (model::is_schakelaar_of_aansluitklem(device) || model::automaat_is_dIdt(device)))
        device.fuse_in_serie = false;
    form.zet_alles_u31();
}

// What the form does after a change in one of the panels' options: the station's questions and
// dialogs on its working records, and its refills. A check box passes its tick as the value.
std::function<void(model::Change &)> option_step_u31(Tvelmou31_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou31_form *f = &form;
    switch (input) {
    case PanelInput::neutral: return [f](model::Change &) { f->zet_alles_u31(); };
    case PanelInput::single_core:
        return [f](model::Change &) {
            // The choice follows the type where the type fixes it.
            model::lijst2 &k = model::data_model().zlk_u31;
            const int by_type = model::velmotypen()[k.velmotype_volgnr].enkeladerig;
            if ((by_type == 1 && !k.een_aderig) || (by_type == 0 && k.een_aderig)) {
                services::toon_bericht(u"dialogs.single_core.not_for_type");
                k.een_aderig = by_type == 1;
                dialogs::show_choice(*f->construction().CbB_een_aderig, k.een_aderig ? 1 : 0);
            }
            f->zet_MS_afgeschermd_nietcrossbonding_in_form_u31();
        };
    case PanelInput::fire_retention:
        return [](model::Change &change) {
            model::lijst2 &k = model::data_model().zlk_u31;
            k.is_fb = change.value != 0 ? 60 : 0;
            sizing::opvragen_velmo_voor_functiebehoud(module_u31, k, change.value != 0);
        };
    case PanelInput::flexible:
        return [f](model::Change &) {
            dialogs::doe_edit_flexibel_al(module_u31, model::data_model().zlk_u31);
            f->zet_velmo_konstruktie_controls_u31();
        };
    case PanelInput::size_system:
        return [f](model::Change &) {
            model::lijst2 &k = model::data_model().zlk_u31;
            k.is_awg = std::max(f->construction().CbB_AWG->currentIndex(), 0);
            if (k.velmotype_volgnr > 8)
                model::instellen_mm2_AWG(k.is_awg);
            f->zet_velmo_params_controls_u31();
        };
    case PanelInput::max_core_temperature:
        return [](model::Change &change) {
            model::lijst2 &k = model::data_model().zlk_u31;
            const int type = k.velmotype_volgnr;
            if (change.text.trimmed() == QStringLiteral("default") || !model::read_typed_number(change.text).valid)
                k.temp_core_maxbedrijfstemp = model::velmotypen()[type].velmomaxbedrijfstemp;
            else
                k.temp_core_maxbedrijfstemp =
                    std::round(model::from_shown_unit(Unit::temperature, model::read_typed_number(change.text).value));
            sizing::check_max_velmo_bedrijfs_temperatuur(module_u31, 0, QString(), k);
        };
    case PanelInput::sheath_parameters:
        return [f](model::Change &) {
            dialogs::doe_edit_mantelparameters_al(model::data_model().zlk_u31);
            f->zet_velmo_controls_u31();
        };
    case PanelInput::double_laying:
        return [f](model::Change &change) {
            model::DataModel &d = model::data_model();
            const bool tick = change.value != 0;
            d.zlk_u31.dubbele_legwijze = tick;
            if (sizing::functiebehoud_gelijk_met_dubbeleroute_gekozen(1, 0, QString(), tick, engineering::check_is_fb(d.zlk_u31), false)) {
                d.zlk_u31.dubbele_legwijze = false;
                f->zet_alles_u31();
                change.undo = false;
                return;
            }
            second_route_dialog(module_u31);
            sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(d.zlk_u31, d.zlk_u31_r2);
            f->zet_alles_u31();
        };
    case PanelInput::ducts:
        return [f](model::Change &) {
            dialogs::doe_aantalbanen_ernaastonder(module_u31, model::data_model().zlk_u31);
            f->zet_velmo_ligging_controls_u31();
        };
    case PanelInput::parallel_beside:
        return [](model::Change &change) {
            if (change.value != 0)
                dialogs::doe__Edit_naast_elkaar_ivmparallmeetellen(1, model::data_model().zlk_u31);
            else
                model::data_model().zlk_u31.naast_elkaar_ivmparallmeetellen = 0;
        };
    case PanelInput::ground_cyclic:
        return [](model::Change &change) {
            if (change.value != 0)
                dialogs::do_edit_grondcyclus(model::data_model().zlk_u31, true);
        };
    case PanelInput::ship_duty:
        return [](model::Change &change) {
            model::DataModel &d = model::data_model();
            if (change.value != 0)
                sizing::opvragen_factor_schip_intermittend(module_u31, 33, QString(), d.basis_geg_u31, d.zlk_u31);
        };
    case PanelInput::bow_thruster:
        return [](model::Change &change) {
            model::DataModel &d = model::data_model();
            if (change.value != 0)
                sizing::opvragen_factor_isboegschroef(module_u31, 33, QString(), d.basis_geg_u31, d.zlk_u31);
        };
    case PanelInput::shorter_life:
        return [](model::Change &change) {
            if (change.value != 0)
                sizing::doe_verwerken_korterelevensduur(module_u31, 33, QString(), model::data_model().zlk_u31, true);
            else
                model::data_model().zlk_u31.korterelevensduur = 0;
        };
    // A setting makes the device one with an instantaneous release.
    case PanelInput::instantaneous:
        return [](model::Change &change) {
            if (change.value > 0.001)
                model::data_model().schakeling_u31.instantaneous = 1;
        };
    case PanelInput::panel_temperature:
        return [f](model::Change &change) {
            model::lijst5 &s = model::data_model().schakeling_u31;
            QComboBox *box = f->protection().CbB_temp_panel;
            if (box->currentIndex() == 0 && change.text == box->itemText(0))
                s.temp_panel = 99;
            else
                s.temp_panel = std::round(model::from_shown_unit(Unit::temperature, model::read_typed_number(change.text).value));
        };
    case PanelInput::device_in_series:
        return [f](model::Change &change) {
            model::lijst5 &s2 = model::data_model().schakeling_u31_r2;
            if (change.value != 0 && (s2.veiligheidtype_volgnr < 1 || s2.veiligheidtype_volgnr > 2000)) {
                s2.veiligheidtype_serienr = general_breaker_serial_u31;
                model::veiligheidtype_serienr_naar_volgnr(module_u31, 0, QString(), s2, false);
            }
            f->zet_veiligheid_controls_u31();
        };
    // The limiting question keeps a limiting value the device already has.
    case PanelInput::limiting:
        return [f](model::Change &) {
            model::lijst5 &s = model::data_model().schakeling_u31;
            sizing::ingestelde_CB_limiterend_opvragen(f->protection().CB_limiterend->isChecked(), s);
            f->protection().CB_limiterend->setChecked(s.limiterend >= 1);
        };
    case PanelInput::dc_suitable:
        return [f](model::Change &) {
            model::DataModel &d = model::data_model();
            sizing::doe_verwerken_keuze_DC(module_u31, d.basis_geg_u31, d.schakeling_u31);
            f->protection().CB_automaat_is_DC_geschikt->setChecked(d.schakeling_u31.automaat_is_DC_geschikt);
        };
    case PanelInput::n50hz_suitable:
        return [f](model::Change &) {
            model::DataModel &d = model::data_model();
            sizing::doe_verwerken_keuze_n50Hz(1, d.basis_geg_u31, d.schakeling_u31);
            f->protection().CB_automaat_is_n50Hz_geschikt->setChecked(d.schakeling_u31.automaat_is_n50Hz_geschikt);
        };
    case PanelInput::rule_80_percent:
        return [f](model::Change &) {
            f->protection().CB_prcnt80_is_nvt->setChecked(sizing::doe_opvragen_CB_prcnt80_is_nvt(model::data_model().schakeling_u31));
        };
    default: return {};
    }
}

// The sub-form panels' host: the working records are the place, and each change the panels
// pass on does here what this form's handler does after it (the module is 3 toward the shared
// dialogs; the refill is this form's own).
class Velmou31PanelHost final : public dialogs::CircuitPanelHost {
public:
    explicit Velmou31PanelHost(Tvelmou31_form &form) : form_(form) {}
    model::PlaceRecords place() override { return model::place_records(model::data_model(), model::Place::u31); }
    bool shows(const QWidget &control) const override;
    bool binds_options() const override { return true; }
    std::function<void(model::Change &)> step(dialogs::PanelInput input) override;

private:
    Tvelmou31_form &form_;
};

bool Velmou31PanelHost::shows(const QWidget &control) const { return velmou31_shows(control); }

std::function<void(model::Change &)> Velmou31PanelHost::step(dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou31_form *f = &form_;
    switch (input) {
    // Every calculation place of the project runs on one frequency.
    case PanelInput::frequency:
        return [](model::Change &) { engineering::zet_alle_herzen_gelijk(model::data_model().basis_geg_u31.freq, true, true, true, true); };
    case PanelInput::earthing_system:
        return [f](model::Change &) {
            model::DataModel &d = model::data_model();
            dialogs::do_voorbereiden_en_openen_aanrakingsveilig(module_u31, f->base().CbB_stroomstelsel->currentIndex(), d.basis_geg_u31,
                                                                d.zlk_u31);
            f->zet_alles_u31();
        };
    case PanelInput::phases:
        return [f](model::Change &) {
            model::DataModel &d = model::data_model();
            model::lijst1 &b = d.basis_geg_u31;
            int item = f->base().CbB_aantalfasen->currentIndex();
            if (model::program_state().trafomodule_verbonden_netwerk)
                item = 1;
            b.acdc_is_ac = item != 2;
            b.fasen_is_3 = item == 1;
            dialogs::Check_DC_van_naar_AC_instellingen(module_u31, b, d.zlk_u31, d.schakeling_u31);
            dialogs::Check_DC_instellingen_typeautomaat(b, d.schakeling_u31);
            const model::lijst5 &s = d.schakeling_u31;
            d.zlk_u31.nul = item == 1 && !(model::is_voeding_I(s) || model::is_voeding_kW(s) || model::is_PV_kw(s)) ? 0 : 1;
            f->zet_alles_u31();
        };
    case PanelInput::zuded_type:
        return [f](model::Change &change) {
            // The list only chooses; the zuded data dialog decides what the zuded takes.
            model::DataModel &d = model::data_model();
            const model::lijst2 kept = d.zlk_u31;
            f->ui().B_close->setFocus();
            const int chosen = f->construction().CbB_type_velmo->currentIndex();
            if (!dialogs::do_opvragen_velmogegevens(module_u31, 0, kept.velmotype_volgnr, chosen, d.basis_geg_u31, d.zlk_u31,
                                                    d.schakeling_u31, false))
                d.zlk_u31 = kept;
            change.undo = false;
            f->zet_alles_u31();
        };
    case PanelInput::screen:
        return [f](model::Change &change) {
            if (!sizing::doe_verwerken_CbB_afscherming(f->construction().CbB_afscherming->currentIndex(), model::data_model().zlk_u31)) {
                change.undo = false;
                return;
            }
            engineering::check_velmotypeisafgeschermd_maarisafgezet(model::data_model().zlk_u31);
            f->zet_alles_u31();
        };
    case PanelInput::earth_core: return [f](model::Change &) { f->zet_alles_u31(); };
    case PanelInput::laying:
        return [f](model::Change &) {
            f->zet_controls_in_de_grond_u31();
            f->zet_velmo_controls_u31();
        };
    case PanelInput::laying_r2:
        return [f](model::Change &) {
            second_route_dialog(module_u31);
            f->zet_controls_in_de_grond_u31();
        };
    case PanelInput::configuration_r2: return [](model::Change &) { second_route_dialog(module_u31); };
    case PanelInput::length:
        return [](model::Change &) {
            // A length typed in feet is kept to the whole metre.
            if (!services::GradenCF_is_C)
                model::data_model().zlk_u31.lengte = std::round(model::data_model().zlk_u31.lengte);
        };
    case PanelInput::ambient_temperature:
        return [](model::Change &) {
            model::lijst2 &k = model::data_model().zlk_u31;
            k.temp_amb = std::round(k.temp_amb);
            sizing::check_max_velmo_bedrijfs_temperatuur(module_u31, 0, QString(), k);
        };
    case PanelInput::soil_resistance: return [f](model::Change &) { f->zet_controls_in_de_grond_u31(); };
    case PanelInput::device_type: return [f](model::Change &change) { device_type_changed(*f, change, false); };
    case PanelInput::device_type_r2: return [f](model::Change &change) { device_type_changed(*f, change, true); };
    case PanelInput::thermal_setting:
    case PanelInput::earth_leakage: return [f](model::Change &) { f->zet_veiligheid_controls_u31(); };
    case PanelInput::step_up: return step_up(f->protection().SPIN_veiligheid_plus, module_u31, false);
    default: return option_step_u31(*f, input);
    }
}


void bind_protection(Tvelmou31_form &form)
{
    Ui::velmou31_form &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou31_form *f = &form;
    binder.bind({.control = ui.E_Tr, .field = schakeling_u31("Tr_timeshift"), .format = number_text});
    binder.bind({.control = ui.CbB_selektiviteit, .field = schakeling_u31("selektiviteit"), .reading = Reading::item_index});
    form.on_click(ui.CbB_selektiviteit_thermische_vanaftijd, [f] {
        engineering::opvragen_CbB_selektiviteit_thermische_vanaftijd(module_u31, model::data_model().schakeling_u31);
        f->onthoud_parameters_u31();
    });
    form.on_click(form.protection().B_electronictrip, [f] {
        dialogs::do_Edit_electronictrip(model::data_model().schakeling_u31);
        f->onthoud_parameters_u31();
    });
    // The type lists of both devices and the zuded.
    const auto pick_device = [f](bool favourites, bool route2) {
        model::DataModel &d = model::data_model();
        model::lijst5 &device = route2 ? d.schakeling_u31_r2 : d.schakeling_u31;
        const model::lijst5 kept = device;
        if (route2) {
            const int own = device.veiligheidtype_volgnr;
            device = d.schakeling_u31;
            device.veiligheidtype_volgnr = own;
        }
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox(favourites ? 31 : module_u31, 0, QString(), d.basis_geg_u31,
                                                                              d.zlk_u31, device, corner.x() + f->pixels(40), corner.y(),
                                                                              false, false, route2, favourites)) {
            if (!route2)
                f->zet_alles_u31();
            f->onthoud_parameters_u31();
        } else if (route2) {
            device = kept;
        }
    };
    form.on_click(form.protection().B_type_veiligheid, [pick_device] { pick_device(false, false); });
    form.on_click(form.protection().IMG_is_favoriet_veiligheid, [pick_device] { pick_device(true, false); });
    form.on_click(form.protection().B_type_veiligheid_r2, [pick_device] { pick_device(false, true); });
    const auto pick_zuded = [f](bool favourites) {
        model::DataModel &d = model::data_model();
        const QPoint corner = f->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(favourites ? 31 : module_u31, 0, d.basis_geg_u31, d.zlk_u31,
                                                                         d.schakeling_u31, corner.x() + f->pixels(40), corner.y(), true,
                                                                         favourites)) {
            f->zet_alles_u31();
            f->onthoud_parameters_u31();
        }
    };
    form.on_click(form.construction().B_type_velmo, [pick_zuded] { pick_zuded(false); });
    form.on_click(form.construction().IMG_is_favoriet_velmo, [pick_zuded] { pick_zuded(true); });
}

} // namespace

std::unique_ptr<dialogs::CircuitPanelHost> make_velmou31_host(Tvelmou31_form &form)
{
    return std::make_unique<Velmou31PanelHost>(form);
}

void bind_velmou31_controls(Tvelmou31_form &form)
{
    bind_base(form);
    bind_laying(form);
    bind_protection(form);
}

} // namespace velmo::transformer
