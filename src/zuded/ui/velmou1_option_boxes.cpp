// The option check boxes and small fields of the single-zuded window: harmonics, motor
// efficiency class, single-core, instantaneous settings, panel temperature, spacing, vertical
// laying, the short-circuit calculation, ship duties, insulation, EX, the size system, cyclic
// load in the ground, the breaker options, cascading, fire retention and the life and load
// options. Each writes its field on the user's own change, refreshes what depends on it and
// leaves the sizing to Calculate.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "engineering/transformer_coupling.h"
#include "engineering/circuit_queries.h"
#include "engineering/zuded_predicates.h"
#include "files/calculate_run.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "sizing/questions_fire_ex.h"
#include "sizing/questions_frequency.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"
#include "sizing/questions_limiting.h"
#include "sizing/questions_motor.h"
#include "sizing/questions_ship.h"
#include "sizing/questions_support.h"
#include "sizing/questions_temperature.h"
#include "sizing/temperature_checks.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_option_boxes.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

// A named namespace: the module builds in unity chunks, where two anonymous helpers of one
// name would collide.
namespace option_boxes {

using model::NoticeFlag;
using model::Reading;

void focus_calculate(Tvelmou1_form &form) { form.ui().B_calculate->setFocus(); }

void changed_and_remembered(Tvelmou1_form &form, int caller)
{
    reset_hints_met_berekeningsresultaat_u1(form, false, caller);
    onthoud_parameters_u1(form);
}

// A notice with "OK", "niet meer tonen" and "open help": the help opens on the control's key
// and the notice comes back; "niet meer tonen" sets the flag.
void notice_with_help(NoticeFlag flag, QStringView key, const char *control)
{
    if (!model::mag_tonen(flag))
        return;
    const services::Boodschap message = services::catalogue_message(key);
    if (sizing::boodschap_met_helplus(message, 2, sizing::helpsleutel_velmou1(QString::fromLatin1(control))) == 7)
        model::niet_meer_tonen(flag);
}

// The panel temperature of the own device against its calibration temperature: a colder panel
// may give a thicker zuded, a warmer one a thinner.
void panel_temperature_notice(int temperature)
{
    const model::lijst5 &s = rec().schakeling_afgaand;
    const int calibration = model::veiligheidtypen()[std::clamp(int(s.veiligheidtype_volgnr), 0, 2000)].calibratietemp_veiligheid;
    if (temperature == 99 || temperature == calibration)
        return;
    if (temperature < calibration)
        model::toon_melding(NoticeFlag::getoond_lagere_panel_temp_leidt_thermisch_tot_hogere_doorsnede, services::catalogue_message(QStringLiteral("zuded.panel_temperature.lower_than_device")));
    else
        model::toon_melding(NoticeFlag::getoond_hogere_panel_temp_leidt_thermisch_tot_lagere_doorsnede, services::catalogue_message(QStringLiteral("zuded.panel_temperature.higher_than_device")));
}

// "default" keeps the device's own standard (99) on the own device; a temperature, typed in
// the window's unit, goes to the own and the upstream device.
void panel_temperature(Tvelmou1_form &form, model::Change &change)
{
    model::DataModel &d = rec();
    QComboBox *box = form.ui().CbB_temp_panel;
    if (box->count() > 0 && change.text == box->itemText(0)) {
        d.schakeling_afgaand.temp_panel = 99;
    } else {
        double shown = model::read_typed_number(change.text).value;
        if (!services::GradenCF_is_C)
            shown = services::FtoC(shown);
        const int temperature = int(std::lround(shown));
        d.schakeling_afgaand.temp_panel = temperature;
        d.schakeling_voorbev.temp_panel = temperature;
        panel_temperature_notice(temperature);
    }
    change.value = d.schakeling_afgaand.temp_panel;
}

void extra_insulation(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    k.isolatie_extra = form.ui().CB_isolatie_extra->isChecked();
    reset_hints_met_berekeningsresultaat_u1(form, false, 72);
    if (k.isolatie_extra)
        notice_with_help(NoticeFlag::getoond_isolatie_extra_niet_in_norm, u"zuded.insulation.additional_for_high_voltage", "CB_isolatie_extra");
    onthoud_parameters_u1(form);
}

void cascading(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    d.schakeling_afgaand.filiatie = form.ui().CB_filiatie->isChecked() ? 1 : 0;
    form.ui().E_veiligheid_Icu->setText(QStringLiteral(" ?"));
    if (d.schakeling_afgaand.filiatie == 1) {
        model::lijst5 &v = d.schakeling_voorbev;
        if (model::is_zekering(v))
            services::toon_bericht(QStringLiteral("zuded.backup_fuse.limiting_in_icu"));
        notice_with_help(NoticeFlag::getoond_limiteren_beperktnietdekortsluitlengte, u"zuded.backup_fuse.limiting_reduces_icu_only", "CB_filiatie");
        if (v.limiterend == 0 && model::is_automaat(v)) {
            services::toon_bericht(QStringLiteral("zuded.backup_fuse.set_limiting"));
            v.limiterend = 1;
        }
    }
    form.zet_veiligheid_controls_u1();
    form.zet_voorbev_veiligheid_controls();
    onthoud_parameters_u1(form);
}

// After the panel took the tick (and took it back on a double route): the zone's questions,
// and the screen in place of a separate earth conductor.
void ex_zone(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    sizing::opvragen_velmo_voor_EX(1, 0, QString(), k);
    model::maak_velmo_afgeschermd_ipv_aarde(k);
    form.zet_velmo_ligging_controls_u1();
    form.ui().CB_EX->setChecked(k.EX_ja);
    changed_and_remembered(form, 73);
}

void fire_retention(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    QCheckBox *box = form.ui().CB_is_fb;
    if (sizing::functiebehoud_gelijk_met_dubbeleroute_gekozen(1, 0, QString(), box->isChecked(), k.dubbele_legwijze, false))
        box->setChecked(false);
    if (box->isChecked()) {
        sizing::opvragen_velmo_voor_functiebehoud(1, k, true);
        focus_calculate(form);
        box->setChecked(engineering::check_is_fb(k));
    } else {
        sizing::opvragen_velmo_voor_functiebehoud(1, k, false);
    }
    changed_and_remembered(form, 86);
}

void size_system(Tvelmou1_form &form, int item)
{
    model::lijst2 &k = rec().zlk_afgaand;
    // The size system of every place and the active series are what a list run reads: refused
    // while one goes on, the box showing the system as it is.
    if (files::project_wacht_op_berekening()) {
        dialogs::show_choice(*form.ui().CbB_AWG, k.is_awg);
        return;
    }
    k.is_awg = item;
    // The user asked for the zuded-type list: the type box takes the focus, its list one key
    // away.
    if (model::do_instellen_AWG_vanuit_u1(k))
        form.ui().CbB_type_velmo->setFocus();
    form.zet_velmo_konstruktie_controls_u1();
    changed_and_remembered(form, 76);
}

void bow_thruster(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    form.set_kleuren_vande_panelen_u1();
    d.zlk_afgaand.isboegschroef = form.ui().CB_isboegschroef->isChecked();
    if (d.zlk_afgaand.isboegschroef)
        sizing::opvragen_factor_isboegschroef(1, 0, QString(), d.basis_geg_afgaand, d.zlk_afgaand);
    if (d.zlk_afgaand.isboegschroef) {
        form.zet_velmo_params_controls_u1();
        changed_and_remembered(form, 71);
    } else {
        focus_calculate(form);
        form.ui().CB_isboegschroef->setChecked(false);
    }
}

void ship_duty(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    form.set_kleuren_vande_panelen_u1();
    d.zlk_afgaand.schip_intermittend = form.ui().CB_schip_intermittend->isChecked();
    if (d.zlk_afgaand.schip_intermittend)
        d.zlk_afgaand.schip_intermittend = sizing::opvragen_factor_schip_intermittend(1, 0, QString(), d.basis_geg_afgaand, d.zlk_afgaand);
    sizing::controleren_hogere_bedrijfstemperauur_mogelijk(1, 0, QStringLiteral(" "), d.zlk_afgaand);
    form.zet_velmo_params_controls_u1();
    changed_and_remembered(form, 90);
}

void cyclic_ground_load(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    QCheckBox *box = form.ui().CB_grond_intermittend;
    if (box->isChecked()) {
        form.set_kleuren_vande_panelen_u1();
        dialogs::do_edit_grondcyclus(k, true);
        box->setChecked(k.grond_intermittend_keuze > 0);
    } else {
        k.grond_intermittend_keuze = 0;
    }
    changed_and_remembered(form, 79);
}

void breaker_suitability(Tvelmou1_form &form, QCheckBox *box, bool model::lijst5::*flag, bool dc, int caller)
{
    model::DataModel &d = rec();
    d.schakeling_afgaand.*flag = box->isChecked();
    if (dc)
        sizing::doe_verwerken_keuze_DC(1, d.basis_geg_afgaand, d.schakeling_afgaand);
    else
        sizing::doe_verwerken_keuze_n50Hz(1, d.basis_geg_afgaand, d.schakeling_afgaand);
    focus_calculate(form);
    box->setChecked(d.schakeling_afgaand.*flag);
    form.zet_veiligheid_controls_u1();
    changed_and_remembered(form, caller);
}

void shorter_life(Tvelmou1_form &form)
{
    model::lijst2 &k = rec().zlk_afgaand;
    QCheckBox *box = form.ui().CB_korterelevensduur;
    if (box->isChecked())
        sizing::doe_verwerken_korterelevensduur(1, 0, QString(), k, true);
    else
        k.korterelevensduur = 0;
    if (k.korterelevensduur == 0)
        box->setChecked(false);
    changed_and_remembered(form, 88);
}

void longer_short_circuit(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    bool permitted = form.ui().CB_kortsluitingmaglangerduren->isChecked();
    engineering::doe_opvragen_kortsluitingmaglangerduren(d.basis_geg_afgaand, d.schakeling_afgaand, permitted);
    form.ui().CB_kortsluitingmaglangerduren->setChecked(permitted);
    changed_and_remembered(form, 89);
}

void no_short_circuit(Tvelmou1_form &form)
{
    model::lijst1 &b = rec().basis_geg_afgaand;
    if (!b.doeGeenKortsluitberekening)
        model::set_supply_kind(b, model::SupplyKind::currents_in_kA);
    toon_extravelmo_in_velmou1(form);
    form.zet_images_en_teksten_inschema_linksboven();
    form.zet_voorbev_veiligheid_controls();
    form.zet_basis_geg_controls_u1();
}

} // namespace option_boxes

