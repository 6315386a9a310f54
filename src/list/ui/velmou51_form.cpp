/*
 * Runs the editor window for one parameter set or for the list's supply, with
 * gegevens_zijn_voor_voedingsvelmo_u5 choosing between the two. The controls show the working
 * records in model::data_model(), and zet_alles redraws them after activation, an import or a
 * change of set. That redraw has a fixed order: visibility by mode first, then the values, because
 * the second step shows again some controls the first one hid. Import and copying fill the working
 * records only, while moving and deleting also change the stored sets and then reload what the
 * form shows. A single instance is made on first use and kept until release_velmou51_form.
 */
#include "list/ui/velmou51_form.h"
#include "list/ui/velmou5_panel_colours.h"

#include "dialogs/ui/Edit_grondcyclus_al_form.h"
#include "dialogs/ui/Edit_vsd_al_form.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "engineering/circuit_texts.h"
#include "engineering/final_circuit.h"
#include "engineering/input_guards.h"
#include "engineering/shared_settings.h"
#include "files/parameter_set_file.h"
#include "list/commands/list_parameter_sets.h"
#include "list/ui/list_parameter_set_commands.h"
#include "model/circuit_codes.h"
#include "model/combo_fillers.h"
#include "model/data_model.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/ui/busy_cursor.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/startup_state.h"
#include "services/language.h"
#include "services/number_text.h"
#include "sizing/questions_motor.h"
#include "texts/ui/window_texts.h"
#include "transformer/ui/velmou31_form.h"

#include "ui_velmou51_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace velmo::list {

namespace {

// The QPointer turns null by itself when the form is destroyed, whoever deletes it, so a stale
// address is not handed out and velmou51_form can make a new form.
QPointer<Tvelmou51_form> &u51_pointer()
{
    static QPointer<Tvelmou51_form> form;
    return form;
}


double lijst_getal(const QString &text, bool &ok)
{
    return services::komma_naar_punt(text).trimmed().toDouble(&ok);
}

} // namespace

// With items {standard, 2, 5, 10}, a value of 4 passes 2 and stops at 5, giving index 2. A value
// of 12 runs off the end with x still 10 and gives 0. The margin of 0.0001 lets a stored value
// that differs from its item by rounding still match it.
int kies_lijstwaarde(const QStringList &items, double value, double upper)
{
    // Zero and negative values also land on the standard item, without a search.
    if (value < 0.0001)
        return 0;
    double x = 0;
    int i = 1;
    for (;; ++i) {
        bool ok = false;
        // The bounds test comes before the read, so past the last item `ok` stays false and the
        // loop ends there.
        const double parsed = i < items.size() ? lijst_getal(items[i], ok) : 0;
        if (!ok)
            break;
        // x changes only after a good parse, so after the loop it holds the last number read, and
        // the test on return needs that.
        x = parsed;
        if (x + 0.0001 > value || x > upper)
            break;
    }
    // The search can also end on an item past `upper`. With an upper of 14.999, an item of 15 is
    // the last one looked at: a value of 15 still selects it, and a value of 20 gives 0.
    return value > x + 0.0001 ? 0 : i;
}

