#include "transformer/ui/velmou31_form.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "engineering/protection_texts.h"
#include "engineering/circuit_texts.h"
#include "engineering/installation_standards.h"
#include "engineering/laying_flags.h"
#include "engineering/soil_factors.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "files/parameter_set_file.h"
#include "model/circuit_codes.h"
#include "model/combo_fillers.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/project_globals.h"
#include "model/undo_history.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"

#include "ui_velmou31_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace velmo::transformer {

namespace {


QPointer<Tvelmou31_form> &u31_pointer()
{
    static QPointer<Tvelmou31_form> form;
    return form;
}

QString taal3(const char *nl, const char *en, const char *de)
{
    switch (services::taal) {
    case 0: return QString::fromUtf8(nl);
    case 2: return QString::fromUtf8(de);
    default: return QString::fromUtf8(en);
    }
}

// The highest display level shows every option of the form.
bool hoogste_niveau() { return model::program_state().advanced_version_advancedmode == 2; }

QStringList numbers(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *v : values)
        list.append(QString::fromLatin1(v));
    return list;
}

// The starting current as a multiple of the rated current: the default, then 0.5 to 15.
QStringList starting_currents()
{
    QStringList items{QStringLiteral("standard")};
    for (int half = 1; half <= 30; ++half)
        items.append(QString::number(half / 2.0, 'f', 1));
    return items;
}

// The lists of the form. Positions mean what the single-zuded window's same lists mean; their
// wording comes from that window's list table, so both read alike.
void vul_lijsten_u31(Tvelmou31_form &form)
{
    const struct {
        const char *box;
        QStringList items;
    } lists[] = {
        {"CbB_aantalfasen", {"1 ~", "3 ~", "DC"}},
        {"CbB_freq", numbers({"50", "60"})},
        {"CbB_stroomstelsel", {"TN", "TT", "IT"}},
        {"CbB_aanraakveilig", {"No", "Yes, 5 s", "Yes, 0.4 s"}},
        {"CbB_spanning_u31", numbers({"230", "400", "420", "440", "480", "500", "525", "690", "1000"})},
        {"CbB_aanlooptijd", {"standard", " 0,1", " 0,5", " 1,0", " 2", " 3", " 5", " 10", " 15", " 25"}},
        {"CbB_aanloopstroom", starting_currents()},
        {"CbB_is_eindgroep", {"No", "Yes"}},
        {"CbB_nul", {"None", "Full", "Half", "Reduced", "Double", "Fixed size"}},
        {"CbB_aarde", {"None", "Full", "Half", "Reduced", "Double", "Fixed size"}},
        {"CbB_AWG", {"mm²", "AWG", "SWG"}},
        {"CbB_max_core_temp", {" default", "70", "90", "105"}},
        {"CbB_brand_en_rookklasse", {"-- open form ---", "B2ca S1", "B2ca S2", "B2ca S3", "Cca S1", "Cca S2", "Cca S3", "Dca S1",
                                     "Dca S2", "Dca S3", "Eca S3", "Fca cS3", "n/a"}},
        {"CbB_velmo_naast_elkaar", numbers({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16",
                                            "17", "18", "19", "20"})},
        {"CbB_grondvelmodiepte", numbers({"0,5", "0,6", "0,7", "0,8", "1", "1,25", "1,5"})},
        {"CbB_grondweerstand", numbers({"0,7", "1", "1,5", "2", "2,5", "3"})},
        {"CbB_velmo_lengte", numbers({"5", "10", "20", "50", "100", "200", "500"})},
        {"CbB_omg_temp", numbers({"10", "20", "25", "30", "35", "40", "45", "50"})},
        {"CbB_maxspanningsverlies", numbers({"0,5", "1", "2", "3", "4", "5"})},
        {"CbB_harmonischen", numbers({"0", "15", "33", "45"})},
        {"CbB_parallel_plus", {"0", "+1", "+2", "+3", "+4", "+5"}},
        {"CbB_een_aderig", {"No", "Yes"}},
        {"CbB_fuse_magnetisch", numbers({"-", "2", "3", "5", "7", "10", "12", "15", "20"})},
        {"CbB_fuse_magnetisch_r2", numbers({"-", "2", "3", "5", "7", "10", "12", "15", "20"})},
        {"CbB_thermisch_instelbaar", engineering::thermische_instelling_keuzelijst()},
        {"CbB_met_aardlek", {"No", "Yes"}},
        {"CbB_selektiviteit", {"None", "Partial", "Full", "Full, short delay", "Full, long delay", "Full, both delays"}},
        {"CbB_instantaneous", {" no", "15", "20", "25", "30", "35", "40", "45", "50", "55"}},
        {"CbB_temp_panel", {"Default", "-10", "-5", "0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"}},
    };
    for (const auto &list : lists) {
        auto *box = form.require<QComboBox>(QString::fromLatin1(list.box));
        box->clear();
        box->addItems(list.items);
    }
    for (const char *box : {"CbB_velmo_legwijze", "CbB_velmo_legwijze_r2"})
        form.require<QComboBox>(QString::fromLatin1(box))->addItems(engineering::legwijze_keuzelijst());
    for (const char *box : {"CbB_velmo_configuratie", "CbB_velmo_configuratie_r2"})
        form.require<QComboBox>(QString::fromLatin1(box))->addItems(engineering::velmoconfiguratie_keuzelijst());
    form.require<QComboBox>(QStringLiteral("CbB_afscherming"))->addItems(engineering::afscherming_keuzelijst());

    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    QStringList zuded_types{QString()};
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        zuded_types.append(model::velmotypen()[row].omschr[language]);
    form.require<QComboBox>(QStringLiteral("CbB_type_velmo"))->addItems(zuded_types);
    QStringList devices{QString()};
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        devices.append(model::veiligheidtypen()[row].omschr[language]);
    for (const char *box : {"CbB_type_veiligheid", "CbB_type_veiligheid_r2"})
        form.require<QComboBox>(QString::fromLatin1(box))->addItems(devices);

    // The single-zuded window's wording of the same positions.
    const QString folder = texts::language_folder(services::taal);
    if (folder.isEmpty())
        return;
    for (const texts::ScreenTextRow &row : texts::list_text_table(folder, QStringLiteral("velmou1_form")).rows) {
        bool ok = false;
        const int position = row.property.toInt(&ok);
        if (auto *box = form.findChild<QComboBox *>(row.control); box && ok && position >= 0 && position < box->count())
            box->setItemText(position, row.values.value(0));
    }
}

