/*
 * Shows one row of the list in a dialog and reads the user's changes back. vul fills the lists and
 * then the controls from a RegelWaarden, and lees starts from the values vul was given and
 * replaces those the controls hold. Between the two, handlers for the user's choices keep
 * dependent controls in step. They use basis_geg_u51 and schakeling_u51 as scratch records, which
 * the parameter-set form also works on. Device and load type lists are tied to number lists by
 * index, so the two must be filled together.
 */
#include "list/ui/velmou52_form.h"
#include "list/ui/velmou5_panel_colours.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "engineering/circuit_texts.h"
#include "engineering/electrical_formulas.h"
#include "engineering/protection_texts.h"
#include "engineering/zuded_texts.h"
#include "list/commands/list_batch_protection.h"
#include "list/cells/load_type_codes.h"
#include "list/ui/list_table_model.h"
#include "list/ui/velmou52_trunk_link.h"
#include "model/data_model.h"
#include "model/ui/record_binding.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/words.h"
#include "texts/ui/window_texts.h"

#include "ui_velmou52_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>

namespace velmo::list {

namespace {

// Set to null by Qt when the dialog is destroyed, after which velmou52_form makes a new one.
QPointer<Tvelmou52_form> &u52_pointer()
{
    static QPointer<Tvelmou52_form> form;
    return form;
}

// The screen codes in list order.
constexpr int afscherming_vast = 40;
// Neither of these two codes can be picked by hand here: afscherming_gewijzigd puts the list back
// on the item for code 1.
constexpr int afscherming_per_type = 50;

// Searches the whole type table, whose rows count from 1. The result points into that table, so it
// is not the caller's to delete, and it is null for an unknown serial number.
const model::veiligheidtype *type_van_serienr(int serienr)
{
    const model::VeiligheidtypeTable &table = model::veiligheidtypen();
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        if (table[row].serienr == serienr)
            return &table[row];
    return nullptr;
}

// A device whose settings live in the parameter set, not in the table.
bool heeft_instellingen_in_set(const model::lijst5 &device, const QString &tag)
{
    // One matching kind is enough. `tag` is only passed on to the lookups.
    return model::automaat_is_invers(5, 52, tag, device) || model::automaat_is_met_electronictrip(5, 52, tag, device)
           || model::automaat_is_tripclass(5, 52, tag, device) || model::automaat_is_user_kar(5, 52, tag, device);
}

} // namespace

// Builds the window and ties the user's actions to the methods below. `activated` and `clicked`
// are used because setting an index or a tick from code does not send them, so vul can fill
// everything without setting off handlers.
Tvelmou52_form::Tvelmou52_form(QWidget *parent)
    : Form(QStringLiteral("velmou52_form"), parent), ui_(std::make_unique<Ui::velmou52_form>())
{
    Ui::velmou52_form &u = *ui_;
    // The panels are bound and their controls set as this dialog shows them before the form
    // takes over its description (help keys, zoom).
    u.setupUi(this);
    plaats_panelen();
    adopt_description();
    set_key_preview(true);
    dialogs::install_help_notes_popup(*this, dialogs::help_notes_items(u));
    // Changes made from code (filling the dialog) run no handler: only the user's choices do.
    connect(u.CbB_aantalfasen, &QComboBox::activated, this, [this] { fasen_gewijzigd(); });
    on_click(u.B_switch_phases, [this] { B_switch_phasesClick(); });
        // The old sequence number is copied before zet_beveiliging_u52 runs, because that call
        // changes the same record through the reference. The message thus appears only for a
        // really different type; picking the current one again stays silent.
        connect(u.CbB_type_veiligheid, &QComboBox::activated, this, [this] {
        const model::lijst5 &device = model::data_model().schakeling_u51;
        const int voor = device.veiligheidtype_volgnr;
        zet_beveiliging_u52();
        if (device.veiligheidtype_volgnr != voor && heeft_instellingen_in_set(device, ui_->L_tagnummer->text()))
            services::toon_bericht(u"list.u52.instellingen_in_set");
    });
    // A change of load type runs both refreshes, protection first.
    connect(u.CbB_wijze_van_aanlopen, &QComboBox::activated, this, [this] {
        zet_beveiliging_u52();
        zet_velmo_u52();
    });
    connect(u.CB_veiligheid_in_serie, &QCheckBox::clicked, this, [this] {
        // The record is updated here because zet_veiligheid_r2_in_u52_visible only shows or hides
        // the second type and stores nothing.
        model::data_model().schakeling_u51.fuse_in_serie = ui_->CB_veiligheid_in_serie->isChecked();
        zet_veiligheid_r2_in_u52_visible();
        const int index = ui_->CbB_type_veiligheid->currentIndex();
        // The description is placed again because it is left empty with two devices in series and
        // has to come back when the tick is removed.
        langeomschrijving_invullen_en_plaatsen_u52(index >= 0 ? serienummers_[index] : 0);
    });
    connect(u.CbB_stamvelmo_volgnummer, &QComboBox::activated, this, [this] { zet_CbB_stamvelmo_volgnummer(); });
    on_click(u.B_stamvelmo_volgnummer, [this] { B_stamvelmo_volgnummerClick(); });
    on_click(u.B_type_veiligheid, [this] { kies_type_uit_lijst(false, false); });
    on_click(u.IMG_is_favoriet_veiligheid, [this] { kies_type_uit_lijst(false, true); });
    on_click(u.B_type_veiligheid_r2, [this] { kies_type_uit_lijst(true, false); });
    on_click(u.B_Tool_motorrendement, [this] { B_Tool_motorrendementClick(); });
    connect(u.CB_niet_cosinus_standaardmotor, &QCheckBox::clicked, this, [this] {
        // The box asks the opposite of what the record stores: ticked means
        // motor_heeft_standaard_cos is false. The power factor can then be typed; for a load that
        // is no motor it can be typed either way.
        model::data_model().basis_geg_u51.motor_heeft_standaard_cos = !ui_->CB_niet_cosinus_standaardmotor->isChecked();
        ui_->E_cosinus->setEnabled(!motor_ || ui_->CB_niet_cosinus_standaardmotor->isChecked());
    });
}

Tvelmou52_form::~Tvelmou52_form() = default;

// Rebuilds the lists in the current language. Clearing them loses the selections, so this has to
// come before the indexes are set, as vul does.
void Tvelmou52_form::vul_lijsten()
{
    Ui::velmou52_form &u = *ui_;
    // The load types and protection types read in the interface language; the trunk numbers
    // are refilled only when it changed (2001 items).
    typical_nummers_ = typical_lijst_nummers();
    u.CbB_wijze_van_aanlopen->clear();
    u.CbB_wijze_van_aanlopen->addItems(typical_lijst_items());
    const QStringList typen = beveiligingstypen_keuzelijst();
    serienummers_.clear();
    // Each serial number is taken from the item's own text, so place i in serienummers_ belongs to
    // item i in both device lists. Sorting or filtering one without the other would select the
    // wrong device.
    for (const QString &item : typen)
        serienummers_.append(serienr_uit_keuze(item));
    for (QComboBox *box : {u.CbB_type_veiligheid, u.CbB_type_veiligheid_r2}) {
        box->clear();
        box->addItems(typen);
    }
    afscherming().clear();
    afscherming().addItems(engineering::afscherming_keuzelijst());
    // The trunk link's settings, listed as the single-zuded window lists them.
    u.CbB_thermisch_instelbaar->clear();
    u.CbB_thermisch_instelbaar->addItems(engineering::thermische_instelling_keuzelijst());
    u.CbB_met_aardlek->clear();
    u.CbB_met_aardlek->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
    u.L_velmo_lengte2->setText(services::m_ft_string());
    // Item 0 means no trunk, so the index equals the trunk number: index 12 is trunk 12. When the
    // language is unchanged the list keeps its earlier selection, until vul sets the new one.
    if (lijsten_taal_ != services::taal) {
        QStringList nummers{services::interface_text(u"list.u52.geen_stamvelmo")};
        nummers.reserve(model::max_paramset + 1);
        for (int n = 1; n <= model::max_paramset; ++n)
            nummers.append(QString::number(n));
        u.CbB_stamvelmo_volgnummer->clear();
        u.CbB_stamvelmo_volgnummer->addItems(nummers);
        lijsten_taal_ = services::taal;
    }
}

// Fills the dialog for one row. `motor` is remembered because lees needs it to know whether the
// efficiency belongs to the row.
void Tvelmou52_form::vul(const RegelWaarden &w, const QStringList &kasten, bool motor)
{
    Ui::velmou52_form &u = *ui_;
    vul_lijsten();
    // Kept as the starting point for lees, so values without a control of their own come back
    // unchanged.
    geopend_ = w;
    motor_ = motor;
    u.L_tagnummer->setText(w.tag);
    u.CbB_kast->clear();
    u.CbB_kast->addItems(kasten);
    u.CbB_kast->setCurrentText(w.kast);
    // A number that is not in the list gives index -1, which leaves the box empty, and lees then
    // returns 0. The device types below work the same way.
    u.CbB_wijze_van_aanlopen->setCurrentIndex(typical_nummers_.indexOf(w.typical));
    u.CbB_type_veiligheid->setCurrentIndex(serienummers_.indexOf(w.veiligheid));
    u.CB_veiligheid_in_serie->setChecked(w.in_serie);
    // Without a device in series the second list is emptied, so a type from an earlier row does
    // not linger in it.
    u.CbB_type_veiligheid_r2->setCurrentIndex(w.in_serie ? serienummers_.indexOf(w.veiligheid2) : -1);
    u.CbB_fuse_magnetisch->setCurrentText(w.magnetisch);
    const RegelOpties &o = w.opties;
    // A trunk number outside the list falls back to item 0, no trunk.
    u.CbB_stamvelmo_volgnummer->setCurrentIndex(o.stamvelmo >= 0 && o.stamvelmo <= model::max_paramset ? o.stamvelmo : 0);
    u.CB_doetnietmeeinselectiviteitnaarboven->setChecked(o.niet_selectief_naar_boven);
    u.CB_doegeenkortsluitberekening->setChecked(o.geen_kortsluitberekening);
    u.CbB_parallel_plus->setCurrentIndex(o.parallel_plus ? 1 : 0);
    u.CB_motor_is750rpm->setChecked(o.motor_is750rpm);
    u.CB_niet_cosinus_standaardmotor->setChecked(o.niet_cosinus_standaardmotor);
    u.CB_niet_motor_is_uit_standaard_reeks->setChecked(o.niet_uit_standaard_reeks);
    u.CbB_doorsnedeplus->setCurrentIndex(o.doorsnede_plus);
    u.CbB_veiligheid_plus->setCurrentIndex(o.veiligheid_plus);
    // The scratch record must agree with the tick box from the start, since the box's handler runs
    // only on a click.
    model::data_model().basis_geg_u51.motor_heeft_standaard_cos = !o.niet_cosinus_standaardmotor;
    // The short-circuit choice is the row's only when the supply calculates short circuits.
    const model::DataModel &m = model::data_model();
    const bool kortsluiting_vrij = !m.basis_geg_supply.doeGeenKortsluitberekening;
    u.CB_doegeenkortsluitberekening->setEnabled(kortsluiting_vrij);
    // The tick is forced on and locked, so lees returns geen_kortsluitberekening as true for this
    // row, whatever it held before.
    if (!kortsluiting_vrij)
        u.CB_doegeenkortsluitberekening->setChecked(true);
    for (QWidget *motorveld : {static_cast<QWidget *>(u.CB_niet_motor_is_uit_standaard_reeks),
                               static_cast<QWidget *>(u.CB_niet_cosinus_standaardmotor), static_cast<QWidget *>(u.L_rendement_plus1),
                               static_cast<QWidget *>(u.L_rendement_plus2), static_cast<QWidget *>(u.SPIN_rendement_plus),
                               static_cast<QWidget *>(u.B_Tool_motorrendement),
                               static_cast<QWidget *>(u.CB_motor_is750rpm)})
        motorveld->setVisible(motor);
    bool ok = false;
    const int rendement = w.rendement.trimmed().toInt(&ok);
    // Text that is no whole number, such as "-", shows as 0. For a load that is no motor this does
    // no harm to the row, because lees skips the field there.
    u.SPIN_rendement_plus->setValue(ok ? rendement : 0);
    u.E_kw->setText(w.kw);
    u.CbB_L123->setCurrentText(w.l123);
    u.E_secundaire_trafo_spanning->setText(w.spanning);
    u.CbB_aantalfasen->setCurrentIndex(w.fasen);
    model::lijst1 &basis = model::data_model().basis_geg_u51;
    // The index gives both flags: 0 is one-phase AC, 1 three-phase AC and 2 DC. They are set
    // before the caption, which is derived from them.
    basis.fasen_is_3 = w.fasen == 1;
    basis.acdc_is_ac = w.fasen != 2;
    u.L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(basis));
    u.L_L123->setVisible(w.fasen == 0);
    u.CbB_L123->setVisible(w.fasen == 0);
    u.E_cosinus->setText(w.cos);
    // Only a motor with the standard power factor has the field locked.
    u.E_cosinus->setEnabled(!motor || o.niet_cosinus_standaardmotor);
    u.E_belastingsfaktor->setText(w.belasting);
    u.E_gelijktijdigheid->setText(w.gelijktijdigheid);
    u.E_urenperdag->setText(w.uren);
    u.E_generator->setText(w.generator);
    // The row's length is turned into the unit on screen, and the text as shown is kept beside the
    // field.
    getoonde_lengte_ = lengte_getoond(w.lengte);
    u.E_velmo_lengte->setText(getoonde_lengte_);
    afscherming().setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(w.afgeschermd));
}

