#include "pv/ui/Wizard_PVkeuze_al_form.h"

#include "dialogs/ui/Edit_velmogegevens_al_form.h"
#include "dialogs/ui/panels/circuit_panel.h"
#include "dialogs/ui/panels/protection_device_panel.h"
#include "dialogs/ui/panels/zuded_construction_panel.h"
#include "dialogs/ui/panels/unit_list_box.h"
#include "dialogs/ui/zuded_type_list.h"
#include "engineering/rating_series.h"
#include "model/data_model.h"
#include "model/entry_ranges.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "platform/ui/scroll_fit.h"
#include "pv/pvkeuze.h"
#include "pv/ui/velmou84_form.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/data_table.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/unit_conversion.h"
#include "services/unit_lists.h"
#include "services/words.h"
#include "services/ui/help_keys.h"
#include "sizing/max_operating_temperature_rule.h"
#include "sizing/questions_temperature.h"
#include "texts/screen_text_table.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_PVkeuze_al_form.h"

#include <QKeyEvent>
#include <QLayout>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>

// Outside any namespace, as the resource initialiser requires.
static void init_pvwizard_help_table() { Q_INIT_RESOURCE(Wizard_PVkeuze_al_help); }

namespace velmo::pv {

namespace {

using model::NoticeFlag;

QPointer<TWizard_PVkeuze_al_form> &pvwizard_pointer()
{
    static QPointer<TWizard_PVkeuze_al_form> form;
    return form;
}

PVkeuzeRecords &pvwizard_records() { return pvkeuze_records(); }
model::lijst2 &pvwizard_zlk() { return pvkeuze_records().zlk; }

int pvwizard_heel(double value) { return static_cast<int>(std::nearbyint(value)); }

bool pvwizard_spanning_past(double volt)
{
    return volt >= model::entry::circuit_voltage.minimum && volt <= model::entry::circuit_voltage.maximum;
}

// The whole voltage a conversion of the peak works at: 0, which converts to 0 A, for one the
// zuded window would refuse (and that no whole number of volts may hold).
int pvwizard_volt(double volt) { return pvwizard_spanning_past(volt) ? pvwizard_heel(volt) : 0; }

// The grid behind the inverter: the installation's low-voltage grid, as the station's secondary
// holds it (the grid voltage of the settings at each New), three-phase.
PVnet pvwizard_net()
{
    const model::lijst1 &trafo = model::data_model().basis_geg_trafo;
    if (!trafo.acdc_is_ac || !pvwizard_spanning_past(trafo.Unet))
        return {};
    return {trafo.Unet, true};
}

int pvwizard_tmax(const model::lijst2 &zlk)
{
    const int row = zlk.velmotype_volgnr;
    return row >= 1 && row <= model::velmotypen_aantal ? model::velmotypen()[row].velmomaxbedrijfstemp : zlk.temp_core_maxbedrijfstemp;
}

// A temperature as the messages and boxes show it: °C, or °F in the Fahrenheit setting.
QString pvwizard_temperatuur(int celsius)
{
    return services::GradenCF_is_C ? QStringLiteral("%1°C").arg(celsius)
                                   : QStringLiteral("%1°F").arg(pvwizard_heel(services::CtoF(celsius)));
}

// A message whose "open help" button shows the help on `help` and asks again.
int pvwizard_vraag(const services::Boodschap &message, const std::function<void()> &help = {})
{
    for (;;) {
        const int answer = services::boodschap(message);
        if (answer != 2 || !help)
            return answer;
        help();
        services::load_help_text(Qt::Key_F1);
    }
}

// The same for a notice that may be suppressed by its flag; 0 when it is not shown.
int pvwizard_melding(NoticeFlag flag, const services::Boodschap &message, const std::function<void()> &help = {})
{
    for (;;) {
        const int answer = model::toon_melding(flag, message);
        if (answer != 2 || !help)
            return answer;
        help();
        services::load_help_text(Qt::Key_F1);
    }
}

std::function<void()> pvwizard_referentie(const char *name)
{
    return [reference = QString::fromLatin1(name)] { services::fill_help_reference(reference); };
}

services::Boodschap pvwizard_bericht(QStringView key, const QStringList &arguments = {}) { return services::catalogue_message(key, arguments); }

// The number a field holds; the yield field's "n/a" reads as nothing.
std::optional<double> pvwizard_getal(const QLineEdit *edit) { return services::typed_number(edit->text()); }

// A peak the program derived (the record's peak before the reduction, a conversion, the yield
// tool's) shows with four decimals; OK takes the exact value while the field still shows it.
QString pvwizard_omgerekend(double value) { return services::input_number_text(std::round(value * 1e4) / 1e4); }

// The first item of the core-temperature list, the zuded type's own limit, in the zuded window's
// words for it.
QString pvwizard_standaard()
{
    const QString folder = texts::language_folder(services::taal);
    if (!folder.isEmpty())
        for (const texts::ScreenTextRow &row : texts::list_text_table(folder, QStringLiteral("velmou1_form")).rows)
            if (row.control == QLatin1String("CbB_max_core_temp") && row.property == QLatin1String("0") && !row.values.value(0).isEmpty())
                return QLatin1Char(' ') + row.values.value(0).trimmed();
    return QStringLiteral(" default");
}
const QStringList pvwizard_harmonischen_items = {QStringLiteral("  0"), QStringLiteral(" 10"), QStringLiteral(" 20"),
                                        QStringLiteral(" 30"), QStringLiteral(" 40"), QStringLiteral(" 60")};

// The panels' host: the wizard's working copies are the place, and a type chosen in the list
// opens the zuded data dialog on them. The core temperature keeps the wizard's own
// row: a word typed there is refused as no temperature, where the panel's row passes every
// text on to the module.
class PVkeuzePanelHost final : public dialogs::CircuitPanelHost {
public:
    PVkeuzePanelHost(std::function<void(model::Change &)> type_chosen, const QWidget *core_temperature)
        : type_chosen_(std::move(type_chosen)), core_temperature_(core_temperature)
    {
    }
    model::PlaceRecords place() override
    {
        PVkeuzeRecords &r = pvkeuze_records();
        return {.basis_geg = &r.basis, .zlk = &r.zlk, .zlk_r2 = &r.zlk_r2, .schakeling = &r.schakeling};
    }
    const dialogs::UnshownControls &unshown() const override { return wizard_pvkeuze_unshown(); }
    bool binds_itself(const QWidget *control) override { return control == core_temperature_; }
    bool binds_options() const override { return true; }
    std::function<void(model::Change &)> step(dialogs::PanelInput input) override
    {
        return input == dialogs::PanelInput::zuded_type ? type_chosen_ : std::function<void(model::Change &)>();
    }

private:
    std::function<void(model::Change &)> type_chosen_;
    const QWidget *core_temperature_;
};

} // namespace

// The wizard offers the zuded type and its core temperature of the construction panel and the
// DC suitability of the protection panel only. Its own box for the design current stands with
// the peak for every kind, where the protection panel shows for the DC zuded alone.
const dialogs::UnshownControls &wizard_pvkeuze_unshown()
{
    using dialogs::ConstructionControl;
    using dialogs::ProtectionControl;
    static const dialogs::UnshownControls unshown{
        .construction = dialogs::every_control_but(
            dialogs::zuded_construction_panel_controls,
            {ConstructionControl::L_velmotype, ConstructionControl::CbB_type_velmo, ConstructionControl::B_type_velmo,
             ConstructionControl::L_max_core_temp1, ConstructionControl::CbB_max_core_temp, ConstructionControl::L_max_core_temp2}),
        .protection = dialogs::every_control_but(dialogs::protection_device_panel_controls,
                                                 {ProtectionControl::CB_automaat_is_DC_geschikt}),
    };
    return unshown;
}

PVkeuzeRecords &pvkeuze_records()
{
    static PVkeuzeRecords records;
    return records;
}

TWizard_PVkeuze_al_form::TWizard_PVkeuze_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_PVkeuze_al_form"), parent), ui_(std::make_unique<Ui::Wizard_PVkeuze_al_form>())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    Ui::zuded_construction_panel &c = konstruktie();
    // The type list shows a type's whole name; its "..." is a small button.
    c.CbB_type_velmo->setMinimumWidth(pixels(320));
    c.CbB_type_velmo->setMaxVisibleItems(32);
    c.B_type_velmo->setMaximumWidth(pixels(32));
    // The panels' controls take the help references the wizard's own controls had.
    init_pvwizard_help_table();
    for (const QStringList &row : services::resource_table(QStringLiteral(":/pv_wizard_help/Wizard_PVkeuze_al_help.tsv"), 3))
        set_help_key(require<QWidget>(row[0]), row[1]);
    vul_eenheidlijsten();
    u.CbB_harmonischen->addItems(pvwizard_harmonischen_items);
    // The wizard's own copies change; the zuded window marks and stores its step after OK.
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    bind_inputs();
    // The list only chooses; the zuded data dialog decides what the zuded takes, and its Cancel
    // puts the list back.
    host_ = std::make_unique<PVkeuzePanelHost>(
        [this](model::Change &) {
            PVkeuzeRecords &r = pvwizard_records();
            QComboBox *box = konstruktie().CbB_type_velmo;
            const int row = box->currentIndex();
            if (row < 1 || row == r.zlk.velmotype_volgnr)
                return;
            if (!dialogs::do_opvragen_velmogegevens(8, 0, r.zlk.velmotype_volgnr, row, r.basis, r.zlk, r.schakeling, false))
                box->setCurrentIndex(r.zlk.velmotype_volgnr);
            vul_temperaturen();
        },
        c.CbB_max_core_temp);
    u.P_velmo_konstruktie->bind(*binder_, *host_);
    // The DC box writes its field and asks nothing more here.
    u.P_schakeling->bind(*binder_, *host_);
    connect(u.RG_PVkeuze, &platform::RadioGroup::user_changed, this, [this] {
        // The kind chosen again (a second click, Enter or Space on it) asks its questions no more.
        const int kind = ui_->RG_PVkeuze->item_index();
        if (kind == pvwizard_records().basis.zonnepaneelomv.PVkeuze)
            return;
        // Another kind starts from the zuded as it was opened, not from the kind before it.
        if (geopend_)
            pvwizard_records() = *geopend_;
        pvwizard_records().basis.zonnepaneelomv.PVkeuze = kind;
        Zet_controls_in_wizard_pvkeuze();
    });
    connect(u.RB_invoerstroom, &QRadioButton::clicked, this, [this] { invoer_stroom(); });
    connect(u.RB_invoervermogen, &QRadioButton::clicked, this, [this] { invoer_vermogen(); });
    connect(u.CB_fasen_is_3, &QCheckBox::clicked, this, [this] { fasen_gekozen(); });
    // The strings' short-circuit current is refused where it is typed when, with the strings
    // above it, it lies below what the panels deliver (OK checks it again, also pre-filled).
    connect(u.E_Isc, &QLineEdit::editingFinished, this, [this] {
        if (ui_->E_Isc->isVisible() && !isc_past())
            ui_->E_Isc->setFocus();
    });
    on_click(u.B_naar_u84, [this] { naar_u84(); });
    on_click(c.B_type_velmo, [this] {
        const QPoint at = konstruktie().CbB_type_velmo->mapToGlobal(QPoint(0, 0));
        PVkeuzeRecords &r = pvwizard_records();
        if (dialogs::vullen_vqmlistbox_met_velmotypen_en_open_vqmlistbox(8, 0, r.basis, r.zlk, r.schakeling,
                                                                         at.x() + pvwizard_heel(services::schermfaktor * 40), at.y() - 400, true, false))
            vul_temperaturen();
    });
    // The window and the base-data panel clear the help reference; the controls carry their keys.
    for (QWidget *control : {static_cast<QWidget *>(this), static_cast<QWidget *>(u.P_basis_geg)})
        set_help_action(control, [] { services::info_help_reset(); });
    services::keys_open_help(*this);
}