// Shows an item of a list whose change runs a handler only (the binder does not fill it).
void kies_item(const model::RecordBinder &binder, QComboBox *box, int item)
{
    if (!binder.is_editing(box))
        box->setCurrentIndex(item >= 0 && item < box->count() ? item : -1);
}

// The magnetic setting as the list shows it: "-" for none (out of reach).
void show_magnetic(const model::RecordBinder &binder, QComboBox *box, double setting)
{
    if (!binder.is_editing(box))
        box->setEditText(setting >= 999.99 ? QStringLiteral("-") : services::double_to_label(setting, false, true, 0, 1).trimmed());
}

// The size label of a fixed-section choice, with its series caption.
QString vaste_doorsnede_tekst(int nr)
{
    const model::ConductorTables &t = model::conductor_tables();
    return t.sizes.mm2AWG_s[nr] + QLatin1Char(' ') + t.sizes.mm2AWG_caption;
}

} // namespace

Tvelmou31_form::Tvelmou31_form(QWidget *parent)
    : Form(QStringLiteral("velmou31_form"), parent), ui_(std::make_unique<Ui::velmou31_form>())
{
    Ui::velmou31_form &ui = *ui_;
    setup_ui(ui);
    arrange_velmou31_panels(*this);
    vul_lijsten_u31(*this);
    binder_ = std::make_unique<model::RecordBinder>([] {}, [this] { onthoud_parameters_u31(); });
    host_ = make_velmou31_host(*this);
    ui.P_basis_geg->bind(*binder_, *host_);
    ui.P_velmo_konstruktie->bind(*binder_, *host_);
    ui.P_velmo_ligging->bind(*binder_, *host_);
    ui.P_velmo_params->bind(*binder_, *host_);
    ui.P_schakeling->bind(*binder_, *host_);
    bind_velmou31_controls(*this);
    install_velmou31_actions(*this);
    install_velmou31_help(*this);
    on_click(ui.IMG_undo, [this] { IMG_undoClick(); });
    on_click(ui.B_import, [this] { B_importClick(); });
    on_click(ui.B_export, [this] { B_exportClick(); });
    // OK hands back what the form shows.
    on_click(ui.B_close, [this] { zet_alles_u31(); });

    dialogs::install_help_notes_popup(*this);
}

