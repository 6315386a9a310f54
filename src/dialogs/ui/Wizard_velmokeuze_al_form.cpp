#include "dialogs/ui/Wizard_velmokeuze_al_form.h"

#include "dialogs/conductor_classes.h"
#include "dialogs/zuded_type_choice.h"
#include "engineering/rating_series.h"
#include "engineering/zuded_texts.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/velmotype.h"
#include "model/velmotypen.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_velmokeuze_al_form.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace velmo::dialogs {

// Named, so that the parts of the dialogs built together stay apart.
namespace zuded_type_wizard_parts {

model::lijst2 type_choice_zlk;

const platform::StateReset type_choice_copy_reset([] { type_choice_zlk = {}; });

QPointer<TWizard_velmokeuze_al_form> &type_choice_form_pointer()
{
    static QPointer<TWizard_velmokeuze_al_form> form;
    return form;
}

constexpr const char *type_choice_groups[] = {"RG_CuAl",        "RG_isolatie",    "RG_10kV",      "RG_flexibel",
                                              "RG_funktiebehoud", "RG_vlakbandvelmo", "RG_afgeschermd", "RG_multicore",
                                              "RG_nulaarde",    "RG_manteluitvoering", "RG_korterelevensduur"};

// Reset keeps the flat ribbon answer.
constexpr const char *type_choice_reset_groups[] = {"RG_CuAl",        "RG_isolatie",    "RG_10kV",     "RG_afgeschermd",
                                                    "RG_multicore",   "RG_flexibel",    "RG_funktiebehoud", "RG_nulaarde",
                                                    "RG_manteluitvoering", "RG_korterelevensduur"};

constexpr int type_choice_sheath_designs = 3;
constexpr int type_choice_ok_gap = 5;

} // namespace zuded_type_wizard_parts

using namespace zuded_type_wizard_parts;

TWizard_velmokeuze_al_form::TWizard_velmokeuze_al_form(QWidget *parent) : Form(QStringLiteral("Wizard_velmokeuze_al_form"), parent)
{
    Ui::Wizard_velmokeuze_al_form ui;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const char *name : type_choice_groups) {
        auto *group = require<platform::RadioGroup>(QString::fromLatin1(name));
        connect(group, &platform::RadioGroup::user_changed, this, [this] { zet_RGs(); });
    }
    for (QBoxLayout *row : {ui.layout_nulaarde, ui.layout_korterelevensduur})
        row->setSpacing(int(std::lround(type_choice_ok_gap * services::schermfaktor)));
    on_click(ui.B_Reset, [] { Wizard_velmokeuze_reset(); });
    set_help_action(this, [] { services::info_help_reset(); });
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

void TWizard_velmokeuze_al_form::vul()
{
    auto *classes = require<platform::RadioGroup>(QStringLiteral("RG_flexibel"));
    const int kept_class = classes->item_index();
    QStringList names;
    for (const int code : conductor_class_codes)
        names << engineering::flexible_naar_tekst(code, true);
    classes->set_items(names);
    classes->set_item_index(kept_class);
    auto *sheath = require<platform::RadioGroup>(QStringLiteral("RG_manteluitvoering"));
    const int kept_sheath = sheath->item_index();
    QStringList designs;
    for (int code = 0; code < type_choice_sheath_designs; ++code)
        designs << engineering::manteluitvoering_nr_to_text(code, false);
    sheath->set_items(designs);
    sheath->set_item_index(kept_sheath);
}

ZudedTypeAnswers TWizard_velmokeuze_al_form::answers() const
{
    const auto answer = [this](const char *name) { return require<platform::RadioGroup>(QString::fromLatin1(name))->item_index(); };
    ZudedTypeAnswers a;
    a.material = answer("RG_CuAl");
    a.insulation = answer("RG_isolatie");
    a.voltage = answer("RG_10kV");
    a.flexibility = answer("RG_flexibel");
    a.fire = answer("RG_funktiebehoud");
    a.flat_ribbon = answer("RG_vlakbandvelmo");
    a.screen = answer("RG_afgeschermd");
    a.cores = answer("RG_multicore");
    a.earth_neutral = answer("RG_nulaarde");
    a.sheath = answer("RG_manteluitvoering");
    a.life = answer("RG_korterelevensduur");
    return a;
}

