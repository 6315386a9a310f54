#include "dialogs/ui/Edit_velmogegevens_al_form.h"

#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/Edit_uservelmoopbouw_al_form.h"
#include "dialogs/ui/working_copy_binding.h"
#include "dialogs/user_construction.h"
#include "dialogs/zuded_data_notices.h"
#include "dialogs/zuded_favourites.h"

#include "engineering/soil_factors.h"
#include "model/conductor_tables.h"
#include "model/definition_globals.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/ui/record_binding.h"
#include "model/velmotype.h"
#include "model/velmotype_lookup.h"
#include "model/velmotypen.h"
#include "model/veiligheidtype_lookup.h"
#include "model/ui/result_colours.h"
#include "platform/state_reset.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/control_roles.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/start_checks.h"
#include "services/unit_conversion.h"
#include "services/value_query.h"
#include "services/ui/help_keys.h"
#include "engineering/rating_series.h"
#include "sizing/active_sizes.h"
#include "sizing/max_operating_temperature_rule.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_velmogegevens_al_form.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cmath>
#include <utility>

namespace velmo::dialogs {

namespace {

// The working copies of the caller's records while the dialog is open, and the zuded as it
// was passed in (the previous zuded).
struct Working {
    model::lijst1 basis;
    model::lijst2 zlk;
    model::lijst2 vorig;
    model::lijst5 schakeling;
    ZudedDataChoices choices;  // where the choice boxes stand
    int favoriet_lokatie = 0;  // the favourites slot of the shown type, 0 none
};
Working working;

const platform::StateReset working_reset([] { working = {}; });

std::function<bool()> &weigering_eigen_constructie()
{
    static std::function<bool()> installed;
    return installed;
}

QPointer<TEdit_velmogegevens_al_form> &form_pointer()
{
    static QPointer<TEdit_velmogegevens_al_form> form;
    return form;
}

const model::velmotype &type() { return model::velmotypen()[working.zlk.velmotype_volgnr]; }
bool superconducting() { return working.zlk.supergeleidend.is_supergeleidend; }
bool in_fahrenheit() { return !services::GradenCF_is_C; }
int language() { return services::taal; }

// A material code of the type list in the user's words.
QString material_name(const QString &code)
{
    const QString upper = code.trimmed().toUpper();
    if (upper == QStringLiteral("AL"))
        return services::interface_text(u"dialogs.caption.aluminium");
    if (upper == QStringLiteral("CU"))
        return services::interface_text(u"dialogs.caption.copper");
    if (upper == QStringLiteral("ALCU"))
        return services::interface_text(u"dialogs.caption.copper_aluminium");
    return code;
}

// A temperature limit of the type with its unit: every degree, as the standard entry of the
// maximum core temperature box shows it (a coarse label showed 105 °C as 100).
QString temperature_text(int celsius)
{
    if (in_fahrenheit())
        return QString::number(std::lround(services::CtoF(celsius))) + QStringLiteral(" °F");
    return QString::number(celsius) + QStringLiteral(" °C");
}

// The first entry of the maximum core temperature box: the type's own maximum.
QString standard_temperature_entry(int celsius)
{
    const QString value = in_fahrenheit() ? QString::number(std::lround(services::CtoF(celsius))) + QStringLiteral("°F)")
                                          : QString::number(celsius) + QStringLiteral("°C)");
    return services::interface_text(u"dialogs.caption.standard_value", {value});
}

// The usual maximum core temperatures offered after the type's own, in °C.
constexpr int offered_temperatures[] = {70, 90, 105};

// A fixed screen size is for a zuded with an unusual screen, not a way to choose its material.
void fixed_screen_notice()
{
    if (!model::mag_tonen(model::NoticeFlag::getoond_afgeschermdvastedoorsnedenr_opmerking))
        return;
    services::Boodschap notice;
    notice.kind = services::soort_info;
    notice.set_texts(QStringLiteral("dialogs.screen.fixed_section_only_if_unusual"));
    notice.focus = 1;
    if (services::boodschap(notice) == platform::ResultSecond)
        model::zet_getoond(model::NoticeFlag::getoond_afgeschermdvastedoorsnedenr_opmerking, 1);
}

} // namespace

TEdit_velmogegevens_al_form::TEdit_velmogegevens_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_velmogegevens_al_form"), parent), ui_(std::make_unique<Ui::Edit_velmogegevens_al_form>())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    ui_->CbB_afgeschermdvastedoorsnedemateriaal->addItem(QStringLiteral("--kiezen--"));
    ui_->CbB_afgeschermdvastedoorsnedemateriaal->addItems(screen_materials());