// Reads the controls back into a copy of the values vul received. It changes nothing in the
// dialog, so it can be called more than once.
RegelWaarden Tvelmou52_form::lees() const
{
    const Ui::velmou52_form &u = *ui_;
    RegelWaarden w = geopend_;
    w.kw = u.E_kw->text();
    w.kast = u.CbB_kast->currentText();
    const int typical = u.CbB_wijze_van_aanlopen->currentIndex();
    // The index is checked against the number list because an empty box gives -1; no choice
    // becomes 0.
    w.typical = typical >= 0 && typical < typical_nummers_.size() ? typical_nummers_[typical] : 0;
    const int type = u.CbB_type_veiligheid->currentIndex();
    w.veiligheid = type >= 0 && type < serienummers_.size() ? serienummers_[type] : 0;
    w.in_serie = u.CB_veiligheid_in_serie->isChecked();
    const int type2 = u.CbB_type_veiligheid_r2->currentIndex();
    // The second type counts only while the series box is ticked. A type still selected in the
    // hidden list is ignored.
    w.veiligheid2 = w.in_serie && type2 >= 0 && type2 < serienummers_.size() ? serienummers_[type2] : 0;
    // isHidden tells whether zet_beveiliging_u52 hid this box. isVisible would also be false
    // whenever the dialog itself is off the screen.
    w.magnetisch_getoond = !u.CbB_fuse_magnetisch->isHidden();
    w.magnetisch = u.CbB_fuse_magnetisch->currentText();
    RegelOpties &o = w.opties;
    // A box without a selection reports -1; max turns that into 0, no trunk.
    o.stamvelmo = std::max(0, u.CbB_stamvelmo_volgnummer->currentIndex());
    o.niet_selectief_naar_boven = u.CB_doetnietmeeinselectiviteitnaarboven->isChecked();
    o.geen_kortsluitberekening = u.CB_doegeenkortsluitberekening->isChecked();
    o.parallel_plus = u.CbB_parallel_plus->currentIndex() == 1;
    o.motor_is750rpm = u.CB_motor_is750rpm->isChecked();
    o.niet_cosinus_standaardmotor = u.CB_niet_cosinus_standaardmotor->isChecked();
    o.niet_uit_standaard_reeks = u.CB_niet_motor_is_uit_standaard_reeks->isChecked();
    o.doorsnede_plus = std::max(0, u.CbB_doorsnedeplus->currentIndex());
    o.veiligheid_plus = std::max(0, u.CbB_veiligheid_plus->currentIndex());
    // A phase cell the list does not offer ("-" on a three-phase row) stays as it was.
    if (u.CbB_L123->currentIndex() >= 0)
        w.l123 = u.CbB_L123->currentText().trimmed();
    w.spanning = u.E_secundaire_trafo_spanning->text();
    w.fasen = std::max(0, u.CbB_aantalfasen->currentIndex());
    w.cos = u.E_cosinus->text();
    // The length goes back as typed, in the unit on screen, whereas vul received the stored one.
    // lengte_opgeslagen makes the conversion, as in B_stamvelmo_volgnummerClick.
    w.lengte = u.E_velmo_lengte->text();
    // For other loads the row keeps the efficiency text it came with, instead of the 0 the hidden
    // field may hold.
    if (motor_)
        w.rendement = u.SPIN_rendement_plus->text();
    w.belasting = u.E_belastingsfaktor->text();
    w.gelijktijdigheid = u.E_gelijktijdigheid->text();
    w.uren = u.E_urenperdag->text();
    w.generator = u.E_generator->text();
    w.afgeschermd = engineering::omzetten_CbB_afscherming_naar_afgeschermd(std::max(0, afscherming().currentIndex()));
    return w;
}

