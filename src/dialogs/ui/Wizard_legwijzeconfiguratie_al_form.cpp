/*
 * Runs a modal wizard in which a picture or a radio button picks a carrier, follow-up questions
 * appear according to the answers, and the outcome is written into a zuded record.
 * do_Wizard_legwijzeconfiguratie copies the caller's records into file-level variables, shows the
 * one shared form and copies the zuded record back after OK. A choice on the form changes the
 * answers held in sizing and then calls zet_RGs, which redraws the form from those answers. The
 * soil-only flag reaches zet_RGs through a file-level variable, so it has to be set before that
 * call.
 */
#include "dialogs/ui/Wizard_legwijzeconfiguratie_al_form.h"

#include "dialogs/ui/carrier_picture.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/language.h"
#include "sizing/laying_wizard.h"
#include "sizing/questions_support.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_legwijzeconfiguratie_al_form.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace velmo::dialogs {

namespace {

// Working copies for the run in progress. The caller's zuded record is written from its copy after
// OK, so a cancelled run leaves that record as it was.
model::lijst1 wizard_velmokeuze_basis_geg;
model::lijst2 wizard_velmokeuze_zlk;
bool wizard_velmokeuze_alleen_grondweerstand = false;
// Handed to kies_drager together with a new choice. It is -1, which is no carrier index, at the
// start of a run and after Reset.
int current_RG_drager = -1;

// Puts the four variables above back to their initial values, so no record data of an earlier run
// stays in them. A variable added above needs its line here too.
const platform::StateReset laying_copies_reset([] {
    wizard_velmokeuze_basis_geg = {};
    wizard_velmokeuze_zlk = {};
    wizard_velmokeuze_alleen_grondweerstand = false;
    current_RG_drager = -1;
});

// A QPointer turns null by itself when its form is deleted, which is how the accessor further down
// knows that it must build a new one.
QPointer<TWizard_legwijzeconfiguratie_al_form> &laying_wizard_pointer()
{
    static QPointer<TWizard_legwijzeconfiguratie_al_form> form;
    return form;
}

using LayingForm = Ui::Wizard_legwijzeconfiguratie_al_form;

// Each picture chooses a carrier; the in-ground pictures also say whether the zuded lies in a
// conduit.
struct LayingPicture {
    // A pointer to member, not to a widget: the table can be constant and exist before there is a
    // form, and the constructor and zet_RGs apply it to their own ui_.
    CarrierPicture *LayingForm::*picture;
    // The carrier's index, which is also its item position in RG_drager.
    int drager;
    int buis;   // -1 leaves the conduit answer as it is
};
// Several pictures may share a carrier: 0 has two and 23 has three. Of those three, the first sets
// the conduit answer to 0 and the other two set it to 1.
constexpr LayingPicture laying_pictures[] = {
    {&LayingForm::IMG_drager_is_inprofieltegenwand1, 0, -1}, {&LayingForm::IMG_drager_is_inprofieltegenwand2, 0, -1},
    {&LayingForm::IMG_drager_is_indemuurzonderholte, 1, -1}, {&LayingForm::IMG_drager_is_indemuurmetholte, 2, -1},
    {&LayingForm::IMG_drager_is_inbetonmetholte, 3, -1}, {&LayingForm::IMG_drager_velmogebeugeldinbuiszonderholte, 4, -1},
    {&LayingForm::IMG_drager_velmogebeugeldinbuiszonderholte_vrij, 5, -1}, {&LayingForm::IMG_drager_velmogebeugeldinbuismetholte, 6, -1},
    {&LayingForm::IMG_drager_is_velmogebeugeldtegenmuur, 7, -1}, {&LayingForm::IMG_drager_is_velmogebeugeldtegenplafond, 8, -1},
    {&LayingForm::IMG_drager_velmogebeugeldafstandtotmuur1, 9, -1}, {&LayingForm::IMG_drager_is_insysteemplafond, 10, -1},
    {&LayingForm::IMG_drager_is_insysteemvloer, 11, -1}, {&LayingForm::IMG_drager_is_opvloer, 12, -1},
    {&LayingForm::IMG_drager_is_ineenopenkoker, 13, -1}, {&LayingForm::IMG_drager_is_ineengeslotenkoker, 14, -1},
    {&LayingForm::IMG_drager_is_nietgeperforeerdmetdeksel, 15, -1}, {&LayingForm::IMG_drager_is_nietgeperforeerdzonderdeksel, 16, -1},
    {&LayingForm::IMG_drager_is_geperforeerdmetdeksel, 17, -1}, {&LayingForm::IMG_drager_is_geperforeerdzonderdeksel, 18, -1},
    {&LayingForm::IMG_drager_velmogebeugeldafstandtotmuur2, 19, -1}, {&LayingForm::IMG_drager_velmogebeugeldafstandtotplafond, 20, -1},
    {&LayingForm::IMG_drager_is_klampen, 21, -1}, {&LayingForm::IMG_drager_is_ladderbaan, 22, -1},
    {&LayingForm::IMG_drager_is_indegrond1, 23, 0}, {&LayingForm::IMG_drager_is_indegrond2, 23, 1}, {&LayingForm::IMG_drager_is_indegrond3, 23, 1},
    {&LayingForm::IMG_drager_is_optrommel, 24, -1}, {&LayingForm::IMG_drager_is_indezee, 25, -1},
    {&LayingForm::IMG_drager_is_instilstaandwater, 26, -1}, {&LayingForm::IMG_drager_is_ingekapseld, 27, -1},
};

// The radio groups and the answer each one holds.
struct LayingGroup {
    platform::RadioGroup *LayingForm::*group;
    // The answer is the index of the chosen item, so the order of a group's items must stay in
    // step with what sizing understands by each index.
    int sizing::LegwijzeAntwoorden::*answer;
};
// This one table drives the click handling, the display of the answers and the colouring. A group
// left out of it would still show but neither store nor display its answer.
constexpr LayingGroup laying_groups[] = {
    {&LayingForm::RG_drager, &sizing::LegwijzeAntwoorden::drager},
    {&LayingForm::RG_gebundeld, &sizing::LegwijzeAntwoorden::gebundeld},
    {&LayingForm::RG_hor_vertikaal, &sizing::LegwijzeAntwoorden::hor_vertikaal},
    {&LayingForm::RG_laageronder, &sizing::LegwijzeAntwoorden::laageronder},
    {&LayingForm::RG_naastelkaar, &sizing::LegwijzeAntwoorden::naastelkaar},
    {&LayingForm::RG_onderlingeafstand, &sizing::LegwijzeAntwoorden::onderlingeafstand},
    {&LayingForm::RG_buisingrond, &sizing::LegwijzeAntwoorden::buisingrond},
    {&LayingForm::RG_soortgrond, &sizing::LegwijzeAntwoorden::soortgrond},
    {&LayingForm::RG_soortonderwater, &sizing::LegwijzeAntwoorden::soortonderwater},
    {&LayingForm::RG_intermitterend, &sizing::LegwijzeAntwoorden::intermitterend},
    {&LayingForm::RG_corrigerenvoorhogebedrijfstemp, &sizing::LegwijzeAntwoorden::corrigerenvoorhogebedrijfstemp},
    {&LayingForm::RG_vochtigheid, &sizing::LegwijzeAntwoorden::vochtigheid},
    {&LayingForm::RG_trommelventilatie, &sizing::LegwijzeAntwoorden::trommelventilatie},
    {&LayingForm::RG_aantallagenoptrommel, &sizing::LegwijzeAntwoorden::aantallagenoptrommel},
};

int laying_level() { return model::program_state().advanced_version_advancedmode; }

// The volumetric water content of a humidity answer.
QString laying_water_content(int vochtigheid)
{
    // Indexed by the humidity answer, 0 to 5; the last two answers share one text.
    static const char *const contents[] = {"0 m³/m³", "0,08 m³/m³", "0,15 m³/m³", "≥ 0,3 m³/m³", "≥ 1 m³/m³", "≥ 1 m³/m³"};
    // An index outside the table, such as -1, gives an empty text without the caption.
    if (vochtigheid < 0 || vochtigheid > 5)
        return {};
    QString content = QString::fromUtf8(contents[vochtigheid]);
    // The texts are written with a decimal comma; languages other than 0 and 2 get a point, so
    // "0,08" becomes "0.08". This happens before the caption is put in front, so commas in the
    // caption are left alone.
    if (services::taal != 0 && services::taal != 2)
        content.replace(QLatin1Char(','), QLatin1Char('.'));
    return services::interface_text(u"dialogs.caption.humidity_is") + content;
}

// Values other than 0 and 2 fall through to the clay remark, negative ones included, so the caller
// has to filter out "no remark" first.
QString laying_soil_remark(int which)
{
    switch (which) {
    case 0:
        return services::interface_text(u"dialogs.caption.humus_poor_capillarity");
    case 2:
        return services::interface_text(u"dialogs.caption.coarse_sand_poor_capillarity");
    default:
        return services::interface_text(u"dialogs.caption.clay_dry_once_stays_high");
    }
}

} // namespace