    // Every input is bound to the working records: the choice boxes to their positions, which
    // OK turns into the zuded's properties, the rest to the working zuded itself.
    binder_ = working_copy_binder();
    const auto zlk = [] () -> model::lijst2 & { return working.zlk; };
    const auto choices = [] () -> ZudedDataChoices & { return working.choices; };
    binder_->bind({.control = ui_->E_20000h,
                   .field = model::field_of(zlk, "ageing.uren_maxbedrijfstemp_20000h"),
                   .reading = model::Reading::whole_number});
    binder_->bind({.control = ui_->CB_voldoet_aan_iec60228,
                   .field = model::field_of(zlk, "voldoet_aan_iec60228"),
                   .reading = model::Reading::checked});
    // The Milliken factor the zuded window's own query takes.
    binder_->bind({.control = ui_->CbB_millikencompensatie,
                   .field = model::field_of(zlk, "millikencompensatie_Ks"),
                   .minimum = model::entry::milliken_factor.minimum,
                   .maximum = model::entry::milliken_factor.maximum,
                   .format = [](double v) { return v == 1 ? QStringLiteral("1.0") : services::input_number_text(v); }});
    binder_->bind({.control = ui_->E_DoPnr, .field = model::field_of(zlk, "DoPnr"), .reading = model::Reading::text});
    binder_->bind({.control = ui_->E_velmoomschr, .field = model::field_of(zlk, "velmoomschr"), .reading = model::Reading::text});
    const auto shows_fixed = [this](model::Change &) { weergeven_afgeschermdaardenul_vastewaarde(); };
    const struct {
        QComboBox *box;
        const char *position;
    } boxes[] = {{ui_->CbB_aarde, "aarde"},
                 {ui_->CbB_nul, "nul"},
                 {ui_->CbB_een_aderig, "een_aderig"},
                 {ui_->CbB_flexibel, "flexibel"},
                 {ui_->CbB_gearmeerd, "gearmeerd"},
                 {ui_->CbB_is_fb, "is_fb"},
                 {ui_->CbB_vertind, "vertind"},
                 {ui_->CbB_isolatie_extra, "isolatie_extra"},
                 {ui_->CbB_afgeschermdvastedoorsnede, "afgeschermd_doorsnede"},
                 {ui_->CbB_afgeschermdvastedoorsnedemateriaal, "afgeschermd_materiaal"},
                 {ui_->CbB_aardevastedoorsnede, "aarde_doorsnede"},
                 {ui_->CbB_nulvastedoorsnede, "nul_doorsnede"}};
    for (const auto &b : boxes) {
        const bool shows = b.box == ui_->CbB_aarde || b.box == ui_->CbB_nul;
        binder_->bind({.control = b.box,
                       .field = model::field_of(choices, b.position),
                       .reading = model::Reading::item_index,
                       .step = shows ? std::function<void(model::Change &)>(shows_fixed) : nullptr});
    }
    binder_->bind({.control = ui_->CbB_afscherming,
                   .field = model::field_of(choices, "afscherming"),
                   .reading = model::Reading::item_index,
                   .step = [this, box = ui_->CbB_afscherming](model::Change &) {
                       weergeven_afgeschermdaardenul_vastewaarde();
                       if (box->currentIndex() > 0 && screen_kind_at(box->currentIndex()) == 40)
                           fixed_screen_notice();
                   }});
    close_when_entries_accepted(*this, ui_->B_close, *binder_);

