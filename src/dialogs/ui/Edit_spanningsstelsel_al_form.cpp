#include "dialogs/ui/Edit_spanningsstelsel_al_form.h"

#include "dialogs/ui/earthing_diagram.h"
#include "dialogs/ui/language_pick.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "engineering/transformer_choice.h"
#include "model/circuit_codes.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/size_series.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/control_roles.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/ui/help_keys.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_spanningsstelsel_al_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_edit_spanningsstelsel;

const platform::StateReset earthing_working_copy_reset([] { basis_geg_edit_spanningsstelsel = {}; });

QPointer<TEdit_spanningsstelsel_al_form> &earthing_pointer()
{
    static QPointer<TEdit_spanningsstelsel_al_form> form;
    return form;
}

// The two earth resistances being typed; closing writes them into the caller's zuded.
model::lijst2 &aarde_werk()
{
    static model::lijst2 zuded;
    return zuded;
}

QString resistance_text(double value) { return services::double_to_label(value, false, false, 0, 0); }

bool heeft_pe(const model::lijst2 &k) { return k.aarde >= 1 || k.afgeschermd >= 1; }

// The flag for earthed extraneous parts that goes with a system the user just chose.
bool standaard_vreemde_delen(int index)
{
    const model::lijst1 &b = basis_geg_edit_spanningsstelsel;
    return index == 2 ? b.TT_IT_vreemde_delengeaard_default_IT : b.TT_IT_vreemde_delengeaard_default_TT;
}

} // namespace