// Fills the groups with items and connects pictures, groups and Reset. No answers are shown yet:
// that is left to zet_RGs, which do_Wizard_legwijzeconfiguratie calls before the form opens.
TWizard_legwijzeconfiguratie_al_form::TWizard_legwijzeconfiguratie_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_legwijzeconfiguratie_al_form"), parent), ui_(std::make_unique<Ui::Wizard_legwijzeconfiguratie_al_form>())
{
    setup_ui(*ui_);
    // Design-time items in the answers' order; the screen texts give them in the user's language.
    const auto numbered = [](int from, int to) {
        // Both ends are included: numbered(0, 3) gives the four items 0, 1, 2 and 3.
        QStringList items;
        for (int i = from; i <= to; ++i)
            items << QString::number(i);
        return items;
    };
    QStringList carriers;
    for (int i = 0; i < sizing::aantal_dragers; ++i)
        carriers << QString::number(i);
    ui_->RG_drager->set_items(carriers);
    ui_->RG_gebundeld->set_items({QStringLiteral("not bunched"), QStringLiteral("bunched")});
    ui_->RG_hor_vertikaal->set_items({QStringLiteral("horizontal"), QStringLiteral("vertical")});
    ui_->RG_laageronder->set_items(numbered(0, 3));
    // Index 0 is "alone" and index 1 is "2", so the stored answer is one lower than the number
    // shown. The drum layers below, which start at 1, have the same shift.
    ui_->RG_naastelkaar->set_items(QStringList{QStringLiteral("alone")} + numbered(2, 7));
    ui_->RG_onderlingeafstand->set_items({QStringLiteral("touching"), QStringLiteral("1D"), QStringLiteral("12.5 cm"), QStringLiteral("25 cm")});
    ui_->RG_trommelventilatie->set_items({QStringLiteral("none"), QStringLiteral("between the cables"), QStringLiteral("also through the drum")});
    ui_->RG_aantallagenoptrommel->set_items(numbered(1, 11));
    ui_->RG_aantallagenoptrommel->set_columns(3);
    ui_->RG_buisingrond->set_items({QStringLiteral("not in a conduit"), QStringLiteral("in a conduit")});
    ui_->RG_soortonderwater->set_items(numbered(0, 3));
    ui_->RG_soortgrond->set_items(numbered(0, 8));
    ui_->RG_vochtigheid->set_items(numbered(0, 5));
    ui_->RG_intermitterend->set_items({QStringLiteral("continuous"), QStringLiteral("intermittent")});
    ui_->RG_corrigerenvoorhogebedrijfstemp->set_items({QStringLiteral("no"), QStringLiteral("yes")});

    for (const LayingPicture &picture : laying_pictures) {
        CarrierPicture *image = (*ui_).*picture.picture;
        // The conduit answer is written after the carrier choice, so the picture's own value
        // stands whatever kies_drager does to the answers. For example, IMG_drager_is_indegrond2
        // chooses carrier 23 and then sets buisingrond to 1.
        connect(image, &CarrierPicture::clicked, this, [this, picture] {
            drager_gekozen(picture.drager);
            if (picture.buis >= 0)
                sizing::legwijze_wizard_antwoorden().buisingrond = picture.buis;
            zet_RGs();
        });
    }
    for (const LayingGroup &group : laying_groups) {
        platform::RadioGroup *rg = (*ui_).*group.group;
        // The carrier is not stored directly like the other answers but goes through
        // drager_gekozen, so that a radio button and a picture have the same effect.
        connect(rg, &platform::RadioGroup::user_changed, this, [this, rg, group] {
            if (group.answer == &sizing::LegwijzeAntwoorden::drager)
                drager_gekozen(rg->item_index());
            else
                sizing::legwijze_wizard_antwoorden().*group.answer = rg->item_index();
            zet_RGs();
        });
    }
    connect(ui_->B_Reset, &QPushButton::clicked, this, [this] {
        sizing::Wizard_legwijzeconfiguratie_reset(true);
        current_RG_drager = -1;
        zet_RGs();
        // Must come after zet_RGs, which sets the visibility of this button itself and could show
        // it again.
        ui_->B_Reset->setVisible(false);
    });
    set_help_action(this, [] { services::info_help_reset(); });
}

