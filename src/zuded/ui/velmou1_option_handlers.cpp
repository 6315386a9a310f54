// The options of the single-zuded window around the laying and the devices: trays beside and
// below, wind, sun and dust, the second route, single-core laying, the corrections at high and
// low operating temperature, the 80 % rule of switchgear, the motor's starting time, the
// upstream device's thermal setting, and the two switches of the supply (phases, AC or DC).
// None of them calculates; Calculate sizes with what they set.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_DCinstellingen_al_form.h"
#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"
#include "dialogs/ui/Edit_stofwind_al_form.h"
#include "dialogs/ui/Edit_tweederoute_al_form.h"
#include "engineering/supply_kind_switch.h"
#include "engineering/zuded_predicates.h"
#include "model/circuit_codes.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"
#include "sizing/questions_limiting.h"
#include "sizing/temperature_checks.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_option_boxes.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QCheckBox>
#include <QComboBox>

namespace velmo::zuded {

namespace {

using model::Reading;

constexpr int option_ground_method = 6;

void changed_and_remembered(Tvelmou1_form &form, int caller)
{
    reset_hints_met_berekeningsresultaat_u1(form, false, caller);
    onthoud_parameters_u1(form);
}

void second_route(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    dialogs::doe_edit_tweederoute_al(1, d.basis_geg_afgaand, d.zlk_afgaand, d.zlk_afgaand_r2, d.schakeling_afgaand);
}

// Double laying on or off. A zuded that keeps its function in a fire cannot take a second
// route: the box goes off again and the change is handled as an untick.
void double_laying(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    QCheckBox *box = form.ui().CB_dubbele_legwijze;
    if (box->isChecked() && engineering::check_is_fb(d.zlk_afgaand)
        && sizing::functiebehoud_gelijk_met_dubbeleroute_gekozen(1, 0, QString(), true, true, false))
        box->setChecked(false);
    const bool was_on = d.zlk_afgaand.dubbele_legwijze;
    d.zlk_afgaand.dubbele_legwijze = box->isChecked();
    form.zet_velmo_ligging_controls_u1();
    if (was_on && !d.zlk_afgaand.dubbele_legwijze && d.zlk_afgaand.legwijze != option_ground_method && d.zlk_afgaand_r2.legwijze == option_ground_method
        && d.zlk_afgaand.afgeschermd > 0 && !model::is_vsd(d.schakeling_afgaand))
        services::toon_bericht(QStringLiteral("zuded.screen.still_screened_not_in_ground"));
    if (d.zlk_afgaand.dubbele_legwijze) {
        second_route(form);
        form.zet_velmo_ligging_controls_u1();
    }
    sizing::opmerken_dubbele_legwijze_en_correctiehogerebedrijfstempindegrond(d.zlk_afgaand, d.zlk_afgaand_r2);
    form.zet_velmo_params_controls_u1();
}

// The supply switched between three and one phase, or between AC and DC: the panels that
// depend on the voltage and the phases show the new supply.
void supply_switched(Tvelmou1_form &form, int caller)
{
    form.zet_basis_geg_controls_u1();
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_veiligheid_controls_u1();
    changed_and_remembered(form, caller);
}

void switch_phases(Tvelmou1_form &form)
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    // A DC circuit has no phases to switch.
    if (!b.acdc_is_ac)
        return;
    if (b.fasen_is_3)
        engineering::parameters_instellen_van_3_naar_1fase(b);
    else
        engineering::parameters_instellen_van_1_naar_3fase(b);
    supply_switched(form, 140);
}

void switch_acdc(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    model::lijst1 &b = d.basis_geg_afgaand;
    QString question;
    if (b.acdc_is_ac) {
        engineering::parameters_instellen_van_AC_naar_DC(b);
        question = QStringLiteral("zuded.supply_strength.set_for_dc");
    } else {
        engineering::parameters_instellen_van_DC_naar_AC(b);
        question = QStringLiteral("zuded.supply_strength.set_for_ac");
    }
    if (services::toon_bericht(question) == platform::ResultFirst)
        dialogs::Check_DC_van_naar_AC_instellingen(1, b, d.zlk_afgaand, d.schakeling_afgaand);
    supply_switched(form, 141);
}

// The 80 % rule: the answer to the load question decides the tick, not the click.
void rule_80_percent(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    if (!ui.B_calculate->isHidden() && ui.B_calculate->isEnabled())
        ui.B_calculate->setFocus();
    else if (!ui.SPIN_veiligheid_plus->isHidden() && ui.SPIN_veiligheid_plus->isEnabled())
        ui.SPIN_veiligheid_plus->setFocus();
    ui.CB_prcnt80_is_nvt->setChecked(sizing::doe_opvragen_CB_prcnt80_is_nvt(rec().schakeling_afgaand));
    zet_CbB_type_veiligheid_hint(form, false);
}

} // namespace

