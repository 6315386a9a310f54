#include "zuded/ui/Velmou14_al_form.h"

#include "dialogs/ui/working_copy_binding.h"
#include "engineering/rating_series.h"
#include "engineering/section_texts.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/circuit_codes.h"
#include "model/conductor_tables.h"
#include "model/data_folders.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/size_series.h"
#include "model/supply_choice.h"
#include "model/ui/record_binding.h"
#include "model/ui/result_colours.h"
#include "platform/state_reset.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/startup_state.h"
#include "services/unit_conversion.h"
#include "services/words.h"
#include "services/ui/help_keys.h"
#include "sizing/questions_support.h"
#include "texts/ui/window_texts.h"
#include "zuded/ui/afgaand_display_apply.h"
#include "zuded/ui/velmou1_lists.h"

#include "ui_Velmou14_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <cmath>

namespace velmo::zuded {

namespace {

// The working copies of the caller's records while the dialog is open.
model::lijst1 basis_geg_extravelmo;
model::lijst5 schakeling_extravelmo;

const platform::StateReset working_copies_reset([] {
    basis_geg_extravelmo = {};
    schakeling_extravelmo = {};
});

QPointer<TVelmou14_al_form> &velmou14_pointer()
{
    static QPointer<TVelmou14_al_form> form;
    return form;
}

model::lijst514 &extra(int i) { return schakeling_extravelmo.extravelmo[i]; }

const model::SizeSystems &maten() { return model::conductor_tables().sizes; }

// The 31 sizes of the active series as the lists show them.
QStringList maat_teksten()
{
    QStringList texts;
    for (int nr = 1; nr <= 31; ++nr)
        texts.append(services::punt_naar_komma(maten().mm2AWG_s[nr]));
    return texts;
}

// The unit setting of the windows (one switch for lengths and temperatures).
bool in_voeten() { return !services::GradenCF_is_C; }

int afgerond(double value) { return int(std::lround(value)); }

// The controls of one of the three extra cables, in the dialog's order.
struct ExtraCableControls {
    QLineEdit *name, *length, *parallel, *temperature;
    QComboBox *size, *neutral, *neutral_size, *screen, *screen_size;
    QCheckBox *aluminium, *flexible;
    QLabel *length_unit, *size_unit, *temperature_unit, *metres, *section, *thick_enough, *neutral_size_label,
        *screen_size_label;
    QFrame *panel;
};

// The controls of cable i (1 to 3).
ExtraCableControls extra_cable_controls(const Ui::Velmou14_al_form &ui, int i)
{
    switch (i) {
    case 1:
        return {ui.E_distributor_name1, ui.E_extravelmolengte1, ui.E_extravelmoparallel1, ui.E_adertemp1,
                ui.CbB_extravelmodoorsnedenr1, ui.CbB_nul1, ui.CbB_nulvastedoorsnedenr1, ui.CbB_afscherming1,
                ui.CbB_afgeschermdvastedoorsnedenr1, ui.CB_Al_ipv_Cu1, ui.CB_flexibel1, ui.L_extravelmolengte12,
                ui.L_extravelmodoorsnedenr12, ui.L_adertemp12, ui.L_velmo_m_1, ui.L_velmo_mm2_1,
                ui.L_extravelmo_dik_genoeg1, ui.L_nulvastedoorsnedenr1, ui.L_afgeschermdvastedoorsnedenr1,
                ui.P_velmo_konstruktie1};
    case 2:
        return {ui.E_distributor_name2, ui.E_extravelmolengte2, ui.E_extravelmoparallel2, ui.E_adertemp2,
                ui.CbB_extravelmodoorsnedenr2, ui.CbB_nul2, ui.CbB_nulvastedoorsnedenr2, ui.CbB_afscherming2,
                ui.CbB_afgeschermdvastedoorsnedenr2, ui.CB_Al_ipv_Cu2, ui.CB_flexibel2, ui.L_extravelmolengte22,
                ui.L_extravelmodoorsnedenr22, ui.L_adertemp22, ui.L_velmo_m_2, ui.L_velmo_mm2_2,
                ui.L_extravelmo_dik_genoeg2, ui.L_nulvastedoorsnedenr2, ui.L_afgeschermdvastedoorsnedenr2,
                ui.P_velmo_konstruktie2};
    default:
        return {ui.E_distributor_name3, ui.E_extravelmolengte3, ui.E_extravelmoparallel3, ui.E_adertemp3,
                ui.CbB_extravelmodoorsnedenr3, ui.CbB_nul3, ui.CbB_nulvastedoorsnedenr3, ui.CbB_afscherming3,
                ui.CbB_afgeschermdvastedoorsnedenr3, ui.CB_Al_ipv_Cu3, ui.CB_flexibel3, ui.L_extravelmolengte32,
                ui.L_extravelmodoorsnedenr32, ui.L_adertemp32, ui.L_velmo_m_3, ui.L_velmo_mm2_3,
                ui.L_extravelmo_dik_genoeg3, ui.L_nulvastedoorsnedenr3, ui.L_afgeschermdvastedoorsnedenr3,
                ui.P_velmo_konstruktie3};
    }
}

} // namespace

TVelmou14_al_form::TVelmou14_al_form(QWidget *parent)
    : Form(QStringLiteral("Velmou14_al_form"), parent), ui_(std::make_unique<Ui::Velmou14_al_form>()),
      binder_(dialogs::working_copy_binder())
{
    Ui::Velmou14_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // A change of language fills the screen and neutral lists again in the new one.
    on_texts_renewed([this] {
        platform::keeping_choices(*this, [this] {
            for (int i = 1; i <= 3; ++i) {
                const ExtraCableControls cable = extra_cable_controls(*ui_, i);
                cable.screen->clear();
                cable.screen->addItems(afscherming_keuzes());
                cable.neutral->clear();
                cable.neutral->addItems(nul_keuzes());
            }
        });
    });
    for (int i = 1; i <= 3; ++i) {
        const ExtraCableControls cable = extra_cable_controls(ui, i);
        cable.screen->addItems(afscherming_keuzes());
        cable.neutral->addItems(nul_keuzes());
        // The calculation shows a warning when a cable is too thin; none before it ran.
        cable.thick_enough->setVisible(false);
        set_help_key(cable.flexible, QStringLiteral("velmou1.CB_flexibel"));
        set_help_action(cable.temperature, [] {
            services::info_help_reset();
            services::infoHelp = QStringLiteral("velmou14.E_adertemp1");
            services::HelpSeeAlso &entry = services::infoHelp.zie_ook[0];
            entry.link = QStringLiteral("velmou1.CbB_max_core_temp");
            entry.visible = kies_tekst(u"zuded.caption.max_allowed_operating_temperature");
            entry.images[0] = QStringLiteral("Ageing_PVC_XLPE.png");
            entry.images[1] = QStringLiteral("Ageing_HEPR.png");
        });
        bind_cable(i);
    }
    set_help_action(this, [] { services::info_help_reset(); });
    services::keys_open_help(*this);
    dialogs::close_when_entries_accepted(*this, ui.B_close, *binder_);
    model::apply_edit_colours(*this);
}

TVelmou14_al_form::~TVelmou14_al_form() = default;

void TVelmou14_al_form::bind_cable(int i)
{
    const ExtraCableControls cable = extra_cable_controls(*ui_, i);
    connect(cable.name, &QLineEdit::textEdited, this, [i](const QString &text) { extra(i).naam = text; });
    // Every key that makes a number reaches the working copy and the diagram; a length typed in
    // feet is kept in whole metres.
    const auto cable_field = [i](const char *path) {
        return model::field_of([i]() -> model::lijst514 & { return extra(i); }, path);
    };
    const auto diagram = [this](model::Change &) { zet_doorsneden_extravelmos_in_form(); };
    const auto with_blank = [](double shown) { return QLatin1Char(' ') + QString::number(afgerond(shown)); };
    binder_->bind({.control = cable.length,
                   .field = cable_field("lengte"),
                   .reading = model::Reading::whole_number,
                   .unit = model::Unit::length,
                   .format = with_blank,
                   .step = diagram});
    binder_->bind({.control = cable.parallel,
                   .field = cable_field("parallel"),
                   .reading = model::Reading::whole_number,
                   .format = with_blank,
                   .step = diagram});
    binder_->bind({.control = cable.temperature, .field = cable_field("adertemp"), .unit = model::Unit::temperature});
    connect(cable.size, &QComboBox::activated, this, [this, i](int index) {
        extra(i).doorsnedenr = index + 1;
        zet_doorsneden_extravelmos_in_form();
    });
    connect(cable.neutral, &QComboBox::activated, this, [cable, i](int index) {
        extra(i).nul = index;
        const bool fixed = index == 5;
        cable.neutral_size_label->setVisible(fixed);
        cable.neutral_size->setVisible(fixed);
    });
    connect(cable.neutral_size, &QComboBox::activated, this,
            [i](int index) { extra(i).nulvastedoorsnedenr = index + 1; });
    connect(cable.screen, &QComboBox::activated, this, [cable, i](int index) {
        extra(i).afscherming = engineering::omzetten_CbB_afscherming_naar_afgeschermd(index);
        const bool fixed = extra(i).afscherming == 40;
        cable.screen_size_label->setVisible(fixed);
        cable.screen_size->setVisible(fixed);
    });
    connect(cable.screen_size, &QComboBox::activated, this,
            [i](int index) { extra(i).afgeschermdvastedoorsnedenr = index + 1; });
    connect(cable.aluminium, &QCheckBox::clicked, this,
            [i](bool ticked) { extra(i).cu_ipv_al = !ticked; });
    connect(cable.flexible, &QCheckBox::clicked, this,
            [i](bool ticked) { extra(i).flexibel = ticked ? 5 : 2; });
}

void TVelmou14_al_form::zet_doorsneden_extravelmos_in_form()
{
    const model::SizeSystems &sizes = maten();
    for (int i = 1; i <= 3; ++i) {
        const model::lijst514 &e = extra(i);
        const ExtraCableControls cable = extra_cable_controls(*ui_, i);
        QComboBox *box = cable.size;
        QLabel *metres = cable.metres;
        QLabel *size = cable.section;
        if (e.lengte < 1) {
            box->setCurrentIndex(-1);
            metres->setText(QStringLiteral(" "));
            size->setText(QStringLiteral(" "));
            continue;
        }
        box->setCurrentIndex(e.doorsnedenr >= 1 && e.doorsnedenr <= box->count() ? e.doorsnedenr - 1 : -1);
        const QString text = services::punt_naar_komma(e.doorsnedenr >= 1 && e.doorsnedenr <= 31 ? sizes.mm2AWG_s[e.doorsnedenr] : QString());
        size->setText((e.parallel > 1 ? QString::number(e.parallel) + QStringLiteral(" x ") : QString()) + text
                      + QLatin1Char(' ') + sizes.mm2AWG_caption);
        metres->setText(in_voeten() ? QString::number(afgerond(services::m_to_ft(e.lengte))) + QStringLiteral(" ft, ")
                                    : QString::number(e.lengte) + QStringLiteral(" m, "));
    }
}

void TVelmou14_al_form::vul(int module, bool coupled, int focus)
{
    const model::DataModel &m = model::data_model();
    const model::lijst1 &basis = basis_geg_extravelmo;
    // The dips at the supply board only mean something for the single zuded fed by the
    // transformer module; the transformer module fills them itself.
    const bool dips = module == 1 && model::fed_by_station(basis);
    Ui::Velmou14_al_form &ui = *ui_;
    for (QLabel *label : {ui.L_MCC_dudaling_kortsluitstroom1, ui.L_MCC_dudaling_kortsluitstroom2}) {
        label->setVisible(dips);
        if (module == 3)
            label->clear();
    }
    QString ending;
    switch (module) {
    case 1: ending = kies_tekst(u"zuded.caption.damping_before_motor_zuded"); break;
    case 3: ending = kies_tekst(u"zuded.caption.damping_before_transformer_zuded"); break;
    case 4: ending = kies_tekst(u"zuded.caption.damping_before_trunk_zuded"); break;
    case 5: ending = kies_tekst(u"zuded.caption.damping_before_sub_boards"); break;
    default: break;
    }
    const QString title = services::taal >= 0 && services::taal <= 2
        ? kies_tekst(u"zuded.Velmou14_al_form.title", {ending})
        : QString();
    ui.L_titeltekst1->setText(title);

    for (QWidget *control : std::initializer_list<QWidget *>{ui.IMG_velmo_afgaand, ui.L_extravelmo_info2,
                                                             ui.L_extravelmo_info3, ui.L_extravelmo_info4, ui.IMG_verbruiker})
        control->setVisible(module == 1);
    ui.L_U_afgaand->setText(QString::number(basis.Unet) + QStringLiteral(" V"));

    for (QWidget *control : std::initializer_list<QWidget *>{ui.IMG_trafo, ui.IMG_trafovelmo, ui.L_kva_trafo, ui.L_U_trafo})
        control->setVisible(coupled);
    if (coupled) {
        ui.L_kva_trafo->setText(services::double_to_label(m.rail.kVA_trafo, false, false, 0, 0) + QStringLiteral(" kVA"));
        ui.L_U_trafo->setText(QString::number(m.basis_geg_trafo.Unet) + QStringLiteral(" V"));
    }
    auto *trafo_m = ui.L_trafovelmo_m;
    auto *trafo_mm2 = ui.L_trafovelmo_mm2;
    trafo_m->clear();
    trafo_mm2->clear();
    if (coupled && (module == 1 || module == 4 || module == 5)) {
        const QString caption = maten().mm2AWG_caption;
        if (m.zlk_trafo.doorsnedenr < 1) {
            trafo_m->setText(in_voeten() ? QStringLiteral("--- ft") : QStringLiteral("--- m"));
            trafo_mm2->setText(QStringLiteral("--- ") + caption);
        } else {
            const double length = m.zlk_trafo.lengte + (m.zlk_trafo.dubbele_legwijze ? m.zlk_trafo_r2.lengte : 0);
            trafo_m->setText(in_voeten() ? services::double_to_label(services::m_to_ft(length), false, false, 0, 0) + QStringLiteral(" ft")
                                         : services::double_to_label(length, false, false, 0, 0) + QStringLiteral(" m"));
            bool error = false;
            trafo_mm2->setText(engineering::maak_string_van_velmo_doorsnede(module, 0, QString(), 6456, m.basis_geg_trafo, m.zlk_trafo,
                                                                           m.schakeling_trafo, false, error)
                               + QLatin1Char(' ') + caption);
        }
    }

    const QStringList sizes = maat_teksten();
    for (int i = 1; i <= 3; ++i) {
        const model::lijst514 &e = extra(i);
        const ExtraCableControls cable = extra_cable_controls(ui, i);
        cable.name->setText(e.naam);
        cable.length_unit->setText(services::m_ft_string());
        binder_->fill(cable.length);
        for (QComboBox *box : {cable.size, cable.screen_size, cable.neutral_size}) {
            box->clear();
            box->addItems(sizes);
        }
        cable.size->setCurrentIndex(e.doorsnedenr - 1);
        cable.size_unit->setText(maten().mm2AWG_caption);
        binder_->fill(cable.parallel);
        cable.screen->setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(e.afscherming));
        QComboBox *neutral = cable.neutral;
        // The neutral's words follow the language of the moment, position by position.
        const QStringList neutrals = nul_keuzes();
        for (int item = 0; item < neutrals.size() && item < neutral->count(); ++item)
            neutral->setItemText(item, neutrals[item]);
        neutral->setCurrentIndex(e.nul >= 0 && e.nul < neutral->count() ? e.nul : -1);
        cable.flexible->setChecked(engineering::is_flexibelclass56(e.flexibel));
        cable.temperature_unit->setText(services::Cls_frht_string());
        binder_->fill(cable.temperature);
        cable.aluminium->setChecked(!e.cu_ipv_al);
        const bool fixed_screen = e.afscherming == 40;
        cable.screen_size_label->setVisible(fixed_screen);
        QComboBox *screen_size = cable.screen_size;
        screen_size->setVisible(fixed_screen);
        screen_size->setCurrentIndex(e.afgeschermdvastedoorsnedenr - 1);
        const bool fixed_neutral = e.nul == 5;
        cable.neutral_size_label->setVisible(fixed_neutral);
        QComboBox *neutral_size = cable.neutral_size;
        neutral_size->setVisible(fixed_neutral);
        neutral_size->setCurrentIndex(e.nulvastedoorsnedenr - 1);
    }
    zet_doorsneden_extravelmos_in_form();
    if (focus >= 0 && focus <= 3)
        extra_cable_controls(ui, std::max(focus, 1)).length->setFocus();

