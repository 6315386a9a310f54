#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/velmou1_controls.h"
#include "zuded/ui/velmou1_form.h"

#include "engineering/module_window.h"
#include "engineering/zuded_predicates.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/lijst1.h"
#include "model/module_records.h"
#include "model/ui/record_binding.h"
#include "model/program_state.h"
#include "model/ui/result_colours.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/delay.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/settings_access.h"
#include "texts/ui/window_texts.h"
#include "zuded/afgaand_hooks.h"
#include "zuded/ui/afgaand_display_apply.h"

#include "ui_Velmou12_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>

#include <vector>
#include <QTabBar>

#include <algorithm>
#include <cmath>

namespace velmo::zuded {

namespace {

QPointer<TVelmou12_form> &velmou12_pointer()
{
    static QPointer<TVelmou12_form> form;
    return form;
}

// The see-also topics of the fields whose help reaches further than the field itself.
struct SeeAlso {
    const char *link;
    const char16_t *title;   // a text row of the catalogue
    std::array<const char *, 4> images;
};
const SeeAlso shortcircuit_types{"general.shortcircuit_current_types",
                                 u"zuded.Velmou12_form.see_also_shortcircuit_types",
                                 {"Grafiekverloopkortsluitstroom.png", "Grafiek_tijdstroom_kortsluitstromen.png",
                                  "Doorsmelten_fuse_kapstroom.png", nullptr}};
const SeeAlso breaker_settings{"general.adjustments_powerbreaker", u"zuded.Velmou12_form.see_also_breaker_settings", {}};
const SeeAlso minimum_current{"velmou12.E_resultaat_stroom_ik_min", u"zuded.Velmou12_form.see_also_minimum_current", {}};
const SeeAlso maximum_current{"velmou12.E_resultaat_stroom_ik_max", u"zuded.Velmou12_form.see_also_maximum_current", {}};
const SeeAlso conductor_force{"general.adersonderlingekracht", u"zuded.Velmou12_form.see_also_conductor_force", {}};
const SeeAlso generator_info{"general.generator", u"zuded.Velmou12_form.see_also_generator_info",
                             {"Generator-diesel.jpg", "PEN-Splitsingop1punt.png", "Generator_withintake.png", nullptr}};
const SeeAlso transformer_info{"general.trafo", u"zuded.Velmou12_form.see_also_transformer_info",
                               {"Transformator-rendement.png", "Trafo2.png", "Trafo_connection.png",
                                "Machinetransformator.png"}};

using Controls = Ui::Velmou12_form;
const struct {
    QLineEdit *Controls::*control;
    std::vector<const SeeAlso *> see_also;
} see_also_fields[] = {
    {&Controls::E_resultaat_stroom_ik_max, {&shortcircuit_types, &breaker_settings, &minimum_current}},
    {&Controls::E_resultaat_stroom_Ik_min, {&shortcircuit_types, &maximum_current}},
    {&Controls::E_shortcircuitcurrent_rail, {&conductor_force}},
    {&Controls::E_kracht_tgv_kortsluitstroom, {&conductor_force}},
    {&Controls::E_kracht_tgv_kortsluitstroom_piek, {&conductor_force}},
    {&Controls::E_length_of_rail_krachtberekening, {&conductor_force}},
    {&Controls::E_afstandrailgeleiders, {&conductor_force}},
    {&Controls::E_min_generator_nodig, {&generator_info}},
    {&Controls::E_min_generatorturbo_nodig, {&generator_info}},
    {&Controls::E_min_transformer_nodig, {&transformer_info}},
};

QString in_language(const SeeAlso &entry)
{
    return services::interface_text(entry.title);
}

// A number for an input field: the width given, the exponent form where asked.
QString getal(double value, bool exponent, int width)
{
    return services::double_to_label(value, exponent, false, width, 0).trimmed();
}

} // namespace

TVelmou12_form::TVelmou12_form(QWidget *parent)
    : Form(QStringLiteral("Velmou12_form"), parent),
      ui_(std::make_unique<Ui::Velmou12_form>()),
      // The inputs only feed results the user recalculates: no stale marking, no undo step.
      binder_(std::make_unique<model::RecordBinder>([] {}, [] {}))
{
    Ui::Velmou12_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Window);
    QTabBar *TabSet = ui.TabSet;
    QStackedWidget *Notebook = ui.Notebook;
    // The tabs are the pages, in page order (the screen texts give them their words).
    const char *const titles[] = {" diverse Zuded Info ", " Zuded Energy ", " Cableimpedances ", " MCC info ",
                                  " highvoltagecable "};
    for (int page = 0; page < Notebook->count(); ++page)
        TabSet->addTab(page < 5 ? QString::fromLatin1(titles[page]) : Notebook->widget(page)->objectName());
    // The extra switchboard's dips show only while the zuded has extra supply cables.
    ui.P_extravelmo->setVisible(false);
    connect(TabSet, &QTabBar::currentChanged, this, [this](int page) { kies_pagina(page); });

