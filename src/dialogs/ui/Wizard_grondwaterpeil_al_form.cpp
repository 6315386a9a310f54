#include "dialogs/ui/Wizard_grondwaterpeil_al_form.h"

#include "dialogs/ui/ground_section.h"
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/ui/record_binding.h"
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

model::lijst2 &groundwater_zuded() { return wizard_grondwaterpeil_zlk; }
model::lijst230 &groundwater_answers() { return wizard_grondwaterpeil_zlk.grondwaterwizard; }

QPointer<TWizard_grondwaterpeil_al_form> &groundwater_wizard_pointer()
{
    static QPointer<TWizard_grondwaterpeil_al_form> form;
    return form;
}

using GroundwaterForm = Ui::Wizard_grondwaterpeil_al_form;

// Each answer group with the answer it holds; all but the rain are soil kinds.
struct GroundwaterGroup {
    platform::RadioGroup *GroundwaterForm::*group;
    const char *field;
};
constexpr GroundwaterGroup groundwater_groups[] = {
    {&GroundwaterForm::RG_regenval, "grondwaterwizard.regenval"},
    {&GroundwaterForm::RG_pendulair, "grondwaterwizard.grondsoort_pendulair"},
    {&GroundwaterForm::RG_funicu_capillair, "grondwaterwizard.grondsoort_funicu_capillair"},
    {&GroundwaterForm::RG_grondwater, "grondwaterwizard.grondsoort_grondwater"},
    {&GroundwaterForm::RG_backfill, "grondwaterwizard.grondsoort_backfill"},
};

// A depth in cm as the wizard shows it; a layer boundary not given yet shows " ?".
QString groundwater_depth_text(double cm)
{
    // Whole centimetres as a whole number, while one can hold them.
    const bool whole = cm == std::floor(cm) && std::abs(cm) < 1e9;
    return whole ? services::int_to_label(int(cm), 0, 1) : services::double_to_label(cm, false, false, 0, 1);
}
QString groundwater_boundary_text(double cm) { return cm <= 0 ? QStringLiteral(" ?") : groundwater_depth_text(cm); }

// The depths and the range each takes, in cm: the layer boundary lies above the water table,
// the water table at least 10 cm down, the zuded at least 1 cm.
struct GroundwaterDepth {
    QLineEdit *GroundwaterForm::*edit;
    const char *field;
    QString (*text)(double);
    std::pair<double, double> (*range)();
};
constexpr GroundwaterDepth groundwater_depths[] = {
    {&GroundwaterForm::E_diepte_funicu_capillair, "grondwaterwizard.diepte_funicu_capillair", groundwater_boundary_text,
     [] { return std::pair{1.0, groundwater_answers().diepte_grondwater}; }},
    {&GroundwaterForm::E_diepte_grondwater, "grondwaterwizard.diepte_grondwater", groundwater_depth_text,
     [] { return std::pair{10.0, model::largest_entry}; }},
    {&GroundwaterForm::E_diepte_velmos, "grondwaterwizard.diepte_velmos", groundwater_depth_text,
     [] { return std::pair{1.0, model::largest_entry}; }},
};

} // namespace

TWizard_grondwaterpeil_al_form::TWizard_grondwaterpeil_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_grondwaterpeil_al_form"), parent), ui_(std::make_unique<Ui::Wizard_grondwaterpeil_al_form>()),
      binder_(working_copy_binder())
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
    // Every answer is stored in the working copy at once and the section follows it.
    const auto redraw = [this](model::Change &) {
        zet_RGs();
        bereken();
    };
    for (const GroundwaterGroup &answer : groundwater_groups)
        binder_->bind({.control = (*ui_).*answer.group,
                       .field = model::field_of(groundwater_zuded, answer.field),
                       .reading = model::Reading::item_index,
                       .step = redraw});
    for (const GroundwaterDepth &depth : groundwater_depths)
        binder_->bind({.control = (*ui_).*depth.edit,
                       .field = model::field_of(groundwater_zuded, depth.field),
                       .format = depth.text,
                       .step = redraw,
                       .bounds = depth.range});
    binder_->bind({.control = ui_->CB_backfill,
                   .field = model::field_of(groundwater_zuded, "grondwaterwizard.eris_backfill"),
                   .reading = model::Reading::checked,
                   .step = redraw});
    binder_->bind({.control = ui_->CB_meerderebuizenindegrond,
                   .field = model::field_of(groundwater_zuded, "meerderebuizenindegrond"),
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &) { bereken(); }});
    close_when_entries_accepted(*this, ui_->B_close, *binder_);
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
        binder_->fill((*ui_).*answer.group);
    // The depth being typed keeps its text; the others show the copy.
    for (const GroundwaterDepth &depth : groundwater_depths)
        if (QLineEdit *edit = (*ui_).*depth.edit; !edit->hasFocus())
            binder_->fill(edit);
    const double d_w = w.diepte_grondwater;
    const double d_c = w.diepte_velmos;
    const bool above = d_w > d_c;
    ui_->RG_pendulair->setVisible(above || d_c < 31);
    ui_->RG_regenval->setVisible(above || d_c < 31);
    ui_->RG_funicu_capillair->setVisible(above);
    ui_->RG_grondwater->setVisible(d_c > d_w);
    binder_->fill(ui_->CB_backfill);
    ui_->CB_backfill->setVisible(above);
    ui_->RG_backfill->setVisible(w.eris_backfill && above);
    binder_->fill(ui_->CB_meerderebuizenindegrond);
}

void TWizard_grondwaterpeil_al_form::bereken()
{
    const model::lijst230 &w = groundwater_answers();
    sizing::GrondwaterUitkomst result = sizing::bereken_grondwaterpeil(w);
    auto *zone = ui_->L_bepaalde_laag;
    auto *resistance = ui_->L_berekende_weerstand;
    if (!sizing::grondwater_antwoorden_compleet(w)) {
        zone->setText(services::interface_text(u"dialogs.caption.choose_soil_and_depths"));
        resistance->clear();
    } else {
        zone->setText(sizing::grondwater_zone_tekst(w, result));
        resistance->setText(result.zone == sizing::zone_geen ? QString() : sizing::grondwater_weerstand_tekst(result.weerstand));
    }
    ui_->P_doorsnede->set_section(w, result, wizard_grondwaterpeil_zlk.meerderebuizenindegrond);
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
