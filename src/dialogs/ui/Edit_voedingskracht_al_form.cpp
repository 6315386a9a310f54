#include "dialogs/ui/Edit_voedingskracht_al_form.h"

#include "dialogs/supply_strength.h"
#include "dialogs/ups_choice.h"
#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"
#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/coupling_state.h"
#include "engineering/engine_message.h"
#include "engineering/input_guards.h"
#include "engineering/message_origin.h"
#include "engineering/rating_series.h"
#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "engineering/transformer_coupling.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "model/ui/result_colours.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/ui/help_keys.h"
#include "sizing/questions_general.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_voedingskracht_al_form.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace velmo::dialogs {

namespace {

// The working copies and the caller while the dialog is open.
model::lijst1 basis_geg_voedingskracht;
model::lijst2 zlk_voedingskracht;
model::lijst5 schakeling_voedingskracht;
int modulenr_voedingskracht = 1;
bool berekend_voedingskracht = false;
// The record as it came in: a list row handed over may go back to its board while the dialog is open.
model::lijst1 basis_bij_openen_voedingskracht;

const platform::StateReset supply_working_copies_reset([] {
    basis_geg_voedingskracht = {};
    basis_bij_openen_voedingskracht = {};
    zlk_voedingskracht = {};
    schakeling_voedingskracht = {};
    modulenr_voedingskracht = 1;
    berekend_voedingskracht = false;
});

QPointer<TEdit_voedingskracht_al_form> &supply_pointer()
{
    static QPointer<TEdit_voedingskracht_al_form> form;
    return form;
}

QString kracht_getal(double value) { return services::double_to_label(value, false, false, 0, 0); }

model::lijst1 &supply_base_copy() { return basis_geg_voedingskracht; }

// The number of an entry the binder took (or of the text it showed again after a refusal).
double kracht_gelezen(const QString &text) { return model::read_typed_number(text).value; }

std::function<void()> &start_trafo_venster()
{
    static std::function<void()> open;
    return open;
}

std::function<bool()> &weigering_koppeling()
{
    static std::function<bool()> geweigerd;
    return geweigerd;
}

// The kinds the dialog's box offers; the others are written by the calculations. A list row
// handed over keeps its board as an item of its own while it is open here.
bool door_de_dialoog_aangeboden(model::SupplyKind kind)
{
    switch (kind) {
    case model::SupplyKind::voltage_dip:
    case model::SupplyKind::currents_in_kA:
    case model::SupplyKind::station:
    case model::SupplyKind::dc_unit:
        return true;
    case model::SupplyKind::list_board:
        return model::fed_by_list_board(basis_bij_openen_voedingskracht);
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        return false;
    }
    return false;
}

// The box's item of the board a list row handed over is fed from, only while such a row is open.
void bord_item_zetten(QComboBox &box)
{
    const int item = sizing::keuze_naar_CbB_keuze_kortsluitvermogen_voeding(model::SupplyKind::list_board);
    const bool bord = door_de_dialoog_aangeboden(model::SupplyKind::list_board);
    const QString text = services::interface_text(u"dialogs.caption.supply_list_board",
                                                  {basis_bij_openen_voedingskracht.kast_naam.trimmed()});
    if (bord && box.count() == item)
        box.addItem(text);
    else if (bord && box.count() > item)
        box.setItemText(item, text);
    while (!bord && box.count() > item)
        box.removeItem(box.count() - 1);
    box.setMaxVisibleItems(std::max(box.maxVisibleItems(), box.count()));
}

ExtravelmoVenster &extravelmo_venster()
{
    static ExtravelmoVenster open;
    return open;
}

} // namespace

int modulenr_voedingskracht_laatst() { return modulenr_voedingskracht; }