    model::apply_edit_colours(*this);
    on_click(ui.B_calculate, [] {
        if (Tvelmou1_form *zuded = velmou1_form_if_made())
            zuded->ui().B_calculate->click();
    });
    on_click(ui.B_close, [this] { hide(); });

    // The popup menu of the window.
    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PMNU_velmou12"));
    auto *calculate = menu->addAction(QStringLiteral("Calculate"));
    calculate->setObjectName(QStringLiteral("Calculate1"));
    auto *hints = menu->addAction(QStringLiteral("Show hints"));
    hints->setObjectName(QStringLiteral("PMNU_Showhints1"));
    auto *close = menu->addAction(QStringLiteral("Close"));
    close->setObjectName(QStringLiteral("PMNU_Close1"));
    connect(calculate, &QAction::triggered, this, [this] { controleer_tabkeuze(); });
    connect(hints, &QAction::triggered, this, [] {
        // The main window's Hints item switches the hints of every window.
        if (QWidget *main = Form::find_form(QStringLiteral("velmomnu_form")))
            if (auto *item = main->findChild<QAction *>(QStringLiteral("MNU_Hintson")))
                item->trigger();
    });
    connect(close, &QAction::triggered, this, [this] { hide(); });
    platform::set_popup_menu(this, menu);

    // F1 opens the help of the field under the mouse; Enter does nothing in this window.
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    });
    on_show([this] {
        controleer_tabkeuze();
        toon_resultaten();
        vul_invoer();
    });
    bind_inputs();
    bind_help();
    installeer_detailvenster_pagina([] {
        const TVelmou12_form *form = velmou12_pointer().data();
        return form && form->isVisible() ? form->pagina() : -1;
    });
}

TVelmou12_form::~TVelmou12_form() { installeer_detailvenster_pagina({}); }

bool TVelmou12_form::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        vul_invoer();
    return Form::event(event);
}

int TVelmou12_form::pagina() const { return ui_->Notebook->currentIndex(); }

void TVelmou12_form::kies_pagina(int page)
{
    if (page < 0 || page >= ui_->Notebook->count())
        return;
    ui_->Notebook->setCurrentIndex(page);
    if (ui_->TabSet->currentIndex() != page)
        ui_->TabSet->setCurrentIndex(page);
    // The page in use is the last module window (of the single zuded's calculation type).
    engineering::module_venster_actief(12 + page, 1);
}

void TVelmou12_form::controleer_tabkeuze()
{
    QStackedWidget *Notebook = ui_->Notebook;
    QTabBar *TabSet = ui_->TabSet;
    const int page = Notebook->currentIndex();
    const int tab = TabSet->currentIndex();
    if (page >= 0 && page < Notebook->count() && tab >= 0 && tab < TabSet->count())
        return;
    services::toon_bericht(u"zuded.velmou12_form.tab_choice");
    Notebook->setCurrentIndex(0);
    TabSet->setCurrentIndex(0);
}