    on_click(ui_->B_vorig, [this] { B_vorigClick(); });
    on_click(ui_->B_default_settings, [this] { B_default_settingsClick(); });
    on_click(ui_->IMG_copytoclipboard, [] {
        const QString name = QString(type().omschr[language()]).trimmed();
        services::tekst_naar_klembord(name);
        if (model::mag_tonen(model::NoticeFlag::getoond_velmotypenaam_veiligheidtypenaam_gekopieerdnaarklembord)) {
            services::Boodschap notice;
            notice.kind = services::soort_info;
            notice.set_texts(QStringLiteral("dialogs.zuded.type_name_copied"), {name});
            notice.focus = 2;
            if (services::boodschap(notice) == platform::ResultSecond)
                model::zet_getoond(model::NoticeFlag::getoond_velmotypenaam_veiligheidtypenaam_gekopieerdnaarklembord, 1);
        }
    });
    on_click(ui_->IMG_is_favoriet_velmo, [this] {
        platform::BusyCursor busy;
        working.favoriet_lokatie = zuded_favo::toggle_favourite(type().serienr, working.favoriet_lokatie);
        show_favourite();
    });
    connect(ui_->CB_mantelparameters, &QCheckBox::clicked, this, [this] {
        doe_edit_mantelparameters_al(working.zlk);
        ui_->B_close->setFocus();
        show_sheath();
    });
    set_help_action(this, [] { services::info_help_reset(); });
    services::keys_open_help(*this);
    model::apply_edit_colours(*this);
}

TEdit_velmogegevens_al_form::~TEdit_velmogegevens_al_form() = default;

void TEdit_velmogegevens_al_form::show_choices(const ZudedDataChoices &c)
{
    working.choices = c;
    binder_->fill_all();
}

ZudedDataChoices TEdit_velmogegevens_al_form::read_choices() const { return working.choices; }

void TEdit_velmogegevens_al_form::weergeven_afgeschermdaardenul_vastewaarde()
{
    const model::velmotype &t = type();
    const int screen = t.afscherming_aanwezig;
    const bool screen_material = (screen >= 1 && screen <= 30) || screen == open_property;
    ui_->L_afgeschermd1->setVisible(screen_material);
    ui_->L_afgeschermd2->setVisible(screen_material);
    ui_->L_afgeschermd2->setText(screen_material && screen != 0 ? material_name(QString(t.afscherming_materiaal)) : QStringLiteral("-"));

    QString hours = services::duizendteken_toevoegen_int(t.uren_maxbedrijfstemp_20000h, 0);
    ui_->L_maxtemps2->setText(temperature_text(t.velmomaxbedrijfstemp) + services::interface_text(u"dialogs.caption.at_hours", {hours})
                  + QStringLiteral(" / ") + temperature_text(t.velmomaxkortsltemp));

    // The fixed sizes follow the boxes as they stand now.
    const ZudedDataChoices c = read_choices();
    const QString unit = QLatin1Char('[') + model::conductor_tables().sizes.mm2AWG_caption + QLatin1Char(']');
    const struct {
        QWidget *label, *box;
        QLabel *unit_label;
        QWidget *material_label, *material_box;
        bool shown;
    } fixed[] = {{ui_->L_afgeschermdvastedoorsnede1, ui_->CbB_afgeschermdvastedoorsnede, ui_->L_afgeschermdvastedoorsnede2,
                  ui_->L_afgeschermdvastedoorsnedemateriaal, ui_->CbB_afgeschermdvastedoorsnedemateriaal,
                  c.afscherming > 0 && screen_kind_at(c.afscherming) == 40},
                 {ui_->L_aardevastedoorsnede1, ui_->CbB_aardevastedoorsnede, ui_->L_aardevastedoorsnede2, nullptr, nullptr, c.aarde == 6},
                 {ui_->L_nulvastedoorsnede1, ui_->CbB_nulvastedoorsnede, ui_->L_nulvastedoorsnede2, nullptr, nullptr, c.nul == 6}};
    for (const auto &f : fixed) {
        for (QWidget *control : {f.label, f.box, static_cast<QWidget *>(f.unit_label), f.material_label, f.material_box})
            if (control)
                control->setVisible(f.shown);
        f.unit_label->setText(unit);
    }
}

