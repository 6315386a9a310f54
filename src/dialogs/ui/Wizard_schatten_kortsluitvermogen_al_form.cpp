#include "dialogs/ui/Wizard_schatten_kortsluitvermogen_al_form.h"

#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/decision_tree_lines.h"
#include "engineering/engine_message.h"
#include "engineering/message_origin.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/radio_group.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "texts/ui/window_texts.h"

#include "ui_Wizard_schatten_kortsluitvermogen_al_form.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_wizardkortsluitvermogen;
model::lijst5 schakeling_wizardkortsluitvermogen;
bool berekend_wizardkortsluitvermogen = false;

const platform::StateReset wizard_working_copies_reset([] {
    basis_geg_wizardkortsluitvermogen = {};
    schakeling_wizardkortsluitvermogen = {};
    berekend_wizardkortsluitvermogen = false;
});

QPointer<TWizard_schatten_kortsluitvermogen_al_form> &wizard_pointer()
{
    static QPointer<TWizard_schatten_kortsluitvermogen_al_form> form;
    return form;
}

QString heel(double value) { return QString::number(std::lround(value)); }

using EstimateForm = Ui::Wizard_schatten_kortsluitvermogen_al_form;

platform::RadioGroup *EstimateForm::*const vragen[] = {&EstimateForm::RG_directopverdeler,      &EstimateForm::RG_aangeslotenopverdeler,
                                                      &EstimateForm::RG_grootteverdeler,       &EstimateForm::RG_groottenetaansluiting,
                                                      &EstimateForm::RG_netaansluitingafstand, &EstimateForm::RG_extravelmo,
                                                      &EstimateForm::RG_limiterend};

} // namespace

TWizard_schatten_kortsluitvermogen_al_form::TWizard_schatten_kortsluitvermogen_al_form(QWidget *parent)
    : Form(QStringLiteral("Wizard_schatten_kortsluitvermogen_al_form"), parent), ui_(std::make_unique<Ui::Wizard_schatten_kortsluitvermogen_al_form>())
{
    setup_ui(*ui_);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The screen texts replace these with the user's language; the order is the estimate's.
    ui_->RG_directopverdeler->set_items({QStringLiteral("Direct on main distributor"), QStringLiteral("Somewhere in the installation"),
                                         QStringLiteral("Regulated power supply device")});
    ui_->RG_aangeslotenopverdeler->set_items({QStringLiteral("Distributor"), QStringLiteral("Grid connected")});
    ui_->RG_grootteverdeler->set_items({QStringLiteral("very large (>2000 kW)"), QStringLiteral("Medium size (>1000 kW)"),
                                        QStringLiteral("Smaller (>250 kW)"), QStringLiteral("Medium"),
                                        QStringLiteral("Light distributor 63A")});
    ui_->RG_groottenetaansluiting->set_items({QStringLiteral("<80 A"), QStringLiteral(">=80 A"), QStringLiteral("<=160 kVA"),
                                              QStringLiteral(">160 kVA"), QStringLiteral(">1600 kVA"),
                                              QStringLiteral(">3200 kVA"), QStringLiteral(">6300 kVA")});
    ui_->RG_netaansluitingafstand->set_items({QStringLiteral("not long"), QStringLiteral("long, e.g. >500 m")});
    ui_->RG_extravelmo->set_items({QStringLiteral("no"), QStringLiteral("yes, short thick"), QStringLiteral("yes, but not long"),
                                   QStringLiteral("yes, long")});
    ui_->RG_limiterend->set_items({QStringLiteral("no"), QStringLiteral("yes")});
    for (platform::RadioGroup *group : {ui_->RG_directopverdeler, ui_->RG_aangeslotenopverdeler, ui_->RG_grootteverdeler,
                                        ui_->RG_groottenetaansluiting})
        if (const int colour = engineering::bepaal_velmoform_kleur(1, 1); colour != 999)
            platform::set_colour(group, colour);
    for (platform::RadioGroup *group : {ui_->RG_netaansluitingafstand, ui_->RG_extravelmo})
        if (const int colour = engineering::bepaal_velmoform_kleur(1, 22); colour != 999)
            platform::set_colour(group, colour);
    if (const int colour = engineering::bepaal_velmoform_kleur(1, 5); colour != 999)
        platform::set_colour(ui_->RG_limiterend, colour);

    connect(ui_->RG_directopverdeler, &platform::RadioGroup::user_changed, this, [this, group = ui_->RG_directopverdeler] {
        if (group->item_index() == 2) {
            voedingsapparaat_gekozen();
            return;
        }
        // Leaving the power-supply path makes the supply an estimated one again, so that the
        // result shown is the one handed back.
        if (model::fed_by_dc_unit(basis_geg_wizardkortsluitvermogen))
            model::set_supply_kind(basis_geg_wizardkortsluitvermogen, model::SupplyKind::currents_in_kA);
        dc_pad = false;
        zet_RGs();
    });
    for (platform::RadioGroup *EstimateForm::*vraag : vragen)
        if (vraag != &EstimateForm::RG_directopverdeler)
            connect((*ui_).*vraag, &platform::RadioGroup::user_changed, this, [this] { zet_RGs(); });
    connect(ui_->CbB_trafogroottedirectopverdeler, &QComboBox::activated, this, [this] { zet_RGs(); });
    connect(ui_->B_Reset, &QPushButton::clicked, this, [this] { reset(); });
    // On the power-supply path the result and the picture open the device's settings again.
    on_click(ui_->L_result, [this] {
        if (dc_pad)
            open_DCvoeding();
    });
    on_click(ui_->IMG_DCvoeding, [this] {
        if (dc_pad)
            open_DCvoeding();
    });
    set_help_action(this, [] { services::info_help_reset(); });
    ui_->IMG_DCvoeding->setVisible(false);
    lines = new DecisionTreeLines(*this, {{ui_->RG_directopverdeler, ui_->CbB_trafogroottedirectopverdeler},
                                          {ui_->RG_directopverdeler, ui_->RG_aangeslotenopverdeler},
                                          {ui_->RG_directopverdeler, ui_->IMG_DCvoeding},
                                          {ui_->CbB_trafogroottedirectopverdeler, ui_->RG_extravelmo},
                                          {ui_->RG_aangeslotenopverdeler, ui_->L_grootteverdeler},
                                          {ui_->RG_aangeslotenopverdeler, ui_->L_groottenetaansluiting},
                                          {ui_->RG_grootteverdeler, ui_->RG_extravelmo},
                                          {ui_->RG_groottenetaansluiting, ui_->RG_netaansluitingafstand},
                                          {ui_->RG_netaansluitingafstand, ui_->RG_extravelmo},
                                          {ui_->RG_extravelmo, ui_->RG_limiterend}});
}

