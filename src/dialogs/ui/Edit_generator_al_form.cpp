#include "dialogs/ui/Edit_generator_al_form.h"

#include "dialogs/ui/working_copy_binding.h"

#include "engineering/electrical_formulas.h"
#include "engineering/generator_impedance.h"
#include "engineering/rating_series.h"
#include "model/entry_ranges.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "model/program_state.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "services/help_reference.h"
#include "services/help_references.h"
#include "services/language.h"
#include "services/number_text.h"
#include "services/ui/help_keys.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_generator_al_form.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>
#include <optional>
#include <set>

namespace velmo::dialogs {

// Named, so that the parts of the dialogs built together stay apart.
namespace generator_form_parts {

QPointer<TEdit_generator_al_form> &generator_form_pointer()
{
    static QPointer<TEdit_generator_al_form> form;
    return form;
}

constexpr int form_grey = 0xEFEFEF;        // RGB 239, 239, 239
constexpr int input_cream = 0xF0FBFF;      // RGB 255, 251, 240 as a Windows colour (BGR)
constexpr int input_font_black = 0x000000;

// The number a step of a field without a record field of its own reads: the accepted entry, or
// the text kept after a refusal (nothing when that text is no number).
std::optional<double> entry_value(const model::Change &change)
{
    const model::TypedValue typed = model::read_typed_number(change.text);
    return typed.valid ? std::optional<double>(typed.value) : std::nullopt;
}

// A power factor of 0.05 or less is refused.
const double lowest_power_factor = std::nextafter(0.05, 1.0);

void notice(const char *key, model::NoticeFlag flag)
{
    model::toon_melding(flag, services::catalogue_message(QString::fromLatin1(key)));
}

// The two notices on closing, once answered for a set, are not shown again for the same cause:
// the short-circuit current estimated from the starting current while the set stays in that
// mode (switched off and on again it is a new cause), the limited short-circuit current once per
// set.
struct AnsweredNotices {
    std::set<int> estimated_current;
    std::set<int> six_times_rated;
};

AnsweredNotices &answered_notices()
{
    static AnsweredNotices answered;
    return answered;
}

const platform::StateReset answered_notices_reset([] { answered_notices() = {}; });

} // namespace generator_form_parts

using namespace generator_form_parts;

TEdit_generator_al_form::TEdit_generator_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_generator_al_form"), parent), ui_(std::make_unique<Ui::Edit_generator_al_form>()),
      binder_(working_copy_binder())
{
    Ui::Edit_generator_al_form &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    services::keys_open_help(*this);
    // F1 help of the field under the mouse, with its see-also topics from the help table.
    set_help_action(this, [] { services::info_help_reset(); });
    set_help_action(ui.P_power, [] { services::info_help_reset(); });
    const struct {
        QWidget *control;
        const char *reference;
    } help[] = {{ui.CB_generatorXd_door_programma_berekend, "edit_generator_al_form.CB_generatorXd_door_programma_berekend"},
                {ui.E_kva, "edit_generator_al_form.E_kva"},
                {ui.E_cosphi, "edit_generator_al_form.E_cosphi"},
                {ui.E_Xd_ohm, "edit_generator_al_form.E_Xd_ohm"},
                {ui.E_xd_percentage, "edit_generator_al_form.E_xd_percentage"},
                {ui.E_generator_lambda, "edit_generator_al_form.E_generator_lambda"},
                {ui.L_Ik_aanhoudend, "edit_generator_al_form.E_generator_lambda"},
                {ui.CB_generator_bekrachtigingssteun, "edit_generator_al_form.E_generator_lambda"},
                {ui.E_generator_xd_sat, "edit_generator_al_form.E_generator_lambda"},
                {ui.CB_generator_netparallel, "edit_generator_al_form.E_generator_lambda"},
                {ui.CB_generator_in_kleinste_set, "edit_generator_al_form.E_generator_lambda"},
                {ui.B_close, "toekennen_B_closeMouseEnter"},
                {ui.B_cancel, "toekennen_B_cancelMouseEnter"}};
    for (const auto &h : help)
        set_help_action(h.control, [reference = QString::fromLatin1(h.reference)] { services::fill_help_reference(reference); });
    // The power is shown as apparent power and the reactance also in percent: those two fields
    // have no record field of their own, their steps read the number typed.
    const auto base = [this]() -> model::lijst1 & { return basis_geg_generatoredit; };
    binder_->bind({.control = ui.E_kva,
                   .step = [this](model::Change &change) {
                       if (const std::optional<double> kva = entry_value(change))
                           kva_edited(*kva);
                   },
                   .number_entry = true});
    binder_->bind({.control = ui.E_cosphi,
                   .minimum = lowest_power_factor,
                   .step = [this](model::Change &change) {
                       if (const std::optional<double> cosphi = entry_value(change))
                           cosphi_edited(*cosphi);
                   },
                   .number_entry = true});
    binder_->bind({.control = ui.E_Xd_ohm,
                   .field = model::field_of(base, "generatorXd"),
                   .format = [](double v) { return services::double_to_label_extra_nauwkeurig(v, 0, 0); },
                   .step = [this](model::Change &) { xd_ohm_edited(); }});
    binder_->bind({.control = ui.E_xd_percentage,
                   .step = [this](model::Change &change) {
                       if (const std::optional<double> percentage = entry_value(change))
                           xd_percentage_edited(*percentage);
                   },
                   .number_entry = true});
    // A record without a λ of its own (0, as older files hold) shows the λ it is taken at: 3 with
    // excitation support, λmin from x_d sat without.
    binder_->bind({.control = ui.E_generator_lambda,
                   .field = model::field_of(base, "generator_lambda"),
                   .minimum = model::entry::generator_sustained_current.minimum,
                   .maximum = model::entry::generator_sustained_current.maximum,
                   .format = [this](double v) {
                       return services::double_to_label(v > 0 ? v : engineering::generator_lambda_van(basis_geg_generatoredit),
                                                        false, false, 0, 0);
                   },
                   .step = [this](model::Change &) { zet_aanhoudend(); }});
    // Whether the set holds its current by excitation support decides the λ taken without a
    // figure of the maker's; x_d sat is the one of a set without.
    binder_->bind({.control = ui.CB_generator_bekrachtigingssteun,
                   .field = model::field_of(base, "generator_bekrachtigingssteun"),
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &) { bekrachtiging_opgegeven(); }});
    binder_->bind({.control = ui.E_generator_xd_sat,
                   .field = model::field_of(base, "generator_xd_sat"),
                   .minimum = model::entry::generator_xd_sat.minimum,
                   .maximum = model::entry::generator_xd_sat.maximum,
                   // Without a figure of its own, the x_d sat the set is taken at.
                   .format = [this](double v) {
                       return services::double_to_label(v > 0 ? v : engineering::generator_xd_sat_van(basis_geg_generatoredit),
                                                        false, false, 0, 0);
                   },
                   .step = [this](model::Change &) { bekrachtiging_opgegeven(); }});
    binder_->bind({.control = ui.CB_generator_netparallel,
                   .field = model::field_of(base, "generator_netparallel"),
                   .reading = model::Reading::checked});
    binder_->bind({.control = ui.CB_generator_in_kleinste_set,
                   .field = model::field_of(base, "generator_in_kleinste_set"),
                   .reading = model::Reading::checked});
    binder_->bind({.control = ui.CB_generatorXd_door_programma_berekend,
                   .field = model::field_of(base, "generatorXd_door_programma_berekend"),
                   .reading = model::Reading::checked,
                   .step = [this](model::Change &) { computed_clicked(); }});
    close_when_entries_accepted(*this, ui.B_close, *binder_);
}