// Follows the tick box, not the record, so it also works right after vul has set the box from
// code.
void Tvelmou52_form::zet_veiligheid_r2_in_u52_visible()
{
    const bool in_serie = ui_->CB_veiligheid_in_serie->isChecked();
    ui_->CbB_type_veiligheid_r2->setVisible(in_serie);
    ui_->B_type_veiligheid_r2->setVisible(in_serie);
}

// Brings everything that depends on the chosen device in line: the second type, the magnetic
// setting and the description. It reads the choice from the list, so the list must be set
// beforehand.
void Tvelmou52_form::zet_beveiliging_u52()
{
    Ui::velmou52_form &u = *ui_;
    zet_veiligheid_r2_in_u52_visible();
    const int index = u.CbB_type_veiligheid->currentIndex();
    const int serienr = index >= 0 && index < serienummers_.size() ? serienummers_[index] : 0;
    model::lijst5 &device = model::data_model().schakeling_u51;
    bool instelbaar = false;
    if (serienr > 0) {
        // The serial number goes into the record first, then the lookup finds the matching table
        // row, and only then can the device be asked whether its magnetic setting is adjustable.
        // Without a choice the record keeps its earlier device and the setting is hidden.
        device.veiligheidtype_serienr = serienr;
        model::veiligheidtype_serienr_naar_volgnr(5, 52, ui_->L_tagnummer->text(), device, false);
        instelbaar = model::automaat_is_magn_instelbaar(5, 52, ui_->L_tagnummer->text(), device);
    }
    for (QWidget *magnetisch : {static_cast<QWidget *>(u.CbB_fuse_magnetisch), static_cast<QWidget *>(u.L_magnInstelbaar1),
                                static_cast<QWidget *>(u.L_magnInstelbaar2)})
        magnetisch->setVisible(instelbaar);
    const QString tekst = u.CbB_fuse_magnetisch->currentText();
    if (instelbaar) {
        // An adjustable device needs a number, so an empty or dash value becomes 10, while a
        // setting such as 8 is kept. For other devices the text goes back to "-", so a number from
        // the previous device does not stay behind.
        if (tekst == QLatin1String("-") || tekst == QLatin1String("_") || tekst == QLatin1String(" ") || tekst.isEmpty())
            u.CbB_fuse_magnetisch->setCurrentText(QStringLiteral("10"));
    } else {
        u.CbB_fuse_magnetisch->setCurrentText(QStringLiteral("-"));
    }
    langeomschrijving_invullen_en_plaatsen_u52(serienr);
}