TWizard_PVkeuze_al_form::~TWizard_PVkeuze_al_form() = default;

Ui::zuded_construction_panel &TWizard_PVkeuze_al_form::konstruktie() { return ui_->P_velmo_konstruktie->ui(); }
Ui::protection_device_panel &TWizard_PVkeuze_al_form::beveiliging() { return ui_->P_schakeling->ui(); }

void TWizard_PVkeuze_al_form::bind_inputs()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    const auto zlk_field = [](const char *name) { return model::field_of(pvwizard_zlk, name); };
    binder_->bind({.control = u.CbB_harmonischen, .field = zlk_field("harmonischen"), .reading = model::Reading::whole_number,
                   .minimum = model::entry::harmonic_content.minimum, .maximum = model::entry::harmonic_content.maximum});
    binder_->bind({.control = u.CbB_omg_temp, .field = zlk_field("temp_amb"), .reading = model::Reading::whole_number,
                   .unit = model::Unit::temperature, .minimum = -60, .maximum = 200,
                   .step = [](model::Change &) { sizing::check_max_velmo_bedrijfs_temperatuur(1, 0, QString(), pvwizard_zlk()); },
                   .step_when_done = true});
    // " default" is the type's own limit; a number is the limit the user allows.
    QComboBox *kerntemperatuur = konstruktie().CbB_max_core_temp;
    binder_->bind({.control = kerntemperatuur,
                   .step =
                       [kerntemperatuur](model::Change &change) {
                           model::lijst2 &k = pvwizard_zlk();
                           if (kerntemperatuur->currentIndex() == 0 && change.text == kerntemperatuur->itemText(0)) {
                               k.temp_core_maxbedrijfstemp = pvwizard_tmax(k);
                           } else if (change.valid) {
                               const double t = change.text.trimmed().isEmpty() ? 0 : services::typed_number(change.text).value_or(0);
                               k.temp_core_maxbedrijfstemp = pvwizard_heel(services::GradenCF_is_C ? t : services::FtoC(t));
                               sizing::controleren_hogere_bedrijfstemperauur_mogelijk(1, 0, QStringLiteral(" "), k);
                           }
                           sizing::check_max_velmo_bedrijfs_temperatuur(1, 0, QString(), k);
                       },
                   .number_entry = true,
                   .step_when_done = true});
    binder_->bind({.control = u.CB_berekenen_op_Ib,
                   .field = model::field_of([]() -> model::lijst5 & { return pvwizard_records().schakeling; }, "berekenenopbasisIbipvI2"),
                   .reading = model::Reading::checked});
}