void TEdit_velmogegevens_al_form::show_favourite()
{
    // A filled star marks a favourite.
    ui_->IMG_is_favoriet_velmo->setText(working.favoriet_lokatie > 0 ? QStringLiteral("★") : QStringLiteral("☆"));
}

void TEdit_velmogegevens_al_form::show_sheath()
{
    ui_->CB_mantelparameters->setChecked(engineering::mantel_eriseeneigenschap_ingesteld(working.zlk.manteleigenschappen));
}

void TEdit_velmogegevens_al_form::fill()
{
    const model::velmotype &t = type();
    const bool super = superconducting();
    const int lang = language();
    ui_->L_velmocode2->setText(QString(t.omschr[lang]).trimmed());
    ui_->L_laatstewijziging2->setText(t.laatstewijziging);
    const QString long_text = QString(t.omschr_lang[lang]).trimmed();
    ui_->L_omschr_lang->setText(long_text == QStringLiteral("-") ? QString() : long_text);
    ui_->L_kern2->setText(material_name(QString(t.kern_materiaal)));
    const int material_language = std::min(lang, 5);
    ui_->L_isolatie2->setText(QString(t.isolatie_materiaal[material_language]).trimmed());
    ui_->L_sheath2->setText(QString(t.mantelmateriaal[material_language]).trimmed());

    // The fixed sizes of the active series.
    const model::SizeSystems &sizes = model::conductor_tables().sizes;
    QStringList size_texts;
    for (int nr = 1; nr <= 31; ++nr)
        size_texts.append(services::punt_naar_komma(sizes.mm2AWG_s[nr]));
    for (QComboBox *box : {ui_->CbB_afgeschermdvastedoorsnede, ui_->CbB_aardevastedoorsnede, ui_->CbB_nulvastedoorsnede}) {
        box->clear();
        box->addItems(size_texts);
    }

    const ZudedDataOpen open = open_boxes(t, super);
    ZudedDataChoices choices = choices_for_type(t, super, read_choices());
    const int previous_row = working.vorig.velmotype_volgnr;
    if (previous_row >= 1 && previous_row <= model::velmotypen_aantal)
        choices_answered_before(t, model::velmotypen()[previous_row], super, working.vorig, working.zlk.dubbele_legwijze,
                                choices);
    show_choices(choices);
    const struct {
        QWidget *box;
        bool enabled;
    } enabled[] = {{ui_->CbB_afscherming, open.afscherming}, {ui_->CbB_aarde, open.aarde},       {ui_->CbB_nul, open.nul},
                   {ui_->CbB_een_aderig, open.een_aderig},   {ui_->CbB_flexibel, open.flexibel}, {ui_->CbB_gearmeerd, open.gearmeerd},
                   {ui_->CbB_is_fb, open.is_fb},             {ui_->CbB_vertind, open.vertind},   {ui_->CbB_isolatie_extra, open.isolatie_extra}};
    for (const auto &e : enabled)
        e.box->setEnabled(e.enabled);
    weergeven_afgeschermdaardenul_vastewaarde();

    auto *temperature = ui_->CbB_max_core_temp;
    temperature->clear();
    temperature->addItem(standard_temperature_entry(t.velmomaxbedrijfstemp));
    for (const int celsius : offered_temperatures)
        temperature->addItem(in_fahrenheit() ? QString::number(std::lround(services::CtoF(celsius))) : QString::number(celsius));
    temperature->setCurrentIndex(0);

    auto *milliken = ui_->CbB_millikencompensatie;
    working.zlk.millikencompensatie_Ks = 1;
    const int milliken_size = model::doorsnedenr_voor_milliken(working.zlk.is_awg);
    const bool milliken_shown = (working.basis.acdc_is_ac && working.basis.freq > model::definition_globals().bovengrens_5060Hz) ||
                                (milliken_size > 0 && working.zlk.doorsnedemax_gekozen >= milliken_size);
    milliken->setVisible(milliken_shown);
    ui_->L_millikencompensatie->setVisible(milliken_shown);

    // The focus on the first choice the user still has to make.
    QWidget *focus = ui_->B_cancel;
    for (QWidget *box : std::initializer_list<QWidget *>{ui_->CbB_afscherming, ui_->CbB_aarde, ui_->CbB_nul, ui_->CbB_een_aderig,
                                                         ui_->CbB_flexibel, ui_->CbB_gearmeerd, ui_->CbB_max_core_temp, ui_->CbB_is_fb,
                                                         ui_->CbB_vertind, ui_->CbB_isolatie_extra}) {
        if (!box->isHidden() && box->isEnabled()) {
            focus = box;
            break;
        }
    }
    focus->setFocus();

    working.zlk.manteleigenschappen.manteluitvoering = t.manteleigenschappen.manteluitvoering;
    working.zlk.manteleigenschappen.mantelkleur = t.manteleigenschappen.mantelkleur;
    working.zlk.manteleigenschappen.mantelgeribbeldoppervlak = t.manteleigenschappen.mantelgeribbeldoppervlak;
    working.zlk.manteleigenschappen.mantelgeribbeldoppervlak_faktor = t.manteleigenschappen.mantelgeribbeldoppervlak_faktor;
    show_sheath();

    working.zlk.voldoet_aan_iec60228 = true;
    working.zlk.DoPnr = t.DoPnr;
    binder_->fill_all();
    working.favoriet_lokatie = zuded_favo::favourite_location(t.serienr);
    show_favourite();
    zuded_data_opening_tips(t, working.zlk);
}

