#include "pv/ui/velmou81_form.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/unit_list_box.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "engineering/fire_class.h"
#include "engineering/installation_standards.h"
#include "engineering/laying_flags.h"
#include "engineering/soil_factors.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "files/calculate_run.h"
#include "model/combo_fillers.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/undo_history.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "model/ui/record_binding.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "pv/pv_zuded_values.h"
#include "services/language.h"
#include "services/catalogue.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "model/notice_flags.h"
#include "services/unit_conversion.h"
#include "services/unit_lists.h"
#include "services/words.h"
#include "sizing/questions_general.h"
#include "sizing/table_current.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"

#include "ui_velmou81_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <cmath>

namespace velmo::pv {

namespace {

QPointer<Tvelmou81_form> &u81_pointer()
{
    static QPointer<Tvelmou81_form> form;
    return form;
}

QStringList u81_numbers(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *v : values)
        list.append(QString::fromLatin1(v));
    return list;
}

// The lists whose numbers follow the unit setting, in the unit now shown (the dialog outlives a
// unit change); a choice is read from that unit into the stored °C or metres.
void vul_eenheidlijsten_u81(Tvelmou81_form &form)
{
    dialogs::fill_unit_list(form.construction().CbB_max_core_temp,
                            services::with_first_item(QStringLiteral(" default"), services::core_temperature_items()), true);
    dialogs::fill_unit_list(form.protection().CbB_temp_panel,
                            services::with_first_item(QStringLiteral("Default"), services::cabinet_temperature_items()), true);
    dialogs::fill_unit_list(form.laying().CbB_grondvelmodiepte, services::depth_items());
    dialogs::fill_unit_list(form.laying().CbB_omg_temp, services::ambient_temperature_items());
    dialogs::fill_unit_list(form.laying().CbB_velmo_lengte, services::length_items());
}

// The lists of the dialog. Positions mean what the zuded window's same lists mean, and their
// wording is that window's (its list table), so both read alike.
void vul_lijsten_u81(Tvelmou81_form &form)
{
    Ui::zuded_construction_panel &construction = form.construction();
    Ui::laying_panel &laying = form.laying();
    const struct {
        QComboBox *box;
        QStringList items;
    } lists[] = {
        {construction.CbB_AWG, {"mm²", "AWG", "SWG"}},
        {construction.CbB_brand_en_rookklasse, dialogs::fire_class_items()},
        {laying.CbB_velmo_naast_elkaar, u81_numbers({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13",
                                                     "14", "15", "16", "17", "18", "19", "20"})},
        {laying.CbB_grondweerstand, u81_numbers({"0.5", "0.8", "1", "1.5", "2", "2.5", "3.0"})},
        {form.parameters().CbB_parallel_plus, {"0", "+1", "+2", "+3", "+4", "+5"}},
        {construction.CbB_een_aderig, {"Multi-core", "Single-core"}},
    };
    for (const auto &list : lists) {
        list.box->clear();
        list.box->addItems(list.items);
    }
    vul_eenheidlijsten_u81(form);
    for (QComboBox *box : {form.laying().CbB_velmo_legwijze, form.laying().CbB_velmo_legwijze_r2}) {
        box->clear();
        box->addItems(engineering::legwijze_keuzelijst());
    }
    for (QComboBox *box : {form.laying().CbB_velmo_configuratie, form.laying().CbB_velmo_configuratie_r2}) {
        box->clear();
        box->addItems(engineering::velmoconfiguratie_keuzelijst());
    }
    form.construction().CbB_afscherming->clear();
    form.construction().CbB_afscherming->addItems(engineering::afscherming_keuzelijst());
    QStringList colours;
    for (int code = 0; code <= 7; ++code)
        colours.append(engineering::mantelkleur_nr_to_text(code, false));
    form.laying().CbB_mantelkleur->clear();
    form.laying().CbB_mantelkleur->addItems(colours);
    form.laying().CbB_velmo_naast_elkaar->setMaxVisibleItems(20);

    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    QStringList zuded_types{QString()};
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        zuded_types.append(model::velmotypen()[row].omschr[language]);
    form.construction().CbB_type_velmo->clear();
    form.construction().CbB_type_velmo->addItems(zuded_types);
    QStringList devices{QString()};
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        devices.append(model::veiligheidtypen()[row].omschr[language]);
    form.protection().CbB_type_veiligheid->clear();
    form.protection().CbB_type_veiligheid->addItems(devices);

    // The zuded window's wording of the same positions.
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

// Selects `item` of a list whose change runs a handler only (the binder does not fill it),
// unless the user is typing in it.
void kies(const model::RecordBinder &binder, QComboBox *box, int item)
{
    if (!binder.is_editing(box)) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(item >= 0 && item < box->count() ? item : -1);
    }
}

void zet_getoond(QWidget *control, bool shown) { control->setVisible(shown); }

// A laying picture of the pictures folder; a missing file leaves the picture empty.
void toon_plaatje(QLabel *label, const QString &file)
{
    const QPixmap picture(services::dir_pictures + QLatin1Char('/') + file);
    if (picture.isNull())
        label->clear();
    else
        label->setPixmap(picture);
}

QString temperatuur_tekst(double celsius)
{
    return QString::number(std::lround(model::to_shown_unit(model::Unit::temperature, celsius)));
}


} // namespace