using model::NoticeFlag;

void doe_wijzigingen_een_aderig_u1(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    model::lijst2 &k = d.zlk_afgaand;
    const model::velmotype &type = model::velmotypen()[std::clamp(int(k.velmotype_volgnr), 0, 2000)];
    const int single = type.enkeladerig;
    if ((single == 1 && !k.een_aderig) || (single == 0 && k.een_aderig)) {
        services::toon_bericht(QStringLiteral("zuded.single_core.does_not_match_type"));
        k.een_aderig = single == 1;
        form.ui().CbB_een_aderig->setCurrentIndex(single == 1 ? 1 : 0);
    }
    if (k.een_aderig && k.temp_core_maxbedrijfstemp == type.velmomaxbedrijfstemp && model::project_globals().laatste_wizard_bedrading_gekozen == 0 &&
        d.basis_geg_afgaand.Unet < 500.5)
        model::toon_melding(NoticeFlag::getoond_bedradingmaxbedrijfstemp_is_80procent, services::catalogue_message(QStringLiteral("zuded.panel_wiring.80_percent_temperature")));
}

void bind_option_boxes(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    model::RecordBinder &binder = form.binder();
    Tvelmou1_form *f = &form;
    using namespace option_boxes;
    using model::Reading;

    // Plain options: the box writes its field, Calculate does the rest.
    const struct {
        QWidget *control;
        model::FieldRef field;
    } plain[] = {
        {ui.CB_kontinuebelasting_enmaximaal, zlk_field("kontinuebelasting_enmaximaal")},
        {ui.CB_spanningsverlies_bij_stroom_iz, zlk_field("spanningsverlies_bij_stroom_iz")},
        {ui.CB_incl_terugwerking_en_nauwkeurigheidspanning, basis_field("incl_terugwerking_en_nauwkeurigheidspanning")},
    };
    for (const auto &option : plain)
        binder.bind({.control = option.control, .field = option.field, .reading = Reading::checked});
    binder.bind({.control = ui.CB_kleinerezekeringtoegestaan,
                 .field = schakeling_field("kleinerezekeringtoegestaan"),
                 .reading = Reading::checked,
                 .marks_stale = false,
                 .undo = false});
    binder.bind({.control = ui.CB_doegeenkortsluitberekening,
                 .field = basis_field("doeGeenKortsluitberekening"),
                 .reading = Reading::checked,
                 .step = [f](model::Change &) { no_short_circuit(*f); }});
    binder.bind({.control = ui.CB_afgaande_voorbev_is_trafo_beveiliging,
                 .step =
                     [f](model::Change &change) {
                         QCheckBox *box = f->ui().CB_afgaande_voorbev_is_trafo_beveiliging;
                         model::ProgramState &ps = model::program_state();
                         // Coupled, the upstream device becomes a copy of the transformer's, which a
                         // list run on its worker sizes: refused while one goes on, the box as it was.
                         if (ps.trafomodule_verbonden_afgaand && files::project_wacht_op_berekening()) {
                             box->setChecked(ps.afgaande_voorbev_is_trafo_beveiliging);
                             change.undo = false;
                             return;
                         }
                         ps.afgaande_voorbev_is_trafo_beveiliging = box->isChecked();
                         engineering::maak_type_backup_afgaande_beveiliging_gelijk_aan_trafobeveiliging();
                         f->zet_images_en_teksten_inschema_linksboven();
                         f->zet_voorbev_veiligheid_controls();
                     },
                 .marks_stale = false});

    // Small fields.
    // The series device of the second route keeps its own setting.
    binder.bind({.control = ui.CbB_instantaneous_r2,
                 .field = schakeling_r2_field("instantaneous_instelling"),
                 .step = [f](model::Change &) { zet_CbB_type_veiligheid_hint(*f, false); },
                 .step_when_done = true});
    binder.bind({.control = ui.CbB_instantaneous_voorbev,
                 .field = voorbev_field("instantaneous_instelling"),
                 .step =
                     [f](model::Change &) {
                         model::lijst5 &v = rec().schakeling_voorbev;
                         v.instantaneous = v.instantaneous_instelling >= 2 ? 1 : 0;
                         f->zet_voorbev_veiligheid_controls();
                     },
                 .step_when_done = true});

    // Options that ask a question or open a dialog; each handles its own stale mark and undo.
    const auto own = [&binder](QWidget *control, std::function<void()> act) {
        binder.bind({.control = control, .step = [act](model::Change &) { act(); }, .marks_stale = false, .undo = false});
    };
    own(ui.CB_filiatie, [f] { cascading(*f); });
    own(ui.CB_kortsluitingmaglangerduren, [f] { longer_short_circuit(*f); });

    form.on_click(ui.B_motor_is_uit_standaard_reeks, [] { sizing::check_motor_is_uit_standaard_reeks(rec().basis_geg_afgaand); });
    form.on_click(ui.B_cosinus_standaardmotor, [f] {
        sizing::check_motor_heeft_standaard_cosine(rec().basis_geg_afgaand);
        f->zet_basis_geg_controls_u1();
        onthoud_parameters_u1(*f);
    });
}