    const bool motor = model::is_motor(schakeling_extravelmo);
    auto *consumer = ui.IMG_verbruiker;
    const QString picture = services::dir_pictures + QLatin1Char('/') + (motor ? QStringLiteral("motor_w.bmp") : QStringLiteral("supply_w.bmp"));
    if (QFileInfo::exists(picture))
        consumer->setPixmap(QPixmap(picture));
    else
        consumer->setText(motor ? QStringLiteral("M") : QStringLiteral("~"));
    const int colour = engineering::bepaal_velmoform_kleur(module, 22);
    for (int i = 1; i <= 3; ++i)
        platform::set_colour(extra_cable_controls(ui, i).panel, colour);
    adjustSize();
}

TVelmou14_al_form &Velmou14_al_form()
{
    QPointer<TVelmou14_al_form> &form = velmou14_pointer();
    if (!form) {
        form = new TVelmou14_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Velmou14_al_form() { delete velmou14_pointer().data(); }

void zet_doorsneden_extravelmos_in_form() { Velmou14_al_form().zet_doorsneden_extravelmos_in_form(); }

void maak_u14_GeschiktVoor_u1_ipv_u4_u5(int module, model::lijst1 &basis, model::lijst5 &schakeling, bool coupled, int focus)
{
    basis_geg_extravelmo = basis;
    schakeling_extravelmo = schakeling;
    if (model::mag_tonen(model::NoticeFlag::getoond_extra_velmo_is_geen_berekening)) {
        const services::Boodschap notice = services::catalogue_message(
            module != 3 && model::is_motor(schakeling) ? QStringLiteral("zuded.damping.motor_start_window_does_not_calculate")
                                                       : QStringLiteral("zuded.damping.window_does_not_calculate"));
        const int pressed = sizing::boodschap_met_helplus(notice, sizing::knop_3, QStringLiteral("velmou1.B_extravelmo"));
        if (pressed == sizing::knop_2)
            model::niet_meer_tonen(model::NoticeFlag::getoond_extra_velmo_is_geen_berekening);
    }
    // A size number outside the series becomes the first size, in the caller's record too.
    const int numbers[3][2] = {{2460, 1358}, {2461, 1359}, {2463, 1360}};
    for (int i = 1; i <= 3; ++i) {
        model::check_doorsnedenr(module, 14, QString(), 0, numbers[i - 1][0], numbers[i - 1][1],
                                 schakeling.extravelmo[i].doorsnedenr, true);
        schakeling_extravelmo.extravelmo[i].doorsnedenr = schakeling.extravelmo[i].doorsnedenr;
    }
    TVelmou14_al_form &form = Velmou14_al_form();
    // What the last calculation wrote for this window (the load and the zuded it feeds).
    toon_extra_cables_results(form, afgaand_display().velmou14);
    form.vul(module, coupled, focus);
    if (form.show_modal() == platform::modal_ok) {
        basis = basis_geg_extravelmo;
        schakeling = schakeling_extravelmo;
    }
}

} // namespace velmo::zuded
