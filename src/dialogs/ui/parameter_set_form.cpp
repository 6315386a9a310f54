#include "dialogs/ui/parameter_set_form.h"

#include "dialogs/ui/help_notes_popup.h"
#include "dialogs/ui/panels/base_data_panel.h"
#include "dialogs/ui/panels/laying_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/unit_list_box.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/zuded_parameters_panel.h"
#include "engineering/circuit_texts.h"
#include "engineering/installation_standards.h"
#include "engineering/laying_flags.h"
#include "engineering/protection_texts.h"
#include "engineering/soil_factors.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/circuit_codes.h"
#include "model/combo_fillers.h"
#include "model/conductor_tables.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "model/undo_history.h"
#include "model/veiligheidtype.h"
#include "model/veiligheidtype_lookup.h"
#include "model/veiligheidtypen.h"
#include "platform/ui/controls.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/unit_lists.h"
#include "services/words.h"
#include "texts/screen_text_table.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>

namespace velmo::dialogs {

namespace {

QString ps_taal3(const char *nl, const char *en, const char *de)
{
    switch (services::taal) {
    case 0: return QString::fromUtf8(nl);
    case 2: return QString::fromUtf8(de);
    default: return QString::fromUtf8(en);
    }
}

// The highest display level shows every option of the form.
bool hoogste_niveau() { return model::program_state().advanced_version_advancedmode == 2; }

QStringList ps_numbers(std::initializer_list<const char *> values)
{
    QStringList list;
    for (const char *v : values)
        list.append(QString::fromLatin1(v));
    return list;
}

// The starting current as a multiple of the rated current: the default, then 0.5 to 15.
QStringList ps_starting_currents()
{
    QStringList items{QStringLiteral("standard")};
    for (int half = 1; half <= 30; ++half)
        items.append(QString::number(half / 2.0, 'f', 1));
    return items;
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

std::int32_t undo_count(const model::DataModel &m, model::UndoWindow history)
{
    return history == model::UndoWindow::u51 ? m.undo_u51_aantal : m.undo_u31_aantal;
}

} // namespace

ParameterSetForm::ParameterSetForm(const QString &name, QWidget *parent) : Form(name, parent)
{
    // The lists are filled in the language of the moment; a change of language fills them again.
    on_texts_renewed([this] {
        if (panels_.base)
            platform::keeping_choices(*this, [this] { vul_lijsten(); });
    });
}

ParameterSetForm::~ParameterSetForm() = default;

Ui::base_data_panel &ParameterSetForm::base() { return panels_.base->ui(); }
Ui::zuded_construction_panel &ParameterSetForm::construction() { return panels_.construction->ui(); }
Ui::laying_panel &ParameterSetForm::laying() { return panels_.laying->ui(); }
Ui::zuded_parameters_panel &ParameterSetForm::parameters() { return panels_.parameters->ui(); }
Ui::protection_device_panel &ParameterSetForm::protection() { return panels_.protection->ui(); }

model::PlaceRecords ParameterSetForm::rec() const { return model::place_records(model::data_model(), where_.place); }

void ParameterSetForm::install_panels(const ParameterSetPlace &where)
{
    where_ = where;
    own_rows_ = {.tr = findChild<QWidget *>(QStringLiteral("E_Tr")),
                 .selektiviteit = findChild<QWidget *>(QStringLiteral("CbB_selektiviteit")),
                 .geen_kortsluiting = findChild<QWidget *>(QStringLiteral("CB_doeGeenKortsluitberekening")),
                 .terugwerking = findChild<QWidget *>(QStringLiteral("CB_incl_terugwerking_en_nauwkeurigheidspanning")),
                 .langer = findChild<QWidget *>(QStringLiteral("CB_kortsluitingmaglangerduren")),
                 .pv_rendement = findChild<QWidget *>(QStringLiteral("E_PVomvormerrendement"))};
    binder_ = std::make_unique<model::RecordBinder>([] {}, [this] { onthoud_parameters(); });
    host_ = make_parameter_set_host(*this);
    panels_.base->bind(*binder_, *host_);
    panels_.construction->bind(*binder_, *host_);
    panels_.laying->bind(*binder_, *host_);
    panels_.parameters->bind(*binder_, *host_);
    panels_.protection->bind(*binder_, *host_);
    bind_shared_rows();
    install_shared_actions();
    on_click(panels_.undo, [this] { IMG_undoClick(); });
    install_help_notes_popup(*this, panels_.help_notes);
}

// The lists of the form. Positions mean what the single-zuded window's same lists mean; their
// wording comes from that window's list table, so both read alike.
void ParameterSetForm::vul_lijsten()
{
    // The selectivity list is the form's own row, which a form may lack; every other list is a panel's.
    auto *selectivity = findChild<QComboBox *>(QStringLiteral("CbB_selektiviteit"));
    const struct {
        QComboBox *box;
        QStringList items;
    } lists[] = {
        {base().CbB_aantalfasen, {"1 ~", "3 ~", "DC"}},
        {base().CbB_freq, ps_numbers({"50", "60"})},
        {base().CbB_stroomstelsel, {"TN", "TT", "IT"}},
        {base().CbB_aanraakveilig, {"No", "Yes, 5 s", "Yes, 0.4 s"}},
        {base().CbB_aanlooptijd, {"standard", " 0,1", " 0,5", " 1,0", " 2", " 3", " 5", " 10", " 15", " 25"}},
        {base().CbB_aanloopstroom, ps_starting_currents()},
        {base().CbB_is_eindgroep, {"No", "Yes"}},
        {construction().CbB_nul, {"None", "Full", "Half", "Reduced", "Double", "Fixed size"}},
        {construction().CbB_aarde, {"None", "Full", "Half", "Reduced", "Double", "Fixed size"}},
        {construction().CbB_AWG, {"mm²", "AWG", "SWG"}},
        {construction().CbB_brand_en_rookklasse, fire_class_items()},
        {laying().CbB_velmo_naast_elkaar,
         ps_numbers({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"})},
        {laying().CbB_grondweerstand, ps_numbers({"0,7", "1", "1,5", "2", "2,5", "3"})},
        {parameters().CbB_maxspanningsverlies, ps_numbers({"0,5", "1", "2", "3", "4", "5"})},
        {parameters().CbB_harmonischen, ps_numbers({"0", "15", "33", "45"})},
        {parameters().CbB_parallel_plus, {"0", "+1", "+2", "+3", "+4", "+5"}},
        {construction().CbB_een_aderig, {"No", "Yes"}},
        {protection().CbB_fuse_magnetisch, ps_numbers({"-", "2", "3", "5", "7", "10", "12", "15", "20"})},
        {protection().CbB_fuse_magnetisch_r2, ps_numbers({"-", "2", "3", "5", "7", "10", "12", "15", "20"})},
        {protection().CbB_thermisch_instelbaar, engineering::thermische_instelling_keuzelijst()},
        {protection().CbB_met_aardlek, {"No", "Yes"}},
        {selectivity, {"None", "Partial", "Full", "Full, short delay", "Full, long delay", "Full, both delays"}},
        {protection().CbB_instantaneous, {" no", "15", "20", "25", "30", "35", "40", "45", "50", "55"}},
    };
    for (const auto &list : lists) {
        if (!list.box)
            continue;
        list.box->clear();
        list.box->addItems(list.items);
    }
    vul_eenheidlijsten();
    for (QComboBox *box : {laying().CbB_velmo_legwijze, laying().CbB_velmo_legwijze_r2}) {
        box->clear();
        box->addItems(engineering::legwijze_keuzelijst());
    }
    for (QComboBox *box : {laying().CbB_velmo_configuratie, laying().CbB_velmo_configuratie_r2}) {
        box->clear();
        box->addItems(engineering::velmoconfiguratie_keuzelijst());
    }
    construction().CbB_afscherming->clear();
    construction().CbB_afscherming->addItems(engineering::afscherming_keuzelijst());

    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    QStringList zuded_types{QString()};
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        zuded_types.append(model::velmotypen()[row].omschr[language]);
    construction().CbB_type_velmo->clear();
    construction().CbB_type_velmo->addItems(zuded_types);
    QStringList devices{QString()};
    for (int row = 1; row <= model::veiligheidtypen_aantal; ++row)
        devices.append(model::veiligheidtypen()[row].omschr[language]);
    for (QComboBox *box : {protection().CbB_type_veiligheid, protection().CbB_type_veiligheid_r2}) {
        box->clear();
        box->addItems(devices);
    }

    // The single-zuded window's wording of the same positions.
    const QString folder = texts::language_folder(services::taal);
    if (folder.isEmpty())
        return;
    for (const texts::ScreenTextRow &row : texts::list_text_table(folder, QStringLiteral("velmou1_form")).rows) {
        bool ok = false;
        const int position = row.property.toInt(&ok);
        if (auto *box = findChild<QComboBox *>(row.control); box && ok && position >= 0 && position < box->count())
            box->setItemText(position, row.values.value(0));
    }
}

// The lists whose numbers follow the unit setting, in the unit now shown; a choice is read from
// that unit into the stored °C or metres.
void ParameterSetForm::vul_eenheidlijsten()
{
    fill_unit_list(construction().CbB_max_core_temp, services::with_first_item(QStringLiteral(" default"), services::core_temperature_items()), true);
    fill_unit_list(protection().CbB_temp_panel, services::with_first_item(QStringLiteral("Default"), services::cabinet_temperature_items()), true);
    fill_unit_list(laying().CbB_grondvelmodiepte, services::depth_items());
    fill_unit_list(laying().CbB_velmo_lengte, services::length_items());
    fill_unit_list(laying().CbB_omg_temp, services::ambient_temperature_items());
}

void ParameterSetForm::zet_kortsluitopties()
{
    model::lijst1 &b = *rec().basis_geg;
    auto *longer = qobject_cast<QCheckBox *>(own_rows_.langer);
    if (!longer)
        return;
    binder_->fill(longer);
    if (longer->isHidden())
        b.kortsluitingmaglangerduren = false;
    if (b.kortsluitingmaglangerduren) {
        const QString time = services::double_to_label(b.kortsluitingmaglangerduren_tijd, false, true, 0, 1).trimmed();
        longer->setText(ps_taal3("Kortsluiting bepaalde tijd toestaan  (", "Allow short-circuiting a certain time  (",
                                 "Kurzschluss bestimmte Zeit gestatten  (") +
                        time + ps_taal3(" sec)", " sec)", " Sek)"));
    }
}

void ParameterSetForm::zet_velmo_controls()
{
    zet_velmo_konstruktie_controls();
    zet_velmo_ligging_controls();
    zet_velmo_params_controls();
}

void ParameterSetForm::zet_velmo_konstruktie_controls()
{
    model::lijst2 &k = *rec().zlk;
    if (k.velmotype_volgnr > 8)
        model::instellen_mm2_AWG(k.is_awg);
    for (QWidget *w : std::initializer_list<QWidget *>{construction().CbB_aarde, construction().CbB_nul, construction().CB_isolatie_extra, construction().CbB_AWG})
        binder_->fill(w);
    kies_item(*binder_, construction().CbB_type_velmo, k.velmotype_volgnr);
    kies_item(*binder_, construction().CbB_afscherming, engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    // The type's own maximum temperature shows as the default.
    vul_eenheidlijsten();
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
    construction().L_beschermingsader->setText(k.nul == 0 ? ps_taal3("Aarddraad (PEN)", "Earth core (PEN)", "Erdleiter (PEN)")
                                              : ps_taal3("Aarddraad", "Earth core", "Erdleiter"));
    construction().L_max_core_temp2->setText(services::Cls_frht_string());
    zet_brandklasse();
    const bool sheath = engineering::velmoheeftmantel(k);
    construction().CB_mantelparameters->setVisible(sheath);
    if (!sheath)
        engineering::mantel_clear_eigenschappen(k);
    const model::lijst270 &sheath_set = k.manteleigenschappen;
    construction().CB_mantelparameters->setChecked(sheath_set.manteluitvoering != 0 || sheath_set.mantelkleur != 0 ||
                                       sheath_set.mantelgeribbeldoppervlak != 0);
}

void ParameterSetForm::zet_velmo_ligging_controls()
{
    model::lijst2 &k = *rec().zlk;
    if (k.legwijze != 6 && k.onderlinge_afstand > 2)
        k.onderlinge_afstand = 2;
    QComboBox *spacing = laying().CbB_onderlinge_afstand;
    if (!binder_->is_editing(spacing)) {
        const QSignalBlocker quiet(spacing);
        spacing->clear();
        spacing->addItems(model::toekennen_items_CbB_onderlinge_afstand(k));
    }
    kies_item(*binder_, laying().CbB_velmo_legwijze, k.legwijze - 1);
    kies_item(*binder_, laying().CbB_velmo_legwijze_r2, rec().zlk_r2->legwijze - 1);
    for (QWidget *w : std::initializer_list<QWidget *>{laying().CbB_velmo_configuratie,
                                                       laying().CbB_velmo_configuratie_r2, laying().CbB_velmo_naast_elkaar, spacing,
                                                       laying().CB_dubbele_legwijze, laying().CB_vertikaalgelegd, laying().CB_platvlakgelegd,
                                                       laying().CbB_grondvelmodiepte, laying().CbB_grondweerstand, laying().CB_corrigerenvoorhogebedrijfstemp,
                                                       laying().CB_meerderebuizenindegrond, laying().CB_grondvelmo_is_in_buis})
        binder_->fill(w);
    laying().B_dubbele_legwijze->setVisible(k.dubbele_legwijze);
    laying().CB_corrigerenvoorhogebedrijfstemp->setChecked(k.corrigerenvoorhogebedrijfstemp);
    laying().CB_aantalbanen_ernaastonder->setChecked(k.aantalbanen_eronder >= 1 || k.aantalbanen_ernaast >= 1);
    laying().L_grondvelmodiepte2->setText(services::m_ft_string());
    laying().CbB_grondvelmodiepte->setToolTip(ps_taal3(" de correctie faktor voor de diepte is ", " the correction factor for the depth is ",
                                              " Der Korrekturfaktor für die Tiefe ist ") +
                                        services::double_to_label(engineering::gronddiepte_naar_factor(1, 0, QString(), k.grondvelmodiepte),
                                                                  false, true, 0, 1)
                                            .trimmed() +
                                        QStringLiteral(".  "));
}

void ParameterSetForm::zet_velmo_params_controls()
{
    model::lijst2 &k = *rec().zlk;
    const QStringList sizes = model::toekennen_items_CbB_maxvelmodoorsnedenr(k);
    // Filled again when the sizes differ, also only in their words or decimal sign (another language).
    const auto shows = [](const QComboBox *box, const QStringList &items) {
        if (box->count() != items.size())
            return false;
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i) != items[i])
                return false;
        return true;
    };
    for (QComboBox *box : {parameters().CbB_maxvelmodoorsnedenr, parameters().CbB_minvelmodoorsnedenr})
        if (!binder_->is_editing(box) && !shows(box, sizes)) {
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
    laying().L_velmo_lengte2->setText(services::m_ft_string());
    laying().L_omgevingstemp2->setText(services::Cls_frht_string());
    parameters().L_maxvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    parameters().L_minvelmodoorsnedenr2->setText(model::conductor_tables().sizes.mm2AWG_caption);
    const engineering::GroundFlags ground = engineering::checks_in_de_grond(k, *rec().zlk_r2);
    const bool intermittent = ground.anywhere && !engineering::eenvande_Enormen_b(k);
    parameters().CB_grond_intermittend->setVisible(intermittent);
    if (!intermittent)
        k.grond_intermittend_keuze = 0;
    parameters().CB_grond_intermittend->setChecked(k.grond_intermittend_keuze >= 1);
    na_velmo_params_controls();
}

void ParameterSetForm::zet_veiligheid_controls()
{
    model::lijst5 &s = *rec().schakeling;
    const model::lijst1 &b = *rec().basis_geg;
    if (!model::check_veiligheidtype_volgnr(module(), own_number(), QString(), s, 33365, false))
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
    for (QWidget *w : std::initializer_list<QWidget *>{protection().CbB_thermisch_instelbaar, protection().CbB_met_aardlek, protection().SPIN_veiligheid_plus,
                                                       protection().SPIN_veiligheid_parallel_ingesteld_door_gebruiker,
                                                       protection().CB_veiligheid_in_serie, protection().CB_parallel_gezamenlijk_beveiligd,
                                                       protection().CB_automaat_is_DC_geschikt, protection().CB_automaat_is_n50Hz_geschikt,
                                                       protection().CB_automaten_tegen_elkaar, protection().CB_berekenenopbasisIbipvI2})
        binder_->fill(w);
    for (QWidget *w : {own_rows_.tr, own_rows_.selektiviteit})
        if (w)
            binder_->fill(w);
    protection().CB_limiterend->setChecked(s.limiterend >= 1);
    protection().CB_automaat_is_DC_geschikt->setVisible(!b.acdc_is_ac && level2);
    protection().CB_automaat_is_n50Hz_geschikt->setVisible(b.acdc_is_ac && (b.freq < model::program_state().ondergrens_5060Hz || b.freq > model::program_state().bovengrens_5060Hz));
    protection().CB_prcnt80_is_nvt->setVisible(!fuse && level2);
    if (protection().CB_prcnt80_is_nvt->isHidden())
        s.prcnt80_is_nvt = 1;
    protection().CB_prcnt80_is_nvt->setChecked(s.prcnt80_is_nvt > 1.001);

    const bool vsd = model::is_vsd_achterfo(s);
    const bool magnetic = !fuse && (model::automaat_is_magn_instelbaar(module(), 0, QString(), s) ||
                                    model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 0 || vsd);
    for (QWidget *w : std::initializer_list<QWidget *>{protection().L_magnInstelbaar1, protection().L_magnInstelbaar2, protection().CbB_fuse_magnetisch})
        w->setVisible(magnetic);
    show_magnetic(*binder_, protection().CbB_fuse_magnetisch, s.magnetische_instelling);
    protection().CbB_fuse_magnetisch->setEnabled(!(model::automaat_is_tripclass(module(), 0, QString(), s) &&
                                         model::veiligheidtypen()[s.veiligheidtype_volgnr].magnetisch == 99));
    const bool thermal = !model::automaat_is_therm_instelbaar(module(), 53212, QString(), 0, s, true) && !vsd;
    protection().L_thermisch_instelbaar->setVisible(thermal);
    protection().CbB_thermisch_instelbaar->setVisible(thermal);
    const bool leakage = !model::automaat_is_met_aardlek(module(), 0, QString(), s, false) && !vsd;
    protection().L_aarddet->setVisible(leakage);
    protection().CbB_met_aardlek->setVisible(leakage);

    // The device in series, below the first.
    const bool series = s.fuse_in_serie;
    for (QWidget *w : std::initializer_list<QWidget *>{protection().L_type_veiligheid_r2, protection().CbB_type_veiligheid_r2, protection().B_type_veiligheid_r2,
                                                       protection().SPIN_veiligheid_plus_r2})
        w->setVisible(series);
    const model::lijst5 &s2 = *rec().schakeling_r2;
    const bool magnetic2 = series && model::automaat_is_magn_instelbaar(module(), 0, QString(), s2);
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
    protection().L_temp_panel2->setText(services::Cls_frht_string());
    na_veiligheid_controls();
}

void ParameterSetForm::zet_controls_in_de_grond()
{
    const model::lijst2 &k = *rec().zlk;
    const model::lijst2 &k2 = *rec().zlk_r2;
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

void ParameterSetForm::onthoud_parameters()
{
    model::DataModel &m = model::data_model();
    model::onthoud_parameters(m, where_.history);
    panels_.undo->setVisible(undo_count(m, where_.history) >= 2);
}

void ParameterSetForm::IMG_undoClick()
{
    model::naar_undo_parameters(model::data_model(), where_.history);
    zet_alles();
}

} // namespace velmo::dialogs