bool TWizard_PVkeuze_al_form::gekozen_ac() const
{
    const int kind = ui_->RG_PVkeuze->item_index();
    return kind == pvkeuze_net || kind == pvkeuze_stand_alone;
}

std::optional<double> TWizard_PVkeuze_al_form::spanningsfactor() const
{
    // K corrects the panels' voltage for the cold; the cables behind the inverter are at the grid's.
    if (gekozen_ac())
        return 1.0;
    return pvwizard_getal(ui_->E_K_factor_ivm_Unet);
}

bool TWizard_PVkeuze_al_form::piek_is_ontwerpstroom() const
{
    return piek_ontwerpstroom_ && ui_->E_piekvermogen->text() == piek_getoond_ && ui_->RB_invoerstroom->isChecked();
}

bool TWizard_PVkeuze_al_form::isc_past()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    const std::optional<double> isc = pvwizard_getal(u.E_Isc);
    const std::optional<double> strengen = pvwizard_getal(u.E_strengen);
    const std::optional<double> piek = u.E_piekvermogen->text() == piek_getoond_ ? piek_exact_ : pvwizard_getal(u.E_piekvermogen);
    const std::optional<double> spanning = pvwizard_getal(u.E_Unet);
    // Fields still empty or wrong are for OK to refuse, each with its own message.
    if (!isc || !(*isc > 0) || !strengen || !(*strengen >= 1) || !piek || !spanning)
        return true;
    const int n = static_cast<int>(*strengen);
    const double bedrijfsstroom = pvkeuze_dc_bedrijfsstroom(*piek, *spanning, !u.RB_invoerstroom->isChecked(), piek_is_ontwerpstroom());
    if (pvkeuze_dc_isc_past(bedrijfsstroom, *isc, n))
        return true;
    services::boodschap(pvwizard_bericht(u"pv.wizard.isc_te_laag",
                                         {services::int_to_label(n, 0, 0), services::input_number_text(*isc), services::input_number_text(n * *isc),
                                          services::double_to_label_extra_nauwkeurig(bedrijfsstroom, 0, 0)}));
    return false;
}

