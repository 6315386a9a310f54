#include "dialogs/ui/Wizard_enkeladerig_al_form.h"

#include "dialogs/single_core_arrangement.h"
#include "dialogs/ui/single_core_picture.h"
#include "engineering/rating_series.h"
#include "engineering/zuded_texts.h"
#include "engineering/zuded_type_row.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/velmotype.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/ui/help_keys.h"
#include "sizing/questions_ground.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_enkeladerig_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_wizard_enkeladerig;
model::lijst2 zlk_wizard_enkeladerig;
model::lijst2 zlk_Wizard_enkeladerig_r2;
model::lijst5 schakeling_Wizard_enkeladerig;

const platform::StateReset single_core_copy_reset([] {
    basis_geg_wizard_enkeladerig = {};
    zlk_wizard_enkeladerig = {};
    zlk_Wizard_enkeladerig_r2 = {};
    schakeling_Wizard_enkeladerig = {};
});

QPointer<TWizard_enkeladerig_al_form> &single_core_pointer()
{
    static QPointer<TWizard_enkeladerig_al_form> form;
    return form;
}

// The laying methods and screens in the program's words, as the zuded window lists them.
void vul_keuzelijsten(QComboBox *methods, QComboBox *screens)
{
    methods->clear();
    for (int code = 1; code <= 20; ++code) {
        const QString method = engineering::legwijze_nr_naar_text(code, 0, false).trimmed();
        if (!method.isEmpty())
            methods->addItem(method);
    }
    screens->clear();
    screens->addItem(engineering::omzetten_afgeschermd_naar_tekst(0));
    for (int index = 1; engineering::omzetten_CbB_afscherming_naar_afgeschermd(index) != 0; ++index)
        screens->addItem(engineering::omzetten_afgeschermd_naar_tekst(engineering::omzetten_CbB_afscherming_naar_afgeschermd(index)));
}

} // namespace

TWizard_enkeladerig_al_form::TWizard_enkeladerig_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_enkeladerig_al_form"), parent), ui_(std::make_unique<Ui::Wizard_enkeladerig_al_form>())
{
    setup_ui(*ui_);
    services::keys_open_help(*this);
    ui_->RG_enkeladerig->set_columns(enkeladerig_arrangementen);
    ui_->RG_enkeladerig->set_items(QStringList(enkeladerig_arrangementen, QString()));
    // Each radio button stands centred under its picture.
    if (auto *grid = qobject_cast<QGridLayout *>(ui_->RG_enkeladerig->layout())) {
        for (int column = 0; column < enkeladerig_arrangementen; ++column)
            grid->setColumnStretch(column, 1);
        for (QAbstractButton *button : ui_->RG_enkeladerig->findChildren<QAbstractButton *>())
            grid->setAlignment(button, Qt::AlignHCenter);
    }
    ui_->L_toelichting->setVisible(false);
    ui_->L_tabel_verwijzing->setVisible(false);
    ui_->CB_MS_afgeschermd_nietcrossbonding->setVisible(false);
    // The screen texts replace these with the user's language.
    ui_->CbB_een_aderig->addItems({QStringLiteral("no"), QStringLiteral("yes")});
    vul_keuzelijsten(ui_->CbB_velmo_legwijze, ui_->CbB_afscherming);
    on_texts_renewed([this] {
        platform::keeping_choices(*this, [this] { vul_keuzelijsten(ui_->CbB_velmo_legwijze, ui_->CbB_afscherming); });
    });

    for (SingleCorePicture *picture : {ui_->Image0, ui_->Image1, ui_->Image2, ui_->Image3, ui_->Image4, ui_->Image5})
        connect(picture, &SingleCorePicture::clicked, this, [this, picture] { kies_arrangement(picture->arrangement()); });
    // The copy takes the arrangement at once, so that refilling the controls after another
    // change keeps what the user chose.
    connect(ui_->RG_enkeladerig, &platform::RadioGroup::user_changed, this,
            [this, group = ui_->RG_enkeladerig] { kies_arrangement(group->item_index()); });
    connect(ui_->CbB_afscherming, &QComboBox::activated, this, [this](int index) {
        zlk_wizard_enkeladerig.afgeschermd = engineering::omzetten_CbB_afscherming_naar_afgeschermd(index);
        controls_naar_form();
    });
    connect(ui_->CbB_velmo_legwijze, &QComboBox::activated, this, [this](int index) {
        // Moving into or out of the ground asks what follows from it, on the copies only.
        sizing::doe_zlk_aanpassen_voorindegrond(zlk_wizard_enkeladerig, zlk_Wizard_enkeladerig_r2,
                                                schakeling_Wizard_enkeladerig, false, index);
        controls_naar_form();
    });
    connect(ui_->CbB_een_aderig, &QComboBox::activated, this, [this](int index) {
        model::lijst2 &k = zlk_wizard_enkeladerig;
        k.een_aderig = index != 0;
        const int property = engineering::velmotype_of(k).enkeladerig;
        if (enkeladerig_tegen_type(k.een_aderig, property)) {
            services::toon_bericht(u"dialogs.single_core.does_not_match_type");
            k.een_aderig = property == 1;
        }
        controls_naar_form();
    });
}

