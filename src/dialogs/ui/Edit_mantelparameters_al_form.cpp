#include "dialogs/ui/Edit_mantelparameters_al_form.h"
#include "dialogs/ui/help_notes_popup.h"

#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "sizing/questions_support.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_mantelparameters_al_form.h"

#include <QKeyEvent>
#include <QPointer>

namespace velmo::dialogs {

namespace {

model::lijst2 zlk_edit_mantelparameters;

const platform::StateReset sheath_working_reset([] { zlk_edit_mantelparameters = {}; });

QPointer<TEdit_mantelparameters_al_form> &sheath_form_pointer()
{
    static QPointer<TEdit_mantelparameters_al_form> form;
    return form;
}

model::lijst2 &sheath_working() { return zlk_edit_mantelparameters; }

// A sheath of low thermal resistance lies outside the installation standards' tables.
void doe_manteluitvoering_verwerken(int execution)
{
    if (execution != 2 || !model::mag_tonen(model::NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u1))
        return;
    services::Boodschap notice;
    notice.kind = services::soort_info;
    notice.set_texts(QStringLiteral("dialogs.sheath.low_conductivity_not_in_standards"));
    notice.focus = 1;
    // "open help" opens the help of the execution box and shows the notice again.
    if (sizing::boodschap_met_helplus(notice, platform::ResultThird, QStringLiteral("Edit_mantelparameters_al.CbB_manteluitvoering")) ==
        platform::ResultSecond)
        model::zet_getoond(model::NoticeFlag::getoond_mantel_lagethermischeweerstand_niet_in_norm_u1, 1);
}

} // namespace

TEdit_mantelparameters_al_form::TEdit_mantelparameters_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_mantelparameters_al_form"), parent),
      ui_(std::make_unique<Ui::Edit_mantelparameters_al_form>())
{
    Ui::Edit_mantelparameters_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    binder_ = std::make_unique<model::RecordBinder>([] {}, [] {});
    binder_->bind({.control = ui.CbB_manteluitvoering,
                   .field = model::field_of(sheath_working, "manteleigenschappen.manteluitvoering"),
                   .reading = model::Reading::item_index,
                   .step = [](model::Change &change) { doe_manteluitvoering_verwerken(int(change.value)); },
                   .marks_stale = false,
                   .undo = false});
    binder_->bind({.control = ui.CbB_mantelkleur,
                   .field = model::field_of(sheath_working, "manteleigenschappen.mantelkleur"),
                   .reading = model::Reading::item_index,
                   .marks_stale = false,
                   .undo = false});
    binder_->bind({.control = ui.CB_mantelgeribbeldoppervlak,
                   .field = model::field_of(sheath_working, "manteleigenschappen.mantelgeribbeldoppervlak"),
                   .reading = model::Reading::checked,
                   .marks_stale = false,
                   .undo = false});
    on_click(ui.B_default, [this] {
        model::lijst270 &sheath = sheath_working().manteleigenschappen;
        sheath.manteluitvoering = 0;
        sheath.mantelkleur = 0;
        sheath.mantelgeribbeldoppervlak = 0;
        binder_->fill_all();
    });
    set_key_preview(true);
    install_help_notes_popup(*this, help_notes_items(ui));
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

TEdit_mantelparameters_al_form::~TEdit_mantelparameters_al_form() = default;

void TEdit_mantelparameters_al_form::fill()
{
    binder_->fill_all();
    ui_->B_default->setFocus();
}

TEdit_mantelparameters_al_form &Edit_mantelparameters_al_form()
{
    QPointer<TEdit_mantelparameters_al_form> &form = sheath_form_pointer();
    if (!form) {
        form = new TEdit_mantelparameters_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_mantelparameters_al_form() { delete sheath_form_pointer().data(); }

void doe_edit_mantelparameters_al(model::lijst2 &zuded)
{
    sheath_working() = zuded;
    TEdit_mantelparameters_al_form &form = Edit_mantelparameters_al_form();
    form.fill();
    if (form.show_modal() != platform::modal_ok)
        return;
    zuded.manteleigenschappen.manteluitvoering = sheath_working().manteleigenschappen.manteluitvoering;
    zuded.manteleigenschappen.mantelkleur = sheath_working().manteleigenschappen.mantelkleur;
    zuded.manteleigenschappen.mantelgeribbeldoppervlak = sheath_working().manteleigenschappen.mantelgeribbeldoppervlak;
}

} // namespace velmo::dialogs