void TWizard_PVkeuze_al_form::begin(bool dc_geschreven)
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    dc_geschreven_ = dc_geschreven;
    geopend_ = std::make_unique<PVkeuzeRecords>(pvwizard_records());
    geopend_->basis.zonnepaneelomv.PVkeuze = pvkeuze_geen;
    u.RG_PVkeuze->set_item_index(-1);
    for (QWidget *panel : {static_cast<QWidget *>(u.P_basis_geg), static_cast<QWidget *>(u.P_velmo_konstruktie),
                           static_cast<QWidget *>(u.P_velmo_params), static_cast<QWidget *>(u.P_schakeling)})
        panel->hide();
    QStringList types{QString()};
    const int language = services::taal >= 0 && services::taal <= 5 ? services::taal : 1;
    for (int row = 1; row <= model::velmotypen_aantal; ++row)
        types.append(model::velmotypen()[row].omschr[language]);
    konstruktie().CbB_type_velmo->clear();
    konstruktie().CbB_type_velmo->addItems(types);
    adjustSize();
}

void TWizard_PVkeuze_al_form::zet_spanningstekst()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    if (u.RG_PVkeuze->item_index() == pvkeuze_dc)
        u.L_Unet2->setText(QStringLiteral("VDC"));
    else if (services::taal >= 0 && services::taal <= 2)
        u.L_Unet2->setText(services::catalogue_text(u.CB_fasen_is_3->isChecked() ? u"pv.wizard.vac_fase_fase" : u"pv.wizard.vac_fase_nul",
                                                    services::taal));
}

// The voltage follows the phases: the field holds the voltage between the phases of a
// three-phase output and phase to neutral of a single-phase one.
void TWizard_PVkeuze_al_form::fasen_gekozen()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    const std::optional<double> spanning = pvwizard_getal(u.E_Unet);
    if (spanning && gekozen_ac() && pvwizard_spanning_past(*spanning)) {
        const int volt = pvkeuze_spanning_bij_fasen(pvwizard_heel(*spanning), u.CB_fasen_is_3->isChecked(), pvwizard_net().Unet);
        u.E_Unet->setText(services::int_to_label(volt, 0, 0));
    }
    zet_spanningstekst();
}

void TWizard_PVkeuze_al_form::zet_energie_invoer()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    model::lijst5 &s = pvwizard_records().schakeling;
    pvkeuze_energie_invoer(s);
    const bool stroom = s.circuit == pv_circuit_stroom;
    u.RB_invoerstroom->setChecked(stroom);
    u.RB_invoervermogen->setChecked(!stroom);
    // The panels give a peak; behind the inverter it is the inverter's rated output.
    const bool ac = gekozen_ac();
    if (services::taal >= 0 && services::taal <= 2)
        u.L_piekvermogen2->setText(services::catalogue_text(ac ? (stroom ? u"pv.wizard.uitgang_a" : u"pv.wizard.uitgang_kw")
                                                               : (stroom ? u"pv.wizard.piek_a" : u"pv.wizard.piek_kw"),
                                                            services::taal));
}