// Defined here because the header merely declares the Ui class, and unique_ptr needs the complete
// type to destroy it.
TWizard_legwijzeconfiguratie_al_form::~TWizard_legwijzeconfiguratie_al_form() = default;

// The one route for a carrier choice. It changes the answers but not the screen, so callers follow
// it with zet_RGs.
void TWizard_legwijzeconfiguratie_al_form::drager_gekozen(int drager)
{
    sizing::kies_drager(sizing::legwijze_wizard_antwoorden(), current_RG_drager, drager);
}

void TWizard_legwijzeconfiguratie_al_form::kleuren(int module)
{
    // 999 means that there is no colour to apply; the groups then keep the one they have.
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 22); colour != 999)
        for (const LayingGroup &group : laying_groups)
            platform::set_colour((*ui_).*group.group, colour);
}

// Safe to repeat after each change, because it rebuilds the display from the answers and keeps
// nothing of its own. A new question needs its visibility line here as well as an entry in
// laying_groups.
void TWizard_legwijzeconfiguratie_al_form::zet_RGs()
{
    sizing::LegwijzeAntwoorden &a = sizing::legwijze_wizard_antwoorden();
    const sizing::LegwijzeVragen v = sizing::zet_legwijze_vragen(a, wizard_velmokeuze_alleen_grondweerstand, laying_level());
    for (const LayingGroup &group : laying_groups)
        ((*ui_).*group.group)->set_item_index(a.*group.answer);
    ui_->L_toelichting_kliklinksopplaatje->setVisible(v.toelichting_kliklinksopplaatje);
    ui_->L_toelichting2->setVisible(v.toelichting2);
    ui_->P_plaatjes->setVisible(v.plaatjes);
    ui_->P_scheiding->setVisible(v.plaatjes);
    ui_->RG_drager->setVisible(v.drager);
    ui_->B_Reset->setVisible(v.reset);
    ui_->RG_buisingrond->setVisible(v.buisingrond);
    ui_->RG_soortonderwater->setVisible(v.soortonderwater);
    ui_->RG_soortgrond->setVisible(v.soortgrond);
    ui_->RG_vochtigheid->setVisible(v.vochtigheid);
    ui_->L_vochtigheidaanwijzing->setVisible(v.vochtigheidaanwijzing);
    ui_->RG_intermitterend->setVisible(v.intermitterend);
    ui_->RG_corrigerenvoorhogebedrijfstemp->setVisible(v.corrigerenvoorhogebedrijfstemp);
    ui_->L_corrigerenvoorhogebedrijfstemp_tekst->setVisible(v.corrigeren_tekst);
    ui_->RG_trommelventilatie->setVisible(v.trommelventilatie);
    ui_->RG_aantallagenoptrommel->setVisible(v.aantallagenoptrommel);
    ui_->RG_gebundeld->setVisible(v.gebundeld);
    ui_->RG_hor_vertikaal->setVisible(v.hor_vertikaal);
    ui_->RG_laageronder->setVisible(v.laageronder);
    ui_->RG_naastelkaar->setVisible(v.naastelkaar);
    ui_->RG_onderlingeafstand->setVisible(v.onderlingeafstand);
    ui_->B_close->setVisible(v.instellen);
    auto *m3 = ui_->L_toelichting_m3m3;
    m3->setVisible(v.toelichting_m3m3);
    m3->setText(laying_water_content(a.vochtigheid));
    auto *remark = ui_->L_toelichting_soortgrond;
    remark->setVisible(v.toelichting_soortgrond >= 0);
    // The sign is tested before the call because laying_soil_remark would answer a negative value
    // with the clay text.
    remark->setText(v.toelichting_soortgrond >= 0 ? laying_soil_remark(v.toelichting_soortgrond) : QString());
    // The in-ground spacings are offered only in the ground and in stagnant water.
    const QList<QRadioButton *> spacings = ui_->RG_onderlingeafstand->findChildren<QRadioButton *>();
    // Items 0 and 1, touching and 1D, are left alone; 2 and 3, the 12.5 cm and 25 cm spacings, are
    // hidden when v.bedekking is set. Hiding instead of removing them keeps the item indexes equal
    // to the stored answers. This relies on the buttons being found in item order.
    for (int i = 2; i < spacings.size(); ++i)
        spacings[i]->setVisible(!v.bedekking);
    // The picture of the chosen carrier is marked; each picture's hint is its carrier's item.
    const QStringList carriers = ui_->RG_drager->items();
    for (const LayingPicture &picture : laying_pictures) {
        CarrierPicture *image = (*ui_).*picture.picture;
        // Pictures with the same carrier are marked together: with carrier 23 all three in-ground
        // pictures are marked, whatever the conduit answer.
        image->set_chosen(a.drager == picture.drager);
        // value() gives an empty string for an index beyond the list, so a missing item means no
        // hint instead of a crash.
        image->setToolTip(carriers.value(picture.drager));
    }
    // The visible questions may have changed, so the window is fitted to them again.
    adjustSize();
}