TEdit_voedingskracht_al_form::TEdit_voedingskracht_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_voedingskracht_al_form"), parent), ui_(std::make_unique<Ui::Edit_voedingskracht_al_form>()),
      binder_(working_copy_binder())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 0xEFEFEF);
    // The screen texts replace these with the user's language.
    ui_->CbB_keuze_kortsluitvermogen_voeding->addItems({QStringLiteral("Lower mains voltage"),
                                                        QStringLiteral("Shortcircuit power"),
                                                        QStringLiteral("Coupling transformator"),
                                                        QStringLiteral("Regulated power supply")});
    // Only a choice the user makes acts; filling the box from the record does not.
    connect(ui_->CbB_keuze_kortsluitvermogen_voeding, &QComboBox::activated, this,
            [this](int item) { keuze_gewijzigd(item); });
    connect(ui_->B_keuze_kortsluitvermogen_voeding, &QPushButton::clicked, this, [this, box = ui_->CbB_keuze_kortsluitvermogen_voeding] {
        keuze_gewijzigd(box->currentIndex());
    });
    // The estimate comes back into the working copy; the wizard names this dialog's own caller.
    connect(ui_->B_keuze_kortsluitvermogen_voeding_wizard, &QPushButton::clicked, this, [this] {
        do_Wizard_schatten_kortsluitvermogen(modulenr_voedingskracht, 0, QString(), basis_geg_voedingskracht,
                                             schakeling_voedingskracht, berekend_voedingskracht);
        zet_voedingskracht_controls(model::supply_kind(basis_geg_voedingskracht));
    });
    // What damps the incoming supply of a circuit: the extra cables (their dialog belongs to the
    // modules above this one, which install it), the UPS and the isolation transformer.
    connect(ui_->B_extravelmo, &QPushButton::clicked, this, [this] {
        if (!extravelmo_venster())
            return;
        extravelmo_venster()(modulenr_voedingskracht, basis_geg_voedingskracht, schakeling_voedingskracht,
                             engineering::trafomodule_is_verbonden(modulenr_voedingskracht));
        zet_voedingskracht_controls(model::supply_kind(basis_geg_voedingskracht));
    });
    connect(ui_->B_UPS, &QPushButton::clicked, this, [this] {
        kiezen_UPS(modulenr_voedingskracht, basis_geg_voedingskracht, schakeling_voedingskracht, true);
        zet_voedingskracht_controls(model::supply_kind(basis_geg_voedingskracht));
    });
    connect(ui_->B_stepup, &QPushButton::clicked, this, [this] {
        kiezen_stepup(modulenr_voedingskracht, 0, QString(), basis_geg_voedingskracht, zlk_voedingskracht,
                      schakeling_voedingskracht, true, true, 0);
        zet_voedingskracht_controls(model::supply_kind(basis_geg_voedingskracht));
    });
    bind_edits();
    services::keys_open_help(*this);
    set_help_action(this, [] { services::info_help_reset(); });
    install_help_notes_popup(*this, help_notes_items(*ui_));
    model::apply_edit_colours(*this);
}

TEdit_voedingskracht_al_form::~TEdit_voedingskracht_al_form() = default;