void TWizard_PVkeuze_al_form::Zet_controls_in_wizard_pvkeuze()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    PVkeuzeRecords &r = pvwizard_records();
    const int kind = r.basis.zonnepaneelomv.PVkeuze;
    u.RG_PVkeuze->set_item_index(kind);
    if (kind >= 0)
        pvwizard_melding(NoticeFlag::getoond_PV_rekening_houden_met_het_rendement, pvwizard_bericht(u"pv.wizard.rendement"));
    const std::initializer_list<QWidget *> piek{u.L_piekvermogen1, u.L_piekvermogen2, u.E_piekvermogen, u.B_naar_u84};
    const std::initializer_list<QWidget *> spanning{u.RB_invoerstroom, u.RB_invoervermogen, u.L_Unet1, u.L_Unet2, u.E_Unet,
                                                    u.L_K_factor_ivm_Unet, u.E_K_factor_ivm_Unet};
    const std::initializer_list<QWidget *> rendement{u.E_rendementomvormer, u.L_rendementomvormer1, u.L_rendementomvormer2};
    const std::initializer_list<QWidget *> opbrengst{u.E_werkelijkeopbrengst, u.L_werkelijkeopbrengst1, u.L_werkelijkeopbrengst2};
    const std::initializer_list<QWidget *> ac{u.L_cosphi, u.E_cosphi, u.CB_fasen_is_3};
    const std::initializer_list<QWidget *> isc{u.L_Isc1, u.E_Isc, u.L_Isc2, u.L_strengen1, u.E_strengen};
    Ui::zuded_construction_panel &c = konstruktie();
    const std::initializer_list<QWidget *> temperatuur{c.L_max_core_temp1, c.CbB_max_core_temp, c.L_max_core_temp2};
    const std::initializer_list<QWidget *> type{c.L_velmotype, c.CbB_type_velmo, c.B_type_velmo};
    const auto toon = [](std::initializer_list<QWidget *> group, bool visible) {
        for (QWidget *control : group)
            control->setVisible(visible);
    };
    for (auto group : {piek, spanning, rendement, opbrengst, ac, isc, temperatuur, type})
        toon(group, false);
    u.L_omgevingstemp3->hide();
    // The panels' peak feeds the DC zuded; the cables behind the inverter carry its rated output.
    const bool achter_omvormer = kind == pvkeuze_net || kind == pvkeuze_stand_alone;
    u.L_piekvermogen1->setText(services::interface_text(achter_omvormer ? u"pv.wizard.titel_omvormer" : u"pv.wizard.titel_piek"));
    beveiliging().CB_automaat_is_DC_geschikt->hide();

    // The inverter's efficiency and the panels' yield factor change no zuded (a panel delivers its
    // peak in full sun, and an AC cable carries the inverter's rated output): the wizard keeps
    // the zuded's own and offers neither.
    if (kind == pvkeuze_dc) {
        toon(piek, true);
        toon(spanning, true);
        toon(temperatuur, true);
        toon(type, true);
        toon(isc, true);
        beveiliging().CB_automaat_is_DC_geschikt->show();
        pvkeuze_dc_standaard(r);
        model::lijst2 &k = r.zlk;
        // Insulation class, then the material of that class.
        const int klasse = pvwizard_vraag(pvwizard_bericht(u"pv.wizard.isolatieklasse"));
        if (klasse == 1) {
            const int materiaal = pvwizard_vraag(pvwizard_bericht(u"pv.wizard.rubber_pvc", {pvwizard_temperatuur(60), pvwizard_temperatuur(70)}));
            if (materiaal == 1)
                pvkeuze_velmotype(k, 150, 0);
            else if (materiaal == 7)
                pvkeuze_velmotype(k, 118, 0);
        } else if (klasse == 7) {
            const int materiaal = pvwizard_vraag(pvwizard_bericht(u"pv.wizard.hoge_temperatuur", {pvwizard_temperatuur(90), pvwizard_temperatuur(120)}));
            if (materiaal == 1)
                pvkeuze_velmotype(k, 100, 8);
            else if (materiaal == 7)
                pvkeuze_velmotype(k, 168, 8);
            else if (materiaal == 2)
                pvkeuze_velmotype(k, 14930, 8);
        }
        k.manteleigenschappen.manteluitvoering = 0;
        if (pvwizard_vraag(pvwizard_bericht(u"pv.wizard.mantel_geleiding"), pvwizard_referentie("toekennen_CbB_manteluitvoeringMouseEnter")) == 1)
            k.manteleigenschappen.manteluitvoering = 2;
        if (model::mag_tonen(NoticeFlag::getoond_wizard_PVkeuze_mantelkleur_zwartindezon)) {
            const int kleur = pvwizard_vraag(pvwizard_bericht(u"pv.wizard.mantel_zwart"), pvwizard_referentie("toekennen_CbB_mantelkleurMouseEnter"));
            if (kleur == 1)
                k.manteleigenschappen.mantelkleur = 4;
            else if (kleur == 7)
                k.manteleigenschappen.mantelkleur = 0;
        }
        k.korterelevensduur =
            pvwizard_vraag(pvwizard_bericht(u"pv.wizard.korte_bedrijfstijd"), pvwizard_referentie("toekennen_CB_korterelevensduurMouseEnter")) == 1 ? 1 : 0;
        pvwizard_melding(NoticeFlag::getoond_wizard_PVkeuze_omgevingstemp,
                pvwizard_bericht(k.manteleigenschappen.mantelkleur == 4 ? u"pv.wizard.omgevingstemp_zwart" : u"pv.wizard.omgevingstemp"),
                pvwizard_referentie("toekennen_CbB_omg_tempMouseEnter"));
        // One ambient in every language (the DC defaults' 50 °C); the note beside it says why.
        u.L_omgevingstemp3->show();
        k.temp_core_maxbedrijfstemp = pvwizard_tmax(k);
        pvwizard_melding(NoticeFlag::getoond_wizard_PVkeuze_naast_elkaar_30cm, pvwizard_bericht(u"pv.wizard.bundels"),
                pvwizard_referentie("toekennen_CbB_velmo_naast_elkaarMouseEnter"));
        pvwizard_melding(NoticeFlag::getoond_minderstroom_PV_alshogepeneeltemp, pvwizard_bericht(u"pv.wizard.warme_panelen"),
                pvwizard_referentie("toekennen_CbB_omg_tempMouseEnter"));
        pvwizard_melding(NoticeFlag::getoond_PVDCconnectoren_max_temp, pvwizard_bericht(u"pv.wizard.connectoren"),
                [] { services::write_help_reference_over(QStringLiteral("pvwizard_connector_tip")); });
    } else if (kind == pvkeuze_net || kind == pvkeuze_stand_alone) {
        for (auto group : {piek, spanning, ac, type})
            toon(group, true);
        // K belongs to the panels: the cables behind the inverter take the grid's voltage as typed.
        u.L_K_factor_ivm_Unet->hide();
        u.E_K_factor_ivm_Unet->hide();
        // A zuded that holds the panels' side starts from the inverter's output on the grid.
        if (!r.basis.acdc_is_ac)
            pvkeuze_ac_zijde(r, pvwizard_net(), dc_geschreven_);
        pvkeuze_ac_standaard(r, kind);
    }
    pvkeuze_gedeelde_instellingen(kind);
    vul_velden();

    // A K this zuded carries from the panels' side is not taken over by an AC cable: said once.
    const double k_factor = r.basis.zonnepaneelomv.K_factor_ivm_Unet;
    if ((kind == pvkeuze_net || kind == pvkeuze_stand_alone) && (k_factor < 0.999 || k_factor > 1.001))
        pvwizard_melding(NoticeFlag::getoond_K_factor_ivm_Unet_ongelijk_1,
                pvwizard_bericht(u"pv.wizard.k_factor", {services::double_to_label(k_factor, false, false, 0, 0)}));
    pvwizard_melding(NoticeFlag::getoond_wizardPV_berekenenopbasisIbipvI2, pvwizard_bericht(u"pv.wizard.ib"),
            pvwizard_referentie("toekennen_CB_berekenenopbasisIbipvI2MouseEnter"));
    r.schakeling.berekenenopbasisIbipvI2 = true;
    binder_->fill(u.CB_berekenen_op_Ib);
    binder_->fill(beveiliging().CB_automaat_is_DC_geschikt);

    if (kind == pvkeuze_net || kind == pvkeuze_stand_alone) {
        if (pvwizard_vraag(pvwizard_bericht(u"pv.wizard.hogere_temperatuur"), pvwizard_referentie("pvwizard_levensduur")) == 1) {
            model::lijst2 &k = r.zlk;
            k.temp_core_maxbedrijfstemp = pvkeuze_verhoogde_temperatuur(k.temp_core_maxbedrijfstemp, pvwizard_tmax(k));
            toon(temperatuur, true);
        }
    }
    vul_temperaturen();
    for (QWidget *panel : {static_cast<QWidget *>(u.P_basis_geg), static_cast<QWidget *>(u.P_velmo_konstruktie),
                           static_cast<QWidget *>(u.P_velmo_params)})
        panel->show();
    // The protection panel holds only the DC box: without it the panel would stand empty.
    u.P_schakeling->setVisible(kind == pvkeuze_dc);
    // The panels make it taller: it fits its screen, where it opened, and scrolls where it must.
    if (layout())
        layout()->activate();
    adjustSize();
    fit_to_screen();
}

