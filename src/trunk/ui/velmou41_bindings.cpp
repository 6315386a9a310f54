// The inputs of the trunk and branch parameter dialog bound to the records of their half. Each
// half places the circuit panels, whose binding tables (options included) the two halves share,
// over its own records through its host, which adds the module's questions and refills; what the
// panels do not bind is the dialog's own table below, written once and applied to each half.
// Handlers that must act only on the user's own change need no guard: the binder passes on
// nothing else. A step that corrects the control under change sets it itself: the binder does
// not refill the control the user is changing.
#include "trunk/ui/velmou41_form.h"

#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_brandveilig_al_form.h"
#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"
#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/device_type_list.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/zuded_type_list.h"
#include "engineering/circuit_queries.h"
#include "engineering/circuit_texts.h"
#include "engineering/electrical_formulas.h"
#include "engineering/fire_class.h"
#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
#include "engineering/zuded_predicates.h"
#include "files/parameter_set_file.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/record_fields.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/max_operating_temperature_rule.h"
#include "sizing/questions_fixed_sizes.h"
#include "sizing/questions_frequency.h"
#include "sizing/questions_general.h"
#include "sizing/questions_ground.h"
#include "sizing/questions_limiting.h"
#include "sizing/questions_motor.h"
#include "trunk/connection_way.h"
#include "trunk/trunk_run.h"
#include "trunk/ui/velmou41_half.h"

#include "ui_velmou41_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace velmo::trunk {

namespace {

using dialogs::PanelInput;
using model::Change;
using model::PlaceRecords;
using model::Reading;

// Module number of the trunk toward the shared dialogs and questions.
constexpr int u41_module = 4;
// The speeds a branch motor may have; any other is set to the default of the frequency.
constexpr int u41_toerentallen[] = {3000, 1500, 1000, 750, 375, 3600, 1800, 1200, 900, 450};

// The circuit codes of the trunk's load types, by their list position.
constexpr int u41_circuit_per_belastingtype[] = {10, 51, 52, 60};

class Velmou41Host final : public dialogs::CircuitPanelHost {
public:
    Velmou41Host(Tvelmou41_form &form, Helft h) : form_(form), h_(h) {}
    model::PlaceRecords place() override { return form_.records(h_); }
    bool binds_itself(const QWidget *control) override
    {
        Ui::base_data_panel &b = form_.helft(h_).basis();
        // The voltage boxes stand for the trunk's phase-to-neutral voltage; the branches' power
        // factor is the trunk record's.
        return control == b.CbB_secundaire_trafo_spanning || (h_ == Helft::branch && control == b.E_cosinus);
    }
    // The panels bind the options too; the module's questions and refills follow below.
    bool binds_options() const override { return true; }
    // The fire and smoke class as a parameter set has it.
    std::optional<dialogs::FireClassChoice> fire_class() const override { return dialogs::FireClassChoice{.parameter_set = true}; }
    std::function<void(Change &)> step(PanelInput input) override;

private:
    Tvelmou41_form &form_;
    Helft h_;
};

// The number of phases.
void fasen_gewijzigd(Tvelmou41_form &form, Helft h)
{
    const PlaceRecords r = form.records(h);
    model::lijst1 &b = *r.basis_geg;
    const int item = form.helft(h).basis().CbB_aantalfasen->currentIndex();
    if (item == 0 || item == 1 || item == 2) {
        b.fasen_is_3 = item == 1;
        b.acdc_is_ac = item != 2;
    }
    form.helft(h).basis().L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(b));
    const model::lijst5 &s = *r.schakeling;
    if (item != 1)
        r.zlk->nul = 1;
    else
        r.zlk->nul = model::is_voeding_I(s) || model::is_voeding_kW(s) || model::is_PV_kw(s) ? 1 : 0;
    form.zet_controls_in_form(h);
    if (h == Helft::trunk) {
        form.zet_nul(h);
        form.zet_afgaande_spanning_control(h);
    }
}