// The panel inputs this dialog does not offer: the PV array window gives the circuit its
// voltage, length and load, and the PV cables have no neutral, earth or series device here.
const dialogs::UnshownControls &velmou81_unshown()
{
    using namespace dialogs;
    static const UnshownControls unshown{
        .construction = {
            ConstructionControl::B_type_velmo_vorig, ConstructionControl::L_afscherming_vast,
            ConstructionControl::B_afscherming_info, ConstructionControl::L_beschermingsader,
            ConstructionControl::CbB_aarde, ConstructionControl::L_aarde_vast, ConstructionControl::L_nulader,
            ConstructionControl::CbB_nul, ConstructionControl::L_nul_vast, ConstructionControl::IMG_een_aderig,
            ConstructionControl::B_wizard_enkeladerig, ConstructionControl::L_mm2,
            ConstructionControl::L_brand_en_rookklasse2, ConstructionControl::L_brand_en_rookklasse3,
            ConstructionControl::CB_isolatie_extra, ConstructionControl::CB_is_fb,
            ConstructionControl::CB_millikencompensatie,
        },
        .laying = {
            LayingControl::L_velmo_lengte1, LayingControl::CbB_velmo_lengte, LayingControl::L_velmo_lengte2,
            LayingControl::B_naast_elkaar_wizard, LayingControl::CB_EX, LayingControl::L_velmoofBedrading,
            LayingControl::B_wizard_toepassing, LayingControl::L_PVinfo, LayingControl::B_wizardPV,
        },
        .parameters = {
            ParametersControl::L_stroomvoerendeaders, ParametersControl::CbB_stroomvoerendeaders,
            ParametersControl::L_harmonische1, ParametersControl::CbB_harmonischen, ParametersControl::L_harmonische2,
            ParametersControl::L_aarde_buitenlangs_velmo, ParametersControl::CbB_aarde_buitenlangs_velmo,
            ParametersControl::B_naar_max_afstand, ParametersControl::CB_doeGeen_dumax_motor_start,
            ParametersControl::CB_kontinuebelasting_enmaximaal, ParametersControl::CB_isboegschroef,
            ParametersControl::CB_schip_intermittend, ParametersControl::CB_correctieRth_bij_lagetemp,
            ParametersControl::CB_supergeleidend, ParametersControl::CB_spanningsverlies_bij_stroom_iz,
        },
        .protection = {
            ProtectionControl::B_electronictrip, ProtectionControl::B_type_veiligheid_wizard,
            ProtectionControl::B_type_veiligheid_vorig, ProtectionControl::L_veiligheid,
            ProtectionControl::E_zekeringsterkte, ProtectionControl::L_zekeringsterkte2,
            ProtectionControl::L_veiligheid_plus, ProtectionControl::SPIN_veiligheid_plus,
            ProtectionControl::L_veiligheid_parallel_ingesteld_door_gebruiker,
            ProtectionControl::SPIN_veiligheid_parallel_ingesteld_door_gebruiker,
            ProtectionControl::L_thermisch_instelbaar, ProtectionControl::CbB_thermisch_instelbaar,
            ProtectionControl::L_magnInstelbaar1, ProtectionControl::CbB_fuse_magnetisch,
            ProtectionControl::L_magnInstelbaar2, ProtectionControl::CbB_fuse_magnetisch_r2,
            ProtectionControl::L_instantaneous, ProtectionControl::CbB_instantaneous,
            ProtectionControl::CbB_instantaneous_r2, ProtectionControl::L_aarddet, ProtectionControl::CbB_met_aardlek,
            ProtectionControl::L_veiligheid_ik1, ProtectionControl::E_veiligheid_Icu, ProtectionControl::L_veiligheid_ik2,
            ProtectionControl::CB_limiterend, ProtectionControl::CB_veiligheid_in_serie,
            ProtectionControl::CB_parallel_gezamenlijk_beveiligd, ProtectionControl::CB_automaat_is_DC_geschikt,
            ProtectionControl::CB_automaat_is_n50Hz_geschikt, ProtectionControl::CB_kleinerezekeringtoegestaan,
            ProtectionControl::CB_filiatie, ProtectionControl::P_afscheiding_veiligheid_r2,
            ProtectionControl::L_type_veiligheid_r2, ProtectionControl::CbB_type_veiligheid_r2,
            ProtectionControl::B_type_veiligheid_r2, ProtectionControl::L_zekeringsterkte_r2,
            ProtectionControl::E_zekeringsterkte_r2, ProtectionControl::SPIN_veiligheid_plus_r2,
            ProtectionControl::SPIN_veiligheid_parallel_ingesteld_door_gebruiker_r2,
        },
    };
    return unshown;
}