void TWizard_PVkeuze_al_form::vul_velden()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    const model::lijst1 &b = pvwizard_records().basis;
    const model::lijst78 &pv = b.zonnepaneelomv;
    // The load as the record holds it: a zuded an earlier wizard wrote keeps the load it was
    // given then, also where that was reduced by the yield and the efficiency.
    const bool vermogen = pvwizard_records().schakeling.circuit == pv_circuit_vermogen;
    toon_piek(vermogen ? b.kW : b.nom_stroom);
    piek_ontwerpstroom_ = dc_geschreven_ && !vermogen;
    zet_energie_invoer();
    // The strings' short-circuit current: the one given here before, else the panels' of the PV
    // array; nothing where neither is known, which OK then asks for.
    const double isc = pv.Isc > 0 ? pv.Isc : model::data_model().PVarray.Isc;
    u.E_Isc->setText(isc > 0 ? services::input_number_text(isc) : QString());
    u.E_strengen->setText(services::int_to_label(std::max<int>(pv.strangen_aantal, 1), 0, 0));
    const double k = pv.K_factor_ivm_Unet > 0 ? pv.K_factor_ivm_Unet : 1;
    u.E_Unet->setText(services::int_to_label(pvwizard_heel(b.Unet / k), 0, 0));
    u.E_K_factor_ivm_Unet->setText(services::input_number_text(pv.K_factor_ivm_Unet));
    u.CB_fasen_is_3->setChecked(b.fasen_is_3);
    u.E_cosphi->setText(services::input_number_text(b.cosphi));
    zet_spanningstekst();
}

// The two temperature lists in the unit now shown (the wizard outlives a unit change).
void TWizard_PVkeuze_al_form::vul_eenheidlijsten()
{
    const QString standard = pvwizard_standaard();
    QComboBox *kerntemperatuur = konstruktie().CbB_max_core_temp;
    dialogs::fill_unit_list(kerntemperatuur, services::with_first_item(standard, services::core_temperature_items()), true);
    kerntemperatuur->setItemText(0, standard);
    dialogs::fill_unit_list(ui_->CbB_omg_temp, services::ambient_temperature_items());
}

void TWizard_PVkeuze_al_form::vul_temperaturen()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    Ui::zuded_construction_panel &c = konstruktie();
    vul_eenheidlijsten();
    const model::lijst2 &k = pvwizard_records().zlk;
    const QString eenheid = services::Cls_frht_string();
    c.L_max_core_temp2->setText(eenheid);
    u.L_omgevingstemp2->setText(eenheid);
    const int t = k.temp_core_maxbedrijfstemp;
    if (t == pvwizard_tmax(k))
        c.CbB_max_core_temp->setCurrentIndex(0);
    else
        c.CbB_max_core_temp->setCurrentText(QString::number(services::GradenCF_is_C ? t : pvwizard_heel(services::CtoF(t))));
    c.CbB_type_velmo->setCurrentIndex(k.velmotype_volgnr);
    binder_->fill(u.CbB_omg_temp);
    binder_->fill(u.CbB_harmonischen);
}

