#include "dialogs/ui/Edit_aantalbanen_ernaastonder_al_form.h"

#include "engineering/rating_series.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_change.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/number_text.h"
#include "sizing/screen_derating.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_aantalbanen_ernaastonder_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>

namespace velmo::dialogs {

namespace {

model::lijst2 edit_aantalbanen_ernaastonder_zlk;

const platform::StateReset trays_working_reset([] { edit_aantalbanen_ernaastonder_zlk = {}; });

QPointer<TEdit_aantalbanen_ernaastonder_al_form> &trays_form_pointer()
{
    static QPointer<TEdit_aantalbanen_ernaastonder_al_form> form;
    return form;
}

model::lijst2 &working() { return edit_aantalbanen_ernaastonder_zlk; }

constexpr int trays_ground_method = 6;

// The counts the lists offer.
constexpr int max_banen = 6;

// The setting is meant for cables above ground; in the ground the several-ducts setting says
// more. Until the user asks not to see it again; "open help" shows the help and then the
// notice once more.
void meld_indegrond()
{
    for (;;) {
        if (!model::mag_tonen(model::NoticeFlag::getoond_aantalbanen_ernaastonder_versusindegrond))
            return;
        const int pressed = services::toon_bericht(QStringLiteral("dialogs.Edit_aantalbanen_ernaastonder_al_form.1"));
        if (pressed == platform::ResultFirst)
            return;
        if (pressed == platform::ResultSecond) {
            model::niet_meer_tonen(model::NoticeFlag::getoond_aantalbanen_ernaastonder_versusindegrond);
            return;
        }
        services::fill_help_reference(QStringLiteral("toekennen_CB_meerderebuizenindegrondMouseEnter"));
        services::load_help_text(Qt::Key_F1);
    }
}

} // namespace

TEdit_aantalbanen_ernaastonder_al_form::TEdit_aantalbanen_ernaastonder_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_aantalbanen_ernaastonder_al_form"), parent)
{
    Ui::Edit_aantalbanen_ernaastonder_al_form ui;
    setup_ui(ui);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    for (QComboBox *box : {ui.CbB_aantalbanen_eronder, ui.CbB_aantalbanen_ernaast})
        for (int count = 0; count <= max_banen; ++count)
            box->addItem(QString::number(count));
    const auto count_changed = [this](QComboBox *box, int model::lijst2::*field) {
        platform::on_user_change(box, [this, box, field] {
            working().*field = int(model::read_typed_whole_number(services::komma_naar_punt(box->currentText())).value);
            tonen_plaatjes_rechts();
        });
    };
    count_changed(ui.CbB_aantalbanen_eronder, &model::lijst2::aantalbanen_eronder);
    count_changed(ui.CbB_aantalbanen_ernaast, &model::lijst2::aantalbanen_ernaast);
    model::lijst2 &k = working();
    const auto spacing = [this](QCheckBox *box, const char *name, const char *other, int &answer, int value) {
        platform::on_user_change(box, [this, name, other, &answer, value] { spacing_clicked(name, other, answer, value); });
    };
    spacing(ui.CB_eronder_minderdan, "CB_eronder_minderdan", "CB_eronder_meerdan", k.aantalbanen_eronder_afstandmeerminder, -1);
    spacing(ui.CB_eronder_meerdan, "CB_eronder_meerdan", "CB_eronder_minderdan", k.aantalbanen_eronder_afstandmeerminder, 1);
    spacing(ui.CB_ernaast_minderdan, "CB_ernaast_minderdan", "CB_ernaast_meerdan", k.aantalbanen_ernaast_afstandmeerminder, -1);
    spacing(ui.CB_ernaast_meerdan, "CB_ernaast_meerdan", "CB_ernaast_minderdan", k.aantalbanen_ernaast_afstandmeerminder, 1);
    spacing(ui.CB_geenluchtstroom, "CB_geenluchtstroom", "CB_welluchtstroom", k.aantalbanen_ernaastonder_welgeenluchtstroom, -1);
    spacing(ui.CB_welluchtstroom, "CB_welluchtstroom", "CB_geenluchtstroom", k.aantalbanen_ernaastonder_welgeenluchtstroom, 1);
    on_click(ui.P_ernaastonder, [] { services::info_help_reset(); });
    set_key_preview(true);
    on_key([](QKeyEvent &event) {
        services::load_help_text(event.key());
        return false;
    });
}

// The answers of one pair exclude each other: ticking one unticks the other.
void TEdit_aantalbanen_ernaastonder_al_form::spacing_clicked(const char *box, const char *other, int &answer, int ticked_value)
{
    require<QWidget>(QStringLiteral("B_close"))->setFocus();
    const bool ticked = require<QCheckBox>(QString::fromLatin1(box))->isChecked();
    answer = ticked ? ticked_value : 0;
    if (ticked)
        require<QCheckBox>(QString::fromLatin1(other))->setChecked(false);
    tonen_plaatjes_rechts();
}

void TEdit_aantalbanen_ernaastonder_al_form::vul(int module)
{
    model::lijst2 &k = working();
    require<QComboBox>(QStringLiteral("CbB_aantalbanen_eronder"))->setCurrentIndex(qBound(0, k.aantalbanen_eronder, max_banen));
    require<QComboBox>(QStringLiteral("CbB_aantalbanen_ernaast"))->setCurrentIndex(qBound(0, k.aantalbanen_ernaast, max_banen));
    const auto tick = [this](const char *name, bool on) { require<QCheckBox>(QString::fromLatin1(name))->setChecked(on); };
    tick("CB_eronder_minderdan", k.aantalbanen_eronder_afstandmeerminder <= -1);
    tick("CB_eronder_meerdan", k.aantalbanen_eronder_afstandmeerminder >= 1);
    tick("CB_ernaast_minderdan", k.aantalbanen_ernaast_afstandmeerminder <= -1);
    tick("CB_ernaast_meerdan", k.aantalbanen_ernaast_afstandmeerminder >= 1);
    if (k.legwijze == trays_ground_method)
        k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        platform::set_colour(require<QWidget>(QStringLiteral("P_ernaastonder")), colour);
    tonen_plaatjes_rechts();
}

void TEdit_aantalbanen_ernaastonder_al_form::tonen_plaatjes_rechts()
{
    model::lijst2 &k = working();
    const bool ground = k.legwijze == trays_ground_method;
    const auto vis = [this](const QString &name, bool on) { require<QWidget>(name)->setVisible(on); };
    const auto tick = [this](const char *name, bool on) { require<QCheckBox>(QString::fromLatin1(name))->setChecked(on); };
    const int below = k.aantalbanen_eronder, beside = k.aantalbanen_ernaast;

    if (below == 0 && beside == 0) {
        tick("CB_geenluchtstroom", false);
        tick("CB_welluchtstroom", false);
        k.aantalbanen_ernaastonder_welgeenluchtstroom = 0;
    }
    // A pair of spacing boxes shows only where its trays exist above ground; a hidden answer is 0.
    const auto spacing_pair = [&](bool shown, int &answer, const char *less, const char *more) {
        vis(QString::fromLatin1(less), shown);
        vis(QString::fromLatin1(more), shown);
        if (!shown)
            answer = 0;
        tick(less, answer <= -1);
        tick(more, answer >= 1);
    };
    const bool below_shown = below >= 1 && !ground;
    const bool beside_shown = beside >= 1 && !ground;
    spacing_pair(below_shown, k.aantalbanen_eronder_afstandmeerminder, "CB_eronder_minderdan", "CB_eronder_meerdan");
    spacing_pair(beside_shown, k.aantalbanen_ernaast_afstandmeerminder, "CB_ernaast_minderdan", "CB_ernaast_meerdan");
    spacing_pair((below_shown || beside_shown) && !ground, k.aantalbanen_ernaastonder_welgeenluchtstroom, "CB_geenluchtstroom",
                 "CB_welluchtstroom");

    require<QLabel>(QStringLiteral("L_faktor"))
        ->setText(services::double_to_label(sizing::bereken_faktor_aantalbanen_ernaastonder(k), false, false, 0, 0));

    const bool vertical = k.vertikaalgelegd;
    vis(QStringLiteral("P_horz_banen"), !vertical);
    vis(QStringLiteral("P_vert_banen"), vertical);
    for (int x = 1; x <= 3; ++x)
        for (int y = 0; y <= 2; ++y)
            vis(QStringLiteral("P_%1%2").arg(x).arg(y), beside >= x - 1 && below >= y);
    for (int x = 1; x <= 6; ++x)
        for (int y = 0; y <= 2; ++y)
            vis(QStringLiteral("P_vert_%1%2").arg(x).arg(y), beside >= x - 1 && below >= y);
    vis(QStringLiteral("L_etc1"), beside >= 3);
    vis(QStringLiteral("L_etc2"), below >= 3);
    vis(QStringLiteral("L_vert_etc2"), below >= 3);
    for (const char *arrow : {"L_eronder_pijl1", "L_eronder_pijl2", "L_eronder_pijl3", "P_eronder_pijl1", "P_eronder_pijl2"})
        vis(QString::fromLatin1(arrow), below_shown);
    for (const char *arrow : {"L_vert_eronder_pijl1", "L_vert_eronder_pijl2", "L_vert_eronder_pijl3", "P_vert_eronder_pijl1", "P_vert_eronder_pijl2"})
        vis(QString::fromLatin1(arrow), below >= 1);
    vis(QStringLiteral("L_eronder_pijl22cm"), beside_shown);
    vis(QStringLiteral("L_vert_pijl"), beside_shown);
    // The other example of trays beside each other shows with trays beside in the horizontal layout.
    const bool other_example = beside >= 1 && !vertical;
    for (const char *name : {"P_andervoorbeeld_lijn", "L_voorbeeld", "P_andervoorbeeld"})
        vis(QString::fromLatin1(name), other_example);
    adjustSize();
}

TEdit_aantalbanen_ernaastonder_al_form &Edit_aantalbanen_ernaastonder_al_form()
{
    QPointer<TEdit_aantalbanen_ernaastonder_al_form> &form = trays_form_pointer();
    if (!form) {
        form = new TEdit_aantalbanen_ernaastonder_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_aantalbanen_ernaastonder_al_form() { delete trays_form_pointer().data(); }

void doe_aantalbanen_ernaastonder(int module, model::lijst2 &zuded)
{
    working() = zuded;
    if (working().legwijze == trays_ground_method)
        meld_indegrond();
    TEdit_aantalbanen_ernaastonder_al_form &form = Edit_aantalbanen_ernaastonder_al_form();
    form.vul(module);
    if (form.show_modal() == platform::modal_ok)
        zuded = working();
}

} // namespace velmo::dialogs