void TVelmou12_form::vul_invoer()
{
    const model::ProgramState &g = model::program_state();
    const model::lijst31 &rail = model::data_model().rail;
    Ui::Velmou12_form &ui = *ui_;
    ui.CB_lichtaanwezig_transformator->setChecked(g.lichtaanwezig_transformator);
    ui.CB_lichtaanwezig_generatordiesel->setChecked(g.lichtaanwezig_generatordiesel);
    ui.CB_lichtaanwezig_generatorturbo->setChecked(g.lichtaanwezig_generatorturbo);
    ui.CB_UPS_mag_in_overload_tijdens_start->setChecked(g.UPS_mag_in_overload_tijdens_start);
    for (QLineEdit *field : {ui.E_running_hours, ui.E_aantaljaren, ui.E_true_consumption})
        binder_->fill(field);
    // The settings and the distances in cm have no field of the control's own.
    const struct {
        QLineEdit *edit;
        double value;
        bool exponent;
        int width;
    } numbers[] = {
        {ui.E_prijs_per_kwh, g.kwh_tarief, true, 7},
        {ui.E_prijsmontageuur, g.prijsmontageuur, true, 5},
        {ui.E_velmoprijscorrectie, double(g.prijskorting), true, 5},
        {ui.E_length_of_rail_krachtberekening, rail.raillengte_ivmkrachtberekening * 100, true, 0},
        {ui.E_afstandrailgeleiders, rail.railgeleiderafstand_ivmkrachtberekening * 100, true, 0},
    };
    for (const auto &number : numbers)
        number.edit->setText(getal(number.value, number.exponent, number.width));
    QComboBox *size = ui.CbB_HS_zuded_doorsnedenr;
    size->setCurrentIndex(rail.doorsnedenr_HS_velmo >= 1 && rail.doorsnedenr_HS_velmo <= size->count() ? rail.doorsnedenr_HS_velmo - 1 : -1);
    QComboBox *metal = ui.CbB_HS_velmo_metaal;
    metal->setCurrentIndex(rail.kern_HS_velmo >= 1 && rail.kern_HS_velmo <= metal->count() ? rail.kern_HS_velmo - 1 : -1);
    // The money labels show the currency of the settings as it is now.
    for (QLabel *label : {ui.L_prijs_per_kwh2, ui.L_prijsmontageuur2, ui.L_f_loss2, ui.L_f_loss_years2,
                          ui.L_resultaat_netto_prijs2, ui.L_resultaat_prijs_plus_montage2})
        label->setText(g.currency_symbol);
}

// The inputs bound to their records and settings: what is typed is stored only when it is a
// number the field takes; any other text is refused with the binding's message and the field
// keeps its value. The settings have no field table: their rows store the number themselves.
void TVelmou12_form::bind_inputs()
{
    model::RecordBinder &binder = *binder_;
    Ui::Velmou12_form &ui = *ui_;
    const auto basis = [](const char *path) { return model::field_of([]() -> model::lijst1 & { return model::data_model().basis_geg_afgaand; }, path); };
    const auto rail = [](const char *path) { return model::field_of([]() -> model::lijst31 & { return model::data_model().rail; }, path); };
    const auto shown = [](bool exponent, int width) { return [exponent, width](double v) { return getal(v, exponent, width); }; };
    binder.bind({.control = ui.E_running_hours, .field = basis("bedrijfs_uren"), .format = shown(false, 5)});
    binder.bind({.control = ui.E_aantaljaren, .field = basis("bedrijfs_uren_jaren"), .format = shown(false, 5)});
    binder.bind({.control = ui.E_true_consumption, .field = basis("werkelijke_werktuig_belasting"), .format = shown(true, 5)});
    // A row without a field reads its number from the text: after a refusal the binder runs the
    // step again on the text the field went back to.
    const auto number = [](const model::Change &change) { return model::read_typed_number(change.text).value; };
    const auto setting = [&binder, number](QLineEdit *control, double model::ProgramState::*value) {
        binder.bind({.control = control,
                     .step = [value, number](model::Change &change) { model::program_state().*value = number(change); },
                     .number_entry = true});
    };
    setting(ui.E_prijs_per_kwh, &model::ProgramState::kwh_tarief);
    setting(ui.E_prijsmontageuur, &model::ProgramState::prijsmontageuur);
    // The price correction is a whole percentage, kept in the settings too.
    binder.bind({.control = ui.E_velmoprijscorrectie,
                 .reading = model::Reading::whole_number,
                 .minimum = -2147483648.0,
                 .maximum = 2147483647.0,
                 .step = [number](model::Change &change) {
                     const int value = int(std::lround(number(change)));
                     model::program_state().prijskorting = value;
                     services::write_to_registry(services::keyname_registry_tbv_generalsettings, QStringLiteral("prijskorting"),
                                                 QString::number(value));
                 },
                 .number_entry = true});
    // The prices are the program's, which a list run on its worker reads for every row: they take
    // no keys while one goes on.
    files::bij_achtergrondrun(this, [prices = std::vector<QPointer<QLineEdit>>{ui.E_prijs_per_kwh, ui.E_prijsmontageuur,
                                                                                ui.E_velmoprijscorrectie}](bool loopt) {
        for (const QPointer<QLineEdit> &price : prices)
            if (price)
                price->setReadOnly(loopt);
    });
    // The busbar distances are entered in cm and kept in m, each with a least value.
    const auto centimetres = [&binder, &rail, number](QLineEdit *control, const char *path, double least) {
        const model::FieldRef field = rail(path);
        binder.bind({.control = control,
                     .minimum = 0,
                     .step = [field, least, number](model::Change &change) { field.set(std::max(number(change) / 100, least)); },
                     .number_entry = true});
    };
    centimetres(ui.E_length_of_rail_krachtberekening, "raillengte_ivmkrachtberekening", 0.01);
    centimetres(ui.E_afstandrailgeleiders, "railgeleiderafstand_ivmkrachtberekening", 0.001);
    binder.bind({.control = ui.CbB_HS_zuded_doorsnedenr,
                 .field = rail("doorsnedenr_HS_velmo"),
                 .reading = model::Reading::item_plus_one});
    binder.bind({.control = ui.CbB_HS_velmo_metaal,
                 .field = rail("kern_HS_velmo"),
                 .reading = model::Reading::item_plus_one});
    const struct {
        QCheckBox *box;
        bool model::ProgramState::*flag;
    } boxes[] = {
        {ui.CB_lichtaanwezig_transformator, &model::ProgramState::lichtaanwezig_transformator},
        {ui.CB_lichtaanwezig_generatordiesel, &model::ProgramState::lichtaanwezig_generatordiesel},
        {ui.CB_lichtaanwezig_generatorturbo, &model::ProgramState::lichtaanwezig_generatorturbo},
        {ui.CB_UPS_mag_in_overload_tijdens_start, &model::ProgramState::UPS_mag_in_overload_tijdens_start},
    };
    for (const auto &box : boxes) {
        QCheckBox *control = box.box;
        binder.bind({.control = control, .step = [control, flag = box.flag](model::Change &) {
                         model::program_state().*flag = control->isChecked();
                     }});
    }
}

