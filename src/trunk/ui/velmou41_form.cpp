// The trunk and branch parameter dialog: building it (two halves of placed circuit panels named
// after their half), its lists, its opening on a caller's records with the put-back of Cancel,
// Enter, Close and the results.
#include "trunk/ui/velmou41_form.h"

#include "trunk/ui/size_list_typing.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "engineering/circuit_texts.h"
#include "engineering/protection_texts.h"
#include "engineering/zuded_texts.h"
#include "model/combo_fillers.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "services/taskbar_progress.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_roles.h"
#include "services/catalogue.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/unit_lists.h"
#include "services/words.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"
#include "trunk/bereken_stamvelmo.h"
#include "trunk/dc_trunk.h"
#include "trunk/trunk_calculate.h"
#include "trunk/trunk_checks.h"
#include "trunk/trunk_result.h"
#include "trunk/trunk_window_steps.h"
#include "trunk/ui/load_type_texts.h"
#include "trunk/ui/trunk_dialog_colours.h"
#include "trunk/ui/velmou41_half.h"
#include "trunk/ui/velmou4_form.h"

#include "ui_velmou41_form.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <utility>

namespace velmo::trunk {

namespace {

// The one dialog instance is kept in a QPointer, which turns null by itself when the form is
// deleted. After release_velmou41_form() the next velmou41_form() therefore finds null and builds
// a new dialog instead of using a dead one.
QPointer<Tvelmou41_form> &velmou41_pointer()
{
    static QPointer<Tvelmou41_form> form;
    return form;
}

QString u41_tekst(QStringView key, const QStringList &arguments = {})
{
    return services::catalogue_text(key, services::taal, arguments);
}

// The word the single-zuded window's list table gives item `position` of `control`; `fallback`
// where the language has none.
QString u41_lijstwoord(const texts::ScreenTextTable &table, const char *control, int position, const QString &fallback)
{
    // The table stores an item's position as decimal text in the property column, so position 2 of
    // a box is the row with that control name and property "2". A row with an empty word does not
    // count as a match; the search goes on and ends at the fallback.
    const QString item = QString::number(position);
    for (const texts::ScreenTextRow &row : table.rows)
        if (row.control == QLatin1String(control) && row.property == item && !row.values.value(0).isEmpty())
            return row.values.value(0);
    return fallback;
}

QStringList u41_getallen(std::initializer_list<double> values, int leading = 0)
{
    QStringList items;
    for (double v : values)
        items.append(services::input_number_text(v, leading));
    return items;
}

// Replaces all items of a box and so loses the current choice: a box that was emptied and refilled
// stands at its first item. Whoever calls this must put the record's value back afterwards, as
// FormActivate does through zet_controls_in_form and inlezen_motor_kws_u41 through the binder's
// fill.
void u41_vul(QComboBox *box, const QStringList &items)
{
    // clear() and addItems() change the current index. With the signals blocked, nothing connected
    // to the box takes the refill for a choice by the user.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(items);
    // The open list shows between 8 and 20 rows: 4 items give a limit of 8, 13 items give 13, and
    // the 30 starting currents give 20 with a scroll bar. The cast is there because std::min and
    // std::max need both arguments of one type.
    box->setMaxVisibleItems(std::max(8, std::min(int(items.size()), 20)));
    // The box is as wide as the dialog's columns allow; its open list shows every item whole.
    box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) + 2 * box->view()->frameWidth());
}

// Two halves of four panel columns side by side: a box takes the width of a short entry, not of
// its longest item (a zuded type's name), so that both halves fit a screen beside each other.
void u41_smalle_lijsten(QWidget &dialog)
{
    // findChildren searches the whole tree, so the boxes inside the placed panels are included.
    // That is why this runs after setup_ui: a box made later keeps its own size policy.
    for (QComboBox *box : dialog.findChildren<QComboBox *>()) {
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The length is counted in characters. Editable boxes hold short typed numbers and make do
        // with 5; pick-only boxes show words and get 10.
        box->setMinimumContentsLength(box->isEditable() ? 5 : 10);
    }
}

// The controls of a placed panel the dialog does not use: the zuded window's options a trunk's
// shared parameters have no field for.
void u41_verberg(std::initializer_list<QWidget *> controls)
{
    // An explicit hide() stays in force when the surrounding panel is shown again, so toon_delen
    // and toon_alleen can switch whole panels without bringing these controls back.
    for (QWidget *w : controls)
        w->hide();
}

} // namespace