Tvelmou81_form::Tvelmou81_form(QWidget *parent)
    : Form(QStringLiteral("velmou81_form"), parent), ui_(std::make_unique<Ui::velmou81_form>())
{
    Ui::velmou81_form &ui = *ui_;
    setup_ui(ui);
    set_key_preview(true);
    set_button_result(ui.B_close, platform::modal_ok);
    set_cancel_button(ui.B_cancel);
    set_button_result(ui.B_cancel, platform::modal_cancel);
    vul_lijsten_u81(*this);
    // A change of language fills the lists again in the new one.
    on_texts_renewed([this] { platform::keeping_choices(*this, [this] { vul_lijsten_u81(*this); }); });
    binder_ = std::make_unique<model::RecordBinder>([] {}, [this] { onthoud_parameters_u81(); });
    host_ = make_velmou81_host(*this);
    ui.P_velmo_konstruktie->bind(*binder_, *host_);
    ui.P_velmo_ligging->bind(*binder_, *host_);
    ui.P_velmo_params->bind(*binder_, *host_);
    ui.P_schakeling->bind(*binder_, *host_);
    bind_velmou81_controls(*this);
    install_velmou81_help(*this);
    on_click(ui.IMG_undo, [this] { IMG_undoClick(); });
    // OK takes the entry still being typed, or stays open when it is refused; an ambient
    // temperature outside the range keeps it open on that field too.
    on_click(ui.B_close, [this] {
        if (!binder_->finish_pending() || !omgevingstemp_aanvaard_u81())
            set_modal_result(platform::modal_none);
    });
    dialogs::install_help_notes_popup(*this, dialogs::help_notes_items(ui));
}