double TEdit_generator_al_form::apparent_kva() const
{
    return basis_geg_generatoredit.kW / basis_geg_generatoredit.cosphi;
}

void TEdit_generator_al_form::zet_vermogen()
{
    const model::lijst1 &b = basis_geg_generatoredit;
    if (b.cosphi <= 0.0001)
        return;
    ui_->E_kva->setText(services::double_to_label(apparent_kva(), false, false, 0, 0));
    ui_->E_cosphi->setText(services::double_to_label(b.cosphi, false, false, 0, 0));
}

void TEdit_generator_al_form::zet_impedantie()
{
    model::lijst1 &b = basis_geg_generatoredit;
    auto *ohm = ui_->E_Xd_ohm;
    auto *percent = ui_->E_xd_percentage;
    const bool computed = b.generatorXd_door_programma_berekend;
    ui_->CB_generatorXd_door_programma_berekend->setChecked(computed);
    const model::ProgramState &state = model::program_state();
    for (QLineEdit *edit : {ohm, percent}) {
        platform::set_colour(edit, computed ? state.Kleur_resultaat_edit : input_cream);
        platform::set_font_colour(edit, computed ? state.Kleur_resultaat_edit_font : input_font_black);
        edit->setReadOnly(computed);
    }
    if (computed)
        zet_computed_currents();
    if (ingevuld_veld != 1)
        binder_->fill(ohm);
    if (ingevuld_veld != 2) {
        xd_percentage = engineering::bereken_xd_perc_uit_Xd_ohm(b.Unet, apparent_kva(), b.generatorXd);
        percent->setText(services::double_to_label(xd_percentage, false, false, 0, 0));
    }
}