TWizard_schatten_kortsluitvermogen_al_form::~TWizard_schatten_kortsluitvermogen_al_form() = default;

KortsluitSchatting TWizard_schatten_kortsluitvermogen_al_form::antwoorden() const
{
    const auto answer = [](const platform::RadioGroup *group) { return group->isHidden() ? -1 : group->item_index(); };
    KortsluitSchatting a;
    a.aansluiting = answer(ui_->RG_directopverdeler);
    auto *size = ui_->CbB_trafogroottedirectopverdeler;
    if (!size->isHidden() && size->currentIndex() >= 0)
        a.trafo_kVA = size->currentText().toDouble();
    a.aangesloten = answer(ui_->RG_aangeslotenopverdeler);
    a.grootte_verdeler = answer(ui_->RG_grootteverdeler);
    a.netaansluiting = answer(ui_->RG_groottenetaansluiting);
    a.afstand = answer(ui_->RG_netaansluitingafstand);
    a.extravelmo = answer(ui_->RG_extravelmo);
    a.limiterend = answer(ui_->RG_limiterend);
    return a;
}

void TWizard_schatten_kortsluitvermogen_al_form::zet_RGs()
{
    const int kind = ui_->RG_directopverdeler->item_index();
    if (kind != 2)
        ui_->IMG_DCvoeding->setVisible(false);
    const bool direct = kind == 0;
    ui_->CbB_trafogroottedirectopverdeler->setVisible(direct);
    ui_->L_trafogroottedirectopverdeler->setVisible(direct);
    const bool size_chosen = direct && ui_->CbB_trafogroottedirectopverdeler->currentIndex() >= 0;
    const bool installation = kind == 1;
    ui_->RG_aangeslotenopverdeler->setVisible(installation);
    const bool distributor = installation && ui_->RG_aangeslotenopverdeler->item_index() == 0;
    const bool grid = installation && ui_->RG_aangeslotenopverdeler->item_index() == 1;
    ui_->RG_grootteverdeler->setVisible(distributor);
    ui_->L_grootteverdeler->setVisible(distributor);
    ui_->RG_groottenetaansluiting->setVisible(grid);
    ui_->L_groottenetaansluiting->setVisible(grid);
    const bool grid_size = grid && ui_->RG_groottenetaansluiting->item_index() >= 0;
    ui_->RG_netaansluitingafstand->setVisible(grid_size);
    const bool sized = size_chosen || (distributor && ui_->RG_grootteverdeler->item_index() >= 0)
                       || (grid_size && ui_->RG_netaansluitingafstand->item_index() >= 0);
    ui_->RG_extravelmo->setVisible(sized);
    const bool damping = sized && ui_->RG_extravelmo->item_index() >= 0;
    ui_->RG_limiterend->setVisible(damping);
    ui_->B_Reset->setVisible(kind >= 0);
    berekenen_geschat_kortsluitvermogen(antwoorden(), basis_geg_wizardkortsluitvermogen);
    lines->update();
    if (kind == 2 && dc_pad)
        return;
    const bool result = damping && ui_->RG_limiterend->item_index() >= 0;
    ui_->L_result->setVisible(result);
    ui_->B_instellen->setVisible(result);
    const model::lijst1 &b = basis_geg_wizardkortsluitvermogen;
    // The estimate as the supply dialog then shows the values it sets, not rounded otherwise.
    const auto ka = [](double value) { return services::double_to_label(value, false, false, 0, 0); };
    ui_->L_result->setText(services::interface_text(u"dialogs.caption.estimated") + ka(b.kortsluitvermogen_voeding_min)
                  + QStringLiteral(" - ") + ka(b.kortsluitvermogen_voeding_max) + QStringLiteral(" kA, "));
}

