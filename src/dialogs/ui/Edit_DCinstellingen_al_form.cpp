#include "dialogs/ui/Edit_DCinstellingen_al_form.h"

#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_voedingskracht_al_form.h"
#include "engineering/engine_message.h"
#include "engineering/rating_series.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/supply_choice.h"
#include "model/veiligheidtype_lookup.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/ui/help_keys.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_DCinstellingen_al_form.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <array>
#include <cmath>

namespace velmo::dialogs {

namespace {

model::lijst1 basis_geg_edit_DCinstellingen;
model::lijst2 zlk_edit_DCinstellingen;
model::lijst5 schakeling_edit_DCinstellingen;
int modulenr_edit_DCinstellingen = 1;

const platform::StateReset dc_settings_reset([] {
    basis_geg_edit_DCinstellingen = {};
    zlk_edit_DCinstellingen = {};
    schakeling_edit_DCinstellingen = {};
    modulenr_edit_DCinstellingen = 1;
});

QPointer<TEdit_DCinstellingen_al_form> &dc_settings_pointer()
{
    static QPointer<TEdit_DCinstellingen_al_form> form;
    return form;
}

// The dI/dt circuit breaker of the device table.
constexpr int dIdt_serienr = 2415;

QString dc_getal(double value) { return services::double_to_label(value, false, false, 0, 0); }

} // namespace

TEdit_DCinstellingen_al_form::TEdit_DCinstellingen_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_DCinstellingen_al_form"), parent),
      ui_(std::make_unique<Ui::Edit_DCinstellingen_al_form>())
{
    Ui::Edit_DCinstellingen_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    platform::set_colour(this, 0xEFEFEF);
    // The four kinds of behaviour exclude each other: a click on one clears the other three.
    const std::array<QCheckBox *, 4> gedrag{ui.CB_DCvoeding, ui.CB_dIdt, ui.CB_doegeenkortsluitstroom, ui.CB_kA};
    for (QCheckBox *box : gedrag) {
        connect(box, &QCheckBox::clicked, this, [this, box, gedrag] {
            for (QCheckBox *other : gedrag)
                if (other != box)
                    other->setChecked(false);
            zet_controls();
        });
    }
    connect(ui.B_DCvoeding, &QPushButton::clicked, this, [] {
        doe_Edit_DCvoeding_al(modulenr_edit_DCinstellingen, basis_geg_edit_DCinstellingen, schakeling_edit_DCinstellingen,
                              false);
    });
    connect(ui.B_kA, &QPushButton::clicked, this, [this] {
        // The supply-strength dialog, centred on the screen.
        const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
        const int left = int(std::lround(screen.width() / 2.0 - width() / 2.0));
        const int top = int(std::lround(screen.height() / 2.0 - height() / 2.0));
        doe_Edit_voedingskracht(1, 0, QString(), left, top, basis_geg_edit_DCinstellingen, zlk_edit_DCinstellingen,
                                schakeling_edit_DCinstellingen, false);
        zet_controls();
    });
    services::keys_open_help(*this);
}

void TEdit_DCinstellingen_al_form::vul()
{
    const model::lijst1 &b = basis_geg_edit_DCinstellingen;
    const model::lijst5 &s = schakeling_edit_DCinstellingen;
    ui_->CB_DCvoeding->setChecked(model::fed_by_dc_unit(b));
    ui_->CB_dIdt->setChecked(model::automaat_is_dIdt(s));
    ui_->CB_doegeenkortsluitstroom->setChecked(b.doeGeenKortsluitberekening);
    ui_->CB_kA->setChecked(model::given_in_kA(b));
    ui_->CB_automaat_is_DC_geschikt->setChecked(s.automaat_is_DC_geschikt);
    const int module = modulenr_edit_DCinstellingen;
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 1); colour != 999)
        platform::set_colour(ui_->P_DCinstellingen, colour);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 5); colour != 999)
        platform::set_colour(ui_->P_schakeling, colour);
    zet_controls();
}

void TEdit_DCinstellingen_al_form::zet_controls()
{
    const bool dc = ui_->CB_DCvoeding->isChecked();
    const bool ka = ui_->CB_kA->isChecked();
    ui_->CB_automaat_is_DC_geschikt->setVisible(dc || ka);
    ui_->B_DCvoeding->setVisible(dc);
    ui_->B_kA->setVisible(ka);
    auto *range = ui_->L_kA;
    range->setVisible(ka);
    const model::lijst1 &b = basis_geg_edit_DCinstellingen;
    range->setText(dc_getal(b.kortsluitvermogen_voeding_min) + QStringLiteral(" - ") + dc_getal(b.kortsluitvermogen_voeding_max)
                   + QStringLiteral(" kA"));
    adjustSize();
}

