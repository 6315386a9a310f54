#include "dialogs/ui/Edit_stepuptrafo_al_form.h"

#include "dialogs/stepup_rules.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_choice.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/program_state.h"
#include "model/size_series.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "model/veiligheidtype.h"
#include "model/ui/result_colours.h"
#include "platform/state_reset.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "services/ui/help_keys.h"
#include "sizing/primary_side_fault.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_stepuptrafo_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_edit_stepuptrafo;
model::lijst2 zlk_edit_stepuptrafo;
model::lijst5 schakeling_edit_stepuptrafo;
// The station's base data as the dialog edits its primary side: the station takes its voltage
// and phase count with the accepted transformer only.
model::lijst1 primair_edit_stepuptrafo;

const platform::StateReset stepup_copies_reset([] {
    basis_geg_edit_stepuptrafo = {};
    zlk_edit_stepuptrafo = {};
    schakeling_edit_stepuptrafo = {};
    primair_edit_stepuptrafo = {};
});

std::function<bool()> &weigering_stepup()
{
    static std::function<bool()> geweigerd;
    return geweigerd;
}

QPointer<TEdit_stepuptrafo_al_form> &stepup_pointer()
{
    static QPointer<TEdit_stepuptrafo_al_form> form;
    return form;
}

model::lijst510 &su() { return schakeling_edit_stepuptrafo.stepup; }

model::lijst1 &base_copy() { return basis_geg_edit_stepuptrafo; }
model::lijst5 &device_copy() { return schakeling_edit_stepuptrafo; }
model::lijst1 &primary_copy() { return primair_edit_stepuptrafo; }

bool present() { return engineering::er_is_een_stepup(schakeling_edit_stepuptrafo); }


// The primary side's voltage and phase count: the transformer station's base data, the
// primary of every such transformer of the project.
model::lijst1 &primair() { return model::data_model().basis_geg_trafo; }

bool coupled(int module) { return engineering::trafomodule_is_verbonden(module) || module == 3; }

using StepupUi = Ui::Edit_stepuptrafo_al_form;

platform::RadioGroup *StepupUi::*const side_groups[] = {&StepupUi::RG_bevlgng_is_prim_op_stepup,
                                                        &StepupUi::RG_voedingsvelmo_is_prim_op_stepup,
                                                        &StepupUi::RG_UPS_is_prim_op_stepup};
bool model::lijst510::*const side_flags[] = {&model::lijst510::bevlgng_is_prim_op_stepup,
                                              &model::lijst510::voedingsvelmo_is_prim_op_stepup,
                                              &model::lijst510::UPS_is_prim_op_stepup};

// The extra zuded's three lengths as drawn on the primary and on the secondary side.
QLabel *StepupUi::*const extravelmo_labels[3][2] = {{&StepupUi::L_extravelmo1_prim, &StepupUi::L_extravelmo1_sec},
                                                    {&StepupUi::L_extravelmo2_prim, &StepupUi::L_extravelmo2_sec},
                                                    {&StepupUi::L_extravelmo3_prim, &StepupUi::L_extravelmo3_sec}};

} // namespace