// The zuded type list: the zuded data dialog on the new type; its cancel puts the
// record and the list back.
void velmotype_gewijzigd(Tvelmou41_form &form, Helft h)
{
    const PlaceRecords r = form.records(h);
    model::lijst2 &k = *r.zlk;
    const model::lijst2 bewaard = k;
    form.ui().B_close->setFocus();
    QComboBox *box = form.helft(h).konstruktie().CbB_type_velmo;
    const int nieuw = box->currentIndex();
    if (!dialogs::do_opvragen_velmogegevens(u41_module, Tvelmou41_form::context(h), bewaard.velmotype_volgnr, nieuw, *r.basis_geg,
                                            k, *r.schakeling, false)) {
        k = bewaard;
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(k.velmotype_volgnr);
    }
    form.zet_controls_in_de_grond(h);
    form.zet_velmo_controls(h);
    const model::velmotype &t = model::velmotypen()[k.velmotype_volgnr];
    Velmou41Half &half = form.helft(h);
    if (t.nul_aanwezig == 99 && r.basis_geg->fasen_is_3)
        half.konstruktie().CbB_nul->setFocus();
    else if (t.aarde_aanwezig == 99)
        half.konstruktie().CbB_aarde->setFocus();
}

// The device type list: the device data dialog on the new type.
void veiligheidtype_gewijzigd(Tvelmou41_form &form, Helft h)
{
    const PlaceRecords r = form.records(h);
    model::lijst5 &s = *r.schakeling;
    const model::lijst5 bewaard = s;
    form.ui().B_close->setFocus();
    QComboBox *box = form.helft(h).schakeling().CbB_type_veiligheid;
    if (!dialogs::do_opvragen_veiligheidgegevens({u41_module, Tvelmou41_form::context(h), QString()}, bewaard.veiligheidtype_volgnr,
                                                 box->currentIndex(), {*r.basis_geg, *r.zlk, s}, false, false, false, false)) {
        s = bewaard;
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(s.veiligheidtype_volgnr);
    }
    if (h == Helft::branch)
        form.zet_veiligheid_controls(Helft::branch);
    form.zet_controls_in_form(Helft::trunk);
}

// The branch speed: a speed of the accepted set, else the default of the frequency.
void toerental_gewijzigd(Tvelmou41_form &form, Change &change)
{
    model::lijst1 &b = *form.records(Helft::branch).basis_geg;
    const int standaard = b.freq == 60 || b.freq == 120 ? 1800 : 1500;
    const model::TypedValue typed = model::read_typed_whole_number(change.text);
    const int r = typed.valid ? int(typed.value) : standaard;
    const bool bekend = std::find(std::begin(u41_toerentallen), std::end(u41_toerentallen), r) != std::end(u41_toerentallen);
    b.rpm = bekend ? r : standaard;
    if (!bekend)
        form.helft(Helft::branch).basis().CbB_rpm->setEditText(QString::number(b.rpm));
}

// The branch voltage: the one voltage entered, phase to neutral, from which the
// trunk's and the branches' voltages follow by the trunk's own connection way.
void spanning_gewijzigd(Tvelmou41_form &form, Change &change)
{
    model::DataModel &m = model::data_model();
    const int oud = form.spanning_voor_invoer;
    const int v = int(std::lround(change.value));
    std::int32_t &fase_nul = form.fase_nul_spanning();
    fase_nul = v;
    const PlaceRecords trunk = form.records(Helft::trunk);
    const PlaceRecords takken = form.records(Helft::branch);
    trunk.basis_geg->Unet = trunk.basis_geg->fasen_is_3 ? engineering::omrekenen_1_naar_3fase_spanning(v) : v;
    takken.basis_geg->Unet = takken.basis_geg->fasen_is_3 ? engineering::omrekenen_1_naar_3fase_spanning(v) : v;
    form.spanning_voor_invoer = v;
    if (v > 0) {
        // The connection way the trunk has, not that of the last wizard run.
        if (!form.plaats().is_dc())
            set_phases_and_voltages_trunk_branch(ac_aansluit_records(m, form.plaats().nummer));
        // A higher voltage than the touch-safe one before it makes the system not touch-safe.
        if (v > oud && oud < 456 && engineering::is_aanraakveilig(*trunk.basis_geg, *trunk.zlk, *trunk.schakeling) &&
            !model::is_IT(*trunk.basis_geg)) {
            trunk.basis_geg->aanraak_veilig = 0;
            services::toon_bericht(u"trunk.velmou41.niet_aanraakveilig");
        }
        if (!form.plaats().is_dc() && model::program_state().trafomodule_verbonden_stamvelmo[std::size_t(form.plaats().nummer)])
            engineering::zet_alle_spanningen_gelijk_nieuw(m, u41_module, *trunk.basis_geg, *trunk.schakeling);
    }
    form.zet_MS_afgeschermd_nietcrossbonding_in_form_u41();
    form.zet_controls_in_form(Helft::trunk);
    form.zet_controls_in_form(Helft::branch);
}