void TEdit_DCinstellingen_al_form::lees_boxen()
{
    model::lijst1 &b = basis_geg_edit_DCinstellingen;
    model::lijst5 &s = schakeling_edit_DCinstellingen;
    if (ui_->CB_DCvoeding->isChecked())
        model::set_supply_kind(b, model::SupplyKind::dc_unit);
    if (ui_->CB_dIdt->isChecked()) {
        // A device table without the dI/dt breaker would silently give the default device
        // instead; the device then stays as it was and the user is told.
        model::lijst5 dIdt = s;
        dIdt.veiligheidtype_serienr = dIdt_serienr;
        model::veiligheidtype_serienr_naar_volgnr(modulenr_edit_DCinstellingen, dIdt_serienr, QString(), dIdt, false);
        if (dIdt.veiligheidtype_serienr == dIdt_serienr) {
            s = dIdt;
            s.th_bev = 1;
            s.magnetische_instelling = 1000.0;
        } else {
            engineering::meld(engineering::kind_warning, QString(),
                              engineering::bericht_teksten(QStringLiteral("dialogs.dc.no_di_dt_breaker_in_table")));
        }
    }
    if (ui_->CB_doegeenkortsluitstroom->isChecked()) {
        b.doeGeenKortsluitberekening = true;
        s.th_bev = 1;
        s.magnetische_instelling = 1000.0;
    }
    s.automaat_is_DC_geschikt = ui_->CB_automaat_is_DC_geschikt->isChecked();
}

TEdit_DCinstellingen_al_form::~TEdit_DCinstellingen_al_form() = default;

TEdit_DCinstellingen_al_form &Edit_DCinstellingen_al_form()
{
    QPointer<TEdit_DCinstellingen_al_form> &form = dc_settings_pointer();
    if (!form) {
        form = new TEdit_DCinstellingen_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_DCinstellingen_al_form() { delete dc_settings_pointer().data(); }

void doe_edit_DCinstellingen(int module, model::lijst1 &basis, model::lijst2 &zlk, model::lijst5 &schakeling)
{
    basis_geg_edit_DCinstellingen = basis;
    zlk_edit_DCinstellingen = zlk;
    schakeling_edit_DCinstellingen = schakeling;
    modulenr_edit_DCinstellingen = module;
    if (model::mag_tonen(model::NoticeFlag::getoond_erkomtnueenformmetDCinstelingen)) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.dc.supply_strength_form_opens"));
        if (answer == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_erkomtnueenformmetDCinstelingen);
    }
    TEdit_DCinstellingen_al_form &form = Edit_DCinstellingen_al_form();
    form.vul();
    if (form.show_modal() != platform::modal_ok)
        return;
    form.lees_boxen();
    basis = basis_geg_edit_DCinstellingen;
    zlk = zlk_edit_DCinstellingen;
    schakeling = schakeling_edit_DCinstellingen;
}

void Check_DC_van_naar_AC_instellingen(int module, model::lijst1 &basis, model::lijst2 &zlk, model::lijst5 &schakeling)
{
    if (!basis.acdc_is_ac) {
        doe_edit_DCinstellingen(module, basis, zlk, schakeling);
        return;
    }
    if (basis.doeGeenKortsluitberekening && model::mag_tonen(model::NoticeFlag::getoond_alsnietDC_dan_welkortsluitlengte)) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.dc.ac_again_short_circuit_on"));
        if (answer == 1)
            basis.doeGeenKortsluitberekening = false;
        else if (answer == 2)
            model::niet_meer_tonen(model::NoticeFlag::getoond_alsnietDC_dan_welkortsluitlengte);
    }
    if (model::automaat_is_dIdt(schakeling) && model::mag_tonen(model::NoticeFlag::getoond_alsnietDC_dan_geencurrentrouter)) {
        const int answer = services::toon_bericht(QStringLiteral("dialogs.dc.ac_again_check_device"));
        if (answer == 7)
            model::niet_meer_tonen(model::NoticeFlag::getoond_alsnietDC_dan_geencurrentrouter);
    }
}

void Check_DC_instellingen_typeautomaat(model::lijst1 &basis, model::lijst5 &schakeling)
{
    const int serial = schakeling.veiligheidtype_serienr;
    if (basis.acdc_is_ac || serial == dIdt_serienr || serial == 6010 || serial == 6015)
        return;
    if (!model::is_automaat(schakeling))
        return;
    for (;;) {
        services::Boodschap question = services::catalogue_message(QStringLiteral("dialogs.dc.breaker_dc_or_ac_type"));
        question.focus = schakeling.automaat_is_DC_geschikt ? 1 : 2;
        schakeling.automaat_is_DC_geschikt = false;
        const int answer = services::boodschap(question);
        if (answer == 1) {
            schakeling.automaat_is_DC_geschikt = true;
            return;
        }
        if (answer != 2)
            return;
        services::info_help_reset();
        services::infoHelp = QStringLiteral("Edit_DCinstellingen_al.CB_automaat_is_DC_geschikt");
        services::load_help_text(Qt::Key_F1);
    }
}

} // namespace velmo::dialogs