void TEdit_voedingskracht_al_form::bind_edits()
{
    auto *first = ui_->E_kortsluitvermogen_voeding_max_envoedingsdaling;
    auto *minimum = ui_->E_kortsluitvermogen_voeding_min;
    // What the first field holds follows the supply kind (the dip of a supply given by its dip,
    // the maximum of one given in kA), and the minimum belongs to the kA: their steps write the
    // field of the kind stored now, and the dialog shows it when the kind changes.
    binder_->bind({.control = first,
                   .step = [](model::Change &change) {
                       if (!zet_eerste_veld(basis_geg_voedingskracht, kracht_gelezen(change.text)))
                           services::toon_bericht(QStringLiteral("dialogs.program_error.supply_strength_first_field"));
                   },
                   .number_entry = true});
    binder_->bind({.control = minimum,
                   .step = [](model::Change &change) {
                       if (!zet_minimum_veld(basis_geg_voedingskracht, kracht_gelezen(change.text))
                           && !door_de_dialoog_aangeboden(model::supply_kind(basis_geg_voedingskracht)))
                           services::toon_bericht(QStringLiteral("dialogs.program_error.supply_strength_minimum_field"));
                   },
                   .number_entry = true});
    // An R/X of 0 lets the calculation take its standard ratio, and shows as " 0" whatever R/X
    // the record still holds.
    binder_->bind({.control = ui_->E_RX,
                   .field = model::field_of(supply_base_copy, "RX"),
                   .format = [](double rx) { return basis_geg_voedingskracht.RX_is_standaard ? QStringLiteral(" 0") : kracht_getal(rx); },
                   .step = [](model::Change &) {
                       basis_geg_voedingskracht.RX_is_standaard = model::check_RX_is_standaard_op_RXis0(basis_geg_voedingskracht.RX);
                   }});
    close_when_entries_accepted(*this, ui_->B_close, *binder_);
    // A click in R/X says what to type when the ratio is not known, until the user asks not to
    // see it again.
    on_click(ui_->E_RX, [] {
        model::toon_melding(model::NoticeFlag::getoond_RX_nulinvullen_alsnietbekend,
                            services::catalogue_message(u"dialogs.Edit_voedingskracht_al_form.rx_unknown"));
    });
    // Leaving a field keeps the minimum at or below the maximum: the field left wins. The binder
    // has ended the entry first, so a refused text is no longer in the copy.
    connect(minimum, &QLineEdit::editingFinished, this, [first] {
        if (minimum_verlaten(basis_geg_voedingskracht))
            first->setText(kracht_getal(basis_geg_voedingskracht.kortsluitvermogen_voeding_max));
    });
    connect(first, &QLineEdit::editingFinished, this, [minimum] {
        if (maximum_verlaten(basis_geg_voedingskracht))
            minimum->setText(kracht_getal(basis_geg_voedingskracht.kortsluitvermogen_voeding_min));
    });
}