TEdit_spanningsstelsel_al_form::TEdit_spanningsstelsel_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_spanningsstelsel_al_form"), parent),
      ui_(std::make_unique<Ui::Edit_spanningsstelsel_al_form>()), binder_(working_copy_binder())
{
    Ui::Edit_spanningsstelsel_al_form &ui = *ui_;
    setup_ui(ui);
    // A resistance that is no number is refused and the zuded keeps the one it had.
    binder_->bind({.control = ui.E_aardverspreidingsweerstand,
                   .field = model::field_of(aarde_werk, "aardverspreidingsweerstand"),
                   .format = resistance_text});
    binder_->bind({.control = ui.E_extraAardedraadweerstand_R,
                   .field = model::field_of(aarde_werk, "extraAardedraadweerstand_R"),
                   .format = resistance_text});
    close_when_entries_accepted(*this, ui.B_close, *binder_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The screen texts replace these with the user's language; the item order is the stored one.
    ui.RG_spanningsstelsel->set_items({QStringLiteral("TN"), QStringLiteral("TT"), QStringLiteral("IT")});
    ui.RG_spanningsstelsel_TN->set_items({QStringLiteral("TN-C"), QStringLiteral("TN-S")});
    ui.RG_aanraakveilig->set_items({QStringLiteral("no"), QStringLiteral("yes"), QStringLiteral("standard")});
    ui.RG_lichaamsvochtigheid->set_items({QStringLiteral("graphics touch safe"), QStringLiteral("BB1: Dry (normal)"),
                                          QStringLiteral("BB2: Wet (special care)"),
                                          QStringLiteral("BB3: Under water (special care)")});
    ui.RG_medischeruimte->set_items({QStringLiteral("no"), QStringLiteral("yes")});
    services::keys_open_help(*this);
    connect(ui.RG_spanningsstelsel, &platform::RadioGroup::user_changed, this,
            [this, group = ui.RG_spanningsstelsel, box = ui.CB_TT_IT_vreemde_delengeaard] {
                if (group->item_index() >= 1)
                    box->setChecked(standaard_vreemde_delen(group->item_index()));
                show_schema();
            });
    connect(ui.RG_spanningsstelsel_TN, &platform::RadioGroup::user_changed, this, [this] {
        show_schema();
        if (!isVisible() || !model::mag_tonen(model::NoticeFlag::getoond_TN_S_wordt_niet_bewaard))
            return;
        const int answer = services::toon_bericht(QStringLiteral("dialogs.earthing_system.tn_c_or_s_picture_only"));
        if (answer == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_TN_S_wordt_niet_bewaard);
    });
    connect(ui.RG_aanraakveilig, &platform::RadioGroup::user_changed, this, [this] { show_schema(); });
    set_help_action(this, [] {
        services::info_help_reset();
        services::infoHelp = QStringLiteral("General.stroomstelsel");
    });
    const model::ProgramState &s = model::program_state();
    platform::apply_edit_colours(*this, {s.Kleur_edit, s.Kleur_edit_font, s.Kleur_resultaat_edit, s.Kleur_resultaat_edit_font});
}

void TEdit_spanningsstelsel_al_form::show_schema()
{
    const int system = ui_->RG_spanningsstelsel->item_index();
    const bool tn = system == 0, tt = system == 1;
    ui_->RG_spanningsstelsel_TN->setVisible(tn);
    ui_->CB_TT_IT_vreemde_delengeaard->setVisible(system == 1 || system == 2);
    // The second fault in IT is checked as in TN, on one protective conductor.
    ui_->L_IT_gezamenlijk_geaard->setVisible(system == 2);
    const bool tn_s = ui_->RG_spanningsstelsel_TN->item_index() == 1;
    ui_->IMG_schema
        ->set_system(tn ? (tn_s ? EarthingSystem::tn_s : EarthingSystem::tn_c) : tt ? EarthingSystem::tt : EarthingSystem::it);
    const bool touch = ui_->RG_aanraakveilig->item_index() >= 1;
    ui_->RG_lichaamsvochtigheid->setVisible(touch);
    ui_->RG_medischeruimte->setVisible(touch);
    for (QWidget *earth : std::initializer_list<QWidget *>{ui_->E_aardverspreidingsweerstand, ui_->L_aardverspreidingsweerstand1,
                                                          ui_->L_aardverspreidingsweerstand2})
        earth->setVisible(tt);
    adjustSize();
}

TEdit_spanningsstelsel_al_form::~TEdit_spanningsstelsel_al_form() = default;

TEdit_spanningsstelsel_al_form &Edit_spanningsstelsel_al_form()
{
    QPointer<TEdit_spanningsstelsel_al_form> &form = earthing_pointer();
    if (!form) {
        form = new TEdit_spanningsstelsel_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_spanningsstelsel_al_form() { delete earthing_pointer().data(); }

void do_voorbereiden_en_openen_aanrakingsveilig(int module, int stelsel_index, model::lijst1 &basis, model::lijst2 &zlk)
{
    model::lijst1 &b = basis_geg_edit_spanningsstelsel;
    b = basis;
    const int stored = b.stelsel;
    b.stelsel = stelsel_index + 1;
    TEdit_spanningsstelsel_al_form &form = Edit_spanningsstelsel_al_form();
    Ui::Edit_spanningsstelsel_al_form &ui = form.ui();
    ui.RG_spanningsstelsel->set_item_index(stelsel_index);
    ui.RG_aanraakveilig->set_item_index(b.aanraak_veilig);
    ui.RG_lichaamsvochtigheid->set_item_index(b.lichaamsvochtigheid);
    ui.RG_medischeruimte->set_item_index(b.medisch ? 1 : 0);
    ui.CB_TT_IT_vreemde_delengeaard
        ->setChecked(b.stelsel == stored ? b.TT_IT_vreemde_delengeaard : standaard_vreemde_delen(stelsel_index));
    aarde_werk().aardverspreidingsweerstand = zlk.aardverspreidingsweerstand;
    aarde_werk().extraAardedraadweerstand_R = zlk.extraAardedraadweerstand_R;
    form.binder().fill_all();
    // The contact resistance is shown for the single zuded only, and only for a valid size.
    int size = zlk.doorsnedenr;
    const bool contact = module == 1 && model::check_doorsnedenr(1, 0, QString(), 0, 8139, 1320, size, false);
    for (QWidget *part : std::initializer_list<QWidget *>{ui.L_kontaktweerstand, ui.L_kontaktweerstand2, ui.E_kontaktweerstand})
        part->setVisible(contact);
    if (contact)
        ui.E_kontaktweerstand
            ->setText(services::double_to_label(engineering::bereken_kontaktweerstand(1, 0, QString(), zlk) * 1000, false,
                                                false, 0, 0));
    ui.RG_spanningsstelsel_TN->set_item_index(stelsel_index == 0 && heeft_pe(zlk) && zlk.nul >= 1 ? 1 : 0);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        platform::set_colour(&form, colour);
    form.show_schema();
    form.show_modal();

    // Closing, whichever way the form was closed.
    b.stelsel = ui.RG_spanningsstelsel->item_index() + 1;
    b.aanraak_veilig = ui.RG_aanraakveilig->item_index();
    b.lichaamsvochtigheid = ui.RG_lichaamsvochtigheid->item_index();
    b.medisch = ui.RG_medischeruimte->item_index() == 1;
    b.TT_IT_vreemde_delengeaard = ui.CB_TT_IT_vreemde_delengeaard->isChecked();
    // The close box ends an entry still open as OK does: a text that is no number is refused.
    form.binder().finish_pending();
    zlk.aardverspreidingsweerstand = aarde_werk().aardverspreidingsweerstand;
    zlk.extraAardedraadweerstand_R = aarde_werk().extraAardedraadweerstand_R;
    if (model::is_TN(b) && ui.RG_spanningsstelsel_TN->item_index() == 1 && (zlk.nul == 0 || !heeft_pe(zlk))) {
        engineering::meld(engineering::kind_warning, QString(),
                          engineering::bericht_teksten(QStringLiteral("dialogs.earthing_system.tn_s_needs_earth_and_neutral")));
        if (!heeft_pe(zlk))
            zlk.aarde = 1;
        if (zlk.nul == 0)
            zlk.nul = 1;
    }
    if (model::is_IT(b) && zlk.nul >= 1 && b.fasen_is_3)
        engineering::meld(engineering::kind_information, QString(),
                          engineering::bericht_teksten(QStringLiteral("dialogs.earthing_system.it_mostly_no_neutral")));
    // In Belgium touch safety is required; the user may read the help and is asked again.
    while (services::land == 11 && b.aanraak_veilig != 1) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.earthing_system.touch_safe_required"));
        if (answer == 7)
            b.aanraak_veilig = 1;
        if (answer != 2)
            break;
        services::info_help_reset();
        services::infoHelp = QStringLiteral("velmou1.CbB_aanraakveilig");
        services::load_help_text(Qt::Key_F1);
    }
    basis = b;
}

} // namespace velmo::dialogs