TWizard_enkeladerig_al_form::~TWizard_enkeladerig_al_form() = default;

void TWizard_enkeladerig_al_form::controls_naar_form()
{
    const model::lijst2 &k = zlk_wizard_enkeladerig;
    auto *methods = ui_->CbB_velmo_legwijze;
    methods->setCurrentIndex(std::clamp(k.legwijze - 1, -1, methods->count() - 1));
    const QString table = enkeladerig_tabel(k);
    ui_->L_tabel->setText(table.isEmpty() ? QString()
                                  : ui_->L_tabel_verwijzing->text() + QLatin1Char(' ') + table);
    ui_->CbB_afscherming->setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(k.afgeschermd));
    auto *cross_bonding = ui_->CB_MS_afgeschermd_nietcrossbonding;
    cross_bonding->setVisible(toon_MS_nietcrossbonding(k, basis_geg_wizard_enkeladerig.Unet));
    cross_bonding->setChecked(k.MS_afgeschermd_nietcrossbonding);
    ui_->CbB_een_aderig->setCurrentIndex(k.een_aderig ? 1 : 0);
    auto *group = ui_->RG_enkeladerig;
    group->set_item_index(enkeladerig_arrangement(k, group->item_index()));
}

void TWizard_enkeladerig_al_form::kies_arrangement(int entry)
{
    zet_enkeladerig_arrangement(zlk_wizard_enkeladerig, entry);
    ui_->RG_enkeladerig->set_item_index(entry);
}

void TWizard_enkeladerig_al_form::form_naar_copy()
{
    model::lijst2 &k = zlk_wizard_enkeladerig;
    k.legwijze = ui_->CbB_velmo_legwijze->currentIndex() + 1;
    k.afgeschermd = engineering::omzetten_CbB_afscherming_naar_afgeschermd(
        ui_->CbB_afscherming->currentIndex());
    k.MS_afgeschermd_nietcrossbonding = ui_->CB_MS_afgeschermd_nietcrossbonding->isChecked();
    zet_enkeladerig_arrangement(k, ui_->RG_enkeladerig->item_index());
}

TWizard_enkeladerig_al_form &Wizard_enkeladerig_al_form()
{
    QPointer<TWizard_enkeladerig_al_form> &form = single_core_pointer();
    if (!form) {
        form = new TWizard_enkeladerig_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_enkeladerig_al_form() { delete single_core_pointer().data(); }

bool doe_wizard_enkeladerig(int module, const model::lijst1 &base, model::lijst2 &route1, const model::lijst2 &route2,
                            const model::lijst5 &device)
{
    basis_geg_wizard_enkeladerig = base;
    zlk_wizard_enkeladerig = route1;
    zlk_Wizard_enkeladerig_r2 = route2;
    schakeling_Wizard_enkeladerig = device;
    TWizard_enkeladerig_al_form &form = Wizard_enkeladerig_al_form();
    form.controls_naar_form();
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        platform::set_colour(form.ui().Panel5, colour);
    if (form.show_modal() != platform::modal_ok)
        return false;
    form.form_naar_copy();
    route1 = zlk_wizard_enkeladerig;
    return true;
}

} // namespace velmo::dialogs
