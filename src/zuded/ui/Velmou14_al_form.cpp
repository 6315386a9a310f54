#include "zuded/ui/Velmou14_al_form.h"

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

QString naam(const char *base, int i, const char *suffix = "")
{
    return QString::fromLatin1(base) + QString::number(i) + QString::fromLatin1(suffix);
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
QString lengte_eenheid() { return in_voeten() ? QStringLiteral("ft") : QStringLiteral("m"); }
QString temperatuur_eenheid() { return QString::fromUtf8(in_voeten() ? "°F" : "°C"); }

int afgerond(double value) { return int(std::lround(value)); }

// The three number fields of a cable.
enum class Veld { lengte, parallel, adertemp };

} // namespace

TVelmou14_al_form::TVelmou14_al_form(QWidget *parent) : Form(QStringLiteral("Velmou14_al_form"), parent)
{
    Ui::Velmou14_al_form ui;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (int i = 1; i <= 3; ++i) {
        require<QComboBox>(naam("CbB_afscherming", i))->addItems(afscherming_keuzes());
        require<QComboBox>(naam("CbB_nul", i))->addItems(nul_keuzes());
        // The calculation shows a warning when a cable is too thin; none before it ran.
        require<QWidget>(naam("L_extravelmo_dik_genoeg", i))->setVisible(false);
        set_help_key(require<QWidget>(naam("CB_flexibel", i)), QStringLiteral("velmou1.CB_flexibel"));
        QWidget *temperature = require<QWidget>(naam("E_adertemp", i));
        set_help_action(temperature, [] {
            services::info_help_reset();
            services::infoHelp = QStringLiteral("velmou14.E_adertemp1");
            services::HelpSeeAlso &entry = services::infoHelp.zie_ook[0];
            entry.link = QStringLiteral("velmou1.CbB_max_core_temp");
            entry.visible = kies_tekst(u"zuded.Velmou14_al_form.3");
            entry.images[0] = QStringLiteral("Ageing_PVC_XLPE.png");
            entry.images[1] = QStringLiteral("Ageing_HEPR.png");
        });
        bind_cable(i);
    }
    set_help_action(this, [] { services::info_help_reset(); });
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
    // OK takes the numbers only as they are shown: a field with more than a number is corrected
    // first and the user confirms again.
    on_click(ui.B_close, [this] {
        if (!controleer_getallen())
            set_modal_result(platform::modal_none);
    });
    platform::apply_edit_colours(*this, {model::program_state().Kleur_edit, model::program_state().Kleur_edit_font,
                                         model::program_state().Kleur_resultaat_edit,
                                         model::program_state().Kleur_resultaat_edit_font});
}

void TVelmou14_al_form::bind_cable(int i)
{
    auto *name = require<QLineEdit>(naam("E_distributor_name", i));
    connect(name, &QLineEdit::textEdited, this, [i](const QString &text) { extra(i).naam = text; });
    auto *length = require<QLineEdit>(naam("E_extravelmolengte", i));
    connect(length, &QLineEdit::textEdited, this, [this, i](const QString &text) {
        const int value = int(sizing::lees_geheel_getal_uit_tekst(text).value);
        extra(i).lengte = in_voeten() ? afgerond(services::ft_to_m(value)) : value;
        zet_doorsneden_extravelmos_in_form();
    });
    connect(require<QComboBox>(naam("CbB_extravelmodoorsnedenr", i)), &QComboBox::activated, this, [this, i](int index) {
        extra(i).doorsnedenr = index + 1;
        zet_doorsneden_extravelmos_in_form();
    });
    auto *parallel = require<QLineEdit>(naam("E_extravelmoparallel", i));
    connect(parallel, &QLineEdit::textEdited, this, [this, i](const QString &text) {
        extra(i).parallel = int(sizing::lees_geheel_getal_uit_tekst(text).value);
        zet_doorsneden_extravelmos_in_form();
    });
    connect(require<QComboBox>(naam("CbB_nul", i)), &QComboBox::activated, this, [this, i](int index) {
        extra(i).nul = index;
        const bool fixed = index == 5;
        require<QWidget>(naam("L_nulvastedoorsnedenr", i))->setVisible(fixed);
        require<QWidget>(naam("CbB_nulvastedoorsnedenr", i))->setVisible(fixed);
    });
    connect(require<QComboBox>(naam("CbB_nulvastedoorsnedenr", i)), &QComboBox::activated, this,
            [i](int index) { extra(i).nulvastedoorsnedenr = index + 1; });
    connect(require<QComboBox>(naam("CbB_afscherming", i)), &QComboBox::activated, this, [this, i](int index) {
        extra(i).afscherming = engineering::omzetten_CbB_afscherming_naar_afgeschermd(index);
        const bool fixed = extra(i).afscherming == 40;
        require<QWidget>(naam("L_afgeschermdvastedoorsnedenr", i))->setVisible(fixed);
        require<QWidget>(naam("CbB_afgeschermdvastedoorsnedenr", i))->setVisible(fixed);
    });
    connect(require<QComboBox>(naam("CbB_afgeschermdvastedoorsnedenr", i)), &QComboBox::activated, this,
            [i](int index) { extra(i).afgeschermdvastedoorsnedenr = index + 1; });
    auto *temperature = require<QLineEdit>(naam("E_adertemp", i));
    connect(temperature, &QLineEdit::textEdited, this, [i](const QString &text) {
        const double value = sizing::lees_getal_uit_tekst(text).value;
        extra(i).adertemp = in_voeten() ? services::FtoC(value) : value;
    });
    connect(require<QCheckBox>(naam("CB_Al_ipv_Cu", i)), &QCheckBox::clicked, this,
            [i](bool ticked) { extra(i).cu_ipv_al = !ticked; });
    connect(require<QCheckBox>(naam("CB_flexibel", i)), &QCheckBox::clicked, this,
            [i](bool ticked) { extra(i).flexibel = ticked ? 5 : 2; });
}