void TEdit_velmogegevens_al_form::B_vorigClick()
{
    const model::velmotype &t = type();
    const model::lijst2 &previous = working.vorig;
    ZudedDataChoices c = read_choices();
    ZudedDataOpen open = open_boxes(t, superconducting());
    choices_as_previous(previous, open, working.zlk.dubbele_legwijze, c);
    show_choices(c);
    weergeven_afgeschermdaardenul_vastewaarde();

    auto *temperature = ui_->CbB_max_core_temp;
    const int previous_row = previous.velmotype_volgnr;
    const bool standard = previous_row >= 1 && previous_row <= model::velmotypen_aantal &&
                          previous.temp_core_maxbedrijfstemp == model::velmotypen()[previous_row].velmomaxbedrijfstemp;
    if (standard) {
        temperature->setCurrentIndex(0);
    } else {
        temperature->setCurrentIndex(-1);
        temperature->setEditText(in_fahrenheit() ? QString::number(std::lround(services::CtoF(previous.temp_core_maxbedrijfstemp)))
                                                 : QString::number(previous.temp_core_maxbedrijfstemp));
    }
    working.zlk.millikencompensatie_Ks = previous.millikencompensatie ? previous.millikencompensatie_Ks : 1;
    working.zlk.voldoet_aan_iec60228 = previous.voldoet_aan_iec60228;
    working.zlk.manteleigenschappen = previous.manteleigenschappen;
    binder_->fill_all();
    show_sheath();
}

void TEdit_velmogegevens_al_form::B_default_settingsClick()
{
    const model::velmotype &t = type();
    ZudedDataChoices c = read_choices();
    choices_as_default(t, open_boxes(t, superconducting()), working.basis, working.schakeling, working.zlk.legwijze, c);
    show_choices(c);
    weergeven_afgeschermdaardenul_vastewaarde();
    ui_->CbB_max_core_temp->setCurrentIndex(0);
    working.zlk.millikencompensatie_Ks = 1;
    working.zlk.voldoet_aan_iec60228 = true;
    // Silicone and other hot-running insulation is rated for fewer hours at its maximum.
    const QString insulation = QString(t.isolatie_materiaal[0]).trimmed().toUpper();
    const bool short_life = insulation == QStringLiteral("SILICON 150") || insulation == QStringLiteral("SILICON 180") ||
                            insulation == QStringLiteral("SILICON 200") || t.velmomaxbedrijfstemp >= 122;
    working.zlk.ageing.uren_maxbedrijfstemp_20000h = short_life ? 3000 : 20000;
    engineering::mantel_clear_eigenschappen(working.zlk);
    binder_->fill_all();
    show_sheath();
}