// What the dialog does after a change of one of the panels' options of half `h`: the
// module's questions and dialogs on the half's records. A check box passes its tick as the value.
std::function<void(Change &)> u41_option_step(Tvelmou41_form &form, Helft h, PanelInput input)
{
    Tvelmou41_form *f = &form;
    switch (input) {
    case PanelInput::neutral: return [f, h](Change &) { sizing::melden_opvragen_nulisvastedoorsnede(*f->records(h).zlk); };
    case PanelInput::single_core:
        return [f, h](Change &) {
            // The choice follows the type where the type fixes it.
            model::lijst2 &z = *f->records(h).zlk;
            const int t = model::velmotypen()[z.velmotype_volgnr].enkeladerig;
            if ((t == 1 && !z.een_aderig) || (t == 0 && z.een_aderig)) {
                services::toon_bericht(u"dialogs.single_core.not_for_type");
                z.een_aderig = t == 1;
                dialogs::show_choice(*f->helft(h).konstruktie().CbB_een_aderig, z.een_aderig ? 1 : 0);
            }
        };
    case PanelInput::size_system:
        return [f, h](Change &) {
            model::lijst2 &z = *f->records(h).zlk;
            z.is_awg = std::max(f->helft(h).konstruktie().CbB_AWG->currentIndex(), 0);
            // The user-definable types below 9 keep the size series that is active.
            if (z.velmotype_volgnr >= 9)
                model::instellen_mm2_AWG(z.is_awg);
            f->zet_velmo_params_controls(h);
        };
    case PanelInput::parallel_beside:
        return [f, h](Change &change) {
            model::lijst2 &z = *f->records(h).zlk;
            if (change.value != 0)
                dialogs::doe__Edit_naast_elkaar_ivmparallmeetellen(1, z);
            else
                z.naast_elkaar_ivmparallmeetellen = 0;
            f->helft(h).params().CB_naast_elkaar_ivmparallmeetellen->setChecked(z.naast_elkaar_ivmparallmeetellen > 0);
        };
    // Ticking opens the 24-hour load cycle; unticking switches the cycle off.
    case PanelInput::ground_cyclic:
        return [f, h](Change &change) {
            model::lijst2 &z = *f->records(h).zlk;
            if (change.value != 0)
                dialogs::do_edit_grondcyclus(z, true);
            else
                z.grond_intermittend_keuze = 0;
            f->helft(h).params().CB_grond_intermittend->setChecked(z.grond_intermittend_keuze > 0);
        };
    case PanelInput::panel_temperature:
        return [f, h](Change &change) {
            QComboBox *paneel = f->helft(h).schakeling().CbB_temp_panel;
            const bool standaard = paneel->count() > 0 && change.text.trimmed() == paneel->itemText(0).trimmed();
            f->records(h).schakeling->temp_panel =
                standaard ? 99
                          : std::round(model::from_shown_unit(model::Unit::temperature, model::read_typed_number(change.text).value));
        };
    case PanelInput::limiting:
        return [f, h](Change &change) {
            model::lijst5 &d = *f->records(h).schakeling;
            sizing::ingestelde_CB_limiterend_opvragen(change.value != 0, d);
            f->helft(h).schakeling().CB_limiterend->setChecked(d.limiterend >= 1);
        };
    case PanelInput::rule_80_percent:
        return [f, h](Change &) {
            f->helft(h).schakeling().CB_prcnt80_is_nvt->setChecked(sizing::doe_opvragen_CB_prcnt80_is_nvt(*f->records(h).schakeling));
        };
    case PanelInput::dc_suitable:
        return [f, h](Change &) {
            const PlaceRecords r = f->records(h);
            sizing::doe_verwerken_keuze_DC(u41_module, *r.basis_geg, *r.schakeling);
            f->helft(h).schakeling().CB_automaat_is_DC_geschikt->setChecked(r.schakeling->automaat_is_DC_geschikt);
        };
    case PanelInput::n50hz_suitable:
        return [f, h](Change &) {
            const PlaceRecords r = f->records(h);
            sizing::doe_verwerken_keuze_n50Hz(u41_module, *r.basis_geg, *r.schakeling);
            f->helft(h).schakeling().CB_automaat_is_n50Hz_geschikt->setChecked(r.schakeling->automaat_is_n50Hz_geschikt);
        };
    default: return {};
    }
}