void TEdit_voedingskracht_al_form::zet_voedingskracht_controls(model::SupplyKind choice)
{
    auto *box = ui_->CbB_keuze_kortsluitvermogen_voeding;
    if (box->hasFocus())
        ui_->B_close->setFocus();
    bord_item_zetten(*box);
    box->setCurrentIndex(sizing::keuze_naar_CbB_keuze_kortsluitvermogen_voeding(choice));
    const model::lijst1 &b = basis_geg_voedingskracht;
    const bool dip = model::given_as_voltage_dip(choice);
    const bool known = model::given_in_kA(choice);
    // A list row's board: its currents as the list took them, shown, not typed.
    const bool board = model::fed_by_list_board(choice);
    // The kinds the list and transformer calculations write keep what is shown.
    if (door_de_dialoog_aangeboden(choice)) {
        for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_kortsluitvermogen_voeding_max_envoedingsdaling1,
                                                                 ui_->E_kortsluitvermogen_voeding_max_envoedingsdaling,
                                                                 ui_->L_kortsluitvermogen_voeding_max_envoedingsdaling2})
            control->setVisible(dip || known || board);
        for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_kortsluitvermogen_voeding_min1, ui_->E_kortsluitvermogen_voeding_min,
                                                                 ui_->L_kortsluitvermogen_voeding_min2})
            control->setVisible(known || board);
        for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_RX, ui_->E_RX})
            control->setVisible(known);
        ui_->E_kortsluitvermogen_voeding_max_envoedingsdaling->setReadOnly(board);
        ui_->E_kortsluitvermogen_voeding_min->setReadOnly(board);
    }
    auto *wizard = ui_->B_keuze_kortsluitvermogen_voeding_wizard;
    wizard->setVisible(known);
    wizard->setToolTip(services::interface_text(u"dialogs.caption.estimate_mains_short_circuit_power"));
    ui_->B_keuze_kortsluitvermogen_voeding->setVisible(model::fed_by_station(choice) || model::fed_by_dc_unit(choice));
    // The damping panel is for the trunk and the list; the single zuded has its own pictures.
    ui_->P_demping->setVisible(!model::fed_by_dc_unit(choice) && modulenr_voedingskracht != 1);
    const model::lijst5 &s = schakeling_voedingskracht;
    QLabel *const extra[] = {ui_->L_extravelmo1, ui_->L_extravelmo2, ui_->L_extravelmo3};
    for (int i = 1; i <= 3; ++i)
        extra[i - 1]->setText(engineering::maak_string_van_doorsnede_extravelmo(s, i));
    ui_->L_UPS->setText(engineering::er_is_een_ups(s) ? QStringLiteral("In = ") + kracht_getal(s.UPS.Inom) + QStringLiteral(" A") : QString());
    ui_->L_kva->setText(engineering::er_is_een_stepup(s) ? kracht_getal(s.stepup.kVA) + QStringLiteral(" kVA") : QString());
    auto *label = ui_->L_kortsluitvermogen_voeding_max_envoedingsdaling1;
    auto *first = ui_->E_kortsluitvermogen_voeding_max_envoedingsdaling;
    auto *unit = ui_->L_kortsluitvermogen_voeding_max_envoedingsdaling2;
    if (dip) {
        label->setText(services::interface_text(u"dialogs.caption.mains_voltage_dip_during_short_circuit"));
        first->setToolTip(services::interface_text(u"dialogs.caption.set_mains_voltage_dip_hint"));
        unit->setText(QStringLiteral("%"));
        first->setText(kracht_getal(b.kortsluit_spanningsdaling_voeding));
    } else if (known) {
        label->setText(services::interface_text(u"dialogs.caption.mains_max_short_circuit_power"));
        first->setToolTip(services::interface_text(u"dialogs.caption.set_mains_max_short_circuit_power_hint"));
        unit->setText(QStringLiteral("[kA]"));
        first->setText(kracht_getal(b.kortsluitvermogen_voeding_max));
        ui_->L_kortsluitvermogen_voeding_min1->setText(services::interface_text(u"dialogs.caption.mains_min_short_circuit_power"));
        ui_->E_kortsluitvermogen_voeding_min->setText(kracht_getal(b.kortsluitvermogen_voeding_min));
        binder_->fill(ui_->E_RX);
    } else if (board) {
        label->setText(services::interface_text(u"dialogs.caption.list_board_max_short_circuit", {b.kast_naam.trimmed()}));
        ui_->L_kortsluitvermogen_voeding_min1->setText(
            services::interface_text(u"dialogs.caption.list_board_min_short_circuit", {b.kast_naam.trimmed()}));
        first->setToolTip(services::interface_text(u"dialogs.caption.list_board_short_circuit_hint"));
        unit->setText(QStringLiteral("[kA]"));
        // Largest currents rounded up, as the list's results show them.
        first->setText(services::double_to_label_naar_boven(b.kortsluitvermogen_voeding_max, false, 0, 0));
        ui_->E_kortsluitvermogen_voeding_min->setText(kracht_getal(b.kortsluitvermogen_voeding_min));
    }
    adjustSize();
}

void TEdit_voedingskracht_al_form::keuze_gewijzigd(int item)
{
    model::lijst1 &b = basis_geg_voedingskracht;
    const model::SupplyKind old = model::supply_kind(b);
    const model::SupplyKind choice = sizing::keuze_uit_CbB_keuze_kortsluitvermogen_voeding(item);
    model::set_supply_kind(b, choice);
    instellen_sterkte_voeding(choice, old);
    if (!engineering::check_instelling_kortsluitvermogen(modulenr_voedingskracht, 0, QString(), 4223, b))
        instellen_sterkte_voeding(model::supply_kind(b), old);
    zet_voedingskracht_controls(model::supply_kind(b));
}

void TEdit_voedingskracht_al_form::doe_gecanceld(model::SupplyKind old)
{
    model::set_supply_kind(basis_geg_voedingskracht, old);
    ui_->CbB_keuze_kortsluitvermogen_voeding->setCurrentIndex(sizing::keuze_naar_CbB_keuze_kortsluitvermogen_voeding(old));
}