void TVelmou12_form::bind_help()
{
    for (const auto &field : see_also_fields) {
        QWidget *control = (*ui_).*field.control;
        const std::vector<const SeeAlso *> entries = field.see_also;
        set_help_action(control, [control, entries] {
            services::info_help_reset();
            services::infoHelp = control->property("helpKey").toString();
            for (std::size_t i = 0; i < entries.size() && i < services::infoHelp.zie_ook.size(); ++i) {
                services::HelpSeeAlso &slot = services::infoHelp.zie_ook[i];
                slot.link = QString::fromLatin1(entries[i]->link);
                slot.visible = in_language(*entries[i]);
                for (std::size_t p = 0; p < entries[i]->images.size() && p < slot.images.size(); ++p)
                    if (entries[i]->images[p])
                        slot.images[p] = QString::fromLatin1(entries[i]->images[p]);
            }
        });
    }
}

void TVelmou12_form::toon_resultaten() { toon_detail_window_results(*this, afgaand_display().velmou12); }

TVelmou12_form &Velmou12_form()
{
    QPointer<TVelmou12_form> &form = velmou12_pointer();
    if (!form) {
        form = new TVelmou12_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

TVelmou12_form *Velmou12_form_if_made() { return velmou12_pointer().data(); }

void release_Velmou12_form() { delete velmou12_pointer().data(); }

void velmou12_texts_renewed()
{
    // A hidden window shows the results again when it is shown.
    if (TVelmou12_form *form = velmou12_pointer().data(); form && form->isVisible())
        form->toon_resultaten();
}

void toon_velmou12_na_berekening()
{
    const model::DataModel &m = model::data_model();
    TVelmou12_form &form = Velmou12_form();
    form.toon_resultaten();
    form.ui().P_energy_and_zuded_costs->setVisible(true);
    form.ui().P_weight->setVisible(true);
    form.ui().P_aanraakveilig->setVisible(
        engineering::is_aanraakveilig(m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_afgaand)
        || m.basis_geg_afgaand.medisch);
    form.show();
    form.raise();
    form.activateWindow();
}

} // namespace velmo::zuded