void TEdit_generator_al_form::zet_lambda()
{
    Ui::Edit_generator_al_form &ui = *ui_;
    for (QWidget *control : {static_cast<QWidget *>(ui.CB_generator_bekrachtigingssteun),
                             static_cast<QWidget *>(ui.E_generator_xd_sat), static_cast<QWidget *>(ui.E_generator_lambda),
                             static_cast<QWidget *>(ui.CB_generator_netparallel),
                             static_cast<QWidget *>(ui.CB_generator_in_kleinste_set)})
        binder_->fill(control);
    // x_d sat counts only for a set without excitation support.
    const bool zonder = !basis_geg_generatoredit.generator_bekrachtigingssteun;
    ui.E_generator_xd_sat->setEnabled(zonder);
    ui.L_generator_xd_sat->setEnabled(zonder);
}

void TEdit_generator_al_form::bekrachtiging_opgegeven()
{
    basis_geg_generatoredit.generator_bekrachtiging_opgegeven = true;
    zet_lambda();
    zet_aanhoudend();
}

void TEdit_generator_al_form::zet_aanhoudend()
{
    const model::lijst1 &b = basis_geg_generatoredit;
    const double kva = apparent_kva();
    const double u = b.fasen_is_3 ? std::sqrt(3.0) * b.Unet : double(b.Unet);
    const double i_rated = std::isfinite(kva) && kva > 0 && u > 0 ? kva * 1000 / u : 0;
    const double lambda = engineering::generator_lambda_van(b);
    const auto getal = [](double v) { return services::double_to_label_opgegeven_nauwkeurig(v, 2, 0); };
    const QString herkomst = QStringLiteral(" (") + engineering::generator_lambda_herkomst(b, services::taal)
                             + QLatin1Char(')');
    ui_->L_Ik_aanhoudend->setText(services::catalogue_text(u"dialogs.Edit_generator_al_form.sustained", services::taal,
                                                           {services::double_to_label(lambda, false, false, 0, 0), getal(i_rated),
                                                            getal(lambda * i_rated), herkomst}));
}

void TEdit_generator_al_form::impedantie()
{
    // A new impedance shows in both reactance fields, also in the one typed in last.
    ingevuld_veld = 0;
    engineering::bepaal_generator_impedantie({0, 0, QString()}, basis_geg_generatoredit, schakeling_generatoredit);
}

void TEdit_generator_al_form::zet_computed_currents()
{
    model::lijst1 &b = basis_geg_generatoredit;
    b.nom_stroom = engineering::bereken_stroom_uit_kW_en_U(b.kW * 1000, b.Unet, b.cosphi, b.fasen_is_3, b.acdc_is_ac,
                                                          false, 2839);
    b.aanloopstroom = 0; // the default starting-current factor
}

void TEdit_generator_al_form::kva_edited(double kva)
{
    basis_geg_generatoredit.kW = kva * basis_geg_generatoredit.cosphi;
    impedantie();
    zet_impedantie();
    zet_aanhoudend();
}

void TEdit_generator_al_form::cosphi_edited(double cosphi)
{
    model::lijst1 &b = basis_geg_generatoredit;
    const double previous = b.cosphi;
    b.cosphi = cosphi;
    // The apparent power stays; without a power factor before (or after: the one a refusal
    // brings back) there is none to keep, and the active power stays instead.
    if (previous > 0.05 && cosphi > 0.05)
        b.kW = b.kW * cosphi / previous;
    impedantie();
    zet_impedantie();
    zet_aanhoudend();
}