void TEdit_voedingskracht_al_form::instellen_sterkte_voeding(model::SupplyKind choice, model::SupplyKind old)
{
    const int module = modulenr_voedingskracht;
    const int volgnr = model::data_model().stamvelmo_volgnr;
    model::lijst1 &b = basis_geg_voedingskracht;
    // The transformer module's supply chosen, or left where it is coupled: refused while a list
    // run on its worker reads the couplings and the station.
    if ((choice == model::SupplyKind::station || engineering::trafomodule_is_verbonden(module)) && weigering_koppeling()
        && weigering_koppeling()()) {
        doe_gecanceld(old);
        return;
    }
    // Leaving the transformer module's supply uncouples this calculation at once.
    const auto uncouple = [&](model::SupplyKind as_choice) {
        if (!engineering::trafomodule_is_verbonden(module))
            return;
        engineering::do_verbonden_afzetten(module, as_choice, volgnr);
        global_variables_to_local(module, b);
    };
    switch (choice) {
    case model::SupplyKind::voltage_dip:
    case model::SupplyKind::currents_in_kA:
        uncouple(choice);
        break;
    case model::SupplyKind::station: {
        if (!start_trafo_venster()) {
            engineering::meld(engineering::kind_information, engineering::maak_string_vanafmodule(module, 0, QString()),
                              engineering::bericht_teksten(QStringLiteral("dialogs.supply_strength.transformer_module_not_available")));
            doe_gecanceld(old);
            return;
        }
        if (!engineering::trafomodule_is_verbonden(module)) {
            // The user is told what coupling takes, and may still keep the old supply.
            const QString zin = services::catalogue_text(module == 4   ? u"dialogs.Edit_voedingskracht_al_form.module_zin_4"
                                                         : module == 5 ? u"dialogs.Edit_voedingskracht_al_form.module_zin_5"
                                                                       : u"dialogs.Edit_voedingskracht_al_form.module_zin_1",
                                                         services::taal);
            if (services::toon_bericht(u"dialogs.Edit_voedingskracht_al_form.trafo_verbinden", {zin}) != platform::ResultFirst) {
                doe_gecanceld(old);
                if (model::given_as_voltage_dip(old)) {
                    engineering::do_verbonden_afzetten(module, old, volgnr);
                    global_variables_to_local(module, b);
                } else if (model::fed_by_station(old)) {
                    global_variables_to_local(module, b);
                }
                return;
            }
        }
        model::toon_melding(model::NoticeFlag::getoond_vanuitenergieberekening_vermogen_kantelaagzijn,
                            services::catalogue_message(
                                u"dialogs.Edit_voedingskracht_al_form.trafo_knop",
                                {services::catalogue_text(module == 4   ? u"dialogs.Edit_voedingskracht_al_form.module_knop_4"
                                                          : module == 5 ? u"dialogs.Edit_voedingskracht_al_form.module_knop_5"
                                                                        : u"dialogs.Edit_voedingskracht_al_form.module_knop_1",
                                                          services::taal)}));
        const bool was_verbonden = engineering::trafomodule_verbonden_een();
        // The transformer must at least carry this circuit.
        if (b.kW > model::data_model().basis_geg_trafo.kW)
            model::data_model().basis_geg_trafo.kW = 1.2 * b.kW;
        start_trafo_venster()();
        // A coupling made or broken there cannot be taken back by this dialog's Cancel.
        if (engineering::trafomodule_verbonden_een() != was_verbonden)
            ui_->B_cancel->hide();
        // Closed without coupling: the circuit keeps a supply of its own.
        if (!engineering::trafomodule_is_verbonden(module)) {
            engineering::do_verbonden_afzetten(module, model::SupplyKind::voltage_dip, volgnr);
            global_variables_to_local(module, b);
            choice = model::SupplyKind::currents_in_kA;
        } else {
            global_variables_to_local(module, b);
            // The coupling gave the single zuded the busbar's voltage and frequency; the OK of
            // this dialog writes its working record back and must keep them.
            if (module == 1) {
                b.Unet = model::data_model().basis_geg_afgaand.Unet;
                b.freq = model::data_model().basis_geg_afgaand.freq;
            }
        }
        break;
    }
    case model::SupplyKind::dc_unit:
        uncouple(model::SupplyKind::currents_in_kA);
        if (!doe_Edit_DCvoeding_al(module, b, schakeling_voedingskracht, berekend_voedingskracht)) {
            doe_gecanceld(old);
            return;
        }
        break;
    case model::SupplyKind::list_board:
        // Back to the board the row came in with, its currents as the list took them.
        if (!door_de_dialoog_aangeboden(choice)) {
            doe_gecanceld(old);
            return;
        }
        uncouple(choice);
        b.kortsluitvermogen_voeding_max = basis_bij_openen_voedingskracht.kortsluitvermogen_voeding_max;
        b.kortsluitvermogen_voeding_min = basis_bij_openen_voedingskracht.kortsluitvermogen_voeding_min;
        b.kortsluitvermogen_voeding_max_onbegrensd = basis_bij_openen_voedingskracht.kortsluitvermogen_voeding_max_onbegrensd;
        b.kortsluitvermogen_voeding_min_onbegrensd = basis_bij_openen_voedingskracht.kortsluitvermogen_voeding_min_onbegrensd;
        break;
    // Not the user's to choose here: nothing is carried out.
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        return;
    }
    model::set_supply_kind(b, choice);
    zet_voedingskracht_controls(choice);
}