std::function<void(Change &)> Velmou41Host::step(PanelInput input)
{
    Tvelmou41_form *f = &form_;
    const Helft h = h_;
    const int ctx = Tvelmou41_form::context(h);
    switch (input) {
    case PanelInput::fire_class: return [f, h](Change &) { f->zet_brandklasse(h); };
    case PanelInput::phases: return [f, h](Change &) { fasen_gewijzigd(*f, h); };
    case PanelInput::frequency:
        // All trunks of a project run on one frequency.
        return [f](Change &) {
            engineering::zet_alle_herzen_gelijk(f->records(Helft::trunk).basis_geg->freq, false, false, true, false);
            f->zet_controls_in_form(Helft::trunk);
            f->zet_controls_in_form(Helft::branch);
        };
    case PanelInput::earthing_system:
        return [f, h](Change &) {
            const PlaceRecords r = f->records(h);
            dialogs::do_voorbereiden_en_openen_aanrakingsveilig(u41_module, f->helft(h).basis().CbB_stroomstelsel->currentIndex(),
                                                                *r.basis_geg, *r.zlk);
            f->zet_controls_in_form(h);
        };
    case PanelInput::speed: return [f](Change &change) { toerental_gewijzigd(*f, change); };
    case PanelInput::zuded_type: return [f, h](Change &) { velmotype_gewijzigd(*f, h); };
    case PanelInput::screen:
        return [f, h](Change &change) {
            model::lijst2 &k = *f->records(h).zlk;
            if (sizing::doe_verwerken_CbB_afscherming(f->helft(h).konstruktie().CbB_afscherming->currentIndex(), k))
                engineering::check_velmotypeisafgeschermd_maarisafgezet(k);
            else
                change.undo = false;
            f->zet_velmo_konstruktie_controls(h);
            f->zet_MS_afgeschermd_nietcrossbonding_in_form_u41();
        };
    case PanelInput::laying:
        return [f, h](Change &) {
            f->zet_controls_in_de_grond(h);
            f->zet_velmo_controls(h);
        };
    case PanelInput::ambient_temperature:
        return [f, h, ctx](Change &) {
            model::lijst2 &k = *f->records(h).zlk;
            k.temp_amb = std::round(k.temp_amb);
            sizing::check_max_velmo_bedrijfs_temperatuur(u41_module, ctx, QString(), k);
            f->zet_velmo_params_controls(h);
        };
    case PanelInput::device_type: return [f, h](Change &) { veiligheidtype_gewijzigd(*f, h); };
    case PanelInput::thermal_setting: return [f, h](Change &) { f->zet_veiligheid_controls(h); };
    default: return u41_option_step(*f, h, input);
    }
}