Tvelmou81_form::~Tvelmou81_form() = default;

Ui::zuded_construction_panel &Tvelmou81_form::construction() { return ui_->P_velmo_konstruktie->ui(); }
Ui::laying_panel &Tvelmou81_form::laying() { return ui_->P_velmo_ligging->ui(); }
Ui::zuded_parameters_panel &Tvelmou81_form::parameters() { return ui_->P_velmo_params->ui(); }
Ui::protection_device_panel &Tvelmou81_form::protection() { return ui_->P_schakeling->ui(); }

void Tvelmou81_form::zet_alles_u81()
{
    zet_velmo_controls_u81();
    zet_veiligheid_controls_u81();
    zet_controls_in_de_grond_81();
    zet_algemeen_op_form();
}

void Tvelmou81_form::zet_velmo_controls_u81()
{
    vul_eenheidlijsten_u81(*this);
    zet_velmo_konstruktie_controls_u81();
    zet_velmo_ligging_controls_u81();
    zet_velmo_params_controls_u81();
}

void Tvelmou81_form::zet_velmo_konstruktie_controls_u81()
{
    platform::BusyCursor busy;
    model::lijst2 &k = model::data_model().zlk_u81;
    Ui::zuded_construction_panel &c = construction();
    // A list run on its worker reads the places' size system and the active series, which no
    // command changes meanwhile: the set-up leaves them as they are then.
    if (k.velmotype_volgnr > 8 && !files::berekening_elders_bezig())
        model::instellen_mm2_AWG(k.is_awg);
    kies(*binder_, c.CbB_type_velmo, k.velmotype_volgnr);
    c.CB_flexibel->setChecked(engineering::is_flexibelclass56(k.flexibel));
    const bool sheath = engineering::velmoheeftmantel(k);
    c.CB_mantelparameters->setVisible(sheath);
    if (!sheath)
        engineering::mantel_clear_eigenschappen(k);
    c.CB_mantelparameters->setChecked(engineering::mantel_eriseeneigenschap_ingesteld(k.manteleigenschappen));
    kies(*binder_, c.CbB_afscherming, engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    binder_->fill(parameters().CbB_parallel_plus);
    kies(*binder_, c.CbB_een_aderig, k.een_aderig ? 1 : 0);
    const int type = std::clamp(int(k.velmotype_volgnr), 0, 2000);
    if (!binder_->is_editing(c.CbB_max_core_temp)) {
        const QSignalBlocker quiet(c.CbB_max_core_temp);
        if (k.temp_core_maxbedrijfstemp == model::velmotypen()[type].velmomaxbedrijfstemp)
            c.CbB_max_core_temp->setCurrentIndex(0);
        else
            c.CbB_max_core_temp->setEditText(QLatin1Char(' ') + temperatuur_tekst(k.temp_core_maxbedrijfstemp));
    }
    c.L_max_core_temp2->setText(services::Cls_frht_string());
    zet_brandklasse_u81();
    const bool series = k.velmotype_volgnr >= 9 && !engineering::eenvande_Enormen_b(k);
    zet_getoond(c.L_awg, series);
    zet_getoond(c.CbB_AWG, series);
    if (!series)
        k.is_awg = 0;
    kies(*binder_, c.CbB_AWG, k.is_awg);
}

void Tvelmou81_form::zet_brandklasse_u81()
{
    QComboBox *box = construction().CbB_brand_en_rookklasse;
    const QSignalBlocker quiet(box);
    dialogs::show_fire_class(*box, model::data_model().zlk_u81, {});
}

void Tvelmou81_form::zet_velmo_ligging_controls_u81()
{
    platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    model::lijst2 &k = m.zlk_u81;
    Ui::laying_panel &l = laying();
    kies(*binder_, l.CbB_velmo_legwijze, k.legwijze - 1);
    kies(*binder_, l.CbB_velmo_legwijze_r2, m.zlk_u81_r2.legwijze - 1);
    binder_->fill(l.CbB_velmo_configuratie);
    binder_->fill(l.CbB_velmo_configuratie_r2);
    binder_->fill(l.CbB_velmo_naast_elkaar);
    QComboBox *spacing = l.CbB_onderlinge_afstand;
    if (!binder_->is_editing(spacing)) {
        const QSignalBlocker quiet(spacing);
        spacing->clear();
        spacing->addItems(model::toekennen_items_CbB_onderlinge_afstand(k));
        spacing->setMaxVisibleItems(spacing->count());
    }
    if (k.legwijze != 6 && k.onderlinge_afstand > 2)
        k.onderlinge_afstand = 2;
    binder_->fill(spacing);
    binder_->fill(l.CB_dubbele_legwijze);
    l.CB_dubbele_legwijze->setChecked(k.dubbele_legwijze);
    l.B_dubbele_legwijze->setVisible(k.dubbele_legwijze);
    binder_->fill(l.CB_vertikaalgelegd);
    l.CB_aantalbanen_ernaastonder->setChecked(k.aantalbanen_eronder > 0 || k.aantalbanen_ernaast > 0);

    const bool flat = k.een_aderig && (sizing::eenaderig_tabel52B12kolom5to8(k) || engineering::is_HD620(m.basis_geg_u81, k) ||
                                       m.basis_geg_u81.Unet > 69999);
    zet_getoond(l.CB_platvlakgelegd, flat);
    zet_getoond(l.IMG_platvlakgelegd, flat);
    if (!flat)
        k.platvlakgelegd = false;
    binder_->fill(l.CB_platvlakgelegd);
    if (flat)
        toon_plaatje(l.IMG_platvlakgelegd, k.platvlakgelegd ? QStringLiteral("IMG_platvlakgelegd_platvlak.png")
                                                                      : QStringLiteral("IMG_platvlakgelegd_driehoek.png"));
    const bool bundles = sizing::bundelsopafstand_visible(k);
    zet_getoond(l.CB_eenaderig_bundelsopafstand, bundles);
    zet_getoond(l.IMG_eenaderig_bundelsopafstand, bundles);
    if (!bundles)
        k.eenaderig_bundelsopafstand = 0;
    l.CB_eenaderig_bundelsopafstand->setChecked(k.eenaderig_bundelsopafstand > 0);
    if (bundles)
        toon_plaatje(l.IMG_eenaderig_bundelsopafstand, k.eenaderig_bundelsopafstand > 0
                                                                     ? QStringLiteral("IMG_eenaderig_bundelsopafstand.png")
                                                                     : QStringLiteral("IMG_eenaderig_bundelstegenelkaar.png"));
    const bool restricted = engineering::eenvande_Enormen_b(k);
    const bool weather = k.legwijze != 6 && !restricted;
    zet_getoond(l.CB_eris_windzonstof, weather);
    if (!weather) {
        k.eris_altijdwind = 0;
        k.eris_zon = 0;
        k.eris_laagstof = 0;
    }
    l.CB_eris_windzonstof->setChecked(k.eris_altijdwind == 1 || k.eris_zon == 1 || k.eris_laagstof == 1);
    const engineering::GroundFlags ground = engineering::checks_in_de_grond(k, m.zlk_u81_r2);
    const bool colour = ground.route1_not && !restricted;
    zet_getoond(l.CbB_mantelkleur, colour);
    zet_getoond(l.L_mantelkleur, colour);
    if (!colour)
        k.manteleigenschappen.mantelkleur = 0;
    binder_->fill(l.CbB_mantelkleur);

    binder_->fill(l.CbB_grondweerstand);
    l.L_grondvelmodiepte2->setText(services::m_ft_string());
    binder_->fill(l.CbB_grondvelmodiepte);
    if (services::taal >= 0 && services::taal <= 2)
        l.CbB_grondvelmodiepte->setToolTip(services::catalogue_text(
            u"dialogs.Edit_tweederoute_al_form.depth_hint", services::taal,
            {services::double_to_label(engineering::gronddiepte_naar_factor(8, 0, QString(), k.grondvelmodiepte), false, true, 0, 0)
                 .trimmed()}));
    for (QWidget *w : std::initializer_list<QWidget *>{l.CB_grondvelmo_is_in_buis, l.CB_meerderebuizenindegrond})
        binder_->fill(w);
    l.CB_corrigerenvoorhogebedrijfstemp->setChecked(k.corrigerenvoorhogebedrijfstemp);
}

void Tvelmou81_form::zet_velmo_params_controls_u81()
{
    platform::BusyCursor busy;
    model::DataModel &m = model::data_model();
    model::lijst2 &k = m.zlk_u81;
    Ui::laying_panel &l = laying();
    Ui::zuded_parameters_panel &p = parameters();
    l.L_omgevingstemp2->setText(services::Cls_frht_string());
    binder_->fill(l.CbB_omg_temp);
    l.L_omgevingstemp1->setText(engineering::omgevingstemperatuur_ofgrondtemperatuur_naartekst(k));
    // The permitted drop of the PV cables is set in the array window, not here.
    for (QWidget *w : std::initializer_list<QWidget *>{p.L_maxspanningsverlies1, p.L_maxspanningsverlies2, p.CbB_maxspanningsverlies})
        w->setVisible(true);
    p.CbB_maxspanningsverlies->setEnabled(false);
    p.CbB_maxspanningsverlies->setEditText(QStringLiteral(" -"));
    const QStringList sizes = model::toekennen_items_CbB_maxvelmodoorsnedenr(k);
    for (QComboBox *box : {p.CbB_maxvelmodoorsnedenr, p.CbB_minvelmodoorsnedenr})
        if (!binder_->is_editing(box)) {
            const QSignalBlocker quiet(box);
            box->clear();
            box->addItems(sizes);
        }
    binder_->fill(p.CbB_maxvelmodoorsnedenr);
    binder_->fill(p.CbB_minvelmodoorsnedenr);
    p.L_maxvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    p.L_minvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    p.CB_naast_elkaar_ivmparallmeetellen->setChecked(k.naast_elkaar_ivmparallmeetellen > 0);
    const bool restricted = engineering::eenvande_Enormen_b(k);
    const engineering::GroundFlags ground = engineering::checks_in_de_grond(k, m.zlk_u81_r2);
    const bool cycle = ground.anywhere && !restricted;
    zet_getoond(p.CB_grond_intermittend, cycle);
    if (!cycle)
        k.grond_intermittend_keuze = 0;
    p.CB_grond_intermittend->setChecked(k.grond_intermittend_keuze > 0);
    const int type = std::clamp(int(k.velmotype_volgnr), 0, 2000);
    const bool life = !restricted && k.temp_core_maxbedrijfstemp == model::velmotypen()[type].velmomaxbedrijfstemp;
    zet_getoond(p.CB_korterelevensduur, life);
    if (!life)
        k.korterelevensduur = 0;
    p.CB_korterelevensduur->setChecked(k.korterelevensduur > 0);
    const bool life_panels = model::program_state().advanced_version_advancedmode == 2 && !restricted;
    zet_getoond(p.P_parameterslevensduur1, life_panels);
    zet_getoond(p.P_parameterslevensduur2, life_panels);
    binder_->fill(p.CB_MS_afgeschermd_nietcrossbonding);
    zet_getoond(p.CB_MS_afgeschermd_nietcrossbonding, m.basis_geg_u81.Unet >= 3000);
}

void Tvelmou81_form::zet_veiligheid_controls_u81()
{
    model::lijst5 &s = model::data_model().schakeling_u81;
    Ui::protection_device_panel &p = protection();
    kies(*binder_, p.CbB_type_veiligheid, s.veiligheidtype_volgnr);
    p.L_temp_panel2->setText(services::Cls_frht_string());
    if (!binder_->is_editing(p.CbB_temp_panel)) {
        const QSignalBlocker quiet(p.CbB_temp_panel);
        if (s.temp_panel == 99) {
            p.CbB_temp_panel->setCurrentIndex(0);
            p.CbB_temp_panel->setItemText(0, services::taal == 0   ? QStringLiteral("Standaard")
                                             : services::taal == 2 ? QStringLiteral("Standard")
                                                                   : QStringLiteral("Default"));
        } else {
            p.CbB_temp_panel->setEditText(temperatuur_tekst(s.temp_panel));
        }
    }
    binder_->fill(p.CB_automaten_tegen_elkaar);
    binder_->fill(p.CB_berekenenopbasisIbipvI2);
    const bool rule80 = !model::is_zekering(s);
    zet_getoond(p.CB_prcnt80_is_nvt, rule80);
    if (!rule80)
        s.prcnt80_is_nvt = 1;
    p.CB_prcnt80_is_nvt->setChecked(s.prcnt80_is_nvt > 1.001);
}

void Tvelmou81_form::zet_controls_in_de_grond_81()
{
    const model::lijst2 &k = model::data_model().zlk_u81;
    const model::lijst2 &k2 = model::data_model().zlk_u81_r2;
    const bool r1_ground = k.legwijze == 6;
    const bool r2_ground = k2.legwijze == 6;
    const bool ground = r1_ground || r2_ground;
    Ui::laying_panel &l = laying();
    // The load-cycle option stays with its own rule (no cycle under a standard restriction): a
    // box shown while its filler clears its field would not keep a tick.
    parameters().CB_grond_intermittend->setVisible(ground && !engineering::eenvande_Enormen_b(k));
    for (QWidget *w : std::initializer_list<QWidget *>{l.CbB_grondweerstand, l.L_grondweerstand1,
                                                       l.L_grondweerstand2, l.B_grondweerstand_wizard, l.CB_grondvelmo_is_in_buis,
                                                       l.CB_corrigerenvoorhogebedrijfstemp, l.CB_meerderebuizenindegrond, l.P_ground1,
                                                       l.P_ground2, l.L_grondvelmodiepte1, l.CbB_grondvelmodiepte, l.L_grondvelmodiepte2})
        w->setVisible(ground);
    l.CbB_velmo_configuratie->setVisible(!r1_ground);
    const bool route2 = k.dubbele_legwijze;
    for (QWidget *w : std::initializer_list<QWidget *>{l.CbB_velmo_legwijze_r2, l.L_ligging1, l.L_ligging2})
        w->setVisible(route2);
    for (QWidget *w : std::initializer_list<QWidget *>{l.CbB_velmo_configuratie_r2, l.L_velmo_configuratie2, l.L_velmo_configuratie1})
        w->setVisible(route2 && !r2_ground);
}

void Tvelmou81_form::zet_algemeen_op_form()
{
    QPushButton *button = ui_->B_Enormbeperkt;
    button->setVisible(true);
    if (services::taal < 0 || services::taal > 2)
        return;
    static const char *const beperkt[] = {"Norm beperkt", "Norm Limited", "Norm begrenzt"};
    const bool restricted = engineering::eenvande_Enormen_b(model::data_model().zlk_u81);
    button->setText((restricted ? QStringLiteral("√ ") : QStringLiteral("  ")) +
                    QString::fromUtf8(beperkt[services::taal]));
}

bool Tvelmou81_form::omgevingstemp_aanvaard_u81()
{
    const model::lijst2 &k = model::data_model().zlk_u81;
    if (ambient_in_range(k))
        return true;
    const QString unit = QLatin1Char(' ') + services::Cls_frht_string();
    services::toon_bericht(u"pv.omgevingstemp_buiten_bereik",
                           {temperatuur_tekst(k.temp_amb) + unit, temperatuur_tekst(pv_ambient_minimum) + unit,
                            temperatuur_tekst(pv_ambient_maximum) + unit});
    QComboBox *field = laying().CbB_omg_temp;
    field->setFocus();
    if (field->lineEdit())
        field->lineEdit()->selectAll();
    return false;
}

void Tvelmou81_form::onthoud_parameters_u81()
{
    model::DataModel &m = model::data_model();
    model::onthoud_parameters(m, model::UndoWindow::u81);
    ui_->IMG_undo->setVisible(m.undo_u81_aantal >= 2);
}

void Tvelmou81_form::IMG_undoClick()
{
    model::DataModel &m = model::data_model();
    model::naar_undo_parameters(m, model::UndoWindow::u81);
    ui_->IMG_undo->setVisible(m.undo_u81_aantal >= 2);
    zet_alles_u81();
}

Tvelmou81_form &velmou81_form()
{
    QPointer<Tvelmou81_form> &form = u81_pointer();
    if (!form) {
        form = new Tvelmou81_form();
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

Tvelmou81_form *velmou81_form_if_made() { return u81_pointer().data(); }

void release_velmou81_form() { delete u81_pointer().data(); }

void set_kleuren_vande_panelen_u8()
{
    Tvelmou81_form *form = velmou81_form_if_made();
    if (!form)
        return;
    const model::ProgramState &g = model::program_state();
    Ui::velmou81_form &ui = form->ui();
    // A colour the settings leave at 0 takes its default, as in the zuded window.
    const auto chosen = [](int colour, int fallback) { return colour != 0 ? colour : fallback; };
    const bool grey = g.advanced_version_tochgrijs == 1;
    const std::pair<QWidget *, int> panels[] = {{ui.P_schakeling, chosen(g.Kleur_schakeling, g.Kleur_schakeling_default)},
                                                {ui.P_velmo_konstruktie, chosen(g.kleur_zlk_constructie, g.kleur_zlk_constructie_default)},
                                                {ui.P_velmo_ligging, chosen(g.kleur_zlk_ligging, g.kleur_zlk_ligging_default)},
                                                {ui.P_velmo_params, chosen(g.kleur_zlk_params, g.kleur_zlk_params_default)}};
    for (const auto &[panel, colour] : panels)
        platform::set_colour(panel, grey ? chosen(g.kleur_allgray, g.kleur_allgray_default) : colour);
}

bool edit_pv_zuded(int level)
{
    if (level != 1 && level != 2)
        return false;
    Tvelmou81_form &form = velmou81_form();
    if (form.isVisible())
        return false;
    model::DataModel &m = model::data_model();
    const model::FormPlace place = level == 1 ? model::FormPlace{model::Place::pvarray1, 0, true, model::UndoWindow::pvarray1}
                                              : model::FormPlace{model::Place::pvarray2, 0, true, model::UndoWindow::pvarray2};
    // The form's history starts from the level's records as they are now.
    model::open_parameter_form(m, model::UndoWindow::u81, place);
    model::toon_melding(model::NoticeFlag::getoond_velmotype_hogeretemp_u8, services::catalogue_message(u"pv.hogeretemp_info"));
    form.zet_alles_u81();
    form.ui().IMG_undo->setVisible(m.undo_u81_aantal >= 2);
    set_kleuren_vande_panelen_u8();
    form.adjustSize();
    form.fit_to_screen();
    form.ui().B_close->setFocus();
    const int result = form.show_modal();
    if (result == platform::modal_cancel || result == platform::modal_none)
        return false;
    check_u81_values(m.zlk_u81);
    model::close_parameter_form(m, model::UndoWindow::u81, place);
    return true;
}

} // namespace velmo::pv
