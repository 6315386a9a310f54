#include "dialogs/ui/Edit_naast_elkaar_ivmparallmeetellen_al_form.h"

#include "engineering/rating_series.h"
#include "model/lijst2.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_naast_elkaar_ivmparallmeetellen_al_form.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

namespace velmo::dialogs {

namespace {

model::lijst2 zlk_naast_elkaar_ivmparallmeetellen;

const platform::StateReset parallel_copy_reset([] { zlk_naast_elkaar_ivmparallmeetellen = {}; });

QPointer<TEdit_naast_elkaar_ivmparallmeetellen_al_form> &parallel_dialog_pointer()
{
    static QPointer<TEdit_naast_elkaar_ivmparallmeetellen_al_form> form;
    return form;
}

void parallel_box_help() { services::fill_help_reference(QStringLiteral("toekennen_CB_naast_elkaar_ivmparallmeetellenMouseEnter")); }

} // namespace

TEdit_naast_elkaar_ivmparallmeetellen_al_form::TEdit_naast_elkaar_ivmparallmeetellen_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_naast_elkaar_ivmparallmeetellen_al_form"), parent),
      ui_(std::make_unique<Ui::Edit_naast_elkaar_ivmparallmeetellen_al_form>())
{
    Ui::Edit_naast_elkaar_ivmparallmeetellen_al_form &ui = *ui_;
    setup_ui(ui);
    set_key_preview(true);
    QCheckBox *once = ui.CB_naast_elkaar_ivmparallmeetellen_1;
    QCheckBox *until = ui.CB_naast_elkaar_ivmparallmeetellen_totdat;
    QCheckBox *correction = ui.CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren;
    connect(once, &QCheckBox::clicked, this, [this, until](bool on) {
        if (on)
            until->setChecked(false);
        zet_controls_Edit_naast_elkaar_ivmparallmeetellen();
    });
    connect(until, &QCheckBox::clicked, this, [this, once](bool on) {
        if (on)
            once->setChecked(false);
        zet_controls_Edit_naast_elkaar_ivmparallmeetellen();
    });
    connect(ui.B_default, &QPushButton::clicked, this, [this, once, until, correction] {
        until->setChecked(true);
        once->setChecked(false);
        correction->setChecked(false);
        zet_controls_Edit_naast_elkaar_ivmparallmeetellen();
    });
    connect(ui.B_openhelp, &QPushButton::clicked, this, [] {
        parallel_box_help();
        services::load_help_text(Qt::Key_F1);
    });
    set_help_action(this, [] { parallel_box_help(); });
}

void TEdit_naast_elkaar_ivmparallmeetellen_al_form::zet_controls_Edit_naast_elkaar_ivmparallmeetellen()
{
    auto *once = ui_->CB_naast_elkaar_ivmparallmeetellen_1;
    auto *until = ui_->CB_naast_elkaar_ivmparallmeetellen_totdat;
    if (once->isChecked())
        until->setChecked(false);
    if (until->isChecked())
        once->setChecked(false);
    ui_->CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren
        ->setVisible(once->isChecked() || until->isChecked());
}

TEdit_naast_elkaar_ivmparallmeetellen_al_form::~TEdit_naast_elkaar_ivmparallmeetellen_al_form() = default;

TEdit_naast_elkaar_ivmparallmeetellen_al_form &Edit_naast_elkaar_ivmparallmeetellen_al_form()
{
    QPointer<TEdit_naast_elkaar_ivmparallmeetellen_al_form> &form = parallel_dialog_pointer();
    if (!form) {
        form = new TEdit_naast_elkaar_ivmparallmeetellen_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_naast_elkaar_ivmparallmeetellen_al_form() { delete parallel_dialog_pointer().data(); }

void doe__Edit_naast_elkaar_ivmparallmeetellen(int module, model::lijst2 &zuded)
{
    model::lijst2 &z = zlk_naast_elkaar_ivmparallmeetellen;
    z = zuded;
    TEdit_naast_elkaar_ivmparallmeetellen_al_form &form = Edit_naast_elkaar_ivmparallmeetellen_al_form();
    auto *once = form.ui().CB_naast_elkaar_ivmparallmeetellen_1;
    auto *until = form.ui().CB_naast_elkaar_ivmparallmeetellen_totdat;
    auto *correction = form.ui().CB_naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren;
    const int mode = z.naast_elkaar_ivmparallmeetellen;
    once->setChecked(mode == 1);
    until->setChecked(mode == 2);
    correction->setChecked(z.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren && (mode == 1 || mode == 2));
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 23); colour != 999)
        platform::set_colour(form.ui().Panel1, colour);
    form.zet_controls_Edit_naast_elkaar_ivmparallmeetellen();
    form.adjustSize();
    if (form.show_modal() == platform::modal_ok) {
        z.naast_elkaar_ivmparallmeetellen = once->isChecked() ? 1 : until->isChecked() ? 2 : 0;
        // The hidden correction box still counts, as it stood.
        z.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = correction->isChecked();
    } else {
        // Cancelling leaves the counting off, so that the caller's box is ticked only after a choice.
        z.naast_elkaar_ivmparallmeetellen = 0;
        z.naast_elkaar_ivmparallmeetellen_factornaastelkaarcorrigeren = false;
    }
    zuded = z;
}

} // namespace velmo::dialogs