void TWizard_PVkeuze_al_form::toon_piek(double exact)
{
    piek_ontwerpstroom_ = false;
    piek_exact_ = exact;
    piek_getoond_ = pvwizard_omgerekend(exact);
    ui_->E_piekvermogen->setText(piek_getoond_);
}

void TWizard_PVkeuze_al_form::invoer_stroom()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    pvwizard_records().schakeling.circuit = pv_circuit_stroom;
    const std::optional<double> p = u.E_piekvermogen->text() == piek_getoond_ ? piek_exact_ : pvwizard_getal(u.E_piekvermogen);
    const std::optional<double> cos = pvwizard_getal(u.E_cosphi);
    const std::optional<double> unet = pvwizard_getal(u.E_Unet);
    const std::optional<double> k = spanningsfactor();
    if (p && cos && unet && k) {
        const bool ac = gekozen_ac();
        const double stroom = pvkeuze_stroom_uit_vermogen(*p, pvwizard_volt(*unet * *k), *cos, ac && u.CB_fasen_is_3->isChecked(), ac);
        toon_piek(stroom);
    }
    zet_energie_invoer();
}

void TWizard_PVkeuze_al_form::invoer_vermogen()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    pvwizard_records().schakeling.circuit = pv_circuit_vermogen;
    const std::optional<double> i = u.E_piekvermogen->text() == piek_getoond_ ? piek_exact_ : pvwizard_getal(u.E_piekvermogen);
    const std::optional<double> cos = pvwizard_getal(u.E_cosphi);
    const std::optional<double> unet = pvwizard_getal(u.E_Unet);
    const std::optional<double> k = spanningsfactor();
    if (i && cos && unet && k) {
        const bool ac = gekozen_ac();
        const double kW = pvkeuze_vermogen_uit_stroom(*i, *unet * *k, *cos, ac && u.CB_fasen_is_3->isChecked(), ac);
        toon_piek(kW);
    }
    zet_energie_invoer();
}

void TWizard_PVkeuze_al_form::naar_u84()
{
    Tvelmou84_form &tool = velmou84_form();
    tool.B_calculate_solarClick(false);
    tool.show_modal();
    // What was typed in the tool since its last Calculate counts: the peak handed on is of the
    // inputs it holds now, never of the ones before.
    tool.B_calculate_solarClick(false);
    // The number the tool computed, not its text: a decimal comma must not cut it short.
    const std::optional<double> piek = tool.piekvermogen_kW();
    if (!piek)
        return;
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    if (u.RB_invoerstroom->isChecked()) {
        const bool ac = gekozen_ac();
        const int spanning = pvwizard_volt(pvwizard_getal(u.E_Unet).value_or(0) * spanningsfactor().value_or(1));
        const double stroom = pvkeuze_stroom_uit_vermogen(*piek, spanning, pvwizard_getal(u.E_cosphi).value_or(0),
                                                          ac && u.CB_fasen_is_3->isChecked(), ac);
        toon_piek(stroom);
    } else {
        toon_piek(*piek);
    }
}