// The dialog's own rows of one half: everything the panels' tables do not bind.
void u41_bind_helft(Tvelmou41_form &form, Helft h)
{
    Tvelmou41_form *f = &form;
    model::RecordBinder &binder = form.binder();
    Velmou41Half &half = form.helft(h);
    Ui::base_data_panel &b = half.basis();
    Ui::zuded_construction_panel &k = half.konstruktie();
    Ui::laying_panel &l = half.ligging();
    Ui::protection_device_panel &s = half.schakeling();
    const bool trunk = h == Helft::trunk;
    const int ctx = Tvelmou41_form::context(h);
    const auto basis = [f, h](const char *path) {
        return model::FieldRef(model::describe<model::lijst1>(), [f, h] { return static_cast<void *>(f->records(h).basis_geg); }, path);
    };

    // Base data.
    if (trunk) {
        // The trunk's voltage follows from the phase system or the branches' voltage.
        QComboBox *spanning = b.CbB_secundaire_trafo_spanning;
        binder.bind({.control = spanning,
                     .step = [f, spanning](Change &) {
                         // The DC trunk window has no phase system to choose.
                         services::toon_bericht(f->plaats().is_dc() ? u"trunk.velmou41.spanning_via_aftakking"
                                                                    : u"trunk.velmou41.spanning_via_fasesysteem");
                         spanning->setCurrentIndex(-1);
                         spanning->setEditText(QStringLiteral(" -"));
                         f->ui().B_close->setFocus();
                     },
                     .marks_stale = false,
                     .undo = false,
                     .step_when_done = true});
        QComboBox *soort = b.CbB_belastingtype;
        binder.bind({.control = soort, .step = [f, soort](Change &) {
                         const platform::BusyCursor busy;
                         const PlaceRecords r = f->records(Helft::trunk);
                         const int item = soort->currentIndex();
                         if (item >= 0 && item < 4)
                             r.schakeling->circuit = u41_circuit_per_belastingtype[item];
                         if (model::is_PV_kw(*r.schakeling)) {
                             r.basis_geg->cosphi = 0.99;
                             if (r.basis_geg->acdc_is_ac)
                                 services::toon_bericht(u"trunk.velmou41.cosphi_pv");
                         }
                         f->zet_controls_in_form(Helft::trunk);
                     }});
    } else {
        binder.bind({.control = b.CbB_secundaire_trafo_spanning,
                     .minimum = model::entry::branch_voltage.minimum,
                     .maximum = model::entry::branch_voltage.maximum,
                     .step = [f](Change &change) { spanning_gewijzigd(*f, change); },
                     .number_entry = true,
                     .step_when_done = true});
        // The power factor the branches get, kept in the trunk record. One the trunk's sizing
        // would set to 0.85 is refused where it is typed, with that check's message.
        binder.bind({.control = b.E_cosinus,
                     .minimum = model::entry::power_factor.minimum,
                     .maximum = model::entry::power_factor.maximum,
                     .step = [f](Change &change) {
                         if (double *cos = f->sub_cos_ingestelde_waarde())
                             *cos = change.value;
                     },
                     .number_entry = true,
                     .check = [](double cosphi) { return engineering::arbeidsfactor_melding(cosphi, branch_power_factor_error, services::taal); }});
        // The nameplate efficiency every motor branch no sourced table holds (an IE1 motor of 8
        // poles or more, or at 60 Hz) is sized on: within the range every such field takes, empty
        // while it is not given.
        binder.bind({.control = half.ui().E_typeplaat_rendement,
                     .field = basis("motorrendement_typeplaat"),
                     .minimum = model::entry::nameplate_efficiency.minimum,
                     .maximum = model::entry::nameplate_efficiency.maximum,
                     .format = [](double v) { return v == 0 ? QString() : services::input_number_text(v); },
                     .zero_not_given = true});
        form.on_click(b.B_motor_is_uit_standaard_reeks, [f] {
            sizing::check_motor_is_uit_standaard_reeks(*f->records(Helft::branch).basis_geg);
            f->zet_basis_geg_controls(Helft::branch);
        });
    }
    binder.bind({.control = half.ui().CB_doeGeenKortsluitberekening, .field = basis("doeGeenKortsluitberekening"), .reading = Reading::checked});
    QCheckBox *langer = half.ui().CB_kortsluitingmaglangerduren;
    binder.bind({.control = langer, .step = [f, h, langer](Change &) {
                     const PlaceRecords r = f->records(h);
                     bool toegestaan = langer->isChecked();
                     engineering::doe_opvragen_kortsluitingmaglangerduren(*r.basis_geg, *r.schakeling, toegestaan);
                     r.basis_geg->kortsluitingmaglangerduren = toegestaan;
                     langer->setChecked(toegestaan);
                     f->zet_basis_geg_controls(h);
                 }});

    // The buttons that open other dialogs.
    form.on_click(l.B_grondweerstand_wizard, [f, h] {
        const PlaceRecords r = f->records(h);
        // Both halves ask as the trunk does.
        if (sizing::doe_wizards_grondweerstand(u41_module, 41, QString(), *r.basis_geg, *r.zlk))
            f->zet_controls_in_de_grond(h);
        f->zet_velmo_controls(h);
    });
    form.on_click(l.B_velmo_legwijze_wizard, [f, h] {
        const PlaceRecords r = f->records(h);
        if (dialogs::do_Wizard_legwijzeconfiguratie(41, 0, QString(), *r.basis_geg, *r.zlk, false, true, f->x() - f->pixels(200)))
            f->zet_velmo_controls(h);
        f->helft(h).konstruktie().CbB_type_velmo->setFocus();
    });
    form.on_click(k.B_type_velmo, [f, h, ctx] {
        const PlaceRecords r = f->records(h);
        QWidget *lijst = f->helft(h).konstruktie().CbB_type_velmo;
        const QPoint hoek = lijst->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(u41_module, ctx, *r.basis_geg, *r.zlk, *r.schakeling,
                                                                         hoek.x() + f->pixels(40), hoek.y() - f->pixels(150), true, false))
            f->zet_controls_in_form(h);
    });
    form.on_click(s.B_type_veiligheid, [f, h, ctx] {
        const PlaceRecords r = f->records(h);
        QWidget *lijst = f->helft(h).schakeling().CbB_type_veiligheid;
        const QPoint hoek = lijst->mapToGlobal(QPoint(0, 0));
        if (dialogs::vullen_vqmlistbox_met_veiligheidtypen_en_open_vqmlistbox({u41_module, ctx, QString()}, {*r.basis_geg, *r.zlk, *r.schakeling}, hoek.x() + f->pixels(40),
                                                                              hoek.y() - f->pixels(50), false, false, false, false)) {
            if (h == Helft::trunk)
                f->zet_controls_in_form(Helft::trunk);
            else
                f->zet_veiligheid_controls(Helft::branch);
        }
    });

    // The half's parameter set: module 4, sub 41 for both halves.
    Ui::velmou41_half &eigen = half.ui();
    form.on_click(eigen.B_export, [f, h] {
        const platform::BusyCursor busy;
        const PlaceRecords r = f->records(h);
        files::do_export_parameterset(u41_module, 41, false, f->helft(h).ui().E_trajectomschrijving->text(),
                                      {*r.basis_geg, *r.zlk, *r.zlk_r2, *r.schakeling, *r.schakeling_r2});
    });
    form.on_click(eigen.B_import, [f, h] {
        const platform::BusyCursor busy;
        const PlaceRecords r = f->records(h);
        model::lijst1 &b = *r.basis_geg;
        // What a set does not bring: the load and its supply stay the half's own.
        const model::lijst1 voor = b;
        const model::lijst5 voor_schakeling = *r.schakeling;
        const int overdimensionering = r.zlk->overdimensionering;
        QString omschrijving;
        if (files::do_import_parameterset(u41_module, 41, false, true, omschrijving,
                                          {b, *r.zlk, *r.zlk_r2, *r.schakeling, *r.schakeling_r2})) {
            b.Unet = voor.Unet;
            b.kW = voor.kW;
            b.kVA = voor.kVA;
            b.freq = voor.freq;
            b.cosphi = voor.cosphi;
            b.nom_stroom = voor.nom_stroom;
            b.generatorkortsluitstroom_default = voor.generatorkortsluitstroom_default;
            b.generatorXd = voor.generatorXd;
            b.generatorXd_door_programma_berekend = voor.generatorXd_door_programma_berekend;
            b.zonnepaneelomv = voor.zonnepaneelomv;
            b.motorrendement_plus = voor.motorrendement_plus;
            // A list's set brings the list's own kind, a handed row's its board's: the trunk
            // would have no source.
            model::keep_own_supply(b, *r.schakeling, voor, voor_schakeling);
            r.zlk->overdimensionering = overdimensionering;
        } else {
            omschrijving.clear();
        }
        QLineEdit *veld = f->helft(h).ui().E_trajectomschrijving;
        veld->setText(omschrijving);
        veld->setVisible(true);
        f->zet_controls_in_form(h);
        f->zet_veiligheid_controls(h);
        f->zet_controls_in_de_grond(h);
    });
}

} // namespace

void bind_velmou41_controls(Tvelmou41_form &form)
{
    for (Helft h : {Helft::trunk, Helft::branch}) {
        auto host = std::make_unique<Velmou41Host>(form, h);
        Velmou41Half &half = form.helft(h);
        model::RecordBinder &binder = form.binder();
        half.ui().P_basis_geg->bind(binder, *host);
        half.ui().P_velmo_konstruktie->bind(binder, *host);
        half.ui().P_velmo_ligging->bind(binder, *host);
        half.ui().P_velmo_params->bind(binder, *host);
        half.ui().P_schakeling->bind(binder, *host);
        form.hosts_[std::size_t(h)] = std::move(host);
        u41_bind_helft(form, h);
    }
}

} // namespace velmo::trunk