bool TEdit_velmogegevens_al_form::typed_temperature_is_valid() const
{
    auto *temperature = ui_->CbB_max_core_temp;
    return temperature->currentText() == temperature->itemText(0) || model::read_typed_number(temperature->currentText()).valid;
}

void TEdit_velmogegevens_al_form::take_temperature(int module, int context)
{
    const model::velmotype &t = type();
    auto *temperature = ui_->CbB_max_core_temp;
    if (temperature->currentText() == temperature->itemText(0)) {
        working.zlk.temp_core_maxbedrijfstemp = t.velmomaxbedrijfstemp;
        return;
    }
    double value = model::read_typed_number(temperature->currentText()).value;
    if (in_fahrenheit())
        value = services::FtoC(value);
    working.zlk.temp_core_maxbedrijfstemp = int(std::lround(value));
    sizing::check_max_velmo_bedrijfs_temperatuur(module, context, QString(), working.zlk);
}

namespace {

// A bare conductor in the air has no insulation to set its limit: the user gives it.
void ask_free_air_temperature()
{
    services::WaardeOpvragen query;
    query.set_title(u"dialogs.caption.free_zuded_in_air");
    services::WaardeRij &row = query.rows[0];
    row.shown = true;
    row.set_left_label(u"dialogs.caption.max_operating_temperature");
    row.set_right_label(u"sizing.caption.unit_degrees");
    row.text = QString::number(working.zlk.temp_core_maxbedrijfstemp);
    query.colour = engineering::bepaal_velmoform_kleur(0, 21);
    query.help_key = QStringLiteral("u1.maxbedrijfstempfreeleiter");
    // The limit takes what the zuded window's field takes, a whole number of degrees: another
    // text is refused with the field's message and asked again, not rounded or dropped; closing
    // the query keeps the limit the zuded had.
    const QString degrees = QLatin1Char(' ') + services::interface_text(u"sizing.caption.unit_degrees");
    for (;;) {
        if (!services::do_vqmwaardeopvragen(query))
            return;
        if (const std::optional<int> celsius =
                model::typed_whole_number(query.rows[0].text, model::entry::temperature,
                                          services::interface_text(u"dialogs.caption.max_operating_temperature"),
                                          working.zlk.temp_core_maxbedrijfstemp, degrees)) {
            working.zlk.temp_core_maxbedrijfstemp = *celsius;
            return;
        }
    }
}

} // namespace

bool TEdit_velmogegevens_al_form::run(int module, int context, bool as_previous)
{
    fill();
    ui_->B_vorig->setVisible(!as_previous);
    ui_->B_default_settings->setVisible(!as_previous);
    if (as_previous)
        B_vorigClick();
    adjustSize();
    const ZudedDataOpen open = open_boxes(type(), superconducting());
    for (;;) {
        if (show_modal() != platform::modal_ok)
            return false;
        const int still_open = open_choice_count(read_choices(), open);
        if (still_open == 0 && typed_temperature_is_valid())
            break;
        if (still_open == 0) {
            // A maximum core temperature that is no number would size the zuded at 0 °C.
            services::toon_bericht(QStringLiteral("dialogs.zuded.max_core_temperature_not_a_number"));
            continue;
        }
        if (still_open == 1)
            services::toon_bericht(QStringLiteral("dialogs.choice.one_still_to_make"));
        else
            services::toon_bericht(QStringLiteral("dialogs.choice.several_still_to_make"));
    }
    take_choices(type(), superconducting(), read_choices(), working.zlk);
    working.zlk.millikencompensatie = working.zlk.millikencompensatie_Ks < 0.9999;
    take_temperature(module, context);
    zuded_data_notices(type(), working.basis, working.zlk);
    if (type().toepassing == 89)
        ask_free_air_temperature();
    return true;
}

