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

enum Depth { boundary, water_table, zuded_depth };
const char *const groundwater_depth_edits[] = {"E_diepte_funicu_capillair", "E_diepte_grondwater", "E_diepte_velmos"};
const char *const groundwater_soil_groups[] = {"RG_pendulair", "RG_funicu_capillair", "RG_grondwater", "RG_backfill"};

QString groundwater_depth_text(double cm)
{
    if (cm <= 0)
        return QStringLiteral(" ?");
    return cm == std::floor(cm) ? services::int_to_label(int(cm), 0, 1) : services::double_to_label(cm, false, false, 0, 1);
}

int *groundwater_field_of(const QString &group)
{
    model::lijst230 &w = groundwater_answers();
    if (group == QLatin1String("RG_regenval"))
        return &w.regenval;
    if (group == QLatin1String("RG_pendulair"))
        return &w.grondsoort_pendulair;
    if (group == QLatin1String("RG_funicu_capillair"))
        return &w.grondsoort_funicu_capillair;
    if (group == QLatin1String("RG_grondwater"))
        return &w.grondsoort_grondwater;
    return &w.grondsoort_backfill;
}

} // namespace

TWizard_grondwaterpeil_al_form::TWizard_grondwaterpeil_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_grondwaterpeil_al_form"), parent)
{
    Ui::Wizard_grondwaterpeil_al_form ui;
    setup_ui(ui);
    // The screen texts replace these with the user's language; the order is the wizard's.
    ui.RG_regenval->set_items({QStringLiteral("It rains regularly (north-west Europe)"),
                               QStringLiteral("It rains sometimes (southern Europe)"),
                               QStringLiteral("Long droughts, or under a road or building")});
    const QStringList soils = {QStringLiteral("humus"), QStringLiteral("sand, somewhat organic"), QStringLiteral("sand, coarse, gravel"),
                               QStringLiteral("sand, coarse normal"), QStringLiteral("sand, medium"), QStringLiteral("sand, fine"),
                               QStringLiteral("sand, fine and tamped"), QStringLiteral("clay"), QStringLiteral("loam")};
    for (const char *name : groundwater_soil_groups) {
        auto *group = require<platform::RadioGroup>(QString::fromLatin1(name));
        group->set_items(soils);
        group->set_columns(2);
    }
    for (const char *name : {"RG_regenval", "RG_pendulair", "RG_funicu_capillair", "RG_grondwater", "RG_backfill"}) {
        auto *group = require<platform::RadioGroup>(QString::fromLatin1(name));
        connect(group, &platform::RadioGroup::user_changed, this, [this, group] {
            *groundwater_field_of(group->objectName()) = group->item_index();
            zet_RGs();
            bereken();
        });
    }
    for (int which : {boundary, water_table, zuded_depth})
        connect(require<QLineEdit>(QString::fromLatin1(groundwater_depth_edits[which])), &QLineEdit::textEdited, this,
                [this, which] { depth_edited(which); });
    connect(ui.CB_backfill, &QCheckBox::clicked, this, [this](bool on) {
        groundwater_answers().eris_backfill = on;
        zet_RGs();
        bereken();
    });
    connect(ui.CB_meerderebuizenindegrond, &QCheckBox::clicked, this, [this](bool on) {
        wizard_grondwaterpeil_zlk.meerderebuizenindegrond = on;
        bereken();
    });
    connect(ui.P_doorsnede, &GroundSection::zuded_pressed, this,
            [this] { require<QWidget>(QStringLiteral("P_starthier11"))->setVisible(false); });
    connect(ui.P_doorsnede, &GroundSection::zuded_dropped, this, [this](double depth) {
        groundwater_answers().diepte_velmos = depth;
        zet_RGs();
        bereken();
    });
    set_help_action(this, [] { services::info_help_reset(); });
}

void TWizard_grondwaterpeil_al_form::kleuren(int module)
{
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        for (const char *name : {"RG_regenval", "RG_pendulair", "RG_funicu_capillair", "RG_grondwater", "RG_backfill"})
            platform::set_colour(require<QWidget>(QString::fromLatin1(name)), colour);
}

void TWizard_grondwaterpeil_al_form::zet_RGs()
{
    const model::lijst230 &w = groundwater_answers();
    for (const char *name : {"RG_regenval", "RG_pendulair", "RG_funicu_capillair", "RG_grondwater", "RG_backfill"})
        require<platform::RadioGroup>(QString::fromLatin1(name))->set_item_index(*groundwater_field_of(QString::fromLatin1(name)));
    const double depths[] = {w.diepte_funicu_capillair, w.diepte_grondwater, w.diepte_velmos};
    for (int which : {boundary, water_table, zuded_depth}) {
        auto *edit = require<QLineEdit>(QString::fromLatin1(groundwater_depth_edits[which]));
        if (!edit->hasFocus())
            edit->setText(groundwater_depth_text(depths[which]));
    }
    const double d_w = w.diepte_grondwater;
    const double d_c = w.diepte_velmos;
    const auto show = [this](const char *name, bool on) { require<QWidget>(QString::fromLatin1(name))->setVisible(on); };
    const bool above = d_w > d_c;
    show("RG_pendulair", above || d_c < 31);
    show("RG_regenval", above || d_c < 31);
    show("RG_funicu_capillair", above);
    show("RG_grondwater", d_c > d_w);
    auto *backfill = require<QCheckBox>(QStringLiteral("CB_backfill"));
    backfill->setChecked(w.eris_backfill);
    backfill->setVisible(above);
    show("RG_backfill", w.eris_backfill && above);
    require<QCheckBox>(QStringLiteral("CB_meerderebuizenindegrond"))->setChecked(wizard_grondwaterpeil_zlk.meerderebuizenindegrond);
}

void TWizard_grondwaterpeil_al_form::bereken()
{
    const model::lijst230 &w = groundwater_answers();
    sizing::GrondwaterUitkomst result = sizing::bereken_grondwaterpeil(w);
    auto *zone = require<QLabel>(QStringLiteral("L_bepaalde_laag"));
    auto *resistance = require<QLabel>(QStringLiteral("L_berekende_weerstand"));
    if (!sizing::grondwater_antwoorden_compleet(w)) {
        zone->setText(services::interface_text(u"dialogs.Wizard_grondwaterpeil_al_form.1"));
        resistance->clear();
    } else {
        zone->setText(sizing::grondwater_zone_tekst(w, result));
        resistance->setText(result.zone == sizing::zone_geen ? QString() : sizing::grondwater_weerstand_tekst(result.weerstand));
    }
    require<GroundSection>(QStringLiteral("P_doorsnede"))->set_section(w, result, wizard_grondwaterpeil_zlk.meerderebuizenindegrond);
}

void TWizard_grondwaterpeil_al_form::depth_edited(int which)
{
    auto *edit = require<QLineEdit>(QString::fromLatin1(groundwater_depth_edits[which]));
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