void bind_option_fields(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou1_form *f = &form;

    binder.bind({.control = ui.CB_correctieRth_bij_lagetemp,
                 .field = zlk_field("correctieRth_bij_lagetemp"),
                 .reading = Reading::checked,
                 .step = [f](model::Change &) { f->set_kleuren_vande_panelen_u1(); },
                 .marks_stale = false});
    binder.bind({.control = ui.CbB_thermisch_instelbaar_voorbev,
                 .field = voorbev_field("th_bev"),
                 .reading = Reading::item_index,
                 .marks_stale = false,
                 .undo = false});

    // The pictures and buttons act on every click.
    ui.P_velmo_ligging->click_boxes_by_pictures(form);
    form.on_click(ui.IMG_een_aderig, [f] {
        model::lijst2 &k = rec().zlk_afgaand;
        k.een_aderig = !k.een_aderig;
        doe_wijzigingen_een_aderig_u1(*f);
        f->zet_velmo_konstruktie_controls_u1();
        f->zet_velmo_ligging_controls_u1();
        changed_and_remembered(*f, 143);
    });
    form.on_click(ui.B_dubbele_legwijze, [f] {
        second_route(*f);
        f->zet_velmo_params_controls_u1();
        reset_hints_met_berekeningsresultaat_u1(*f, false, 144);
        f->zet_velmo_ligging_controls_u1();
    });
    form.on_click(ui.B_doe_edit_DCinstellingen, [] {
        model::DataModel &d = rec();
        dialogs::doe_edit_DCinstellingen(1, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand);
    });
    form.on_click(ui.B_switch_phases, [f] { switch_phases(*f); });
    form.on_click(ui.B_switch_ACDC, [f] { switch_acdc(*f); });
}

std::function<void(model::Change &)> option_field_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    Tvelmou1_form *f = &form;
    switch (input) {
    case PanelInput::ducts:
        return [f](model::Change &) {
            model::lijst2 &k = rec().zlk_afgaand;
            dialogs::doe_aantalbanen_ernaastonder(1, k);
            f->ui().B_calculate->setFocus();
            f->zet_velmo_ligging_controls_u1();
            // The tick follows the trays, also after a cancelled dialog (the refill leaves the
            // box being clicked alone).
            f->ui().CB_aantalbanen_ernaastonder->setChecked(k.aantalbanen_eronder > 0 || k.aantalbanen_ernaast > 0);
        };
    case PanelInput::double_laying: return [f](model::Change &) { double_laying(*f); };
    case PanelInput::wind_sun_dust:
        return [f](model::Change &) {
            dialogs::doe_edit_stofwind_al(1, rec().zlk_afgaand);
            f->ui().B_calculate->setFocus();
            f->zet_velmo_ligging_controls_u1();
        };
    case PanelInput::spaced_bundles: return [f](model::Change &) { f->zet_velmo_ligging_controls_u1(); };
    case PanelInput::no_motor_start_drop: return [](model::Change &change) { change.marks_stale = false; };
    case PanelInput::rated_current_basis:
        return [f](model::Change &change) {
            change.marks_stale = false;
            zet_gids_u1(*f);
        };
    case PanelInput::flat: return [f](model::Change &) { f->zet_velmo_ligging_controls_u1(); };
    case PanelInput::rule_80_percent:
        return [f](model::Change &change) {
            change.marks_stale = change.undo = false;
            rule_80_percent(*f);
        };
    default: return {};
    }
}

} // namespace velmo::zuded