void TWizard_schatten_kortsluitvermogen_al_form::voor_bekende_voeding()
{
    auto *kind = ui_->RG_directopverdeler;
    if (model::given_in_kA(basis_geg_wizardkortsluitvermogen) && kind->item_index() == 2)
        kind->set_item_index(-1);
    dc_pad = kind->item_index() == 2 && model::fed_by_dc_unit(basis_geg_wizardkortsluitvermogen);
    ui_->IMG_DCvoeding->setVisible(dc_pad);
    if (dc_pad)
        doe_tonen_resultaat_DVCvoeding();
}

void TWizard_schatten_kortsluitvermogen_al_form::voedingsapparaat_gekozen()
{
    zet_RGs();
    const int answer = services::toon_bericht(QStringLiteral("dialogs.strength_wizard.power_supply_settings_first"));
    if (answer != 1) {
        ui_->RG_directopverdeler->set_item_index(-1);
        zet_RGs();
        return;
    }
    ui_->IMG_DCvoeding->setVisible(true);
    zet_RGs();
    model::set_supply_kind(basis_geg_wizardkortsluitvermogen, model::SupplyKind::dc_unit);
    dc_pad = true;
    open_DCvoeding();
    ui_->L_result->setVisible(true);
    ui_->B_instellen->setVisible(true);
}

void TWizard_schatten_kortsluitvermogen_al_form::open_DCvoeding()
{
    doe_Edit_DCvoeding_al(0, basis_geg_wizardkortsluitvermogen, schakeling_wizardkortsluitvermogen,
                          berekend_wizardkortsluitvermogen);
    doe_tonen_resultaat_DVCvoeding();
}

void TWizard_schatten_kortsluitvermogen_al_form::doe_tonen_resultaat_DVCvoeding()
{
    const model::lijst105 &dc = basis_geg_wizardkortsluitvermogen.DCvoeding;
    ui_->L_result->setText(services::interface_text(u"dialogs.caption.calculated") + heel(dc.stroom_nom) + QStringLiteral(" A, ")
                  + heel(dc.stroom_long) + QStringLiteral("x, ") + heel(dc.stroom_short) + QStringLiteral("x, ")
                  + heel(dc.stroom_veryshort) + QStringLiteral("x, ") + heel(dc.time_short) + QStringLiteral("sec, ")
                  + heel(dc.time_veryshort * 1000) + QStringLiteral("msec)"));
}

void TWizard_schatten_kortsluitvermogen_al_form::reset()
{
    for (platform::RadioGroup *EstimateForm::*vraag : vragen)
        ((*ui_).*vraag)->set_item_index(-1);
    ui_->CbB_trafogroottedirectopverdeler->setCurrentIndex(-1);
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->IMG_DCvoeding, ui_->B_instellen, ui_->L_result})
        control->setVisible(false);
    dc_pad = false;
    zet_RGs();
    ui_->B_Reset->setVisible(false);
}

TWizard_schatten_kortsluitvermogen_al_form &Wizard_schatten_kortsluitvermogen_al_form()
{
    QPointer<TWizard_schatten_kortsluitvermogen_al_form> &form = wizard_pointer();
    if (!form) {
        form = new TWizard_schatten_kortsluitvermogen_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Wizard_schatten_kortsluitvermogen_al_form() { delete wizard_pointer().data(); }

void do_Wizard_schatten_kortsluitvermogen(int module, int context, const QString &text, model::lijst1 &basis,
                                          model::lijst5 &schakeling, bool calculated)
{
    basis_geg_wizardkortsluitvermogen = basis;
    schakeling_wizardkortsluitvermogen = schakeling;
    berekend_wizardkortsluitvermogen = calculated;
    const QString origin = engineering::maak_string_vanafmodule(module, context, text);
    if (model::mag_tonen(model::NoticeFlag::getoond_wizard_kortsluitvermogen_voeding)) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.strength_wizard.started"), {}, origin);
        if (answer == 7)
            return;
        if (answer == 2)
            model::niet_meer_tonen(model::NoticeFlag::getoond_wizard_kortsluitvermogen_voeding);
    }
    TWizard_schatten_kortsluitvermogen_al_form &form = Wizard_schatten_kortsluitvermogen_al_form();
    form.voor_bekende_voeding();
    form.zet_RGs();
    form.adjustSize();
    if (form.show_modal() != platform::modal_ok)
        return;
    berekenen_geschat_kortsluitvermogen(form.antwoorden(), basis_geg_wizardkortsluitvermogen);
    if (model::mag_tonen(model::NoticeFlag::getoond_Wizard_schatten_kortsluitvermogen_result)) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.strength_wizard.closing_best_estimate"), {}, origin);
        if (answer == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_Wizard_schatten_kortsluitvermogen_result);
    }
    basis = basis_geg_wizardkortsluitvermogen;
    schakeling = schakeling_wizardkortsluitvermogen;
}

} // namespace velmo::dialogs