// The choices for extra size and parallel zuded show for any load type, so nothing is tested here.
void Tvelmou52_form::zet_velmo_u52()
{
    for (QWidget *control : {static_cast<QWidget *>(ui_->L_doorsnedeplus), static_cast<QWidget *>(ui_->CbB_doorsnedeplus),
                             static_cast<QWidget *>(ui_->L_parallel_plus), static_cast<QWidget *>(ui_->CbB_parallel_plus)})
        control->setVisible(true);
}

// Shows the long description of a single device. The null test stands first in the condition
// because an unknown serial number, 0 for no choice included, may give no type to read from.
void Tvelmou52_form::langeomschrijving_invullen_en_plaatsen_u52(int serienr)
{
    const model::veiligheidtype *type = type_van_serienr(serienr);
    // The language is an index into the descriptions: outside 0 to 6 it falls back to 1, which
    // keeps the index within range.
    const int taal = services::taal >= 0 && services::taal < 7 ? services::taal : 1;
    // A type without a description in the language, or two devices in series, show none.
    if (!type || type->omschr_lang[taal] == QLatin1String("-") || ui_->CB_veiligheid_in_serie->isChecked())
        ui_->L_omschr_lang->clear();
    else
        ui_->L_omschr_lang->setText(type->omschr_lang[taal]);
}