Tvelmou51_form::Tvelmou51_form(QWidget *parent)
    : ParameterSetForm(QStringLiteral("velmou51_form"), parent), ui_(std::make_unique<Ui::velmou51_form>())
{
    // The steps build on each other: setup_ui makes the widgets, set_panels names the panels that
    // construction() and base() then reach, and install_panels comes once the lists are filled.
    Ui::velmou51_form &ui = *ui_;
    setup_ui(ui);
    set_panels({.base = ui.P_basis_geg,
                .construction = ui.P_velmo_konstruktie,
                .laying = ui.P_velmo_ligging,
                .parameters = ui.P_velmo_params,
                .protection = ui.P_schakeling,
                .undo = ui.IMG_undo,
                .close = ui.B_close,
                .help_notes = dialogs::help_notes_items(ui)});
    // "Set in the table" stands where the screen list stands; one of both shows.
    auto *construction_grid = static_cast<QGridLayout *>(ui.P_velmo_konstruktie->layout());
    // The grid position is asked from the layout instead of being fixed here, so the label follows
    // the screen list if the panel's layout changes.
    int row = 0, column = 0, row_span = 0, column_span = 0;
    construction_grid->getItemPosition(construction_grid->indexOf(construction().CbB_afscherming), &row, &column, &row_span, &column_span);
    ui.P_velmo_konstruktie_u51->layout()->removeWidget(ui.L_afscherming_zietabel);
    construction_grid->addWidget(ui.L_afscherming_zietabel, row, column, row_span, column_span);
    // Deleted only after the label has moved. addWidget makes the label a child of the
    // construction panel; as a child of this panel it would be destroyed with it. The ui pointer
    // to the panel dangles from here on and must not be used.
    delete ui.P_velmo_konstruktie_u51;
    vul_lijsten();
    // Done after vul_lijsten, so these four items replace whatever the box held by then.
    base().CbB_IE->clear();
    base().CbB_IE->addItems({QStringLiteral(" IE1"), QStringLiteral(" IE2"), QStringLiteral(" IE3"), QStringLiteral(" IE4")});
    install_panels({.place = model::Place::u51,
                    .history = model::UndoWindow::u51,
                    .module = 5,
                    .own_number = 51,
                    .favourites_module = 1,
                    .question_context = 51});
    transformer::install_parameter_set_help(*this);
    // These controls take their help from keys named here, two of them under velmou31 and one
    // under velmou7, so renaming a key there has to be followed here.
    for (const auto &[control, key] : std::initializer_list<std::pair<QWidget *, const char *>>{
             {ui.E_trajectomschrijving, "velmou31.E_trajectomschrijving"},
             {ui.B_import, "velmou51.B_import"},
             {ui.CbB_selektiviteit, "velmou31.CbB_selektiviteit"},
             {ui.E_PVomvormerrendement, "velmou7.E_PVomvormerrendement"}})
        set_help_key(control, QString::fromLatin1(key));
    ui.AI_berekeningisbezig->hide();
    on_click(ui.B_import, [this] { B_importClick(); });
    on_click(ui.B_export, [this] { B_exportClick(); });
    on_click(ui.B_move, [this] { B_moveClick(); });
    on_click(ui.B_copy_from, [this] { B_copy_fromClick(); });
    on_click(ui.B_delete_set, [this] { B_delete_setClick(); });
    on_click(ui.B_set_vsd, [this] { B_set_vsdClick(); });
    // OK hands back what the form shows.
    on_click(ui.B_close, [this] { zet_veiligheid_controls(); });
}

Tvelmou51_form::~Tvelmou51_form() = default;

// The editor offers what a parameter set offers.
const dialogs::UnshownControls &Tvelmou51_form::unshown() const { return dialogs::parameter_set_unshown(); }

// Refills the speed list from the supply data in basis_geg_u51, so that record must hold the right
// values beforehand. The refill drops the selection; zet_basis_geg_controls_u51 puts it back from
// the record.
void Tvelmou51_form::inlezen_motor_kws_u51()
{
    QComboBox *rpm = base().CbB_rpm;
    // Clearing and adding items changes the current index, and without the blocker connected
    // handlers would take that for a choice.
    const QSignalBlocker quiet(rpm);
    rpm->clear();
    rpm->addItems(model::toekennen_items_CbB_rpm(model::data_model().basis_geg_u51));
}