// Builds the controls, fills the lists and connects the handlers, but shows no record yet: the
// values come in FormActivate, each time the dialog is shown. The first callback given to the
// binder marks the results as older than the records, which bereken() later clears or sets.
Tvelmou41_form::Tvelmou41_form(QWidget *parent)
    : Form(QStringLiteral("velmou41_form"), parent), ui_(std::make_unique<Ui::velmou41_form>()),
      // The records are the dialog's state: no undo history and no stale marking of its own.
      binder_(std::make_unique<model::RecordBinder>([this] { gewijzigd_na_berekening_ = true; }, [] {}))
{
    Ui::velmou41_form &ui = *ui_;
    setup_ui(ui);
    // Both halves are placed from the same panels, so their controls would otherwise share names.
    // The naming comes before the steps below and before toon_alleen, which picks panels by object
    // name.
    ui.GB_trunk->noem_naar_helft(QStringLiteral("Tr"));
    ui.GB_branch->noem_naar_helft(QStringLiteral("Br"));
    // Hidden in the design and shown by no routine.
    for (QWidget *w : std::initializer_list<QWidget *>{ui.B_calculate, ui.IMG_undo, ui.Panel4})
        w->hide();
    for (Helft h : {Helft::trunk, Helft::branch}) {
        Velmou41Half &half = helft(h);
        const bool trunk = h == Helft::trunk;
        Ui::base_data_panel &b = half.basis();
        u41_verberg({b.B_doe_edit_DCinstellingen, b.L_vermogen1, b.CbB_kw, b.L_vermogen2, b.B_Tool_motorrendement, b.L_stroomIb1,
                     b.E_nom_stroom, b.L_stroomIb2, b.B_cosinus_standaardmotor, b.B_switch_ACDC, b.B_switch_phases, b.L_asymmetrie1,
                     b.E_asymmetrie, b.L_asymmetrie2, b.L_aanrakingsveilig_tijd, b.B_tonen_info_kortsluiting_mag_langere_tijd_staan,
                     b.P_wijze_van_aanloop, b.RG_voorachterFO, b.P_voorachterFO});
        // The halves differ in what they describe: the trunk has no motor data (speed, efficiency,
        // IE class), the branches have no load type or frequency of their own. Their boxes are
        // only hidden; vul_lijsten still fills the load type, frequency and IE lists in both
        // halves.
        if (trunk)
            u41_verberg({b.L_rpm1, b.CbB_rpm, b.L_rpm2, b.B_motor_is_uit_standaard_reeks, b.L_rendement_plus1, b.SPIN_rendement_plus,
                         b.L_rendement_plus3, b.L_IE, b.CbB_IE});
        else
            u41_verberg({b.L_soortbelasting, b.CbB_belastingtype, b.L_freq1, b.CbB_freq, b.L_freq2});
        Ui::zuded_construction_panel &k = half.konstruktie();
        u41_verberg({k.IMG_is_favoriet_velmo, k.B_type_velmo_wizard, k.B_type_velmo_vorig, k.L_afscherming_vast, k.B_afscherming_info,
                     k.L_aarde_vast, k.L_nul_vast, k.IMG_een_aderig, k.B_wizard_enkeladerig, k.L_mm2, k.L_brand_en_rookklasse2,
                     k.L_brand_en_rookklasse3, k.L_max_core_temp1, k.CbB_max_core_temp, k.L_max_core_temp2, k.CB_flexibel,
                     k.CB_isolatie_extra, k.CB_is_fb, k.CB_millikencompensatie, k.CB_mantelparameters});
        Ui::laying_panel &l = half.ligging();
        u41_verberg({l.L_ligging1, l.CbB_velmo_legwijze_r2, l.L_ligging2, l.L_velmo_configuratie1, l.L_velmo_configuratie2,
                     l.CbB_velmo_configuratie_r2, l.CB_dubbele_legwijze, l.B_dubbele_legwijze, l.L_velmo_lengte1, l.CbB_velmo_lengte,
                     l.L_velmo_lengte2, l.B_naast_elkaar_wizard, l.L_grondvelmodiepte1, l.CbB_grondvelmodiepte,
                     l.L_grondvelmodiepte2, l.P_ground1, l.P_ground2, l.IMG_platvlakgelegd, l.CB_eenaderig_bundelsopafstand,
                     l.IMG_eenaderig_bundelsopafstand, l.CB_vertikaalgelegd, l.CB_aantalbanen_ernaastonder, l.CB_EX,
                     l.CB_eris_windzonstof, l.CB_corrigerenvoorhogebedrijfstemp, l.CB_meerderebuizenindegrond, l.L_mantelkleur,
                     l.CbB_mantelkleur, l.L_velmoofBedrading, l.B_wizard_toepassing, l.L_PVinfo, l.B_wizardPV});
        Ui::zuded_parameters_panel &p = half.params();
        u41_verberg({p.L_stroomvoerendeaders, p.CbB_stroomvoerendeaders, p.L_aarde_buitenlangs_velmo, p.CbB_aarde_buitenlangs_velmo,
                     p.B_naar_max_afstand, p.CB_doeGeen_dumax_motor_start, p.CB_korterelevensduur, p.CB_kontinuebelasting_enmaximaal,
                     p.CB_isboegschroef, p.CB_schip_intermittend, p.CB_correctieRth_bij_lagetemp, p.CB_supergeleidend,
                     p.CB_spanningsverlies_bij_stroom_iz, p.P_parameterslevensduur1, p.P_parameterslevensduur2});
        Ui::protection_device_panel &s = half.schakeling();
        u41_verberg({s.IMG_is_favoriet_veiligheid, s.B_electronictrip, s.B_type_veiligheid_wizard, s.B_type_veiligheid_vorig,
                     s.L_veiligheid_plus, s.SPIN_veiligheid_plus, s.L_veiligheid_parallel_ingesteld_door_gebruiker,
                     s.SPIN_veiligheid_parallel_ingesteld_door_gebruiker, s.CbB_fuse_magnetisch_r2, s.L_instantaneous,
                     s.CbB_instantaneous, s.CbB_instantaneous_r2, s.L_veiligheid_ik1, s.E_veiligheid_Icu, s.L_veiligheid_ik2,
                     s.CB_veiligheid_in_serie, s.CB_kleinerezekeringtoegestaan, s.CB_filiatie, s.P_afscheiding_veiligheid_r2,
                     s.L_type_veiligheid_r2, s.CbB_type_veiligheid_r2, s.B_type_veiligheid_r2, s.L_zekeringsterkte_r2,
                     s.E_zekeringsterkte_r2, s.SPIN_veiligheid_plus_r2, s.SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2});
        // The trunk's device rating is the calculation's; the branches have a rating per row.
        if (trunk) {
            // Read-only, because zet_resultaten writes this field from the last calculation;
            // something typed here would reach no record and be overwritten by the next result.
            s.E_zekeringsterkte->setReadOnly(true);
            s.E_zekeringsterkte->setProperty("role", QStringLiteral("result"));
            // The trunk's power factor is the one the calculation works with: a result.
            b.E_cosinus->setReadOnly(true);
            b.E_cosinus->setProperty("role", QStringLiteral("result"));
        } else {
            u41_verberg({s.L_veiligheid, s.E_zekeringsterkte, s.L_zekeringsterkte2});
        }
    }
    u41_smalle_lijsten(*this);
    // The buttons beside a box carry a letter or dots ("w", "st", "..."): they need no more room.
    for (Helft h : {Helft::trunk, Helft::branch})
        for (QPushButton *knop : {helft(h).ligging().B_velmo_legwijze_wizard, helft(h).ligging().B_grondweerstand_wizard,
                                  helft(h).basis().B_motor_is_uit_standaard_reeks})
            knop->setMaximumWidth(pixels(40));
    vul_lijsten();
    bind_velmou41_controls(*this);
    install_velmou41_help(*this);
    dialogs::install_help_notes_popup(*this, dialogs::help_notes_items(ui));
    on_click(ui.B_close, [this] { B_closeClick(); });
    on_show([this] { FormActivate(); });
    // Enter calculates and stays in the dialog; every key then goes to the program-wide shortcut
    // keys (note pads, Save, ...; F1 is the help viewer's everywhere), and every key but Enter on
    // to its control.
    set_key_preview(true);
    on_key([this](QKeyEvent &event) {
        // Qt reports the main Enter key as Key_Return and the one on the numeric pad as Key_Enter;
        // both count. The outcome of bereken() is not used here, so Enter is also swallowed when
        // an open entry is refused.
        const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
        if (enter)
            bereken();
        // The shell's key handler is a callback that may not be set, so it is tested before the
        // call. It runs after the calculation and sees Enter too.
        if (velmou4_shell().functietoets)
            velmou4_shell().functietoets(event.key(), event.modifiers());
        return enter;
    });
}

