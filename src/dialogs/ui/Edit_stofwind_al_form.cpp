#include "dialogs/ui/Edit_stofwind_al_form.h"

#include "engineering/rating_series.h"
#include "model/lijst2.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_change.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_stofwind_al_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSlider>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velmo::dialogs {

namespace {

model::lijst2 zlk_stofwind;

const platform::StateReset stofwind_working_reset([] { zlk_stofwind = {}; });

QPointer<TEdit_stofwind_al_form> &stofwind_form_pointer()
{
    static QPointer<TEdit_stofwind_al_form> form;
    return form;
}

// The three effects: the name part of their controls, their switch and fraction.
struct Effect {
    const char *name;
    int model::lijst2::*on;
    double model::lijst2::*fraction;
};
constexpr Effect effects[] = {
    {"altijdwind", &model::lijst2::eris_altijdwind, &model::lijst2::eris_altijdwind_faktor},
    {"zon", &model::lijst2::eris_zon, &model::lijst2::eris_zon_faktor},
    {"laagstof", &model::lijst2::eris_laagstof, &model::lijst2::eris_laagstof_faktor},
};

QString control_name(const char *prefix, const char *effect, const char *suffix = "")
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(effect) + QString::fromLatin1(suffix);
}

// The slider's hint in the interface language; other languages keep the hint they have.
std::optional<QString> slider_hint(const char *effect, int position)
{
    const int language = services::taal;
    if (language < 0 || language > 2)
        return std::nullopt;
    // The sun's factor is a share of full sunshine.
    return services::catalogue_text(qstrcmp(effect, "zon") == 0 ? u"dialogs.Edit_stofwind_al_form.sun_factor_hint"
                                                                : u"dialogs.Edit_stofwind_al_form.factor_hint",
                                    language, {services::double_to_label(position / 100.0, false, false, 0, 0)});
}

} // namespace

TEdit_stofwind_al_form::TEdit_stofwind_al_form(QWidget *parent) : Form(QStringLiteral("Edit_stofwind_al_form"), parent)
{
    Ui::Edit_stofwind_al_form ui;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (const Effect &effect : effects) {
        auto *box = require<QCheckBox>(control_name("CB_eris_", effect.name));
        platform::on_user_change(box, [this, box, effect] {
            zlk_stofwind.*effect.on = box->isChecked() ? 1 : 0;
            zet_componenten_stofwind();
        });
        const char *name = effect.name;
        connect(require<QSlider>(control_name("TB_eris_", name)), &QSlider::valueChanged, this, [this, name] { slider_moved(name); });
    }
    // The best expected values: wind at its maximum, a thick layer of dust; the sun stays.
    on_click(ui.B_default, [this] {
        require<QSlider>(QStringLiteral("TB_eris_altijdwind"))->setValue(100);
        require<QSlider>(QStringLiteral("TB_eris_laagstof"))->setValue(90);
        zet_componenten_stofwind();
    });
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

void TEdit_stofwind_al_form::slider_moved(const char *effect)
{
    auto *slider = require<QSlider>(control_name("TB_eris_", effect));
    if (const auto hint = slider_hint(effect, slider->value()))
        platform::set_hint(slider, *hint);
    require<QLabel>(control_name("L_eris_", effect, "2"))->setText(QString::number(slider->value()) + QStringLiteral(" %"));
}

void TEdit_stofwind_al_form::vul(int module)
{
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        platform::set_colour(require<QWidget>(QStringLiteral("P_Edit_stofwind")), colour);
    for (const Effect &effect : effects) {
        require<QCheckBox>(control_name("CB_eris_", effect.name))->setChecked(zlk_stofwind.*effect.on == 1);
        // Halves go to the even position; the slider's range holds a fraction outside 0 to 1.
        const double position = std::nearbyint(zlk_stofwind.*effect.fraction * 100);
        auto *slider = require<QSlider>(control_name("TB_eris_", effect.name));
        slider->setValue(int(std::clamp(std::isfinite(position) ? position : 0.0, 0.0, 100.0)));
        slider_moved(effect.name);
    }
    zet_componenten_stofwind();
    require<QWidget>(QStringLiteral("B_cancel"))->setFocus();
}

void TEdit_stofwind_al_form::zet_componenten_stofwind()
{
    bool any = false;
    for (const Effect &effect : effects) {
        const bool on = require<QCheckBox>(control_name("CB_eris_", effect.name))->isChecked();
        any = any || on;
        for (const QString &name : {control_name("TB_eris_", effect.name), control_name("L_eris_", effect.name, "1"), control_name("L_eris_", effect.name, "2")})
            require<QWidget>(name)->setVisible(on);
        slider_moved(effect.name);
    }
    require<QWidget>(QStringLiteral("L_stofwind_effect"))->setVisible(any);
    require<QWidget>(QStringLiteral("B_default"))->setVisible(any);
}

TEdit_stofwind_al_form &Edit_stofwind_al_form()
{
    QPointer<TEdit_stofwind_al_form> &form = stofwind_form_pointer();
    if (!form) {
        form = new TEdit_stofwind_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_stofwind_al_form() { delete stofwind_form_pointer().data(); }

void doe_edit_stofwind_al(int module, model::lijst2 &zuded)
{
    zlk_stofwind = zuded;
    TEdit_stofwind_al_form &form = Edit_stofwind_al_form();
    form.vul(module);
    if (form.show_modal() != platform::modal_ok)
        return;
    for (const Effect &effect : effects) {
        zlk_stofwind.*effect.fraction = form.require<QSlider>(control_name("TB_eris_", effect.name))->value() / 100.0;
        zuded.*effect.on = zlk_stofwind.*effect.on;
        zuded.*effect.fraction = zlk_stofwind.*effect.fraction;
    }
}

} // namespace velmo::dialogs