// Splits the controls into two groups that show in opposite modes. CbB_afscherming and
// L_afscherming_zietabel share one grid cell and stand in different groups, so exactly one of them
// fills it. A control added to the form must join the right group here if it belongs to one mode.
void Tvelmou51_form::zet_basis_geg_u51_visible()
{
    Ui::velmou51_form &ui = *ui_;
    const bool supply = gegevens_zijn_voor_voedingsvelmo_u5;
    for (QWidget *w : std::initializer_list<QWidget *>{laying().L_velmo_lengte1, laying().L_velmo_lengte2, laying().CbB_velmo_lengte,
                                                       ui.L_trajectomschrijving_achter_panel, base().L_secundaire_trafo_spanning1,
                                                       base().L_secundaire_trafo_spanning2, base().CbB_secundaire_trafo_spanning,
                                                       base().L_freq1, base().L_freq2, base().CbB_freq, base().L_aantalfasen,
                                                       base().CbB_aantalfasen, parameters().L_parallel_plus, parameters().CbB_parallel_plus,
                                                       construction().CbB_afscherming})
        w->setVisible(supply);
    // The harmonics box in this group decides a stored value as well: once it is hidden,
    // harmonischen in zlk_u51 is set to 0. That test uses isHidden because this method also runs
    // before the form is on screen, when isVisible would be false in both modes and the value of a
    // set would be lost.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.P_koptekst_tbv_traject, parameters().CB_doeGeen_dumax_motor_start,
                                                       base().L_aanlooptijd1, base().L_aanlooptijd2, base().CbB_aanlooptijd,
                                                       base().L_aanloopstroom1, base().L_aanloopstroom2, base().CbB_aanloopstroom,
                                                       base().L_rendement_plus1, base().L_rendement_plus3, base().SPIN_rendement_plus,
                                                       base().L_rpm1, base().L_rpm2, base().CbB_rpm, base().L_IE, base().CbB_IE,
                                                       ui.L_PVomvormerrendement1, ui.L_PVomvormerrendement2, ui.L_PVomvormerrendement3,
                                                       ui.L_PVomvormerrendement4, ui.E_PVomvormerrendement, base().L_is_eindgroep,
                                                       base().CbB_is_eindgroep, ui.L_afscherming_zietabel, parameters().L_harmonische1,
                                                       parameters().L_harmonische2, parameters().CbB_harmonischen, ui.B_set_vsd})
        w->setVisible(!supply);
    // Without the third-harmonic list the set takes none.
    if (parameters().CbB_harmonischen->isHidden())
        model::data_model().zlk_u51.harmonischen = 0;
    // The caption is derived from the record, so it has to be set again whenever the kind of
    // supply changes.
    base().L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(model::data_model().basis_geg_u51));
}

void Tvelmou51_form::zet_zlk_u51_visible()
{
    // The zuded panels' own visibility follows the records; the mode's part is in
    // zet_basis_geg_u51_visible, which shows and hides the zuded rows the mode decides.
    zet_basis_geg_u51_visible();
}

// The click handlers switch the buttons off while they work and on again at their end, so that a
// second action cannot start on records that are being replaced.
void Tvelmou51_form::zet_knoppen_u51_enabled(bool enabled)
{
    Ui::velmou51_form &ui = *ui_;
    for (QWidget *w : std::initializer_list<QWidget *>{ui.B_import, ui.B_export, ui.B_move, ui.B_copy_from, ui.B_delete_set, ui.B_close})
        w->setEnabled(enabled);
    // B_moveClick hides Cancel once the moved sets can no longer be taken back; a hidden Cancel is
    // left as it is.
    if (!ui.B_cancel->isHidden())
        ui.B_cancel->setEnabled(enabled);
}

// The order matters: check_values corrects the records before zet_alles draws them, so the user
// sees the corrected values.
void Tvelmou51_form::FormActivate()
{
    // With the value 99 the activation is skipped as a whole: no warning, no corrections and no
    // redraw.
    if (services::escape_vqm == 99)
        return;
    platform::BusyCursor busy;
    model::project_globals().laatste_form_dat_aktief_was = 5;
    sizing::warn_rare_voltage_to_user(model::data_model().basis_geg_u51, false);
    check_values();
    zet_alles();
}