// The button that opens the trunk makes sense only with a trunk chosen, and index 0 means none.
void Tvelmou52_form::zet_CbB_stamvelmo_volgnummer()
{
    Ui::velmou52_form &u = *ui_;
    const bool gekoppeld = u.CbB_stamvelmo_volgnummer->currentIndex() >= 1;
    u.L_open_stamvelmo->setVisible(gekoppeld);
    u.B_stamvelmo_volgnummer->setVisible(gekoppeld);
    // The button names the trunk number, so its text is set again at each choice. Only languages 0
    // to 2 get this text; in another language the button keeps the one it has.
    if (gekoppeld && services::taal >= 0 && services::taal <= 2)
        u.B_stamvelmo_volgnummer->setText(services::catalogue_text(u"list.koppeling.open_knop", services::taal,
                                                                   {u.CbB_stamvelmo_volgnummer->currentText()}));
}

// Passes the dialog's current choices to the trunk, also those not yet taken over into the row.
void Tvelmou52_form::B_stamvelmo_volgnummerClick()
{
    Ui::velmou52_form &u = *ui_;
    bool ok = false;
    const int nummer = u.CbB_stamvelmo_volgnummer->currentText().trimmed().toInt(&ok);
    // The length is typed in the shown unit; the trunk keeps metres.
    const std::optional<QString> metres = lengte_opgeslagen(u.E_velmo_lengte->text());
    const std::optional<double> lengte = metres ? services::typed_number(*metres) : std::nullopt;
    // Item 0 holds words and no number, so `ok` is false for it. An unreadable length stops the
    // action as well, before anything is passed on.
    if (!ok || !lengte)
        return;
    const int type = u.CbB_type_veiligheid->currentIndex();
    const int serienr = type >= 0 && type < serienummers_.size() ? serienummers_[type] : 0;
    const int scherm = engineering::omzetten_CbB_afscherming_naar_afgeschermd(std::max(0, afscherming().currentIndex()));
    doe_velmou52_form_B_stamvelmo_volgnummerClick(true, nummer, serienr, scherm, *lengte);
}