TWizard_legwijzeconfiguratie_al_form &Wizard_legwijzeconfiguratie_al_form()
{
    QPointer<TWizard_legwijzeconfiguratie_al_form> &form = laying_wizard_pointer();
    if (!form) {
        // Built at first use and again after a release. The texts are set right after
        // construction, so that they can replace the design-time items.
        form = new TWizard_legwijzeconfiguratie_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

// Deleting a null pointer does nothing, so this may be called when no form was ever built.
void release_Wizard_legwijzeconfiguratie_al_form() { delete laying_wizard_pointer().data(); }

// Returns false, with the caller's record untouched, when the user stops at the start message or
// closes the window without OK.
bool do_Wizard_legwijzeconfiguratie(int module, int, const QString &, const model::lijst1 &base, model::lijst2 &zuded,
                                    bool alleen_grondweerstand, bool met_startberichten, int left)
{
    wizard_velmokeuze_basis_geg = base;
    wizard_velmokeuze_zlk = zuded;
    wizard_velmokeuze_alleen_grondweerstand = alleen_grondweerstand;
    current_RG_drager = -1;
    // The start message is skipped in the soil-only mode. Button 2 stops before the window opens,
    // button 3 goes on and suppresses the message from then on, and another button simply goes on.
    if (met_startberichten && !alleen_grondweerstand && model::mag_tonen(model::NoticeFlag::getoond_wizard_velmotype_opstart)) {
        const services::Boodschap tip = services::catalogue_message(u"dialogs.laying_wizard.started");
        const int pressed = services::boodschap(tip);
        if (pressed == sizing::knop_2)
            return false;
        if (pressed == sizing::knop_3)
            model::niet_meer_tonen(model::NoticeFlag::getoond_wizard_velmotype_opstart);
    }
    if (met_startberichten)
        model::toon_melding(model::NoticeFlag::getoond_wizard_velmotype_singlenietapart_aangegeven,
            services::catalogue_message(u"dialogs.laying_wizard.single_or_multi_core"));
    TWizard_legwijzeconfiguratie_al_form &form = Wizard_legwijzeconfiguratie_al_form();
    // Needs the file-level copies set above, since it reads the soil-only flag from there.
    form.zet_RGs();
    // The top position scales with the screen: a factor of 1.25 gives 25.
    form.move(left < 0 ? 10 : left, int(std::lround(services::schermfaktor * 20)));
    form.kleuren(module);
    if (form.show_modal() != platform::modal_ok)
        return false;
    sizing::wizard_velmokeuze_isdoorlopen_ditivm_enkel_meeraderig = 1;
    sizing::LegwijzeAntwoorden &a = sizing::legwijze_wizard_antwoorden();
    // Works out the questions again from the final answers with the same flag and level as
    // zet_RGs, so the result is based on the questions that were on screen.
    const sizing::LegwijzeVragen shown = sizing::zet_legwijze_vragen(a, alleen_grondweerstand, laying_level());
    sizing::bepaal_resultaat_wizard_legwijzeconfiguratie(a, shown, alleen_grondweerstand, wizard_velmokeuze_basis_geg,
                                                         wizard_velmokeuze_zlk);
    // The caller's record is written here and nowhere earlier, after the result has been worked
    // out in the copy.
    zuded = wizard_velmokeuze_zlk;
    return true;
}

} // namespace velmo::dialogs