Tvelmou31_form::~Tvelmou31_form() = default;

Ui::base_data_panel &Tvelmou31_form::base() { return ui_->P_basis_geg->ui(); }
Ui::zuded_construction_panel &Tvelmou31_form::construction() { return ui_->P_velmo_konstruktie->ui(); }
Ui::laying_panel &Tvelmou31_form::laying() { return ui_->P_velmo_ligging->ui(); }
Ui::zuded_parameters_panel &Tvelmou31_form::parameters() { return ui_->P_velmo_params->ui(); }
Ui::protection_device_panel &Tvelmou31_form::protection() { return ui_->P_schakeling->ui(); }

void Tvelmou31_form::init_u31(int &code)
{
    platform::BusyCursor busy;
    Ui::velmou31_form &ui = *ui_;
    model::DataModel &m = model::data_model();
    ui.B_close->setFocus();
    const bool gensub = code == 35;
    if (gensub) {
        // The sub-distribution's device takes no part in the selectivity of the station.
        m.schakeling_gensub.selektiviteit = 0;
        m.schakeling_u31.selektiviteit = 0;
    }
    ui.L_selektiviteit->setVisible(!gensub);
    ui.CbB_selektiviteit->setVisible(!gensub);
    ui.CbB_selektiviteit_thermische_vanaftijd->setVisible(!gensub);
    const bool starting = code == 31 || (code == 33 && engineering::eriseen_Generator_is_niet_pv());
    if (!gensub)
        for (QWidget *w : std::initializer_list<QWidget *>{base().L_aanlooptijd1, base().L_aanlooptijd2, base().CbB_aanlooptijd,
                                                           base().L_aanloopstroom1, base().L_aanloopstroom2, base().CbB_aanloopstroom})
            w->setVisible(starting);
    code = 3;
    check_values();
    zet_alles_u31();
}

void Tvelmou31_form::check_values()
{
    model::DataModel &m = model::data_model();
    double &rendement = m.basis_geg_u31.zonnepaneelomv.rendementomvormer;
    if (rendement < 0.1 || rendement > 1)
        rendement = 0.95;
    model::lijst5 &s = m.schakeling_u31;
    if (s.magnetische_instelling < 1 || s.magnetische_instelling > 1000.1)
        s.magnetische_instelling = 10;
    if (model::automaat_is_met_aardlek(3, 0, QString(), s, false))
        s.aardlek = true;
}

void Tvelmou31_form::zet_alles_u31()
{
    zet_MS_afgeschermd_nietcrossbonding_in_form_u31();
    zet_basis_geg_u31();
    zet_velmo_controls_u31();
    zet_veiligheid_controls_u31();
    zet_controls_in_de_grond_u31();
}

void Tvelmou31_form::zet_MS_afgeschermd_nietcrossbonding_in_form_u31()
{
    parameters().CB_MS_afgeschermd_nietcrossbonding->setVisible(model::data_model().basis_geg_u31.Unet > 2999);
}