void TEdit_generator_al_form::xd_ohm_edited()
{
    ingevuld_veld = 1;
    model::lijst1 &b = basis_geg_generatoredit;
    xd_percentage = engineering::bereken_xd_perc_uit_Xd_ohm(b.Unet, apparent_kva(), b.generatorXd);
    zet_impedantie();
}

void TEdit_generator_al_form::xd_percentage_edited(double percentage)
{
    ingevuld_veld = 2;
    model::lijst1 &b = basis_geg_generatoredit;
    xd_percentage = percentage;
    // Without an apparent power the percentage has no reference: the reactance in ohm stays.
    if (const double kva = apparent_kva(); std::isfinite(kva) && kva > 0)
        b.generatorXd = engineering::bereken_Xd_ohm_uit_xd_perc(b.Unet, kva, xd_percentage);
    zet_impedantie();
}

void TEdit_generator_al_form::computed_clicked()
{
    // The starting current comes from the nominal current: make it the generator's own before
    // X''d is worked out from it, not the one the record held before computed mode.
    if (basis_geg_generatoredit.generatorXd_door_programma_berekend)
        zet_computed_currents();
    impedantie();
    zet_impedantie();
}

TEdit_generator_al_form::~TEdit_generator_al_form() = default;

TEdit_generator_al_form &Edit_generator_al_form()
{
    QPointer<TEdit_generator_al_form> &form = generator_form_pointer();
    if (!form) {
        form = new TEdit_generator_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_generator_al_form() { delete generator_form_pointer().data(); }

bool doe_edit_generator(int number, model::lijst1 &B, model::lijst2 &K, model::lijst5 &S, int left, int top)
{
    TEdit_generator_al_form &form = Edit_generator_al_form();
    form.basis_geg_generatoredit = B;
    form.zlk_generatoredit = K;
    form.schakeling_generatoredit = S;
    form.ingevuld_veld = 0;
    // In computed mode the reactance shown is the one worked out from the set's own current, as
    // a calculation takes it, never what the record held before.
    if (form.basis_geg_generatoredit.generatorXd_door_programma_berekend) {
        form.zet_computed_currents();
        form.impedantie();
    }
    form.zet_vermogen();
    form.zet_impedantie();
    // Whether a set may feed alone and runs in the smallest set are the station's choices.
    form.ui().CB_generator_netparallel->setVisible(number != 0);
    form.ui().CB_generator_in_kleinste_set->setVisible(number != 0);
    form.zet_lambda();
    form.zet_aanhoudend();
    platform::set_colour(&form, form_grey);
    if (const int colour = engineering::bepaal_velmoform_kleur(0, 1); colour != 999)
        platform::set_colour(form.ui().P_power, colour);
    if (number != 0) {
        const QString n = QString::number(number);
        auto *heading = form.ui().L_omschrijving;
        if (services::taal >= 0 && services::taal <= 2)
            heading->setText(services::catalogue_text(u"dialogs.Edit_generator_al_form.heading", services::taal, {n}));
    }
    form.move(left, top);
    const bool ok = form.show_modal() == platform::modal_ok;
    AnsweredNotices &answered = answered_notices();
    if (!form.basis_geg_generatoredit.generatorXd_door_programma_berekend)
        answered.estimated_current.erase(number);
    else if (answered.estimated_current.insert(number).second)
        notice("dialogs.generator.short_circuit_from_starting_current", model::NoticeFlag::getoond_generatorXd_door_programma_berekend);
    if (ok) {
        // The excitation support counts as stated only where the user set it or x_d sat: an OK
        // that changed nothing leaves it as it was, not stated.
        B = form.basis_geg_generatoredit;
        K = form.zlk_generatoredit;
        S = form.schakeling_generatoredit;
    }
    if (answered.six_times_rated.insert(number).second)
        notice("dialogs.generator.short_circuit_at_most_six_times", model::NoticeFlag::getoond_generatorkortsluitstroom_zesx_max);
    return ok;
}

} // namespace velmo::dialogs