bool TWizard_PVkeuze_al_form::neem_over()
{
    Ui::Wizard_PVkeuze_al_form &u = *ui_;
    if (!binder_->finish_pending())
        return false;
    PVkeuzeInvoer invoer;
    invoer.keuze = u.RG_PVkeuze->item_index();
    // Every field is a number (the yield may read "n/a": 100 %); a word is refused, not read as 0.
    struct Veld {
        QLineEdit *edit;
        QLabel *label;
        double *value;
    };
    double piek = 0, spanning = 0, cosphi = 0;
    const Veld velden[] = {{u.E_piekvermogen, u.L_piekvermogen1, &piek},
                           {u.E_Unet, u.L_Unet1, &spanning},
                           {u.E_K_factor_ivm_Unet, u.L_K_factor_ivm_Unet, &invoer.k_factor},
                           {u.E_cosphi, u.L_cosphi, &cosphi}};
    for (const Veld &veld : velden) {
        // The cables behind the inverter take no K (the field is hidden for them).
        if (veld.edit == u.E_K_factor_ivm_Unet && gekozen_ac())
            continue;
        const std::optional<double> value = pvwizard_getal(veld.edit);
        if (!value) {
            services::boodschap(pvwizard_bericht(u"pv.wizard.geen_getal", {veld.label->text(), veld.edit->text().trimmed()}));
            veld.edit->setFocus();
            return false;
        }
        *veld.value = *value;
    }
    // The voltage goes to the circuit, whose own field takes 1 to 500 000 V.
    if (!pvwizard_spanning_past(spanning)) {
        services::boodschap(pvwizard_bericht(u"pv.wizard.buiten_bereik",
                                             {u.L_Unet1->text(), u.E_Unet->text().trimmed(),
                                              services::int_to_label(pvwizard_heel(model::entry::circuit_voltage.minimum), 0, 0),
                                              services::int_to_label(pvwizard_heel(model::entry::circuit_voltage.maximum), 0, 0)}));
        u.E_Unet->setFocus();
        return false;
    }
    if (invoer.keuze == pvkeuze_dc) {
        // The DC zuded is sized on the strings' short-circuit current: without it nothing is taken.
        const std::optional<double> isc = pvwizard_getal(u.E_Isc);
        if (!isc || !(*isc > 0)) {
            services::boodschap(pvwizard_bericht(u"pv.wizard.isc_nodig", {u.L_Isc1->text(), u.E_Isc->text().trimmed()}));
            u.E_Isc->setFocus();
            return false;
        }
        const model::EntryRange stromen = model::entry::pv_current;
        const model::EntryRange aantallen = model::entry::pv_string_count;
        const std::optional<double> strengen = pvwizard_getal(u.E_strengen);
        const auto buiten = [](QLabel *label, QLineEdit *edit, const model::EntryRange &range) {
            services::boodschap(pvwizard_bericht(u"pv.wizard.buiten_bereik",
                                                 {label->text(), edit->text().trimmed(), services::input_number_text(range.minimum),
                                                  services::input_number_text(range.maximum)}));
            edit->setFocus();
            return false;
        };
        if (*isc > stromen.maximum)
            return buiten(u.L_Isc1, u.E_Isc, stromen);
        if (!strengen || *strengen < aantallen.minimum || *strengen > aantallen.maximum || *strengen != std::floor(*strengen))
            return buiten(u.L_strengen1, u.E_strengen, aantallen);
        // Also a short-circuit current pre-filled from the PV array: it must fit these panels.
        if (!isc_past()) {
            u.E_Isc->setFocus();
            return false;
        }
        invoer.isc = *isc;
        invoer.strengen = static_cast<int>(*strengen);
    }
    PVkeuzeRecords &r = pvwizard_records();
    // Only the cables behind the inverter are asked: the report's PV lines tell the inverter's
    // efficiency and the yield beside the peak, and no inverter is behind the DC zuded.
    r.basis.zonnepaneelomv.PV_geg_afdrukken = false;
    if (invoer.keuze >= pvkeuze_net && pvwizard_vraag(pvwizard_bericht(u"pv.wizard.afdrukken")) == 1)
        r.basis.zonnepaneelomv.PV_geg_afdrukken = true;
    invoer.piek = u.E_piekvermogen->text() == piek_getoond_ ? piek_exact_ : piek;
    invoer.piek_is_ontwerpstroom = invoer.keuze == pvkeuze_dc && piek_is_ontwerpstroom();
    invoer.spanning = pvwizard_heel(spanning);
    invoer.cosphi = cosphi;
    // The box as ticked: the dialog has closed, so no control of it counts as visible now; the
    // phases count for the AC kinds only.
    invoer.fasen_is_3 = u.CB_fasen_is_3->isChecked();
    invoer.berekenenopbasisIbipvI2 = u.CB_berekenen_op_Ib->isChecked();
    invoer.automaat_is_DC_geschikt = beveiliging().CB_automaat_is_DC_geschikt->isChecked();
    const PVkeuzeOvername uit = pvkeuze_overnemen(r, invoer);
    if (uit.k_factor_fout)
        services::boodschap(pvwizard_bericht(u"pv.kfaktor_fout"));
    if (invoer.keuze == pvkeuze_dc) {
        const model::lijst78 &pv = r.basis.zonnepaneelomv;
        const QString zin = services::interface_text(
            u"pv.wizard.dc_stroom", {services::int_to_label(pv.strangen_aantal, 0, 0), services::double_to_label(pv.Isc, false, false, 0, 0),
                                     services::double_to_label(uit.overgenomen, false, false, 0, 0)});
        pvwizard_melding(NoticeFlag::getoond_PV_velmoblad_wizard_rendementmeetellen_als_achterAC, pvwizard_bericht(u"pv.wizard.dc_isc", {zin}));
    }
    return true;
}

TWizard_PVkeuze_al_form &Wizard_PVkeuze_al_form()
{
    QPointer<TWizard_PVkeuze_al_form> &form = pvwizard_pointer();
    if (!form) {
        form = new TWizard_PVkeuze_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_PVkeuze_al_form() { delete pvwizard_pointer().data(); }

bool doe_wizard_PVkeuze(int module, model::lijst1 &basis, model::lijst2 &zlk, model::lijst2 &zlk_r2, model::lijst5 &schakeling)
{
    PVkeuzeRecords &r = pvkeuze_records();
    r = PVkeuzeRecords{basis, zlk, zlk_r2, schakeling};
    TWizard_PVkeuze_al_form &form = Wizard_PVkeuze_al_form();
    Ui::Wizard_PVkeuze_al_form &u = form.ui();
    const struct {
        QWidget *panel;
        int group;
    } kleuren[] = {{u.P_PVkeuze, 23}, {u.P_basis_geg, 1}, {u.P_schakeling, 5}, {u.P_velmo_konstruktie, 21}, {u.P_velmo_params, 23}};
    for (const auto &k : kleuren)
        if (const int colour = engineering::bepaal_velmoform_kleur(module, k.group); colour != 999)
            platform::set_colour(k.panel, colour);
    pvkeuze_energie_invoer(r.schakeling);
    // A DC zuded an earlier OK wrote holds its sized current, not the panels' own.
    form.begin(r.basis.zonnepaneelomv.PVkeuze == pvkeuze_dc && r.schakeling.circuit == pv_circuit_stroom);
    r.basis.zonnepaneelomv.PVkeuze = pvkeuze_geen;
    for (;;) {
        if (form.show_modal() != platform::modal_ok)
            return false;
        if (u.RG_PVkeuze->item_index() < 0) {
            services::boodschap(services::catalogue_message(u"dialogs.application.no_choice_made"));
            return false;
        }
        if (form.neem_over())
            break;
    }
    basis = r.basis;
    zlk = r.zlk;
    zlk_r2 = r.zlk_r2;
    schakeling = r.schakeling;
    return true;
}

} // namespace velmo::pv