void Tvelmou31_form::zet_basis_geg_u31()
{
    Ui::velmou31_form &ui = *ui_;
    model::lijst1 &b = model::data_model().basis_geg_u31;
    kies_item(*binder_, base().CbB_aantalfasen, !b.acdc_is_ac ? 2 : b.fasen_is_3 ? 1 : 0);
    // The voltage the box holds: between phases, or phase to neutral for one phase and DC.
    base().L_secundaire_trafo_spanning1->setText(engineering::captionspanning_op_form(b));
    for (QWidget *w : std::initializer_list<QWidget *>{base().CbB_freq, base().CbB_stroomstelsel, base().CbB_aanraakveilig,
                                                       ui.CbB_spanning_u31, ui.CB_doeGeenKortsluitberekening,
                                                       ui.CB_incl_terugwerking_en_nauwkeurigheidspanning,
                                                       ui.CB_kortsluitingmaglangerduren, ui.E_PVomvormerrendement,
                                                       base().CbB_is_eindgroep})
        binder_->fill(w);
    if (ui.CB_kortsluitingmaglangerduren->isHidden())
        b.kortsluitingmaglangerduren = false;
    if (b.kortsluitingmaglangerduren) {
        const QString time = services::double_to_label(b.kortsluitingmaglangerduren_tijd, false, true, 0, 1).trimmed();
        ui.CB_kortsluitingmaglangerduren->setText(taal3("Kortsluiting bepaalde tijd toestaan  (", "Allow short-circuiting a certain time  (",
                                                        "Kurzschluss bestimmte Zeit gestatten  (") +
                                                  time + taal3(" sec)", " sec)", " Sek)"));
    }
    base().CbB_aanlooptijd->setCurrentIndex(b.aanlooptijd < 0.0001 ? 0 : -1);
    if (b.aanlooptijd >= 0.0001)
        base().CbB_aanlooptijd->setEditText(services::double_to_label(b.aanlooptijd, false, true, 0, 1).trimmed());
    // The first listed factor that is not below the stored one; standard beyond the list.
    int item = 0;
    if (b.aanloopstroom >= 0.0001) {
        for (int i = 1; i < base().CbB_aanloopstroom->count(); ++i) {
            const model::TypedValue v = model::read_typed_number(base().CbB_aanloopstroom->itemText(i));
            if (!v.valid || v.value > 14.999)
                break;
            if (v.value + 0.0001 >= b.aanloopstroom) {
                item = i;
                break;
            }
        }
    }
    base().CbB_aanloopstroom->setCurrentIndex(item);
    if (!base().CbB_aanloopstroom->isHidden() || !base().CbB_aanlooptijd->isHidden()) {
        base().CbB_aanlooptijd->setToolTip(taal3(" De inrushcurrent van de transformator is, 1ste cyclus: ",
                                             " The inrush current of the transformer is, first cycle: ",
                                             " Der Inrushstrom des Transformators ist, erste Zyclus: ") +
                                       services::double_to_label(model::data_model().rail.inrushcurrent_trafo, false, true, 0, 1).trimmed() +
                                       QStringLiteral(" A."));
    }
}

void Tvelmou31_form::zet_velmo_controls_u31()
{
    zet_velmo_konstruktie_controls_u31();
    zet_velmo_ligging_controls_u31();
    zet_velmo_params_controls_u31();
}