TEdit_velmogegevens_al_form &Edit_velmogegevens_al_form()
{
    QPointer<TEdit_velmogegevens_al_form> &form = form_pointer();
    if (!form) {
        form = new TEdit_velmogegevens_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_velmogegevens_al_form() { delete form_pointer().data(); }

namespace {

// A construction of the user's own is taken as its row defines it, after the user chose to
// take it as it is or to change it first; false when the editor was cancelled.
bool take_user_construction(int module)
{
    model::lijst2 &zlk = working.zlk;
    user_construction_in_mm2(zlk);
    services::Boodschap question;
    question.kind = services::soort_vraag;
    question.set_texts(QStringLiteral("dialogs.construction.own_select_or_edit"));
    question.focus = 1;
    if (services::boodschap(question) == platform::ResultSecond &&
        !voorbereiden_en_open_uservelmoopbouw_form(module, zlk, zlk.velmotype_volgnr, false))
        return false;
    preset_from_type(type(), superconducting(), zlk);
    return true;
}

// The size bounds of the new type, its serial number and the active size series.
void finish_type(int module, int context, int previous_row)
{
    model::lijst2 &zlk = working.zlk;
    const int row = zlk.velmotype_volgnr;
    const bool user = row <= model::user_type_count;
    model::SizeSystems &sizes = model::conductor_tables().sizes;
    if (!user) {
        if (zlk.is_awg == 0 || zlk.is_awg == 1)
            sizes.doorsneden_aantal = 31;
        else if (zlk.is_awg == 2)
            sizes.doorsneden_aantal = 19;
        zlk.doorsnedemax_gekozen = std::min(zlk.doorsnedemax_gekozen, sizes.doorsneden_aantal);
        if (previous_row >= 1 && previous_row <= model::user_type_count) {
            zlk.doorsnedemax_gekozen = zlk.doorsnedemax_gekozen_default;
            zlk.doorsnedemin_gekozen = 1;
        }
    } else {
        zlk.doorsnedemax_gekozen = std::min(zlk.doorsnedemax_gekozen, model::velmotypen()[row].doorsneden_max);
    }
    model::velmotype_volgnr_naar_serienr({module, context, QString()}, zlk);
    sizing::instellen_actieve_doorsneden(zlk);
}

} // namespace

bool do_opvragen_velmogegevens(int module, int context, int, int new_row, const model::lijst1 &base, model::lijst2 &zuded,
                               const model::lijst5 &device, bool as_previous)
{
    if (new_row < 0)
        return false;
    // The user's own construction, before its question, its editor or its sizes change anything.
    if (new_row >= 1 && new_row <= model::user_type_count && weigering_eigen_constructie() && weigering_eigen_constructie()())
        return false;
    working.basis = base;
    working.zlk = zuded;
    working.schakeling = device;
    working.vorig = zuded;
    working.zlk.velmotype_volgnr = new_row;
    if (!model::check_velmo_volgnr(module, context, QString(), working.zlk))
        return false;
    if (new_row > model::velmotypen_aantal)
        return false;
    const model::velmotype &t = type();
    if (model::check_op_nietbestaandtype66(t.toepassing, true))
        return false;
    if (services::stringbegintmet_puntkomma_resp_tweestreepjes(QString(t.omschr[language()]), true, true, 501))
        return false;

    if (new_row <= model::user_type_count) {
        if (!take_user_construction(module))
            return false;
    } else {
        preset_from_type(t, superconducting(), working.zlk);
        if (!Edit_velmogegevens_al_form().run(module, context, as_previous))
            return false;
    }
    finish_type(module, context, working.vorig.velmotype_volgnr);
    zuded = working.zlk;
    return true;
}

void installeer_weigering_eigen_constructie(std::function<bool()> geweigerd) { weigering_eigen_constructie() = std::move(geweigerd); }

} // namespace velmo::dialogs