// The way back from the trunk: puts its device, settings, length and screen into the controls,
// where lees can pick up those it reads.
void Tvelmou52_form::toon_stamvelmo(const model::lijst5 &device, double lengte, int afgeschermd)
{
    Ui::velmou52_form &u = *ui_;
    // A double-click links without the dialog ever having been filled.
    if (afscherming().count() == 0)
        vul_lijsten();
    u.CbB_type_veiligheid->setCurrentIndex(serienummers_.indexOf(device.veiligheidtype_serienr));
    u.CbB_fuse_magnetisch->setCurrentText(services::input_number_text(device.magnetische_instelling));
    // The thermal setting is itself the list index, so the order of
    // thermische_instelling_keuzelijst must match the codes in th_bev.
    u.CbB_thermisch_instelbaar->setCurrentIndex(device.th_bev);
    u.CbB_met_aardlek->setCurrentIndex(device.aardlek ? 1 : 0);
    // The length arrives in metres and is shown in the unit of the screen, the reverse of what
    // B_stamvelmo_volgnummerClick does.
    u.E_velmo_lengte->setText(lengte_getoond(services::input_number_text(lengte)));
    afscherming().setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(afgeschermd));
}

// Runs when the user picks a phase count. The two flags go into the record before the caption is
// made, since the caption is worked out from them.
void Tvelmou52_form::fasen_gewijzigd()
{
    Ui::velmou52_form &u = *ui_;
    model::lijst1 &basis = model::data_model().basis_geg_u51;
    const int index = u.CbB_aantalfasen->currentIndex();
    basis.fasen_is_3 = index == 1;
    basis.acdc_is_ac = index != 2;
    u.L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(basis));
    u.L_L123->setVisible(!basis.fasen_is_3);
    u.CbB_L123->setVisible(!basis.fasen_is_3);
}

