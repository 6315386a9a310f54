#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"

#include "dialogs/ui/ground_section.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "sizing/groundwater_wizard.h"
#include "sizing/questions_ground.h"
#include "sizing/questions_support.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_grondwaterpeil_al_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <cmath>

namespace velmo::dialogs {

namespace {

model::lijst1 wizard_grondwaterpeil_basis_geg;
model::lijst2 wizard_grondwaterpeil_zlk;

const platform::StateReset groundwater_copies_reset([] {
    wizard_grondwaterpeil_basis_geg = {};
    wizard_grondwaterpeil_zlk = {};
});

model::lijst230 &groundwater_answers() { return wizard_grondwaterpeil_zlk.grondwaterwizard; }

QPointer<TWizard_grondwaterpeil_al_form> &groundwater_wizard_pointer()
{
    static QPointer<TWizard_grondwaterpeil_al_form> form;
    return form;
}

using GroundwaterForm = Ui::Wizard_grondwaterpeil_al_form;

enum Depth { boundary, water_table, zuded_depth };
QLineEdit *GroundwaterForm::*const groundwater_depth_edits[] = {&GroundwaterForm::E_diepte_funicu_capillair,
                                                                &GroundwaterForm::E_diepte_grondwater, &GroundwaterForm::E_diepte_velmos};

// Each answer group with the answer it holds; all but the rain are soil kinds.
struct GroundwaterGroup {
    platform::RadioGroup *GroundwaterForm::*group;
    std::int32_t model::lijst230::*field;
};
constexpr GroundwaterGroup groundwater_groups[] = {
    {&GroundwaterForm::RG_regenval, &model::lijst230::regenval},
    {&GroundwaterForm::RG_pendulair, &model::lijst230::grondsoort_pendulair},
    {&GroundwaterForm::RG_funicu_capillair, &model::lijst230::grondsoort_funicu_capillair},
    {&GroundwaterForm::RG_grondwater, &model::lijst230::grondsoort_grondwater},
    {&GroundwaterForm::RG_backfill, &model::lijst230::grondsoort_backfill},
};

QString groundwater_depth_text(double cm)
{
    if (cm <= 0)
        return QStringLiteral(" ?");
    return cm == std::floor(cm) ? services::int_to_label(int(cm), 0, 1) : services::double_to_label(cm, false, false, 0, 1);
}

} // namespace

TWizard_grondwaterpeil_al_form::TWizard_grondwaterpeil_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_grondwaterpeil_al_form"), parent), ui_(std::make_unique<Ui::Wizard_grondwaterpeil_al_form>())
{
    setup_ui(*ui_);
    // The screen texts replace these with the user's language; the order is the wizard's.
    ui_->RG_regenval->set_items({QStringLiteral("It rains regularly (north-west Europe)"),
                                 QStringLiteral("It rains sometimes (southern Europe)"),
                                 QStringLiteral("Long droughts, or under a road or building")});
    const QStringList soils = {QStringLiteral("humus"), QStringLiteral("sand, somewhat organic"), QStringLiteral("sand, coarse, gravel"),
                               QStringLiteral("sand, coarse normal"), QStringLiteral("sand, medium"), QStringLiteral("sand, fine"),
                               QStringLiteral("sand, fine and tamped"), QStringLiteral("clay"), QStringLiteral("loam")};
    for (platform::RadioGroup *group : {ui_->RG_pendulair, ui_->RG_funicu_capillair, ui_->RG_grondwater, ui_->RG_backfill}) {
        group->set_items(soils);
        group->set_columns(2);
    }
    for (const GroundwaterGroup &answer : groundwater_groups) {
        platform::RadioGroup *group = (*ui_).*answer.group;
        connect(group, &platform::RadioGroup::user_changed, this, [this, group, field = answer.field] {
            groundwater_answers().*field = group->item_index();
            zet_RGs();
            bereken();
        });
    }
    for (int which : {boundary, water_table, zuded_depth})
        connect((*ui_).*groundwater_depth_edits[which], &QLineEdit::textEdited, this, [this, which] { depth_edited(which); });
    connect(ui_->CB_backfill, &QCheckBox::clicked, this, [this](bool on) {
        groundwater_answers().eris_backfill = on;
        zet_RGs();
        bereken();
    });
    connect(ui_->CB_meerderebuizenindegrond, &QCheckBox::clicked, this, [this](bool on) {
        wizard_grondwaterpeil_zlk.meerderebuizenindegrond = on;
        bereken();
    });
    connect(ui_->P_doorsnede, &GroundSection::zuded_pressed, this, [this] { ui_->P_starthier11->setVisible(false); });
    connect(ui_->P_doorsnede, &GroundSection::zuded_dropped, this, [this](double depth) {
        groundwater_answers().diepte_velmos = depth;
        zet_RGs();
        bereken();
    });
    set_help_action(this, [] { services::info_help_reset(); });
}

TWizard_grondwaterpeil_al_form::~TWizard_grondwaterpeil_al_form() = default;

void TWizard_grondwaterpeil_al_form::kleuren(int module)
{
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        for (const GroundwaterGroup &answer : groundwater_groups)
            platform::set_colour((*ui_).*answer.group, colour);
}

void TWizard_grondwaterpeil_al_form::zet_RGs()
{
    const model::lijst230 &w = groundwater_answers();
    for (const GroundwaterGroup &answer : groundwater_groups)
        ((*ui_).*answer.group)->set_item_index(w.*answer.field);
    const double depths[] = {w.diepte_funicu_capillair, w.diepte_grondwater, w.diepte_velmos};
    for (int which : {boundary, water_table, zuded_depth}) {
        QLineEdit *edit = (*ui_).*groundwater_depth_edits[which];
        if (!edit->hasFocus())
            edit->setText(groundwater_depth_text(depths[which]));
    }
    const double d_w = w.diepte_grondwater;
    const double d_c = w.diepte_velmos;
    const bool above = d_w > d_c;
    ui_->RG_pendulair->setVisible(above || d_c < 31);
    ui_->RG_regenval->setVisible(above || d_c < 31);
    ui_->RG_funicu_capillair->setVisible(above);
    ui_->RG_grondwater->setVisible(d_c > d_w);
    auto *backfill = ui_->CB_backfill;
    backfill->setChecked(w.eris_backfill);
    backfill->setVisible(above);
    ui_->RG_backfill->setVisible(w.eris_backfill && above);
    ui_->CB_meerderebuizenindegrond->setChecked(wizard_grondwaterpeil_zlk.meerderebuizenindegrond);
}

void TWizard_grondwaterpeil_al_form::bereken()
{
    const model::lijst230 &w = groundwater_answers();
    sizing::GrondwaterUitkomst result = sizing::bereken_grondwaterpeil(w);
    auto *zone = ui_->L_bepaalde_laag;
    auto *resistance = ui_->L_berekende_weerstand;
    if (!sizing::grondwater_antwoorden_compleet(w)) {
        zone->setText(services::interface_text(u"dialogs.Wizard_grondwaterpeil_al_form.1"));
        resistance->clear();
    } else {
        zone->setText(sizing::grondwater_zone_tekst(w, result));
        resistance->setText(result.zone == sizing::zone_geen ? QString() : sizing::grondwater_weerstand_tekst(result.weerstand));
    }
    ui_->P_doorsnede->set_section(w, result, wizard_grondwaterpeil_zlk.meerderebuizenindegrond);
}

void TWizard_grondwaterpeil_al_form::depth_edited(int which)
{
    QLineEdit *edit = (*ui_).*groundwater_depth_edits[which];
    const sizing::ReadNumber read = sizing::lees_getal_uit_tekst(edit->text().trimmed());
    if (!read.ok)
        return;
    model::lijst230 &w = groundwater_answers();
    const double v = read.value;
    // Out of its range a depth is ignored; the previous value stays.
    if (which == boundary && v > 1 && v < w.diepte_grondwater)
        w.diepte_funicu_capillair = v;
    else if (which == water_table && v > 10)
        w.diepte_grondwater = v;
    else if (which == zuded_depth && v > 1)
        w.diepte_velmos = v;
    else
        return;
    zet_RGs();
    bereken();
}

TWizard_grondwaterpeil_al_form &Wizard_grondwaterpeil_al_form()
{
    QPointer<TWizard_grondwaterpeil_al_form> &form = groundwater_wizard_pointer();
    if (!form) {
        form = new TWizard_grondwaterpeil_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_grondwaterpeil_al_form() { delete groundwater_wizard_pointer().data(); }

bool do_Wizard_grondwaterpeil(int module, int, const QString &, const model::lijst1 &base, model::lijst2 &zuded)
{
    wizard_grondwaterpeil_basis_geg = base;
    wizard_grondwaterpeil_zlk = zuded;
    model::lijst230 &w = groundwater_answers();
    w.diepte_velmos = zuded.grondvelmodiepte * 100;
    if (w.diepte_grondwater < 1)
        w.diepte_grondwater = 100;
    TWizard_grondwaterpeil_al_form &form = Wizard_grondwaterpeil_al_form();
    form.kleuren(module);
    form.zet_RGs();
    form.bereken();
    form.adjustSize();
    // Confirmation waits for complete answers and a zone the zuded lies in.
    for (;;) {
        if (form.show_modal() != platform::modal_ok)
            return false;
        // Backfill counts only where it is drawn: above the water table.
        if (w.diepte_velmos >= w.diepte_grondwater)
            w.eris_backfill = false;
        if (sizing::waarden_ok_ingevuld(w) && sizing::bepaal_resultaat_wizard_grondwaterpeil(wizard_grondwaterpeil_zlk))
            break;
        form.zet_RGs();
        form.bereken();
    }
    const int print = services::toon_bericht(u"dialogs.groundwater_wizard.print_ground_data");
    w.printen = print == sizing::knop_1;
    zuded = wizard_grondwaterpeil_zlk;
    return true;
}

void install_soil_wizards() { sizing::install_grond_wizards(&do_Wizard_legwijzeconfiguratie, &do_Wizard_grondwaterpeil); }

} // namespace velmo::dialogs