bool TVelmou14_al_form::controleer_getallen()
{
    bool all_numbers = true;
    for (int i = 1; i <= 3; ++i) {
        const struct {
            const char *field;
            bool whole;
            const char16_t *message;
        } fields[] = {
            {"E_extravelmolengte", true, u"zuded.Velmou14_al_form.8"},
            {"E_extravelmoparallel", true, u"zuded.Velmou14_al_form.9"},
            {"E_adertemp", false, u"zuded.Velmou14_al_form.10"},
        };
        for (const auto &f : fields) {
            auto *edit = require<QLineEdit>(naam(f.field, i));
            const QString text = edit->text();
            const sizing::ReadNumber read =
                f.whole ? sizing::lees_geheel_getal_uit_tekst(text) : sizing::lees_getal_uit_tekst(text);
            if (read.ok || text.trimmed().isEmpty())
                continue;
            all_numbers = false;
            const QString used = f.whole ? QString::number(int(read.value)) : services::double_to_label(read.value, false, false, 0, 0);
            const QString shown = text.trimmed();
            services::toon_bericht(f.message, {shown, QString::number(i), used});
            edit->setText(QLatin1Char(' ') + used);
        }
    }
    return all_numbers;
}

void TVelmou14_al_form::zet_doorsneden_extravelmos_in_form()
{
    const model::SizeSystems &sizes = maten();
    for (int i = 1; i <= 3; ++i) {
        const model::lijst514 &e = extra(i);
        auto *box = require<QComboBox>(naam("CbB_extravelmodoorsnedenr", i));
        auto *metres = require<QLabel>(naam("L_velmo_m_", i));
        auto *size = require<QLabel>(naam("L_velmo_mm2_", i));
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
    const bool dips = module == 1 && basis.keuze_kortsluitvermogen_voeding == 2;
    for (const char *label : {"L_MCC_dudaling_kortsluitstroom1", "L_MCC_dudaling_kortsluitstroom2"}) {
        require<QWidget>(QString::fromLatin1(label))->setVisible(dips);
        if (module == 3)
            require<QLabel>(QString::fromLatin1(label))->clear();
    }
    QString ending;
    switch (module) {
    case 1: ending = kies_tekst(u"zuded.Velmou14_al_form.4"); break;
    case 3: ending = kies_tekst(u"zuded.Velmou14_al_form.5"); break;
    case 4: ending = kies_tekst(u"zuded.Velmou14_al_form.6"); break;
    case 5: ending = kies_tekst(u"zuded.Velmou14_al_form.7"); break;
    default: break;
    }
    const QString title = services::taal >= 0 && services::taal <= 2
        ? kies_tekst(u"zuded.Velmou14_al_form.title", {ending})
        : QString();
    require<QLabel>(QStringLiteral("L_titeltekst1"))->setText(title);

    for (const char *control : {"IMG_velmo_afgaand", "L_extravelmo_info2", "L_extravelmo_info3", "L_extravelmo_info4", "IMG_verbruiker"})
        require<QWidget>(QString::fromLatin1(control))->setVisible(module == 1);
    require<QLabel>(QStringLiteral("L_U_afgaand"))->setText(QString::number(basis.Unet) + QStringLiteral(" V"));

    for (const char *control : {"IMG_trafo", "IMG_trafovelmo", "L_kva_trafo", "L_U_trafo"})
        require<QWidget>(QString::fromLatin1(control))->setVisible(coupled);
    if (coupled) {
        require<QLabel>(QStringLiteral("L_kva_trafo"))->setText(services::double_to_label(m.rail.kVA_trafo, false, false, 0, 0) + QStringLiteral(" kVA"));
        require<QLabel>(QStringLiteral("L_U_trafo"))->setText(QString::number(m.basis_geg_trafo.Unet) + QStringLiteral(" V"));
    }
    auto *trafo_m = require<QLabel>(QStringLiteral("L_trafovelmo_m"));
    auto *trafo_mm2 = require<QLabel>(QStringLiteral("L_trafovelmo_mm2"));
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
    const bool feet = in_voeten();
    for (int i = 1; i <= 3; ++i) {
        const model::lijst514 &e = extra(i);
        require<QLineEdit>(naam("E_distributor_name", i))->setText(e.naam);
        require<QLabel>(naam("L_extravelmolengte", i, "2"))->setText(lengte_eenheid());
        require<QLineEdit>(naam("E_extravelmolengte", i))
            ->setText(QLatin1Char(' ') + QString::number(feet ? afgerond(services::m_to_ft(e.lengte)) : e.lengte));
        for (const char *list : {"CbB_extravelmodoorsnedenr", "CbB_afgeschermdvastedoorsnedenr", "CbB_nulvastedoorsnedenr"}) {
            auto *box = require<QComboBox>(naam(list, i));
            box->clear();
            box->addItems(sizes);
        }
        require<QComboBox>(naam("CbB_extravelmodoorsnedenr", i))->setCurrentIndex(e.doorsnedenr - 1);
        require<QLabel>(naam("L_extravelmodoorsnedenr", i, "2"))->setText(maten().mm2AWG_caption);
        require<QLineEdit>(naam("E_extravelmoparallel", i))->setText(QLatin1Char(' ') + QString::number(e.parallel));
        require<QComboBox>(naam("CbB_afscherming", i))->setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(e.afscherming));
        auto *neutral = require<QComboBox>(naam("CbB_nul", i));
        // The neutral's words follow the language of the moment, position by position.
        const QStringList neutrals = nul_keuzes();
        for (int item = 0; item < neutrals.size() && item < neutral->count(); ++item)
            neutral->setItemText(item, neutrals[item]);
        neutral->setCurrentIndex(e.nul >= 0 && e.nul < neutral->count() ? e.nul : -1);
        require<QCheckBox>(naam("CB_flexibel", i))->setChecked(engineering::is_flexibelclass56(e.flexibel));
        require<QLabel>(naam("L_adertemp", i, "2"))->setText(temperatuur_eenheid());
        require<QLineEdit>(naam("E_adertemp", i))
            ->setText(services::double_to_label(feet ? services::CtoF(e.adertemp) : e.adertemp, false, false, 0, 0));
        require<QCheckBox>(naam("CB_Al_ipv_Cu", i))->setChecked(!e.cu_ipv_al);
        const bool fixed_screen = e.afscherming == 40;
        require<QWidget>(naam("L_afgeschermdvastedoorsnedenr", i))->setVisible(fixed_screen);
        auto *screen_size = require<QComboBox>(naam("CbB_afgeschermdvastedoorsnedenr", i));
        screen_size->setVisible(fixed_screen);
        screen_size->setCurrentIndex(e.afgeschermdvastedoorsnedenr - 1);
        const bool fixed_neutral = e.nul == 5;
        require<QWidget>(naam("L_nulvastedoorsnedenr", i))->setVisible(fixed_neutral);
        auto *neutral_size = require<QComboBox>(naam("CbB_nulvastedoorsnedenr", i));
        neutral_size->setVisible(fixed_neutral);
        neutral_size->setCurrentIndex(e.nulvastedoorsnedenr - 1);
    }
    zet_doorsneden_extravelmos_in_form();
    if (focus >= 0 && focus <= 3)
        require<QLineEdit>(naam("E_extravelmolengte", std::max(focus, 1)))->setFocus();

    const bool motor = model::is_motor(schakeling_extravelmo);
    auto *consumer = require<QLabel>(QStringLiteral("IMG_verbruiker"));
    const QString picture = services::dir_pictures + QLatin1Char('/') + (motor ? QStringLiteral("motor_w.bmp") : QStringLiteral("supply_w.bmp"));
    if (QFileInfo::exists(picture))
        consumer->setPixmap(QPixmap(picture));
    else
        consumer->setText(motor ? QStringLiteral("M") : QStringLiteral("~"));
    const int colour = engineering::bepaal_velmoform_kleur(module, 22);
    for (int i = 1; i <= 3; ++i)
        platform::set_colour(require<QWidget>(naam("P_velmo_konstruktie", i)), colour);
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
            module != 3 && model::is_motor(schakeling) ? QStringLiteral("zuded.Velmou14_al_form.1")
                                                       : QStringLiteral("zuded.Velmou14_al_form.2"));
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