TEdit_stepuptrafo_al_form::TEdit_stepuptrafo_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_stepuptrafo_al_form"), parent), ui_(std::make_unique<Ui::Edit_stepuptrafo_al_form>()),
      binder_(working_copy_binder())
{
    Ui::Edit_stepuptrafo_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 15724527);
    platform::set_colour(ui.Panel1, 0xFFFFFF);
    // The screen texts replace these with the user's language.
    for (platform::RadioGroup *StepupUi::*group : side_groups)
        (ui.*group)->set_items({QStringLiteral(" Primary"), QStringLiteral(" Secondary ")});
    services::keys_open_help(*this);
    model::apply_edit_colours(*this);

    // Only what the user types or ticks counts; filling the form sends no textEdited or clicked.
    // A typed number is taken as it stands; a text that is no number is refused and the working
    // copy keeps its value (never 0 in its place).
    const auto shown = [](double value) { return engineering::getal_tekst(value); };
    binder_->bind({.control = ui.E_stepup_kva,
                   .field = model::field_of(device_copy, "stepup.kVA"),
                   .format = shown,
                   .step = [this](model::Change &) {
                       ui_->CB_eriseenstepup->setChecked(present());
                       zet_eriseentrafo_visible();
                   }});
    connect(ui.CB_eriseenstepup, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked) {
            su().kVA = 0;
            ui_->E_stepup_kva->setText(QStringLiteral(" 0"));
            ui_->CB_eriseenstepup->hide();
        }
        zet_eriseentrafo_visible();
    });
    // The voltages are whole volts, at least 1: the primary the station's (taken over on OK
    // only, as its phase count), the secondary the circuit's.
    const auto redraw = [this](model::Change &) { zet_images(); };
    binder_->bind({.control = ui.E_stepup_sec_V,
                   .field = model::field_of(base_copy, "Unet"),
                   .reading = model::Reading::whole_number,
                   .minimum = 1,
                   .step = redraw});
    binder_->bind({.control = ui.E_stepup_prim_V,
                   .field = model::field_of(primary_copy, "Unet"),
                   .reading = model::Reading::whole_number,
                   .minimum = 1,
                   .step = redraw});
    binder_->bind({.control = ui.CB_fasen_prim_is_3,
                   .field = model::field_of(primary_copy, "fasen_is_3"),
                   .reading = model::Reading::checked,
                   .step = redraw});
    binder_->bind({.control = ui.CB_fasen_sec_is_3,
                   .field = model::field_of(base_copy, "fasen_is_3"),
                   .reading = model::Reading::checked,
                   .step = redraw});
    // What a device on the primary sees of an earth fault on a three-phase secondary.
    binder_->bind({.control = ui.CbB_schakelgroep,
                   .field = model::field_of(device_copy, "stepup.schakelgroep"),
                   .reading = model::Reading::item_plus_one,
                   .step = redraw});
    // What an earth fault on a Yyn transformer's secondary meets: the maker's zero-sequence
    // impedance, 0 while it is not given.
    binder_->bind({.control = ui.E_stepup_Z0,
                   .field = model::field_of(device_copy, "stepup.Z0_stepup"),
                   .minimum = model::entry::zero_sequence_impedance.minimum,
                   .maximum = model::entry::zero_sequence_impedance.maximum,
                   .format = shown});
    connect(ui.CbB_type_stepuptrafo, &QComboBox::activated, this, [this](int index) {
        su().type_stepuptrafo = index + 1;
        zet_images();
    });
    connect(ui.CB_trafostandaardgegevens, &QCheckBox::clicked, this, [this](bool checked) {
        if (!checked)
            return;
        ui_->CB_keuze_RX_berekenen_uitUk->setChecked(false);
        ui_->CB_keuze_RX_opgegeven->setChecked(false);
        su().keuze_RX_berekenen_uitUK = su().keuze_RX_opgegeven = false;
        su().uk = su().kortsluitverlies = su().R_stepup = su().X_stepup = 0;
        keuze_R_X_invoermethode();
    });
    connect(ui.CB_keuze_RX_berekenen_uitUk, &QCheckBox::clicked, this, [this](bool checked) {
        su().keuze_RX_berekenen_uitUK = checked;
        if (checked) {
            ui_->CB_trafostandaardgegevens->setChecked(false);
            ui_->CB_keuze_RX_opgegeven->setChecked(false);
            su().keuze_RX_opgegeven = false;
            if (present() && (su().uk < 0.001 || su().kortsluitverlies < 0.0001)) {
                engineering::GekozenTrafo trafo;
                trafo.kVA = su().kVA;
                bool te_groot = false;
                if (engineering::selekteer_trafo({3, 33, QString()}, basis_geg_edit_stepuptrafo.Unet, su().kVA, 0,
                                                 trafo, 2, true, te_groot)) {
                    su().kortsluitverlies = trafo.kortsluitverlies;
                    su().uk = trafo.uk;
                }
            }
        }
        keuze_R_X_invoermethode();
    });
    connect(ui.CB_keuze_RX_opgegeven, &QCheckBox::clicked, this, [this](bool checked) {
        su().keuze_RX_opgegeven = checked;
        if (checked) {
            ui_->CB_trafostandaardgegevens->setChecked(false);
            ui_->CB_keuze_RX_berekenen_uitUk->setChecked(false);
            su().keuze_RX_berekenen_uitUK = false;
            if (present() && su().R_stepup < 0.000000001) {
                su().keuze_RX_opgegeven = false;
                bool fout = false;
                engineering::berekenen_impedantie_stepup({1, 0, QString()}, basis_geg_edit_stepuptrafo,
                                                         schakeling_edit_stepuptrafo, fout);
                su().keuze_RX_opgegeven = true;
            }
        }
        keuze_R_X_invoermethode();
    });
    binder_->bind({.control = ui.E_trafo_Uk, .field = model::field_of(device_copy, "stepup.uk"), .format = shown});
    // The loss and the impedances are typed in the unit shown beside them (W or kW, mΩ or Ω),
    // which follows the value: their steps read the typed number themselves.
    const auto in_shown_unit = [this](QLineEdit *edit, std::function<void(double)> store) {
        binder_->bind({.control = edit,
                       .step = [store](model::Change &change) {
                           if (const std::optional<double> typed = services::typed_number(change.text))
                               store(*typed);
                       },
                       .number_entry = true});
    };
    in_shown_unit(ui.E_trafo_ksverlies, [this](double typed) {
        su().kortsluitverlies = typed * (ui_->L_trafo_ksverlies2->text() == QLatin1String("kW") ? 1000 : 1);
    });
    const auto impedance = [](QLabel *unit_label, double model::lijst510::*field) {
        return [unit_label, field](double typed) {
            su().*field = typed / (unit_label->text() == QStringLiteral("mΩ") ? 1000 : 1);
        };
    };
    in_shown_unit(ui.E_trafo_R, impedance(ui.L_trafo_R2, &model::lijst510::R_stepup));
    in_shown_unit(ui.E_trafo_X, impedance(ui.L_trafo_X2, &model::lijst510::X_stepup));
    close_when_entries_accepted(*this, ui.B_close, *binder_);
    for (int i = 0; i < 3; ++i) {
        platform::RadioGroup *group = ui.*side_groups[i];
        connect(group, &platform::RadioGroup::user_changed, this, [this, group, i] {
            su().*side_flags[i] = group->item_index() == 0;
            if (i == 0 && prim_en_sec_gewisseld_door_gebruiker_) {
                ui_->L_zekering_prim->clear();
                ui_->L_zekering_sec->clear();
            }
            zet_images();
        });
    }
    // The device and drive dialogs work on the working copies.
    const auto device = [this] {
        model::lijst5 &s = schakeling_edit_stepuptrafo;
        do_opvragen_veiligheidgegevens({1, 0, QString()}, s.veiligheidtype_volgnr, s.veiligheidtype_volgnr,
                                       {basis_geg_edit_stepuptrafo, zlk_edit_stepuptrafo, s}, false, false, false, false);
        zet_images();
    };
    on_click(ui.IMG_fuse_prim, device);
    on_click(ui.IMG_fuse_sec, device);
    const auto drive = [this] {
        do_settings_vsd(1, basis_geg_edit_stepuptrafo, zlk_edit_stepuptrafo, schakeling_edit_stepuptrafo, true);
        zet_images();
    };
    on_click(ui.IMG_vsd_prim, drive);
    on_click(ui.IMG_vsd_sec, drive);
}