// Defaulted here and not in the class, because the unique_ptr to the generated Ui type needs that
// type complete in order to delete it.
Tvelmou41_form::~Tvelmou41_form() = default;

Velmou41Half &Tvelmou41_form::helft(Helft h) { return h == Helft::trunk ? *ui_->GB_trunk : *ui_->GB_branch; }

model::PlaceRecords Tvelmou41_form::records(Helft h) const
{
    // The place is looked up anew on each call, by the current plaats_, so the dialog can be
    // opened on another trunk without stale record pointers. The parts used here, such as zlk and
    // basis_geg, point at the records themselves.
    return model::place_records(model::data_model(), h == Helft::trunk ? plaats_.trunk : plaats_.branches, plaats_.nummer);
}

// Gives a reference straight into the AC or DC trunk array, so an assignment changes the record
// even though this method is const. plaats_.nummer must be a valid index in the array that is_dc()
// selects; it is not checked here.
std::int32_t &Tvelmou41_form::fase_nul_spanning() const
{
    model::DataModel &m = model::data_model();
    return plaats_.is_dc() ? m.trunk_DC[plaats_.nummer].fase_nul_spanning : m.trunk[plaats_.nummer].fase_nul_spanning;
}

double *Tvelmou41_form::sub_cos_ingestelde_waarde() const
{
    // Only the AC trunk record supplies this value. A caller gets null for a DC trunk and must
    // test for it before reading or writing.
    return plaats_.is_dc() ? nullptr : &model::data_model().trunk[plaats_.nummer].sub_cos_ingestelde_waarde;
}

