// The steps of the parameter-set forms after a change in their circuit panels: the shared
// dialogs each choice opens on the form's working records, and the form's refills. Every
// handler that changes data stores an undo state afterwards (the binder's undo step) unless
// the row says otherwise.
#include "dialogs/ui/parameter_set_form.h"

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


#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <cmath>

namespace velmo::dialogs {

namespace {

using model::Reading;
using model::Unit;

// The general circuit breaker of the device table, the series device's type until one is chosen.
constexpr int ps_general_breaker_serial = 201;

// Only the listed step-ups are taken; any other number is reported and stores 0.
std::function<void(model::Change &)> ps_step_up(ParameterSetForm *f, QSpinBox *spin, bool route2)
{
    return [f, spin, route2](model::Change &change) {
        model::lijst5 &s = route2 ? *f->rec().schakeling_r2 : *f->rec().schakeling;
        s.fuse_plus = model::check_range_fuse_plus({f->module(), 0, QString()}, spin->text());
        change.value = s.fuse_plus;
        if (spin->value() != s.fuse_plus) {
            const QSignalBlocker quiet(spin);
            spin->setValue(s.fuse_plus);
        }
    };
}

// The device data dialog on the chosen type; a cancel leaves the device as it was.
void ps_device_type_changed(ParameterSetForm &form, model::Change &change, bool route2)
{
    ParameterSetForm *f = &form;
    QComboBox *box = route2 ? form.protection().CbB_type_veiligheid_r2 : form.protection().CbB_type_veiligheid;
    model::lijst5 &device = route2 ? *f->rec().schakeling_r2 : *f->rec().schakeling;
    const model::lijst5 kept = device;
    if (route2) {
        // The second device starts as a copy of the first with its own type.
        const int own = device.veiligheidtype_volgnr;
        device = *f->rec().schakeling;
        device.veiligheidtype_volgnr = own;
    }
    form.close_button()->setFocus();
    if (!do_opvragen_veiligheidgegevens({f->module(), 0, QString()}, kept.veiligheidtype_volgnr, box->currentIndex(),
                                                 {*f->rec().basis_geg, *f->rec().zlk, device}, false, false, route2, false)) {
        device = kept;
        change.undo = false;
        show_choice(*box, device.veiligheidtype_volgnr);
        return;
    }
    if (!route2 && (model::is_schakelaar_of_aansluitklem(device) || model::automaat_is_dIdt(device)))
        device.fuse_in_serie = false;
    form.zet_alles();
}

// What the form does after a change in one of the panels' options: the station's questions and
// dialogs on its working records, and its refills. A check box passes its tick as the value.
std::function<void(model::Change &)> ps_option_step(ParameterSetForm &form, PanelInput input)
{
    ParameterSetForm *f = &form;
    switch (input) {
    case PanelInput::neutral: return [f](model::Change &) { f->zet_alles(); };
    case PanelInput::single_core:
        return [f](model::Change &) {
            // The choice follows the type where the type fixes it.
            model::lijst2 &k = *f->rec().zlk;
            const int by_type = model::velmotypen()[k.velmotype_volgnr].enkeladerig;
            if ((by_type == 1 && !k.een_aderig) || (by_type == 0 && k.een_aderig)) {
                services::toon_bericht(u"dialogs.single_core.not_for_type");
                k.een_aderig = by_type == 1;
                show_choice(*f->construction().CbB_een_aderig, k.een_aderig ? 1 : 0);
            }
            f->na_velmo_params_controls();
        };
    case PanelInput::fire_retention:
        return [f](model::Change &change) {
            model::lijst2 &k = *f->rec().zlk;
            k.is_fb = change.value != 0 ? 60 : 0;
            sizing::opvragen_velmo_voor_functiebehoud(f->module(), k, change.value != 0);
        };
    case PanelInput::flexible:
        return [f](model::Change &) {
            doe_edit_flexibel_al(f->module(), *f->rec().zlk);
            f->zet_velmo_konstruktie_controls();
        };
    case PanelInput::size_system:
        return [f](model::Change &) {
            model::lijst2 &k = *f->rec().zlk;
            k.is_awg = std::max(f->construction().CbB_AWG->currentIndex(), 0);
            if (k.velmotype_volgnr > 8)
                model::instellen_mm2_AWG(k.is_awg);
            f->zet_velmo_params_controls();
        };
    case PanelInput::max_core_temperature:
        return [f](model::Change &change) {
            model::lijst2 &k = *f->rec().zlk;
            const int type = k.velmotype_volgnr;
            if (change.text.trimmed() == QStringLiteral("default") || !model::read_typed_number(change.text).valid)
                k.temp_core_maxbedrijfstemp = model::velmotypen()[type].velmomaxbedrijfstemp;
            else
                k.temp_core_maxbedrijfstemp =
                    std::round(model::from_shown_unit(Unit::temperature, model::read_typed_number(change.text).value));
            sizing::check_max_velmo_bedrijfs_temperatuur(f->module(), 0, QString(), k);
        };
    case PanelInput::sheath_parameters:
        return [f](model::Change &) {
            doe_edit_mantelparameters_al(*f->rec().zlk);
            f->zet_velmo_controls();
        };
    case PanelInput::double_laying:
        return [f](model::Change &change) {
                const bool tick = change.value != 0;
            f->rec().zlk->dubbele_legwijze = tick;
            if (sizing::functiebehoud_gelijk_met_dubbeleroute_gekozen(1, 0, QString(), tick, engineering::check_is_fb(*f->rec().zlk), false)) {
                f->rec().zlk->dubbele_legwijze = false;
                f->zet_alles();
                change.undo = false;
                return;
            }
            f->second_route_dialog();
            sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(*f->rec().zlk, *f->rec().zlk_r2);
            f->zet_alles();
        };
    case PanelInput::ducts:
        return [f](model::Change &) {
            doe_aantalbanen_ernaastonder(f->module(), *f->rec().zlk);
            f->zet_velmo_ligging_controls();
        };
    case PanelInput::parallel_beside:
        return [f](model::Change &change) {
            if (change.value != 0)
                doe__Edit_naast_elkaar_ivmparallmeetellen(1, *f->rec().zlk);
            else
                f->rec().zlk->naast_elkaar_ivmparallmeetellen = 0;
        };
    case PanelInput::ground_cyclic:
        return [f](model::Change &change) {
            if (change.value != 0)
                do_edit_grondcyclus(*f->rec().zlk, true);
        };
    case PanelInput::ship_duty:
        return [f](model::Change &change) {
                if (change.value != 0)
                sizing::opvragen_factor_schip_intermittend(f->module(), f->question_context(), QString(), *f->rec().basis_geg, *f->rec().zlk);
        };
    case PanelInput::bow_thruster:
        return [f](model::Change &change) {
                if (change.value != 0)
                sizing::opvragen_factor_isboegschroef(f->module(), f->question_context(), QString(), *f->rec().basis_geg, *f->rec().zlk);
        };
    case PanelInput::shorter_life:
        return [f](model::Change &change) {
            if (change.value != 0)
                sizing::doe_verwerken_korterelevensduur(f->module(), f->question_context(), QString(), *f->rec().zlk, true);
            else
                f->rec().zlk->korterelevensduur = 0;
        };
    // A setting makes the device one with an instantaneous release.
    case PanelInput::instantaneous:
        return [f](model::Change &change) {
            if (change.value > 0.001)
                f->rec().schakeling->instantaneous = 1;
        };
    case PanelInput::panel_temperature:
        return [f](model::Change &change) {
            model::lijst5 &s = *f->rec().schakeling;
            QComboBox *box = f->protection().CbB_temp_panel;
            if (box->currentIndex() == 0 && change.text == box->itemText(0))
                s.temp_panel = 99;
            else
                s.temp_panel = std::round(model::from_shown_unit(Unit::temperature, model::read_typed_number(change.text).value));
        };
    case PanelInput::device_in_series:
        return [f](model::Change &change) {
            model::lijst5 &s2 = *f->rec().schakeling_r2;
            if (change.value != 0 && (s2.veiligheidtype_volgnr < 1 || s2.veiligheidtype_volgnr > 2000)) {
                s2.veiligheidtype_serienr = ps_general_breaker_serial;
                model::veiligheidtype_serienr_naar_volgnr(f->module(), 0, QString(), s2, false);
            }
            f->zet_veiligheid_controls();
        };
    // The limiting question keeps a limiting value the device already has.
    case PanelInput::limiting:
        return [f](model::Change &) {
            model::lijst5 &s = *f->rec().schakeling;
            sizing::ingestelde_CB_limiterend_opvragen(f->protection().CB_limiterend->isChecked(), s);
            f->protection().CB_limiterend->setChecked(s.limiterend >= 1);
        };
    case PanelInput::dc_suitable:
        return [f](model::Change &) {
                sizing::doe_verwerken_keuze_DC(f->module(), *f->rec().basis_geg, *f->rec().schakeling);
            f->protection().CB_automaat_is_DC_geschikt->setChecked(f->rec().schakeling->automaat_is_DC_geschikt);
        };
    case PanelInput::n50hz_suitable:
        return [f](model::Change &) {
                sizing::doe_verwerken_keuze_n50Hz(1, *f->rec().basis_geg, *f->rec().schakeling);
            f->protection().CB_automaat_is_n50Hz_geschikt->setChecked(f->rec().schakeling->automaat_is_n50Hz_geschikt);
        };
    case PanelInput::rule_80_percent:
        return [f](model::Change &) {
            f->protection().CB_prcnt80_is_nvt->setChecked(sizing::doe_opvragen_CB_prcnt80_is_nvt(*f->rec().schakeling));
        };
    default: return {};
    }
}

// The sub-form panels' host: the working records are the place, and each change the panels
// pass on does here what the form's handler does after it: the form's own step where it has
// one, else the step both forms share (with the form's module number toward the dialogs).
class ParameterSetPanelHost final : public CircuitPanelHost {
public:
    explicit ParameterSetPanelHost(ParameterSetForm &form) : form_(form) {}
    model::PlaceRecords place() override { return form_.rec(); }
    const UnshownControls &unshown() const override;
    bool binds_options() const override { return true; }
    // The fire and smoke class as a parameter set has it.
    std::optional<FireClassChoice> fire_class() const override { return FireClassChoice{.parameter_set = true}; }
    std::function<void(model::Change &)> step(PanelInput input) override;

private:
    ParameterSetForm &form_;
};

const UnshownControls &ParameterSetPanelHost::unshown() const { return form_.unshown(); }

std::function<void(model::Change &)> ParameterSetPanelHost::step(PanelInput input)
{
    if (std::function<void(model::Change &)> own = form_.own_step(input))
        return own;
    return parameter_set_step(form_, input);
}

} // namespace

const UnshownControls &parameter_set_unshown()
{
    static const UnshownControls unshown{
        .base = {
            BaseDataControl::L_soortbelasting, BaseDataControl::CbB_belastingtype,
            BaseDataControl::B_doe_edit_DCinstellingen, BaseDataControl::L_vermogen1, BaseDataControl::CbB_kw,
            BaseDataControl::L_vermogen2, BaseDataControl::B_Tool_motorrendement, BaseDataControl::L_stroomIb1,
            BaseDataControl::E_nom_stroom, BaseDataControl::L_stroomIb2, BaseDataControl::L_cosinus1,
            BaseDataControl::E_cosinus, BaseDataControl::B_cosinus_standaardmotor, BaseDataControl::B_switch_ACDC,
            BaseDataControl::B_switch_phases, BaseDataControl::B_motor_is_uit_standaard_reeks,
            BaseDataControl::L_asymmetrie1, BaseDataControl::E_asymmetrie, BaseDataControl::L_asymmetrie2,
            BaseDataControl::L_aanrakingsveilig_tijd, BaseDataControl::P_wijze_van_aanloop,
            BaseDataControl::RG_voorachterFO, BaseDataControl::P_voorachterFO,
        },
        .construction = {
            ConstructionControl::B_type_velmo_vorig, ConstructionControl::B_afscherming_info,
            ConstructionControl::IMG_een_aderig, ConstructionControl::B_wizard_enkeladerig, ConstructionControl::L_mm2,
            ConstructionControl::L_brand_en_rookklasse2, ConstructionControl::L_brand_en_rookklasse3,
            ConstructionControl::CB_millikencompensatie,
        },
        .laying = {
            LayingControl::L_ligging1, LayingControl::L_ligging2, LayingControl::L_velmo_configuratie1,
            LayingControl::L_velmo_configuratie2, LayingControl::B_naast_elkaar_wizard, LayingControl::IMG_platvlakgelegd,
            LayingControl::CB_eenaderig_bundelsopafstand, LayingControl::IMG_eenaderig_bundelsopafstand,
            LayingControl::CB_EX, LayingControl::CB_eris_windzonstof, LayingControl::L_mantelkleur,
            LayingControl::CbB_mantelkleur, LayingControl::L_velmoofBedrading, LayingControl::B_wizard_toepassing,
            LayingControl::L_PVinfo, LayingControl::B_wizardPV,
        },
        .parameters = {
            ParametersControl::L_stroomvoerendeaders, ParametersControl::CbB_stroomvoerendeaders,
            ParametersControl::L_aarde_buitenlangs_velmo, ParametersControl::CbB_aarde_buitenlangs_velmo,
            ParametersControl::B_naar_max_afstand, ParametersControl::CB_kontinuebelasting_enmaximaal,
            ParametersControl::CB_correctieRth_bij_lagetemp, ParametersControl::CB_supergeleidend,
            ParametersControl::CB_spanningsverlies_bij_stroom_iz, ParametersControl::P_parameterslevensduur1,
            ParametersControl::P_parameterslevensduur2,
        },
        .protection = {
            ProtectionControl::B_type_veiligheid_wizard, ProtectionControl::B_type_veiligheid_vorig,
            ProtectionControl::L_veiligheid, ProtectionControl::E_zekeringsterkte, ProtectionControl::L_zekeringsterkte2,
            ProtectionControl::CbB_instantaneous_r2, ProtectionControl::L_veiligheid_ik1,
            ProtectionControl::E_veiligheid_Icu, ProtectionControl::L_veiligheid_ik2,
            ProtectionControl::CB_kleinerezekeringtoegestaan, ProtectionControl::CB_filiatie,
            ProtectionControl::L_zekeringsterkte_r2, ProtectionControl::E_zekeringsterkte_r2,
            ProtectionControl::SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2,
        },
    };
    return unshown;
}

std::function<void(model::Change &)> parameter_set_step(ParameterSetForm &form, PanelInput input)
{
    ParameterSetForm *f = &form;
    switch (input) {
    case PanelInput::fire_class: return [f](model::Change &) { f->zet_brandklasse(); };
    case PanelInput::earthing_system:
        return [f](model::Change &) {
                do_voorbereiden_en_openen_aanrakingsveilig(f->module(), f->base().CbB_stroomstelsel->currentIndex(), *f->rec().basis_geg,
                                                                *f->rec().zlk);
            f->zet_alles();
        };
    case PanelInput::phases:
        return [f](model::Change &) {
                model::lijst1 &b = *f->rec().basis_geg;
            int item = f->base().CbB_aantalfasen->currentIndex();
            if (model::program_state().trafomodule_verbonden_netwerk)
                item = 1;
            b.acdc_is_ac = item != 2;
            b.fasen_is_3 = item == 1;
            Check_DC_van_naar_AC_instellingen(f->module(), b, *f->rec().zlk, *f->rec().schakeling);
            Check_DC_instellingen_typeautomaat(b, *f->rec().schakeling);
            const model::lijst5 &s = *f->rec().schakeling;
            f->rec().zlk->nul = item == 1 && !(model::is_voeding_I(s) || model::is_voeding_kW(s) || model::is_PV_kw(s)) ? 0 : 1;
            f->zet_alles();
        };
    case PanelInput::zuded_type:
        return [f](model::Change &change) {
            // The list only chooses; the zuded data dialog decides what the zuded takes.
                const model::lijst2 kept = *f->rec().zlk;
            f->close_button()->setFocus();
            const int chosen = f->construction().CbB_type_velmo->currentIndex();
            if (!do_opvragen_velmogegevens(f->module(), 0, kept.velmotype_volgnr, chosen, *f->rec().basis_geg, *f->rec().zlk,
                                                    *f->rec().schakeling, false))
                *f->rec().zlk = kept;
            change.undo = false;
            f->zet_alles();
        };
    case PanelInput::screen:
        return [f](model::Change &change) {
            if (!sizing::doe_verwerken_CbB_afscherming(f->construction().CbB_afscherming->currentIndex(), *f->rec().zlk)) {
                change.undo = false;
                return;
            }
            engineering::check_velmotypeisafgeschermd_maarisafgezet(*f->rec().zlk);
            f->zet_alles();
        };
    case PanelInput::earth_core: return [f](model::Change &) { f->zet_alles(); };
    case PanelInput::laying:
        return [f](model::Change &) {
            f->zet_controls_in_de_grond();
            f->zet_velmo_controls();
        };
    case PanelInput::laying_r2:
        return [f](model::Change &) {
            f->second_route_dialog();
            f->zet_controls_in_de_grond();
        };
    case PanelInput::configuration_r2: return [f](model::Change &) { f->second_route_dialog(); };
    case PanelInput::length:
        return [f](model::Change &) {
            // A length typed in feet is kept to the whole metre.
            if (!services::GradenCF_is_C)
                f->rec().zlk->lengte = std::round(f->rec().zlk->lengte);
        };
    case PanelInput::ambient_temperature:
        return [f](model::Change &) {
            model::lijst2 &k = *f->rec().zlk;
            k.temp_amb = std::round(k.temp_amb);
            sizing::check_max_velmo_bedrijfs_temperatuur(f->module(), 0, QString(), k);
        };
    case PanelInput::soil_resistance: return [f](model::Change &) { f->zet_controls_in_de_grond(); };
    case PanelInput::device_type: return [f](model::Change &change) { ps_device_type_changed(*f, change, false); };
    case PanelInput::device_type_r2: return [f](model::Change &change) { ps_device_type_changed(*f, change, true); };
    case PanelInput::thermal_setting:
    case PanelInput::earth_leakage: return [f](model::Change &) { f->zet_veiligheid_controls(); };
    case PanelInput::step_up: return ps_step_up(f, f->protection().SPIN_veiligheid_plus, false);
    default: return ps_option_step(*f, input);
    }
}

std::unique_ptr<CircuitPanelHost> make_parameter_set_host(ParameterSetForm &form)
{
    return std::make_unique<ParameterSetPanelHost>(form);
}

} // namespace velmo::dialogs