// Changes between one and three phases and converts the voltage along with it, so the two fields
// keep belonging together. From index 0 the voltage goes through the one-to-three conversion and
// the index becomes 1; from index 1 it goes the other way.
void Tvelmou52_form::B_switch_phasesClick()
{
    Ui::velmou52_form &u = *ui_;
    const int index = u.CbB_aantalfasen->currentIndex();
    bool ok = false;
    const int spanning = u.E_secundaire_trafo_spanning->text().trimmed().toInt(&ok);
    // DC has no other phase count; a voltage that is no whole number is left to the user.
    if (index == 2 || index < 0 || !ok)
        return;
    const bool naar_drie = index == 0;
    u.E_secundaire_trafo_spanning->setText(QString::number(naar_drie ? engineering::omrekenen_1_naar_3fase_spanning(spanning)
                                                                     : engineering::omrekenen_3_naar_1fase_spanning(spanning)));
    u.CbB_aantalfasen->setCurrentIndex(naar_drie ? 1 : 0);
    // Setting the index from code does not run fasen_gewijzigd, so the phase choice is shown or
    // hidden here.
    u.L_L123->setVisible(!naar_drie);
    u.CbB_L123->setVisible(!naar_drie);
}

// Lets an ordinary screen choice through untouched. For the two fixed codes it explains why in a
// message and then returns the list to the item of code 1.
void Tvelmou52_form::afscherming_gewijzigd()
{
    const int code = engineering::omzetten_CbB_afscherming_naar_afgeschermd(afscherming().currentIndex());
    if (code != afscherming_vast && code != afscherming_per_type)
        return;
    services::toon_bericht(u"list.u52.afscherming_vast");
    afscherming().setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(1));
}

// Shows the panels except those whose object names are in `verborgen`. As the dialog is reused,
// the others are shown explicitly, which brings back a panel hidden the time before.
void Tvelmou52_form::toon_panelen(const QStringList &verborgen, const QString &focus)
{
    for (QGroupBox *panel :
         {ui_->P_basis_geg, ui_->P_schakeling, ui_->P_velmo_params, static_cast<QGroupBox *>(ui_->P_velmo_konstruktie)})
        panel->setVisible(!verborgen.contains(panel->objectName()));
    if (!focus.isEmpty())
        if (auto *field = find<QWidget>(focus))
            field->setFocus();
    // Comes last, so the window takes the size of the panels that remain.
    adjustSize();
}

// Gives the one dialog, made on the first call without a parent and kept until
// release_velmou52_form. Its lists are still empty then: vul or toon_stamvelmo fills them.
Tvelmou52_form &velmou52_form()
{
    QPointer<Tvelmou52_form> &form = u52_pointer();
    if (!form) {
        form = new Tvelmou52_form();
        texts::zet_teksten_van_venster(form->objectName());
        kleur_panelen_u52(*form);
    }
    return *form;
}

// Null as long as the dialog does not exist; asking does not create it.
Tvelmou52_form *velmou52_form_if_made() { return u52_pointer().data(); }

// May be called without a dialog, and a next call to velmou52_form starts with a fresh one.
void release_velmou52_form() { delete u52_pointer().data(); }

} // namespace velmo::list