// Prepares the lists in the current program language once and puts them in both halves. It runs at
// construction and again at every activation, so a change of language reaches the boxes. It resets
// the choices, so the values of the records must be filled in after it.
void Tvelmou41_form::vul_lijsten()
{
    const QString folder = texts::language_folder(services::taal);
    // The words are borrowed from the list table of another window, velmou1_form. Without a folder
    // for the language the table is empty and each word falls back to the text given in the code.
    const texts::ScreenTextTable woorden = folder.isEmpty() ? texts::ScreenTextTable{} : texts::list_text_table(folder, QStringLiteral("velmou1_form"));
    // The fallbacks are decoded as UTF-8 because some hold characters outside ASCII, such as
    // "mm²".
    const auto woord = [&woorden](const char *control, int position, const char *fallback) {
        return u41_lijstwoord(woorden, control, position, QString::fromUtf8(fallback));
    };
    // Used as an index into the descriptions of the type tables, so a language outside 0 to 5 is
    // replaced by 1: a value of 7 reads omschr[1] and not past the range.
    const int taal = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    // An empty first item makes the item index equal to the row number, since the table is read
    // from row 1: row 1 is item 1, and item 0 stands for no type. The device list below is built
    // the same way; leaving out the empty item would shift every choice by one.
    QStringList zuded_types{QString()};
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        zuded_types.append(model::velmotypen()[row].omschr[taal]);
    QStringList devices{QString()};
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        devices.append(model::veiligheidtypen()[row].omschr[taal]);
    // The list starts with its standard entries, of which the first eight are replaced where they
    // exist. Codes 1 to 7 go to items 0 to 6, but item 7 gets the text of code 20, so "index plus
    // one" is not the code for the eighth item. Later items keep their text.
    QStringList legwijzen = engineering::legwijze_keuzelijst();
    for (int code = 1; code <= 7 && code - 1 < legwijzen.size(); ++code)
        legwijzen[code - 1] = QLatin1Char(' ') + engineering::legwijze_nr_naar_text(code, 2, true);
    if (legwijzen.size() > 7)
        legwijzen[7] = engineering::legwijze_nr_naar_text(20, 0, false).trimmed();
    // Codes 1 to 6 replace items 0 to 5, as far as the list is that long; further items stay as
    // delivered.
    QStringList configuraties = engineering::velmoconfiguratie_keuzelijst();
    for (int code = 1; code <= 6 && code - 1 < configuraties.size(); ++code)
        configuraties[code - 1] = QLatin1Char(' ') + engineering::velmoconfiguratie_nr_naar_text(code);
    QStringList nul, aarde;
    // The position in these arrays is also the position looked up in the word table, so their
    // order must match it. The loop below reads exactly six entries of each.
    const char *nul_en[] = {" no neutral", " phase crosssec.", " half", " 16/25mm² (Cu/Al)", " by3", " fixed c.section"};
    const char *aarde_en[] = {" no earth core", " phase crosssec.", " half", " 16/25mm² (Cu/Al)", " by3", " fixed c.section"};
    for (int i = 0; i < 6; ++i) {
        nul.append(woord("CbB_nul", i, nul_en[i]));
        aarde.append(woord("CbB_aarde", i, aarde_en[i]));
    }
    // One no/yes pair, taken from the words of CbB_met_aardlek, serves both that box and
    // CbB_thermisch_instelbaar.
    const QStringList nee_ja{woord("CbB_met_aardlek", 0, " no"), woord("CbB_met_aardlek", 1, " yes")};
    QStringList eindgroep;
    for (int code = 0; code <= 2; ++code)
        eindgroep.append(QLatin1Char(' ') + engineering::is_eindgroep_naar_text(code, false));
    // The number of classes added so far is the position of the next one: the first is looked up
    // as item 0, the second as item 1. A class without a word in the table keeps its own text.
    QStringList brandklassen;
    for (const QString &klasse : dialogs::fire_class_items())
        brandklassen.append(u41_lijstwoord(woorden, "CbB_brand_en_rookklasse", int(brandklassen.size()), klasse));
    // Item 0 is a word, the numbers follow. The loop counts in halves to stay in whole numbers: 2
    // gives 1, 3 gives 1.5 and 30 gives 15, so item n holds (n + 1) / 2 for n from 1 to 29.
    QStringList aanloopstromen{woord("CbB_aanloopstroom", 0, "standard")};
    QStringList aanlooptijden{woord("CbB_aanlooptijd", 0, "standard")};
    for (int half = 2; half <= 30; ++half) {
        aanloopstromen.append(services::input_number_text(half / 2.0));
        aanlooptijden.append(services::input_number_text(half / 2.0));
    }
    // Only the times go on beyond 15; the currents end there.
    aanlooptijden.append(u41_getallen({30, 50, 70, 100}));
    QStringList naast_elkaar;
    for (int n = 1; n <= 20; ++n)
        naast_elkaar.append(QString::number(n));
    const QStringList paneel = services::with_first_item(woord("CbB_temp_panel", 0, "Default"), services::cabinet_temperature_items());
    QStringList belastingtypen;
    for (int i = 0; i <= 3; ++i)
        belastingtypen.append(u41_tekst(load_kind_texts.key(i)));

    // Both halves get the same lists. The speed box CbB_rpm is left out, because its items depend
    // on the branch record; inlezen_motor_kws_u41 fills it.
    for (Helft h : {Helft::trunk, Helft::branch}) {
        Velmou41Half &half = helft(h);
        Ui::base_data_panel &b = half.basis();
        Ui::zuded_construction_panel &k = half.konstruktie();
        Ui::laying_panel &l = half.ligging();
        Ui::zuded_parameters_panel &p = half.params();
        Ui::protection_device_panel &s = half.schakeling();
        // A size typed as the user reads it picks that size.
        for (QComboBox *maten : {p.CbB_minvelmodoorsnedenr, p.CbB_maxvelmodoorsnedenr})
            kies_maat_door_typen(*maten);
        u41_vul(b.CbB_belastingtype, belastingtypen);
        u41_vul(b.CbB_aantalfasen, {woord("CbB_aantalfasen", 0, "1 ~"), woord("CbB_aantalfasen", 1, "3 ~"), woord("CbB_aantalfasen", 2, "DC")});
        u41_vul(b.CbB_secundaire_trafo_spanning, u41_getallen({12, 24, 48, 110, 220, 230, 237, 240, 380, 400, 440, 460, 500, 660, 690, 750, 1000}));
        u41_vul(b.CbB_freq, u41_getallen({50, 60}));
        u41_vul(b.CbB_IE, {QStringLiteral(" IE1"), QStringLiteral(" IE2"), QStringLiteral(" IE3"), QStringLiteral(" IE4")});
        u41_vul(b.CbB_stroomstelsel, {woord("CbB_stroomstelsel", 0, " TN"), woord("CbB_stroomstelsel", 1, " TT"), woord("CbB_stroomstelsel", 2, " IT")});
        u41_vul(b.CbB_aanraakveilig, {woord("CbB_aanraakveilig", 0, " no"), woord("CbB_aanraakveilig", 1, " yes"),
                                      woord("CbB_aanraakveilig", 2, "standard")});
        u41_vul(b.CbB_aanlooptijd, aanlooptijden);
        u41_vul(b.CbB_aanloopstroom, aanloopstromen);
        u41_vul(b.CbB_is_eindgroep, eindgroep);
        u41_vul(k.CbB_type_velmo, zuded_types);
        u41_vul(k.CbB_afscherming, engineering::afscherming_keuzelijst());
        u41_vul(k.CbB_nul, nul);
        u41_vul(k.CbB_aarde, aarde);
        u41_vul(k.CbB_een_aderig, {woord("CbB_een_aderig", 0, " no"), woord("CbB_een_aderig", 1, " yes")});
        u41_vul(k.CbB_AWG, {woord("CbB_AWG", 0, "mm²"), woord("CbB_AWG", 1, "AWG"), woord("CbB_AWG", 2, "SWG")});
        u41_vul(k.CbB_brand_en_rookklasse, brandklassen);
        // Kept per half, with the value of Helft as index. value(0) gives an empty text when there
        // are no classes, where an index operator would read outside the list.
        brandklasse_vraag_tekst_[int(h)] = brandklassen.value(0);
        u41_vul(l.CbB_velmo_legwijze, legwijzen);
        u41_vul(l.CbB_velmo_configuratie, configuraties);
        u41_vul(l.CbB_velmo_naast_elkaar, naast_elkaar);
        u41_vul(l.CbB_omg_temp, services::ambient_temperature_items());
        u41_vul(l.CbB_grondweerstand, u41_getallen({0.5, 0.8, 1, 1.5, 2, 2.5, 3}));
        u41_vul(p.CbB_maxspanningsverlies, u41_getallen({1, 1.5, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        u41_vul(p.CbB_harmonischen, u41_getallen({0, 10, 20, 30, 40, 60}));
        u41_vul(p.CbB_parallel_plus, {QStringLiteral("0"), QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"),
                                      QStringLiteral("+4"), QStringLiteral("+5")});
        u41_vul(s.CbB_type_veiligheid, devices);
        u41_vul(s.CbB_thermisch_instelbaar, nee_ja);
        u41_vul(s.CbB_met_aardlek, nee_ja);
        u41_vul(s.CbB_temp_panel, paneel);
        u41_vul(s.CbB_fuse_magnetisch, u41_getallen({2, 3, 4, 5, 6, 7, 8, 10, 12, 15, 20, 25, 30}));
    }
}

// Shows one of three selections. Delen::alle shows everything; basis_geg_aftakkingen shows only
// the basic data of the branches; any other value shows the laying, parameter and construction
// panels of both halves, without basic data, protection, import/export or results.
void Tvelmou41_form::toon_delen(Delen delen)
{
    Ui::velmou41_form &ui = *ui_;
    const bool hoofd = delen == Delen::alle;
    const bool alleen_basis = delen == Delen::basis_geg_aftakkingen;
    for (Helft h : {Helft::trunk, Helft::branch}) {
        Ui::velmou41_half &d = helft(h).ui();
        const bool trunk = h == Helft::trunk;
        d.P_velmo_ligging->setVisible(!alleen_basis);
        d.P_velmo_params->setVisible(!alleen_basis);
        d.P_velmo_konstruktie->setVisible(!alleen_basis);
        // In the full dialog both halves show their basic data, in the basic-data selection only
        // the branches do, and in the remaining selection neither does.
        d.P_basis_geg->setVisible(hoofd || (alleen_basis && !trunk));
        d.P_schakeling->setVisible(hoofd);
        d.P_imexport->setVisible(hoofd);
        // The trunk's heading goes with its half and disappears only in the basic-data selection.
        // The branch heading is shown in the full dialog alone.
        d.L_helft->setVisible(trunk ? !alleen_basis : hoofd);
    }
    ui.GB_trunk->setVisible(!alleen_basis);
    ui.GB_branch->setVisible(true);
    ui.GB_result->setVisible(hoofd);
    // A dialog that shows less than before is no larger than what it shows.
    adjustSize();
}

// Shows just the panels whose object names are listed, by the names they have after
// noem_naar_helft. A panel sits inside the box of its half, so GB_trunk or GB_branch must be in
// the list as well; a panel listed without its box stays out of sight.
void Tvelmou41_form::toon_alleen(const QStringList &namen)
{
    Ui::velmou41_form &ui = *ui_;
    for (Helft h : {Helft::trunk, Helft::branch}) {
        Ui::velmou41_half &d = helft(h).ui();
        // The casts give the braced list a single element type; the panels are of different
        // classes, and the loop could not deduce one otherwise.
        for (QWidget *deel : {static_cast<QWidget *>(d.P_basis_geg), static_cast<QWidget *>(d.P_velmo_ligging),
                              static_cast<QWidget *>(d.P_velmo_params), static_cast<QWidget *>(d.P_velmo_konstruktie),
                              static_cast<QWidget *>(d.P_schakeling), static_cast<QWidget *>(d.P_imexport)})
            deel->setVisible(namen.contains(deel->objectName()));
        d.L_helft->setVisible(true);
    }
    ui.GB_trunk->setVisible(namen.contains(ui.GB_trunk->objectName()));
    ui.GB_branch->setVisible(namen.contains(ui.GB_branch->objectName()));
    ui.GB_result->setVisible(false);
    adjustSize();
}

void Tvelmou41_form::FormActivate()
{
    const platform::BusyCursor busy;
    // The lists come before the values: filling a box drops its choice, and a value can only be
    // selected once its item exists. Swapping this with the two calls below would leave the boxes
    // at their first items.
    vul_lijsten();
    zet_controls_in_form(Helft::trunk);
    zet_controls_in_form(Helft::branch);
    zet_verbonden_componenten_u41();
    zet_resultaten();
    const model::ProgramState &g = model::program_state();
    platform::apply_edit_colours(*this, {g.Kleur_edit, g.Kleur_edit_font, g.Kleur_resultaat_edit, g.Kleur_resultaat_edit_font});
    set_kleuren_vande_panelen_u41(*this);
    for (Helft h : {Helft::trunk, Helft::branch})
        zet_brandklasse(h);
    // As large as what it shows now asks (the fillers hid and showed rows in the panels, whose
    // columns would otherwise answer with what they held before); the fit to the screen follows.
    for (int pass = 0; pass < 4; ++pass)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // findChildren lists a parent before its children, so walking the list backwards invalidates
    // inner layouts before the ones around them. The outer layouts then compute their size from
    // fresh inner sizes when adjustSize() asks.
    const QList<QLayout *> layouts = findChildren<QLayout *>();
    for (auto it = layouts.crbegin(); it != layouts.crend(); ++it)
        (*it)->invalidate();
    adjustSize();
}

// The open entry is finished first, since the temperature check reads the record and not the
// field. When the entry is refused the second check is skipped, so the user does not get its
// message as well.
void Tvelmou41_form::B_closeClick()
{
    // An entry still open ends here; one that is refused keeps the dialog open, and so does a
    // branch ambient temperature outside the range.
    if (!binder_->finish_pending() || !omgevingstemp_aftakkingen_aanvaard()) {
        // Put back to none, because any other modal result would close the dialog although its
        // input was refused.
        set_modal_result(platform::modal_none);
        return;
    }
    // Both halves are filled again from the records, so the controls agree with what was stored,
    // including the entry that was just finished.
    zet_controls_in_form(Helft::branch);
    zet_controls_in_form(Helft::trunk);
}

bool Tvelmou41_form::omgevingstemp_aftakkingen_aanvaard()
{
    // The range holds for the AC trunk's branches; a field the dialog does not show cannot be
    // mended here, and the calculation's own ambient check sees that value.
    QComboBox *field = helft(Helft::branch).ligging().CbB_omg_temp;
    // isVisibleTo(this) asks whether the field would be visible with the dialog open, so a panel
    // switched off by toon_delen or toon_alleen counts as hidden. Without this exit the user could
    // be held in the dialog by a field that is out of reach.
    if (plaats_.is_dc() || !field->isVisibleTo(this))
        return true;
    const model::lijst2 &k = *records(Helft::branch).zlk;
    if (branch_ambient_in_range(k))
        return true;
    // The record and the limits are in degrees Celsius; only the message converts them to the
    // user's unit and rounds to whole degrees. With Fahrenheit chosen, 30 is shown as 86. The
    // check itself uses the unrounded value.
    const auto shown = [](double celsius) {
        return QString::number(std::lround(model::to_shown_unit(model::Unit::temperature, celsius))) + QLatin1Char(' ') +
               services::Cls_frht_string();
    };
    services::toon_bericht(u"trunk.omgevingstemp_aftakkingen_buiten_bereik",
                           {shown(k.temp_amb), shown(branch_ambient_minimum), shown(branch_ambient_maximum)});
    // The cursor goes to the refused field with its text selected, so that typing replaces it. A
    // box that is not editable has no line edit, hence the test.
    field->setFocus();
    if (field->lineEdit())
        field->lineEdit()->selectAll();
    return false;
}

// Calculates the trunk shown and fills the dialog again with the outcome. Returns true only for a
// run that was carried out to its end; a refused entry, a refused DC supply or a stopped run gives
// false. The open entry must be finished first, or the run would work with the old record value.
bool Tvelmou41_form::bereken()
{
    if (!binder_->finish_pending())
        return false;
    bool stop = false;
    if (plaats_.is_dc()) {
        // The DC trunk shown, by the DC calculation (a supply of 0 V is refused with its message).
        const DcBerekenUitkomst uitkomst = bereken_knop_dc_stamvelmo(plaats_.nummer, StamvelmoBerekenStappen{});
        // Once true this stays true: a later DC run that is refused does not undo that an earlier
        // one was carried out.
        berekend_ = berekend_ || uitkomst.uitgevoerd;
        zet_controls_in_form(Helft::trunk);
        zet_controls_in_form(Helft::branch);
        // For a DC trunk this writes dashes in the result fields, since zet_resultaten shows the
        // stored result for AC trunks only.
        zet_resultaten();
        return uitkomst.uitgevoerd && !uitkomst.gestopt;
    }
    // The calculation sizes the trunk `stamvelmo_volgnr`: the one the dialog shows, for this run.
    model::DataModel &m = model::data_model();
    // The trunk number is global state shared with the rest of the program, so it is borrowed for
    // the run and put back below. A return added between the two would leave the program on the
    // dialog's trunk.
    const int getoond = m.stamvelmo_volgnr;
    m.stamvelmo_volgnr = plaats_.nummer;
    // The run shows its progress as the window's Calculate does; it ends in the error state
    // when it stopped.
    services::icontaskbar_init(0, 1, 0);
    services::icontaskbarprograss_update(10);
    bereken_stamvelmo(QString(), true, QString(), false, true, false, stop);
    services::icontaskbarprograss_update(90);
    services::icontaskbar_gereed_endaarna_pauzestand(true, stop);
    m.stamvelmo_volgnr = getoond;
    // Set for a stopped run as well, unlike the DC branch. The line after it overwrites any mark
    // made by finishing the entry at the top, because a completed run has already taken that entry
    // into account.
    berekend_ = true;
    // A run that stopped leaves no results to keep.
    gewijzigd_na_berekening_ = stop;
    zet_controls_in_form(Helft::trunk);
    zet_controls_in_form(Helft::branch);
    zet_resultaten();
    return !stop;
}

// Shows the stored result if it belongs to this dialog's AC trunk. There is one result object, so
// its trunk number is compared first; without that, figures of another trunk would appear here. A
// value that was not calculated, or a result of another trunk, shows as " -".
void Tvelmou41_form::zet_resultaten()
{
    const StamvelmoResultaat &r = stamvelmo_resultaat();
    const bool van_deze = !plaats_.is_dc() && r.stamvelmo == plaats_.nummer;
    const auto toon = [van_deze](QLineEdit *edit, const std::optional<double> &value) {
        edit->setText(van_deze && value ? services::double_to_label(*value, false, true, 0, 1) : QStringLiteral(" -"));
    };
    Ui::velmou41_form &ui = *ui_;
    QLineEdit *rating = helft(Helft::trunk).schakeling().E_zekeringsterkte;
    // Written plainly first and replaced below only from two parallel fuse-links up: a count of 1
    // keeps the plain rating, a count of 2 puts the parallel prefix in front.
    toon(rating, r.zekeringsterkte);
    // A feed device of fuse-links in parallel is named with their count, as the trunk window names it.
    if (van_deze && r.zekeringsterkte && r.zekering_parallel >= 2)
        rating->setText(QLatin1Char(' ') + engineering::parallel_voorvoegsel(r.zekering_parallel) +
                        services::double_to_label(*r.zekeringsterkte, false, true, 0, 0));
    toon(ui.E_nom_stroom, r.nom_stroom);
    toon(ui.E_kw, r.kw);
    toon(ui.E_resultaat_netto_prijs, r.netto_prijs);
    toon(ui.E_resultaat_montage_tijd, r.montage_tijd);
    toon(ui.E_energie_verlies, r.energie_verlies);
    toon(ui.E_spanningsverlies_stamvelmo, r.spanningsverlies_stamvelmo);
    toon(ui.E_min_kortsluitstroom_stamvelmo, r.min_kortsluitstroom_stamvelmo);
    // Set apart from the results, so the currency is also right when the price shows a dash.
    ui.L_currency->setText(QLatin1Char('[') + model::program_state().currency_symbol + QLatin1Char(']'));
}

// Rebuilds the speed list of the branches, whose items follow from their basic data record. If the
// user is busy in the box it is left alone, since a refill would throw away what is being typed.
void Tvelmou41_form::inlezen_motor_kws_u41()
{
    QComboBox *box = helft(Helft::branch).basis().CbB_rpm;
    if (binder_->is_editing(box))
        return;
    u41_vul(box, model::toekennen_items_CbB_rpm(*records(Helft::branch).basis_geg));
    // The refill has lost the choice; this selects the record's value again.
    binder_->fill(box);
}

Tvelmou41_form &velmou41_form()
{
    QPointer<Tvelmou41_form> &form = velmou41_pointer();
    if (!form) {
        // Made without a parent, so no other widget deletes it; release_velmou41_form() does. Its
        // texts are set once, right after it is built.
        form = new Tvelmou41_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Gives null when the dialog does not exist and does not build it, for callers that only want to
// reach an existing one.
Tvelmou41_form *velmou41_form_if_made() { return velmou41_pointer().data(); }

// Deleting null does nothing, so this may be called without a dialog or twice. References obtained
// earlier from velmou41_form() are invalid afterwards.
void release_velmou41_form() { delete velmou41_pointer().data(); }

} // namespace velmo::trunk