std::function<void(model::Change &)> option_box_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    using namespace option_boxes;
    Tvelmou1_form *f = &form;
    // An option that asks a question or opens a dialog handles its own stale mark and undo.
    const auto own = [](std::function<void()> act) {
        return [act = std::move(act)](model::Change &change) {
            change.marks_stale = change.undo = false;
            act();
        };
    };
    switch (input) {
    case PanelInput::harmonics:
        return [f](model::Change &) {
            zet_gids_u1(*f);
            f->zet_velmo_params_controls_u1();
        };
    case PanelInput::instantaneous: return [f](model::Change &) { zet_CbB_type_veiligheid_hint(*f, false); };
    case PanelInput::spacing:
        return [f](model::Change &) {
            sizing::melden_getoond_hsvelmos_flat_altijd1D();
            f->zet_velmo_ligging_controls_u1();
            zet_gids_u1(*f);
        };
    case PanelInput::panel_temperature: return [f](model::Change &c) { panel_temperature(*f, c); };
    case PanelInput::single_core:
        return [f](model::Change &) {
            doe_wijzigingen_een_aderig_u1(*f);
            f->zet_velmo_konstruktie_controls_u1();
            f->zet_velmo_ligging_controls_u1();
        };
    case PanelInput::size_system: return own([f] { size_system(*f, f->ui().CbB_AWG->currentIndex()); });
    case PanelInput::extra_insulation: return own([f] { extra_insulation(*f); });
    case PanelInput::fire_retention: return own([f] { fire_retention(*f); });
    case PanelInput::bow_thruster: return own([f] { bow_thruster(*f); });
    case PanelInput::ship_duty: return own([f] { ship_duty(*f); });
    case PanelInput::ground_cyclic: return own([f] { cyclic_ground_load(*f); });
    case PanelInput::dc_suitable:
        return own([f] { breaker_suitability(*f, f->ui().CB_automaat_is_DC_geschikt, &model::lijst5::automaat_is_DC_geschikt, true, 81); });
    case PanelInput::n50hz_suitable:
        return own([f] {
            breaker_suitability(*f, f->ui().CB_automaat_is_n50Hz_geschikt, &model::lijst5::automaat_is_n50Hz_geschikt, false, 82);
        });
    case PanelInput::shorter_life: return own([f] { shorter_life(*f); });
    case PanelInput::ex_zone: return own([f] { ex_zone(*f); });
    default: return {};
    }
}

} // namespace velmo::zuded