void TEdit_stepuptrafo_al_form::zet_extravelmo_labels(int module)
{
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    static const int error_numbers[3][2] = {{2464, 1310}, {2465, 1311}, {2466, 1312}};
    for (int i = 1; i <= 3; ++i) {
        model::lijst514 &ev = schakeling_edit_stepuptrafo.extravelmo[i];
        QString text;
        if (ev.lengte > 0
            && model::check_doorsnedenr(module, 0, QString(), 0, error_numbers[i - 1][0], error_numbers[i - 1][1],
                                        ev.doorsnedenr, true)) {
            text = engineering::getal_tekst(ev.lengte) + QStringLiteral(" m, ");
            if (ev.parallel > 1)
                text += QString::number(ev.parallel) + QStringLiteral(" /");
            text += sizes.mm2AWG_s[ev.doorsnedenr] + QLatin1Char(' ') + sizes.mm2AWG_caption;
        }
        for (QLabel *StepupUi::*side : extravelmo_labels[i - 1])
            ((*ui_).*side)->setText(text);
    }
}

void TEdit_stepuptrafo_al_form::zet_supply_labels()
{
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    auto *ik1 = ui_->L_Ik1;
    auto *ik2 = ui_->L_Ik2;
    switch (model::supply_kind(b)) {
    case model::SupplyKind::currents_in_kA:
        ik1->setText(QStringLiteral("Ik = ") + engineering::getal_tekst(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA"));
        ik2->setText(ik1->text());
        break;
    case model::SupplyKind::station:
        // The station's calculated largest current (A) in kA, rounded up: the devices must break it.
        ik1->setText(QStringLiteral("Ik = ")
                     + services::double_to_label_naar_boven(primair().kortsluitstroom_max / 1000, false, 0, 0)
                     + QStringLiteral(" kA"));
        ik2->clear();
        break;
    case model::SupplyKind::voltage_dip: {
        const QString dip = engineering::getal_tekst(b.kortsluit_spanningsdaling_voeding) + QStringLiteral(" %");
        ik1->setText(services::interface_text(u"dialogs.caption.short_circuit_dip_first", {dip}));
        ik2->setText(services::interface_text(u"dialogs.caption.short_circuit_dip_second", {dip}));
        break;
    }
    // No text of their own: zet_images shows the labels only for a dip or currents in kA.
    case model::SupplyKind::dc_unit:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
    case model::SupplyKind::list_board:
        break;
    }
}

void TEdit_stepuptrafo_al_form::vul(int module, bool isolation, double default_kva)
{
    prim_en_sec_gewisseld_door_gebruiker_ = false;
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    const model::lijst5 &s = schakeling_edit_stepuptrafo;
    zet_extravelmo_labels(module);
    for (QLabel *label : {ui_->L_zekering_prim, ui_->L_zekering_sec})
        label->setText(s.zekering > 0.1 ? engineering::getal_tekst(s.zekering) + QStringLiteral(" A") : QString());
    if (s.zekering <= 0.1)
        ui_->L_stroom_prim->clear();
    ui_->L_stroom_sec->setText(engineering::getal_tekst(b.nom_stroom) + QStringLiteral(" A"));
    zet_supply_labels();

    if (su().kVA < 0.00001)
        su().kVA = default_kva;
    binder_->fill(ui_->E_stepup_kva);
    auto *there = ui_->CB_eriseenstepup;
    there->setChecked(present());
    there->setVisible(present());
    zet_eriseentrafo_visible();
    binder_->fill(ui_->E_stepup_sec_V);

    auto *prim_3 = ui_->CB_fasen_prim_is_3;
    auto *prim_v = ui_->E_stepup_prim_V;
    // Coupled to the station, the primary is the station's three-phase busbar: shown, not typed.
    if (coupled(module))
        primary_copy().fasen_is_3 = true;
    binder_->fill(prim_v);
    binder_->fill(prim_3);
    prim_3->setEnabled(!coupled(module));
    prim_v->setReadOnly(coupled(module));
    prim_v->setProperty("role", coupled(module) ? QStringLiteral("result") : QStringLiteral("input"));
    model::apply_edit_colours(*this);
    binder_->fill(ui_->CB_fasen_sec_is_3);
    for (int i = 0; i < 3; ++i)
        ((*ui_).*side_groups[i])->set_item_index(su().*side_flags[i] ? 0 : 1);

    ui_->IMG_stepup->setVisible(true);
    ui_->CB_trafostandaardgegevens->setChecked(!su().keuze_RX_berekenen_uitUK && !su().keuze_RX_opgegeven);
    ui_->CB_keuze_RX_berekenen_uitUk->setChecked(su().keuze_RX_berekenen_uitUK);
    ui_->CbB_type_stepuptrafo->setCurrentIndex(su().type_stepuptrafo - 1);
    binder_->fill(ui_->CbB_schakelgroep);
    binder_->fill(ui_->E_stepup_Z0);
    ui_->CB_keuze_RX_opgegeven->setChecked(su().keuze_RX_opgegeven);
    keuze_R_X_invoermethode();
    zet_images();
    ui_->E_stepup_kva->setFocus();
    prim_en_sec_gewisseld_door_gebruiker_ = true;

    for (QWidget *voltages : std::initializer_list<QWidget *>{ui_->CB_fasen_prim_is_3, ui_->E_stepup_prim_V, ui_->L_stepup_prim_V,
                                                              ui_->E_stepup_sec_V, ui_->L_stepup_sec_V, ui_->CB_fasen_sec_is_3,
                                                              ui_->L_stepup1, ui_->P_basis_geg})
        voltages->setVisible(!isolation);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        for (QWidget *panel : std::initializer_list<QWidget *>{ui_->P_kVA, ui_->P_trafo, ui_->P_basis_geg})
            platform::set_colour(panel, colour);
}

void TEdit_stepuptrafo_al_form::zet_images()
{
    const model::lijst1 &b = basis_geg_edit_stepuptrafo;
    const model::lijst5 &s = schakeling_edit_stepuptrafo;
    const bool T = present();
    const bool E = engineering::er_is_een_extra_velmo(s) >= 1;
    const bool U = engineering::er_is_een_ups(s);
    const bool Fp = s.stepup.bevlgng_is_prim_op_stepup;
    const bool Cp = s.stepup.voedingsvelmo_is_prim_op_stepup;
    const bool Up = s.stepup.UPS_is_prim_op_stepup;
    const bool vsd = model::is_vsd(s);
    const StepupUi &ui = *ui_;
    for (int i = 1; i <= 3; ++i) {
        const bool used = s.extravelmo[i].lengte > 0;
        (ui.*extravelmo_labels[i - 1][0])->setVisible(E && Cp && used);
        (ui.*extravelmo_labels[i - 1][1])->setVisible(E && !Cp && used);
    }
    const bool dip_or_kA = model::given_as_voltage_dip(b) || model::given_in_kA(b);
    ui.L_Ik1->setVisible(E && Cp && dip_or_kA);
    ui.L_Ik2->setVisible(dip_or_kA && !(E && Cp) && !b.doeGeenKortsluitberekening);
    ui.IMG_fuse_prim->setVisible(Fp);
    ui.L_zekering_prim->setVisible(Fp);
    ui.IMG_fuse_sec->setVisible(!Fp);
    ui.L_zekering_sec->setVisible(!Fp);
    ui.IMG_vsd_prim->setVisible(Fp && vsd);
    ui.IMG_vsd_sec->setVisible(!Fp && vsd);
    ui.P_UPS_prim->setVisible(U && Up);
    ui.P_UPS_sec->setVisible(U && !Up);
    ui.IMG_stepup->setVisible(T);
    ui.RG_bevlgng_is_prim_op_stepup->setVisible(T);
    ui.L_schakelgroep->setVisible(T && b.fasen_is_3);
    ui.CbB_schakelgroep->setVisible(T && b.fasen_is_3);
    const bool yyn = T && b.fasen_is_3 && s.stepup.schakelgroep == sizing::schakelgroep_Yyn;
    for (QWidget *z0 : std::initializer_list<QWidget *>{ui.L_stepup_Z0, ui.E_stepup_Z0, ui.L_stepup_Z0_2})
        z0->setVisible(yyn);
    ui.RG_voedingsvelmo_is_prim_op_stepup->setVisible(T && E);
    ui.RG_UPS_is_prim_op_stepup->setVisible(T && U);

    // The primary current by the plain ratio of the station's and the circuit's voltage.
    const double up = primair().Unet;
    const double us = b.Unet;
    auto *prim = ui_->L_stroom_prim;
    if (up > 0.01 && us > 0.01)
        prim->setText(engineering::getal_tekst(b.nom_stroom / (up / us)) + QStringLiteral(" A"));
    else
        prim->setText(services::wachtopberekening() + services::interface_text(u"dialogs.caption.current_primary_secondary"));

    if (su().keuze_RX_berekenen_uitUK || su().keuze_RX_opgegeven) {
        if (ui_->CB_keuze_RX_berekenen_uitUk->isChecked()) {
            bool fout = false;
            engineering::berekenen_impedantie_stepup({1, 0, QString()}, basis_geg_edit_stepuptrafo,
                                                     schakeling_edit_stepuptrafo, fout);
        }
        keuze_R_X_invoermethode();
    }
}

void TEdit_stepuptrafo_al_form::keuze_R_X_invoermethode()
{
    const bool uk = su().keuze_RX_berekenen_uitUK;
    for (QWidget *uk_input : std::initializer_list<QWidget *>{ui_->L_trafo_type, ui_->CbB_type_stepuptrafo, ui_->L_trafo_Uk1,
                                                              ui_->L_trafo_Uk2, ui_->E_trafo_Uk, ui_->L_trafo_ksverlies1,
                                                              ui_->L_trafo_ksverlies2, ui_->E_trafo_ksverlies})
        uk_input->setVisible(uk);
    binder_->fill(ui_->E_trafo_Uk);
    const ShownValue loss = verlies_getoond(su().kortsluitverlies);
    ui_->E_trafo_ksverlies->setText(engineering::getal_tekst(loss.value));
    ui_->L_trafo_ksverlies2->setText(loss.unit);
    const bool rx = su().keuze_RX_opgegeven;
    for (QWidget *rx_input : std::initializer_list<QWidget *>{ui_->L_trafo_R1, ui_->L_trafo_X1, ui_->L_trafo_R2, ui_->L_trafo_X2,
                                                              ui_->E_trafo_R, ui_->E_trafo_X, ui_->L_trafogegevens4})
        rx_input->setVisible(rx);
    const ShownValue r = impedantie_getoond(su().R_stepup, su().R_stepup);
    const ShownValue x = impedantie_getoond(su().R_stepup, su().X_stepup);
    ui_->E_trafo_R->setText(engineering::getal_tekst(r.value));
    ui_->E_trafo_X->setText(engineering::getal_tekst(x.value));
    ui_->L_trafo_R2->setText(r.unit);
    ui_->L_trafo_X2->setText(x.unit);
}

void TEdit_stepuptrafo_al_form::zet_eriseentrafo_visible()
{
    ui_->P_trafo->setVisible(present());
    ui_->CB_eriseenstepup->setVisible(present());
    adjustSize();
}

TEdit_stepuptrafo_al_form::~TEdit_stepuptrafo_al_form() = default;

TEdit_stepuptrafo_al_form &Edit_stepuptrafo_al_form()
{
    QPointer<TEdit_stepuptrafo_al_form> &form = stepup_pointer();
    if (!form) {
        form = new TEdit_stepuptrafo_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_stepuptrafo_al_form() { delete stepup_pointer().data(); }

bool do_stepup(int module, int, const QString &, model::lijst1 &B, const model::lijst2 &K, model::lijst5 &S,
               bool isolation, double default_kva)
{
    schakeling_edit_stepuptrafo = S;
    zlk_edit_stepuptrafo = K;
    basis_geg_edit_stepuptrafo = B;
    primair_edit_stepuptrafo = primair();
    TEdit_stepuptrafo_al_form &form = Edit_stepuptrafo_al_form();
    form.vul(module, isolation, default_kva);
    model::lijst1 &b = basis_geg_edit_stepuptrafo;
    model::lijst5 &s = schakeling_edit_stepuptrafo;
    for (;;) {
        if (form.show_modal() != platform::modal_ok)
            return false;
        if (!present()) {
            engineering::do_clear_stepup(false, s);
            B = b;
            S = s;
            return true;
        }
        std::optional<StepupFout> fout = stepup_invoerfout(su());
        // A typed voltage below 1 V is refused as it is typed; a voltage nobody typed (a
        // station or circuit still without one) is caught here.
        const int primary_V = coupled(module) ? primair().Unet : primary_copy().Unet;
        const bool primary_3 = primary_copy().fasen_is_3;
        if (!fout && !isolation) {
            if (!coupled(module) && primary_V < 1)
                fout = StepupFout{QStringLiteral("dialogs.stepup.primary_voltage_missing"), {}};
            else if (b.Unet < 1)
                fout = StepupFout{QStringLiteral("dialogs.stepup.secondary_voltage_missing"), {}};
        }
        if (fout) {
            services::toon_bericht(fout->key, fout->arguments);
            continue;
        }
        su().overzet = stepup_overzet(isolation, primary_V, b.Unet, primary_3, b.fasen_is_3);
        if (!su().keuze_RX_opgegeven) {
            bool cancel = false;
            engineering::berekenen_impedantie_stepup({1, 0, QString()}, b, s, cancel);
            if (cancel)
                return false;
        }
        // The station's primary side changes with the accepted transformer only, so that a
        // cancelled dialog leaves it as it was.
        if (!isolation) {
            if (!coupled(module))
                primair().Unet = primary_V;
            primair().fasen_is_3 = primary_3;
        }
        B = b;
        S = s;
        return true;
    }
}

bool kiezen_stepup(int module, int context, const QString &text, model::lijst1 &B, const model::lijst2 &K,
                   model::lijst5 &S, bool ask, bool isolation, double default_kva)
{
    if (weigering_stepup() && weigering_stepup()())
        return false;
    int answer = 1;
    if (ask || !engineering::er_is_een_stepup(S)) {
        services::Boodschap question =
            services::catalogue_message(isolation ? QStringLiteral("dialogs.stepup.isolation_transformer_installed")
                                                  : QStringLiteral("dialogs.stepup.stepup_transformer_installed"));
        question.focus = engineering::er_is_een_stepup(S) ? 1 : 2;
        answer = services::boodschap(question);
    }
    if (answer == 1) {
        do_stepup(module, context, text, B, K, S, isolation, default_kva);
        if (!engineering::er_is_een_stepup(S))
            engineering::do_clear_stepup(false, S);
        return true;
    }
    if (answer == 2)  // the third button: cancelled
        return false;
    const bool voltage_changed = B.Unet != primair().Unet;
    engineering::do_clear_stepup(false, S);
    B.Unet = primair().Unet;
    if (voltage_changed
        && (engineering::trafomodule_verbonden_een() || (module == 5 && !engineering::trafomodule_is_verbonden(5))))
        services::toon_bericht(QStringLiteral("dialogs.stepup.check_mains_voltage"));
    return true;
}

void installeer_weigering_stepup(std::function<bool()> geweigerd) { weigering_stepup() = std::move(geweigerd); }

} // namespace velmo::dialogs