void installeer_start_trafo(std::function<void()> open) { start_trafo_venster() = std::move(open); }

void installeer_weigering_koppeling(std::function<bool()> geweigerd) { weigering_koppeling() = std::move(geweigerd); }

void installeer_extravelmo_venster(ExtravelmoVenster open) { extravelmo_venster() = std::move(open); }

TEdit_voedingskracht_al_form &Edit_voedingskracht_al_form()
{
    QPointer<TEdit_voedingskracht_al_form> &form = supply_pointer();
    if (!form) {
        form = new TEdit_voedingskracht_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_voedingskracht_al_form() { delete supply_pointer().data(); }

void doe_Edit_voedingskracht(int module, int context, const QString &text, int left, int top, model::lijst1 &basis,
                             model::lijst2 &zlk, model::lijst5 &schakeling, bool berekend)
{
    modulenr_voedingskracht = module;
    basis_geg_voedingskracht = basis;
    basis_bij_openen_voedingskracht = basis;
    zlk_voedingskracht = zlk;
    schakeling_voedingskracht = schakeling;
    berekend_voedingskracht = berekend;
    TEdit_voedingskracht_al_form &form = Edit_voedingskracht_al_form();
    form.ui().B_cancel->show();
    form.ui().B_extravelmo->setEnabled(bool(extravelmo_venster()));
    const int colour = engineering::bepaal_velmoform_kleur(module, 1);
    if (colour != 999)
        platform::set_colour(form.ui().P_kortsluitkracht_voeding, colour);
    form.zet_voedingskracht_controls(model::supply_kind(basis_geg_voedingskracht));

    // A supply set for a calculation that is switched off has no use: the user may switch it on.
    const bool asks = basis_geg_voedingskracht.doeGeenKortsluitberekening
                      && (module == 1 || module == 4 || (module == 5 && !engineering::trafomodule_is_verbonden(5)));
    if (asks) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.supply_strength.short_circuit_length_off_activate"), {}, engineering::maak_string_vanafmodule(module, context, text));
        if (answer == 7)
            return;
        if (answer == 1)
            basis_geg_voedingskracht.doeGeenKortsluitberekening = false;
    }

    QComboBox *box = form.ui().CbB_keuze_kortsluitvermogen_voeding;
    if (box->isEnabled())
        box->setFocus();
    if (left > 0 || top > 0)
        form.move(left, top);
    if (form.show_modal() != platform::modal_ok)
        return;
    engineering::check_instelling_kortsluitvermogen(module, context, text, 78665, basis_geg_voedingskracht);
    basis = basis_geg_voedingskracht;
    zlk = zlk_voedingskracht;
    schakeling = schakeling_voedingskracht;
}

} // namespace velmo::dialogs