void Tvelmou31_form::zet_velmo_konstruktie_controls_u31()
{
    model::lijst2 &k = model::data_model().zlk_u31;
    if (k.velmotype_volgnr > 8)
        model::instellen_mm2_AWG(k.is_awg);
    for (QWidget *w : std::initializer_list<QWidget *>{construction().CbB_aarde, construction().CbB_nul, construction().CB_isolatie_extra, construction().CbB_AWG})
        binder_->fill(w);
    kies_item(*binder_, construction().CbB_type_velmo, k.velmotype_volgnr);
    kies_item(*binder_, construction().CbB_afscherming, engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    // The type's own maximum temperature shows as the default.
    if (!binder_->is_editing(construction().CbB_max_core_temp)) {
        const int own = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
        if (k.temp_core_maxbedrijfstemp == own)
            construction().CbB_max_core_temp->setCurrentIndex(0);
        else
            construction().CbB_max_core_temp->setEditText(QString::number(std::lround(model::to_shown_unit(model::Unit::temperature,
                                                                                               k.temp_core_maxbedrijfstemp))));
    }
    construction().CB_is_fb->setChecked(engineering::check_is_fb(k));
    construction().CB_flexibel->setChecked(engineering::is_flexibelclass56(k.flexibel));
    const bool fixed_shown = hoogste_niveau();
    const struct {
        QLabel *label;
        bool fixed;
        int nr;
    } fixed_sections[] = {
        {construction().L_afscherming_vast, k.afgeschermd == 40, k.afgeschermdvastedoorsnedenr},
        {construction().L_aarde_vast, k.aarde == 5, k.aardevastedoorsnedenr},
        {construction().L_nul_vast, k.nul == 5, k.nulvastedoorsnedenr},
    };
    for (const auto &f : fixed_sections) {
        const bool shown = fixed_shown && f.fixed && f.nr >= 1 && f.nr <= 31;
        f.label->setVisible(shown);
        if (shown)
            f.label->setText(vaste_doorsnede_tekst(f.nr));
    }
    construction().L_beschermingsader->setText(k.nul == 0 ? taal3("Aarddraad (PEN)", "Earth core (PEN)", "Erdleiter (PEN)")
                                              : taal3("Aarddraad", "Earth core", "Erdleiter"));
    construction().L_max_core_temp2->setText(services::GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F"));
    zet_brandklasse_u31();
    const bool sheath = engineering::velmoheeftmantel(k);
    construction().CB_mantelparameters->setVisible(sheath);
    if (!sheath)
        engineering::mantel_clear_eigenschappen(k);
    const model::lijst270 &sheath_set = k.manteleigenschappen;
    construction().CB_mantelparameters->setChecked(sheath_set.manteluitvoering != 0 || sheath_set.mantelkleur != 0 ||
                                       sheath_set.mantelgeribbeldoppervlak != 0);
}

void Tvelmou31_form::zet_velmo_ligging_controls_u31()
{
    model::lijst2 &k = model::data_model().zlk_u31;
    if (k.legwijze != 6 && k.onderlinge_afstand > 2)
        k.onderlinge_afstand = 2;
    QComboBox *spacing = laying().CbB_onderlinge_afstand;
    if (!binder_->is_editing(spacing)) {
        const QSignalBlocker quiet(spacing);
        spacing->clear();
        spacing->addItems(model::toekennen_items_CbB_onderlinge_afstand(k));
    }
    kies_item(*binder_, laying().CbB_velmo_legwijze, k.legwijze - 1);
    kies_item(*binder_, laying().CbB_velmo_legwijze_r2, model::data_model().zlk_u31_r2.legwijze - 1);
    for (QWidget *w : std::initializer_list<QWidget *>{laying().CbB_velmo_configuratie,
                                                       laying().CbB_velmo_configuratie_r2, laying().CbB_velmo_naast_elkaar, spacing,
                                                       laying().CB_dubbele_legwijze, laying().CB_vertikaalgelegd, laying().CB_platvlakgelegd,
                                                       laying().CbB_grondvelmodiepte, laying().CbB_grondweerstand, laying().CB_corrigerenvoorhogebedrijfstemp,
                                                       laying().CB_meerderebuizenindegrond, laying().CB_grondvelmo_is_in_buis})
        binder_->fill(w);
    laying().B_dubbele_legwijze->setVisible(k.dubbele_legwijze);
    laying().CB_corrigerenvoorhogebedrijfstemp->setChecked(k.corrigerenvoorhogebedrijfstemp);
    laying().CB_aantalbanen_ernaastonder->setChecked(k.aantalbanen_eronder >= 1 || k.aantalbanen_ernaast >= 1);
    laying().L_grondvelmodiepte2->setText(services::GradenCF_is_C ? QStringLiteral("m") : QStringLiteral("ft"));
    laying().CbB_grondvelmodiepte->setToolTip(taal3(" de correctie faktor voor de diepte is ", " the correction factor for the depth is ",
                                              " Der Korrekturfaktor für die Tiefe ist ") +
                                        services::double_to_label(engineering::gronddiepte_naar_factor(1, 0, QString(), k.grondvelmodiepte),
                                                                  false, true, 0, 1)
                                            .trimmed() +
                                        QStringLiteral(".  "));
}

void Tvelmou31_form::zet_velmo_params_controls_u31()
{
    model::lijst2 &k = model::data_model().zlk_u31;
    const QStringList sizes = model::toekennen_items_CbB_maxvelmodoorsnedenr(k);
    for (QComboBox *box : {parameters().CbB_maxvelmodoorsnedenr, parameters().CbB_minvelmodoorsnedenr})
        if (!binder_->is_editing(box) && box->count() != sizes.size()) {
            const QSignalBlocker quiet(box);
            box->clear();
            box->addItems(sizes);
        }
    for (QWidget *w : std::initializer_list<QWidget *>{laying().CbB_velmo_lengte, laying().CbB_omg_temp, parameters().CbB_maxspanningsverlies, parameters().CbB_harmonischen,
                                                       parameters().CbB_maxvelmodoorsnedenr, parameters().CbB_minvelmodoorsnedenr, parameters().CbB_parallel_plus,
                                                       construction().CbB_een_aderig,
                                                       parameters().CB_doeGeen_dumax_motor_start, parameters().CB_schip_intermittend, parameters().CB_isboegschroef,
                                                       parameters().CB_MS_afgeschermd_nietcrossbonding})
        binder_->fill(w);
    parameters().CB_naast_elkaar_ivmparallmeetellen->setChecked(k.naast_elkaar_ivmparallmeetellen >= 1);
    parameters().CB_korterelevensduur->setChecked(k.korterelevensduur >= 1);
    laying().L_velmo_lengte2->setText(services::GradenCF_is_C ? QStringLiteral("m") : QStringLiteral("ft"));
    laying().L_omgevingstemp2->setText(services::GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F"));
    parameters().L_maxvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    parameters().L_minvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    const engineering::GroundFlags ground = engineering::checks_in_de_grond(k, model::data_model().zlk_u31_r2);
    const bool intermittent = ground.anywhere && !engineering::eenvande_Enormen_b(k);
    parameters().CB_grond_intermittend->setVisible(intermittent);
    if (!intermittent)
        k.grond_intermittend_keuze = 0;
    parameters().CB_grond_intermittend->setChecked(k.grond_intermittend_keuze >= 1);
    zet_MS_afgeschermd_nietcrossbonding_in_form_u31();
}

void Tvelmou31_form::zet_veiligheid_controls_u31()
{
    Ui::velmou31_form &ui = *ui_;
    model::DataModel &m = model::data_model();
    model::lijst5 &s = m.schakeling_u31;
    const model::lijst1 &b = m.basis_geg_u31;
    if (!model::check_veiligheidtype_volgnr(3, 31, QString(), s, 33365, false))
        return;
    const bool fuse = model::is_zekering(s);
    const bool level2 = hoogste_niveau();
    kies_item(*binder_, protection().CbB_type_veiligheid, s.veiligheidtype_volgnr);
    if (!binder_->is_editing(protection().CbB_temp_panel)) {
        if (s.temp_panel == 99)
            protection().CbB_temp_panel->setCurrentIndex(0);
        else
            protection().CbB_temp_panel->setEditText(QString::number(std::lround(model::to_shown_unit(model::Unit::temperature, s.temp_panel))));
    }
    for (QWidget *w : std::initializer_list<QWidget *>{protection().CbB_thermisch_instelbaar, protection().CbB_met_aardlek, ui.E_Tr,
                                                       ui.CbB_selektiviteit, protection().SPIN_veiligheid_plus,
                                                       protection().SPIN_veiligheid_parallel_ingesteld_door_gebruiker,
                                                       protection().CB_veiligheid_in_serie, protection().CB_parallel_gezamenlijk_beveiligd,
                                                       protection().CB_automaat_is_DC_geschikt, protection().CB_automaat_is_n50Hz_geschikt,
                                                       protection().CB_automaten_tegen_elkaar, protection().CB_berekenenopbasisIbipvI2})
        binder_->fill(w);
    protection().CB_limiterend->setChecked(s.limiterend >= 1);
    protection().CB_automaat_is_DC_geschikt->setVisible(!b.acdc_is_ac && level2);
    protection().CB_automaat_is_n50Hz_geschikt->setVisible(b.acdc_is_ac && (b.freq < model::program_state().ondergrens_5060Hz || b.freq > model::program_state().bovengrens_5060Hz));
    protection().CB_prcnt80_is_nvt->setVisible(!fuse && level2);
    if (protection().CB_prcnt80_is_nvt->isHidden())
        s.prcnt80_is_nvt = 1;
    protection().CB_prcnt80_is_nvt->setChecked(s.prcnt80_is_nvt > 1.001);

    const bool vsd = model::is_vsd_achterfo(s);
    const bool magnetic = !fuse && (model::automaat_is_magn_instelbaar(3, 0, QString(), s) ||
                                    model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 0 || vsd);
    for (QWidget *w : std::initializer_list<QWidget *>{protection().L_magnInstelbaar1, protection().L_magnInstelbaar2, protection().CbB_fuse_magnetisch})
        w->setVisible(magnetic);
    show_magnetic(*binder_, protection().CbB_fuse_magnetisch, s.magnetische_instelling);
    protection().CbB_fuse_magnetisch->setEnabled(!(model::automaat_is_tripclass(3, 0, QString(), s) &&
                                         model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 99));
    const bool thermal = !model::automaat_is_therm_instelbaar(3, 53212, QString(), 0, s, true) && !vsd;
    protection().L_thermisch_instelbaar->setVisible(thermal);
    protection().CbB_thermisch_instelbaar->setVisible(thermal);
    const bool leakage = !model::automaat_is_met_aardlek(3, 0, QString(), s, false) && !vsd;
    protection().L_aarddet->setVisible(leakage);
    protection().CbB_met_aardlek->setVisible(leakage);

    // The device in series, below the first.
    const bool series = s.fuse_in_serie;
    for (QWidget *w : std::initializer_list<QWidget *>{protection().L_type_veiligheid_r2, protection().CbB_type_veiligheid_r2, protection().B_type_veiligheid_r2,
                                                       protection().SPIN_veiligheid_plus_r2})
        w->setVisible(series);
    const model::lijst5 &s2 = m.schakeling_u31_r2;
    const bool magnetic2 = series && model::automaat_is_magn_instelbaar(3, 0, QString(), s2);
    protection().CbB_fuse_magnetisch_r2->setVisible(magnetic2);
    if (series) {
        kies_item(*binder_, protection().CbB_type_veiligheid_r2, s2.veiligheidtype_volgnr);
        binder_->fill(protection().SPIN_veiligheid_plus_r2);
        show_magnetic(*binder_, protection().CbB_fuse_magnetisch_r2, s2.magnetische_instelling);
    }

    const bool breaker = model::is_automaat(s);
    protection().L_instantaneous->setVisible(breaker);
    protection().CbB_instantaneous->setVisible(breaker);
    protection().CbB_instantaneous->setEnabled(breaker);
    if (!binder_->is_editing(protection().CbB_instantaneous)) {
        if (s.instantaneous != 0)
            protection().CbB_instantaneous->setEditText(services::double_to_label(s.instantaneous_instelling, false, true, 0, 1).trimmed());
        else
            protection().CbB_instantaneous->setCurrentIndex(0);
    }
    protection().L_temp_panel2->setText(services::GradenCF_is_C ? QStringLiteral("°C") : QStringLiteral("°F"));
}

void Tvelmou31_form::zet_controls_in_de_grond_u31()
{
    const model::lijst2 &k = model::data_model().zlk_u31;
    const model::lijst2 &k2 = model::data_model().zlk_u31_r2;
    const bool route2 = k.dubbele_legwijze;
    const bool r1_ground = k.legwijze == 6;
    const bool r2_ground = route2 && k2.legwijze == 6;
    const bool ground = r1_ground || r2_ground;
    const Ui::laying_panel &l = laying();
    for (QWidget *w : std::initializer_list<QWidget *>{l.L_grondvelmodiepte1, l.CbB_grondvelmodiepte, l.L_grondvelmodiepte2, l.L_grondweerstand1,
                                                       l.CbB_grondweerstand, l.L_grondweerstand2, l.B_grondweerstand_wizard,
                                                       l.CB_grondvelmo_is_in_buis, l.CB_meerderebuizenindegrond,
                                                       l.CB_corrigerenvoorhogebedrijfstemp, parameters().CB_grond_intermittend})
        w->setVisible(ground);
    laying().CbB_velmo_configuratie->setVisible(!r1_ground);
    laying().L_velmo_configuratie->setVisible(!r1_ground || (route2 && k2.legwijze != 6));
    laying().CbB_velmo_legwijze_r2->setVisible(route2);
    laying().CbB_velmo_configuratie_r2->setVisible(route2 && k2.legwijze != 6);
    parameters().CB_schip_intermittend->setVisible(!r1_ground || (route2 && k2.legwijze != 6));
}

void Tvelmou31_form::onthoud_parameters_u31()
{
    model::DataModel &m = model::data_model();
    model::onthoud_parameters(m, model::UndoWindow::u31);
    ui_->IMG_undo->setVisible(m.undo_u31_aantal >= 2);
}

void Tvelmou31_form::IMG_undoClick()
{
    model::naar_undo_parameters(model::data_model(), model::UndoWindow::u31);
    zet_alles_u31();
}

void Tvelmou31_form::zet_knoppen_u31_enabled(bool enabled)
{
    ui_->B_close->setEnabled(enabled);
    if (!ui_->B_cancel->isHidden())
        ui_->B_cancel->setEnabled(enabled);
}

void Tvelmou31_form::B_importClick()
{
    model::DataModel &m = model::data_model();
    zet_knoppen_u31_enabled(false);
    QString description;
    files::do_import_parameterset(3, 0, false, true, description,
                                  {m.basis_geg_u31, m.zlk_u31, m.zlk_u31_r2, m.schakeling_u31, m.schakeling_u31_r2});
    // A set from elsewhere is made a three-phase AC circuit of the station's own kind.
    model::lijst1 &b = m.basis_geg_u31;
    m.schakeling_u31.is_eindgroep = 0;
    b.stelsel = 1;
    b.aanraak_veilig = 2;
    b.acdc_is_ac = true;
    b.fasen_is_3 = true;
    b.doeGeenKortsluitberekening = false;
    b.keuze_kortsluitvermogen_voeding = 1;
    b.driefase_velmo_gebruikt_voor_1fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_1fasefase_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasenul_permast = false;
    b.driefase_velmo_gebruikt_voor_2fasefase_permast = false;
    b.driefase_velmo_gebruikt_voor_3fase_permast = false;
    ui_->E_trajectomschrijving->setText(description);
    ui_->E_trajectomschrijving->setVisible(true);
    zet_alles_u31();
    zet_knoppen_u31_enabled(true);
}

void Tvelmou31_form::B_exportClick()
{
    model::DataModel &m = model::data_model();
    files::do_export_parameterset(3, 0, false, ui_->E_trajectomschrijving->text(),
                                  {m.basis_geg_u31, m.zlk_u31, m.zlk_u31_r2, m.schakeling_u31, m.schakeling_u31_r2});
}

Tvelmou31_form &velmou31_form()
{
    QPointer<Tvelmou31_form> &form = u31_pointer();
    if (!form) {
        form = new Tvelmou31_form();
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_velmou31_form() { delete u31_pointer().data(); }

} // namespace velmo::transformer