void TWizard_velmokeuze_al_form::zet_RGs()
{
    const ZudedTypeQuestions q = zuded_type_questions(answers(), model::program_state().advanced_version_advancedmode);
    const auto show = [this](const char *name, bool shown) { require<QWidget>(QString::fromLatin1(name))->setVisible(shown); };
    show("RG_CuAl", true);
    show("L_CuAl", true);
    show("B_Reset", q.reset);
    show("RG_isolatie", q.insulation);
    show("L_isolatie1", q.line_insulation);
    show("RG_10kV", q.voltage);
    show("L_10kV", q.line_voltage);
    show("RG_flexibel", q.flexibility);
    show("L_flexibel", q.line_flexibility);
    show("RG_funktiebehoud", q.fire);
    show("L_functiebehoud", q.line_fire);
    show("RG_vlakbandvelmo", q.flat_ribbon);
    show("L_vlakbandvelmo", q.line_flat_ribbon);
    show("RG_afgeschermd", q.screen);
    show("L_isolatie2", q.line_screen);
    show("L_afgeschermd_lijn", q.line_screen);
    show("RG_multicore", q.cores);
    show("L_multicore", q.line_cores);
    show("RG_nulaarde", q.earth_neutral);
    show("L_nulaarde", q.line_earth_neutral);
    show("RG_manteluitvoering", q.sheath);
    show("L_manteluitvoering", q.line_sheath);
    show("RG_korterelevensduur", q.life);
    show("L_korterelevensduur", q.line_life);

    // OK stands to the right of the last question of the chain.
    auto *ok = require<QPushButton>(QStringLiteral("B_close"));
    const bool after_life = require<QWidget>(QStringLiteral("RG_korterelevensduur"))->isVisibleTo(this);
    auto *row = require<QBoxLayout>(after_life ? QStringLiteral("layout_korterelevensduur") : QStringLiteral("layout_nulaarde"));
    auto *other = require<QBoxLayout>(after_life ? QStringLiteral("layout_nulaarde") : QStringLiteral("layout_korterelevensduur"));
    if (row->indexOf(ok) < 0) {
        other->removeWidget(ok);
        row->addWidget(ok);
    }
    row->setAlignment(ok, Qt::AlignTop);
    ok->setVisible(q.ok);
}

TWizard_velmokeuze_al_form &Wizard_velmokeuze_al_form()
{
    QPointer<TWizard_velmokeuze_al_form> &form = type_choice_form_pointer();
    if (!form) {
        form = new TWizard_velmokeuze_al_form;
        texts::zet_teksten_van_venster(form->objectName());
        form->vul();
        Wizard_velmokeuze_reset();
    }
    return *form;
}

void release_Wizard_velmokeuze_al_form() { delete type_choice_form_pointer().data(); }

void Wizard_velmokeuze_reset()
{
    TWizard_velmokeuze_al_form &form = Wizard_velmokeuze_al_form();
    for (const char *name : type_choice_reset_groups)
        form.require<platform::RadioGroup>(QString::fromLatin1(name))->set_item_index(-1);
    form.zet_RGs();
}

bool do_Wizard_velmokeuze(int module, int context, const QString &text, model::lijst2 &zuded, bool introduction)
{
    type_choice_zlk = zuded;
    if (introduction && model::mag_tonen(model::NoticeFlag::getoond_wizard_velmotype_opstart)) {
        services::Boodschap notice;
        notice.kind = services::soort_info;
        notice.set_texts(QStringLiteral("dialogs.Wizard_velmokeuze_al_form.1"));
        const int pressed = services::boodschap(notice);
        if (pressed == 7)
            return false;
        if (pressed == 2)
            model::niet_meer_tonen(model::NoticeFlag::getoond_wizard_velmotype_opstart);
    }
    TWizard_velmokeuze_al_form &form = Wizard_velmokeuze_al_form();
    form.vul();
    form.zet_RGs();
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 21); colour != 999)
        for (const char *name : type_choice_groups)
            platform::set_colour(form.require<QWidget>(QString::fromLatin1(name)), colour);
    if (form.show_modal() != platform::modal_ok)
        return false;
    model::lijst2 &k = type_choice_zlk;
    k.velmotype_serienr = bepaal_resultaat_wizard_velmokeuze(form.answers(), k);
    model::velmotype_serienr_naar_volgnr(module, context, text, k, true);
    k.temp_core_maxbedrijfstemp = model::velmotypen()[k.velmotype_volgnr].velmomaxbedrijfstemp;
    zuded = k;
    return true;
}

} // namespace velmo::dialogs