// Brings values outside their range back to a default, in the working records themselves, so that
// the corrected value is also what is kept.
void Tvelmou51_form::check_values()
{
    model::DataModel &m = model::data_model();
    double &rendement = m.basis_geg_u51.zonnepaneelomv.rendementomvormer;
    // The efficiency is a fraction, not a percentage: 0 and 95 both become 0.95, while 0.1 and 1
    // are accepted. `rendement` is a reference, so the record already holds the new value when the
    // field is filled.
    if (rendement < 0.1 || rendement > 1) {
        rendement = 0.95;
        binder().fill(ui_->E_PVomvormerrendement);
    }
    model::lijst5 &s = m.schakeling_u51;
    // 1 to 1000 is accepted, the extra 0.1 leaving room for rounding at the top; a setting of 0
    // becomes 10.
    if (s.magnetische_instelling < 1 || s.magnetische_instelling > 1000.1)
        s.magnetische_instelling = 10;
    // Only switches the earth-leakage flag on. A device without built-in earth leakage keeps
    // whatever choice the record has.
    if (model::automaat_is_met_aardlek(5, 0, QString(), s, false))
        s.aardlek = true;
}

// The visibility step must come first: in set mode it hides the frequency controls and
// zet_basis_geg_controls_u51 shows them again for an AC circuit. The reverse order would leave
// them hidden.
void Tvelmou51_form::zet_alles()
{
    platform::BusyCursor busy;
    zet_basis_geg_u51_visible();
    zet_basis_geg_controls_u51();
    zet_velmo_controls();
    zet_veiligheid_controls();
    zet_controls_in_de_grond();
}

// Carries the supply data from the record to the controls. A box the user is editing is skipped
// where the code sets its index itself, so a redraw does not overwrite a choice in progress.
void Tvelmou51_form::zet_basis_geg_controls_u51()
{
    Ui::velmou51_form &ui = *ui_;
    model::lijst1 &b = model::data_model().basis_geg_u51;
    // In set mode the frequency shows for an AC circuit: it is the one the whole list runs on.
    if (!gegevens_zijn_voor_voedingsvelmo_u5)
        for (QWidget *w : std::initializer_list<QWidget *>{base().L_freq1, base().L_freq2, base().CbB_freq})
            w->setVisible(b.acdc_is_ac);
    // DC has no phase count, so the flag is cleared first. The list index then follows: 0 for one
    // phase, 1 for three phases, 2 for DC.
    if (!b.acdc_is_ac)
        b.fasen_is_3 = false;
    if (!binder().is_editing(base().CbB_aantalfasen))
        base().CbB_aantalfasen->setCurrentIndex(!b.acdc_is_ac ? 2 : b.fasen_is_3 ? 1 : 0);
    for (QWidget *w : std::initializer_list<QWidget *>{base().CbB_secundaire_trafo_spanning, base().CbB_freq, base().CbB_rpm,
                                                       ui.E_PVomvormerrendement, base().CbB_stroomstelsel, ui.CB_doeGeenKortsluitberekening,
                                                       base().CbB_aanraakveilig, base().CbB_is_eindgroep,
                                                       ui.CB_incl_terugwerking_en_nauwkeurigheidspanning, base().CbB_IE,
                                                       base().SPIN_rendement_plus})
        binder().fill(w);
    // Must follow the fill of CbB_is_eindgroep above, which would otherwise put the record's plain
    // answer back over the placeholder.
    zet_eindgroep_keuze();
    zet_kortsluitopties();
    for (QComboBox *box : {base().CbB_aanlooptijd, base().CbB_aanloopstroom}) {
        if (binder().is_editing(box))
            continue;
        // The search runs on the items as they stand in the box, so it stays in step with whatever
        // list was filled in.
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        const bool time = box == base().CbB_aanlooptijd;
        // A stored value between two items shows as the next higher one, and one above the list
        // shows as the standard item. The upper limits differ because the two lists have different
        // ranges.
        box->setCurrentIndex(kies_lijstwaarde(items, time ? b.aanlooptijd : b.aanloopstroom, time ? 99.999 : 14.999));
    }
}

// A set whose final circuit nobody chose leaves it to each row's load and rating: the box shows
// that in place of its "no" until the user picks an answer.
void Tvelmou51_form::zet_eindgroep_keuze()
{
    QComboBox *box = base().CbB_is_eindgroep;
    if (binder().is_editing(box))
        return;
    // A combo box shows its placeholder only while no item is selected, which is why the index
    // goes to -1 below.
    box->setPlaceholderText(engineering::eindgroep_naar_belasting_text());
    if (engineering::laat_eindgroep_aan_belasting(model::data_model().schakeling_u51)) {
        // Keeps the change to -1 from reaching handlers as if the user had given an answer.
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
}

// The choice shows from 3000 V upwards, 3000 included; at 2999 it is hidden.
void Tvelmou51_form::na_velmo_params_controls()
{
    parameters().CB_MS_afgeschermd_nietcrossbonding->setVisible(model::data_model().basis_geg_u51.Unet >= 3000);
}

// Adjusts the protection panel after the panel's own pass. It overrides visibility that pass
// decided from the device, so it has to run last.
void Tvelmou51_form::na_veiligheid_controls()
{
    model::DataModel &m = model::data_model();
    model::lijst5 &s = m.schakeling_u51;
    const bool supply = gegevens_zijn_voor_voedingsvelmo_u5;
    // In set mode the device types and the main magnetic setting are cells of the row: the
    // second device shows only where the row names one, the size steps only for the supply.
    const bool second = !supply && tweede_veiligheid_is_aanwezig_indetabel;
    // Two sources decide about the second device: its type controls follow the table row, while
    // its size step below follows fuse_in_serie in the record.
    for (QWidget *w : std::initializer_list<QWidget *>{protection().L_type_veiligheid_r2, protection().CbB_type_veiligheid_r2,
                                                       protection().B_type_veiligheid_r2})
        w->setVisible(second);
    protection().SPIN_veiligheid_plus->setVisible(supply);
    protection().SPIN_veiligheid_plus_r2->setVisible(!supply && s.fuse_in_serie);
    protection().L_veiligheid_plus->setVisible(supply || s.fuse_in_serie);
    // The second magnetic setting needs a second device in the row that either has an adjustable
    // magnetic release or passes the is_vsd_achterfo test.
    protection().CbB_fuse_magnetisch_r2->setVisible(
        second && (model::automaat_is_magn_instelbaar(5, 51, QString(), m.schakeling_u51_r2) || model::is_vsd_achterfo(m.schakeling_u51_r2)));
    if (supply) {
        if (model::automaat_is_therm_instelbaar(5, 51, QString(), 9823, s, false) || model::is_vsd_achterfo(s)) {
            // This display step also writes the record: for such a supply device the thermal
            // factor is put to 1, and the box is filled afterwards to show it. A factor chosen
            // earlier does not survive a redraw.
            s.th_bev = 1;
            binder().fill(protection().CbB_thermisch_instelbaar);
        }
    }
    // The type label and the magnetic label: in set mode they point to the table, where the row
    // sets the device and its magnetic setting.
    QLabel *type_label = protection().L_typebeveiliging;
    // Works on a copy of the label's own font, so size and family stay and only the slant changes
    // with the mode. The magnetic label takes the same font.
    QFont italic = type_label->font();
    italic.setItalic(!supply);
    type_label->setFont(italic);
    type_label->setText(supply ? services::interface_text(u"list.u51.type_beveiliging") : ui_->L_afscherming_zietabel->text());
    QLabel *magnetic_label = protection().L_magnInstelbaar2;
    magnetic_label->setFont(italic);
    magnetic_label->setText(supply ? QStringLiteral("× In") : services::interface_text(u"list.u51.magnetisch_in_tabel"));
    if (!supply) {
        // The panel hides the thermal and earth-leakage choices by the device; a set keeps them.
        for (QWidget *w : std::initializer_list<QWidget *>{protection().L_thermisch_instelbaar, protection().CbB_thermisch_instelbaar,
                                                           protection().L_aarddet, protection().CbB_met_aardlek})
            w->setVisible(true);
        // The main device's magnetic setting is the row's cell.
        protection().CbB_fuse_magnetisch->setVisible(false);
    }
}

// Only ticking the box for the supply gives the message; unticking it, or ticking it for a set,
// passes silently.
void Tvelmou51_form::geen_kortsluiting_gekozen(bool ticked)
{
    if (gegevens_zijn_voor_voedingsvelmo_u5 && ticked)
        services::toon_bericht(u"list.u51.zonder_kortsluitbewaking");
}

// Returns the extra work that goes with a change of one input, or an empty function where this
// form adds nothing. The caller must test for empty before calling, since an empty std::function
// throws when it is called.
std::function<void(model::Change &)> Tvelmou51_form::own_step(dialogs::PanelInput input)
{
    using dialogs::PanelInput;
    // The steps keep this plain pointer, so they must not outlive the form.
    Tvelmou51_form *f = this;
    switch (input) {
    // The list runs on one frequency: its supply and every set take it.
    case PanelInput::frequency:
        // The step takes the frequency from the record and not from the change, so the record must
        // already hold the new value when it runs.
        return [](model::Change &) { engineering::zet_alle_herzen_gelijk(model::data_model().basis_geg_u51.freq, false, false, false, true); };
    case PanelInput::voltage:
        // A voltage of 0 or below is not spread to the other records.
        return [](model::Change &) {
            const model::DataModel &m = model::data_model();
            if (m.basis_geg_u51.Unet > 0)
                engineering::zet_alle_spanningen_gelijk_nieuw(5100, m.basis_geg_u51, m.schakeling_u51);
        };
    case PanelInput::speed:
        return [f](model::Change &) {
            model::lijst1 &b = model::data_model().basis_geg_u51;
            // The speed goes through a local int and back, so whatever the check leaves in it
            // becomes the record's speed. The redraw then shows that value.
            int rpm = b.rpm;
            engineering::check_toerental_is_mogelijk(rpm, b.freq);
            b.rpm = rpm;
            f->zet_basis_geg_controls_u51();
        };
    // Unticking the load cycle in the ground clears the cycle chosen.
    case PanelInput::ground_cyclic:
        return [f](model::Change &change) {
            if (change.value != 0)
                dialogs::do_edit_grondcyclus(model::data_model().zlk_u51, true);
            else
                model::data_model().zlk_u51.grond_intermittend_keuze = 0;
            f->zet_velmo_params_controls();
        };
    case PanelInput::device_type:
    case PanelInput::device_type_r2: {
        // The shared step is fetched once and copied into the function. The mode is read through
        // `f` when the step runs, because the same form serves both modes.
        std::function<void(model::Change &)> shared = dialogs::parameter_set_step(*this, input);
        return [f, shared](model::Change &change) {
            // In set mode the row chooses the device; the set holds what the row has no column for.
            if (!f->gegevens_zijn_voor_voedingsvelmo_u5)
                services::toon_bericht(u"list.u51.type_in_de_lijst");
            shared(change);
        };
    }
    default: return {};
    }
}

// Reads a parameter set from file into the five working records. The description comes back
// separately, so it is put in its field by hand before the redraw.
void Tvelmou51_form::B_importClick()
{
    model::DataModel &m = model::data_model();
    Ui::velmou51_form &ui = *ui_;
    ui.AI_berekeningisbezig->show();
    services::Delay(100);
    zet_knoppen_u51_enabled(false);
    QString description;
    // A cancelled or refused import keeps the set and its description as they were.
    if (files::do_import_parameterset(5, 51, false, gegevens_zijn_voor_voedingsvelmo_u5, description,
                                      {m.basis_geg_u51, m.zlk_u51, m.zlk_u51_r2, m.schakeling_u51, m.schakeling_u51_r2})) {
        ui.E_trajectomschrijving->setText(description);
        zet_alles();
    }
    zet_knoppen_u51_enabled(true);
    ui.AI_berekeningisbezig->hide();
}

// Exports the working records and the description as they stand in the form, so edits not yet
// confirmed with OK go into the file too.
void Tvelmou51_form::B_exportClick()
{
    model::DataModel &m = model::data_model();
    Ui::velmou51_form &ui = *ui_;
    zet_knoppen_u51_enabled(false);
    ui.AI_berekeningisbezig->show();
    services::Delay(100);
    files::do_export_parameterset(5, 51, false, ui.E_trajectomschrijving->text(),
                                  {m.basis_geg_u51, m.zlk_u51, m.zlk_u51_r2, m.schakeling_u51, m.schakeling_u51_r2});
    zet_knoppen_u51_enabled(true);
    ui.AI_berekeningisbezig->hide();
}

// Moves stored sets while one of them is open. The open set is stored first so that its edits move
// along, and afterwards the same number is loaded again, because another set may now stand there.
void Tvelmou51_form::B_moveClick()
{
    zet_knoppen_u51_enabled(false);
    if (services::toon_bericht(u"list.u51.eerst_overnemen") == 1) {
        // Storing and moving change the sets themselves, which Cancel could not undo, so Cancel
        // goes away once the user agrees.
        ui_->B_cancel->hide();
        model::DataModel &m = model::data_model();
        const int n = m.tabel_paramset_nr_rij;
        // Sets are numbered from 1; a number outside 1 to max_paramset must not be used as an
        // index.
        if (n >= 1 && n <= model::max_paramset) {
            bewaar_werkrecords_in_set(m, n, ui_->E_trajectomschrijving->text());
            move_parametersets();
            laad_set_in_werkrecords(m, n);
            ui_->E_trajectomschrijving->setText(m.tabel_paramsets_omschr[n]);
            zet_alles();
        }
    }
    zet_knoppen_u51_enabled(true);
}

// Loads the chosen set over the working records, its description included. The number of the open
// set does not change. Without a choice the optional is empty and the form stays as it was.
void Tvelmou51_form::B_copy_fromClick()
{
    zet_knoppen_u51_enabled(false);
    model::DataModel &m = model::data_model();
    if (const std::optional<int> n = kies_set(SetVraag::kopieren)) {
        laad_set_in_werkrecords(m, *n);
        ui_->E_trajectomschrijving->setText(m.tabel_paramsets_omschr[*n]);
        zet_alles();
    }
    zet_knoppen_u51_enabled(true);
}

// Empties the chosen set in the table at once, without waiting for OK.
void Tvelmou51_form::B_delete_setClick()
{
    zet_knoppen_u51_enabled(false);
    model::DataModel &m = model::data_model();
    if (const std::optional<int> n = kies_set(SetVraag::verwijderen)) {
        reset_parameterset(m, *n);
        // When the open set is the one emptied, the working records are reloaded as well;
        // otherwise OK would write the old values back. For another set the form has nothing to
        // redraw.
        if (*n == m.tabel_paramset_nr_rij) {
            ui_->E_trajectomschrijving->clear();
            laad_set_in_werkrecords(m, *n);
            zet_alles();
        }
    }
    zet_knoppen_u51_enabled(true);
}

// The dialog gets the form's own working records, with the first device and not the one in series.
void Tvelmou51_form::B_set_vsdClick()
{
    platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    dialogs::do_settings_vsd(1, m.basis_geg_u51, m.zlk_u51, m.schakeling_u51, false);
}

// Makes the form on the first call and returns the same one afterwards. It has no parent, so it
// lives until release_velmou51_form deletes it, and a later call then builds a new form with both
// mode flags false.
Tvelmou51_form &velmou51_form()
{
    QPointer<Tvelmou51_form> &form = u51_pointer();
    if (!form) {
        form = new Tvelmou51_form();
        texts::zet_teksten_van_venster(form->objectName());
        form->inlezen_motor_kws_u51();
        kleur_panelen_u51(*form);
    }
    return *form;
}

// Gives null while there is no form, for callers that must not create one just by asking.
Tvelmou51_form *velmou51_form_if_made() { return u51_pointer().data(); }

// Does nothing if the form was not made, since deleting null is allowed; the QPointer clears
// itself.
void release_velmou51_form() { delete u51_pointer().data(); }

} // namespace velmo::list
