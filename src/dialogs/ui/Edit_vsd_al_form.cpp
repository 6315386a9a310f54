#include "dialogs/ui/Edit_vsd_al_form.h"

#include "dialogs/drive_settings.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/working_copy_binding.h"
#include "engineering/rating_series.h"
#include "engineering/supply_topology.h"
#include "engineering/zuded_predicates.h"
#include "engineering/zuded_texts.h"
#include "model/conductor_tables.h"
#include "model/entry_ranges.h"
#include "model/lijst1.h"
#include "model/lijst2.h"
#include "model/lijst5.h"
#include "model/notice_flags.h"
#include "model/ui/record_binding.h"
#include "platform/state_reset.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_change.h"
#include "services/boodschap.h"
#include "services/help_reference.h"
#include "services/number_text.h"
#include "services/ui/help_keys.h"
#include "sizing/questions_fixed_sizes.h"
#include "texts/ui/window_texts.h"

#include "ui_Edit_vsd_al_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <cmath>

namespace velmo::dialogs {

// Named, so that the parts of the dialogs built together stay apart.
namespace vsd_form_parts {

struct VsdCopies {
    model::lijst1 base;
    model::lijst2 zuded;
    model::lijst5 device;
    int module = 1;
    bool diagram = true;
};
VsdCopies vsd_copies;

model::lijst5 &vsd_device() { return vsd_copies.device; }

const platform::StateReset vsd_copies_reset([] { vsd_copies = {}; });

QPointer<TEdit_vsd_al_form> &vsd_form_pointer()
{
    static QPointer<TEdit_vsd_al_form> form;
    return form;
}

// The filter boxes and the flags they stand for.
using VsdForm = Ui::Edit_vsd_al_form;

struct Filter {
    QCheckBox *VsdForm::*box;
    const char *flag;
};
constexpr Filter filters[] = {
    {&VsdForm::CB_fo_ingangsfilteraanwezig, "freqomv.fo_ingangsfilteraanwezig"},
    {&VsdForm::CB_fo_ingangsactieffilteraanwezig, "freqomv.fo_ingangsactieffilteraanwezig"},
    {&VsdForm::CB_fo_ingang12diodes, "freqomv.fo_ingang12diodes"},
    {&VsdForm::CB_fo_uitgangsfilteraanwezig, "freqomv.fo_uitgangsfilteraanwezig"},
};

QString real_text(double value) { return services::double_to_label(value, false, false, 0, 0); }
QString whole_text(double value) { return services::int_to_label(int(std::lround(value)), 0, 0); }

// The typed inputs and the converter fields they edit; the harmonics are whole percentages.
template <class Control>
struct Input {
    Control *VsdForm::*control;
    const char *field;
    model::EntryRange range = {};
};
constexpr Input<QLineEdit> real_inputs[] = {
    {&VsdForm::E_aanloopstroom, "freqomv.fo_aanloopstroom"},
    {&VsdForm::E_fo_kortsl_begrenzing, "freqomv.fo_kortsl_begrenzing", model::entry::converter_current_limit},
    {&VsdForm::E_cosinus, "freqomv.fo_arbeidsfactor", model::entry::power_factor},
};
constexpr Input<QComboBox> harmonics_inputs[] = {
    {&VsdForm::CbB_harmonische_prim, "freqomv.fo_ingangsharmonischen"},
    {&VsdForm::CbB_harmonische_sec, "freqomv.fo_uitgangsharmonischen"},
};

QStringList screen_choices()
{
    QStringList screens{engineering::omzetten_afgeschermd_naar_tekst(0)};
    for (int index = 1; engineering::omzetten_CbB_afscherming_naar_afgeschermd(index) != 0; ++index)
        screens.append(engineering::omzetten_afgeschermd_naar_tekst(engineering::omzetten_CbB_afscherming_naar_afgeschermd(index)));
    return screens;
}

QComboBox *screen_list(const VsdForm &u, bool supply_side) { return supply_side ? u.CbB_voedingsvelmoafscherming : u.CbB_motorvelmoafscherming; }
QLabel *fixed_label(const VsdForm &u, bool supply_side) { return supply_side ? u.L_voedingsvelmoafscherming_vast : u.L_motorvelmoafscherming_vast; }

} // namespace vsd_form_parts

using namespace vsd_form_parts;

TEdit_vsd_al_form::TEdit_vsd_al_form(QWidget *parent)
    : Form(QStringLiteral("Edit_vsd_al_form"), parent), ui_(std::make_unique<Ui::Edit_vsd_al_form>()),
      binder_(working_copy_binder())
{
    VsdForm &ui = *ui_;
    setup_ui(ui);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_help_key(this, QStringLiteral("general.vsd"));
    for (const Input<QLineEdit> &real : real_inputs)
        binder_->bind({.control = ui.*real.control, .field = model::field_of(vsd_device, real.field),
                       .minimum = real.range.minimum, .maximum = real.range.maximum, .format = real_text});
    for (const Input<QComboBox> &harmonics : harmonics_inputs)
        binder_->bind({.control = ui.*harmonics.control, .field = model::field_of(vsd_device, harmonics.field),
                       .reading = model::Reading::whole_number, .format = whole_text});
    for (const Filter &filter : filters)
        binder_->bind({.control = ui.*filter.box, .field = model::field_of(vsd_device, filter.flag), .reading = model::Reading::checked,
                       .step = [](model::Change &) { melden_overnemen_standaard_vsd(); }});
    close_when_entries_accepted(*this, ui.B_close, *binder_);
    const auto fill_screens = [this] {
        const QStringList screens = screen_choices();
        for (const bool supply_side : {false, true}) {
            screen_list(*ui_, supply_side)->clear();
            screen_list(*ui_, supply_side)->addItems(screens);
        }
    };
    fill_screens();
    on_texts_renewed([this, fill_screens] { platform::keeping_choices(*this, fill_screens); });
    for (const bool supply_side : {false, true})
        platform::on_user_change(screen_list(*ui_, supply_side), [this, supply_side] { screen_chosen(supply_side); });
    on_click(ui_->B_default, [this] { default_pressed(); });
    on_click(ui_->IMG_verbruiker, [] { do_Tool_motorrendement(vsd_copies.module, vsd_copies.base, vsd_copies.device); });
    services::keys_open_help(*this);
}

TEdit_vsd_al_form::~TEdit_vsd_al_form() = default;

void TEdit_vsd_al_form::vul(int module, bool diagram)
{
    binder_->fill_all();

    const ConverterFields fields = converter_fields(vsd_copies.device, diagram);
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_fo_kortsl_begrenzing1, ui_->E_fo_kortsl_begrenzing, ui_->L_fo_kortsl_begrenzing2})
        control->setEnabled(fields.overcurrent_limit);
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_harmonische_sec1, ui_->CbB_harmonische_sec, ui_->L_harmonische_sec2})
        control->setEnabled(fields.output_harmonics);
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->L_harmonische_prim1, ui_->CbB_harmonische_prim, ui_->L_harmonische_prim2})
        control->setEnabled(fields.input_harmonics);

    const bool at_motor = converter_place(vsd_copies.device) == ConverterPlace::at_motor;
    screen_list(*ui_, at_motor)->setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(vsd_copies.zuded.afgeschermd));
    fixed_label(*ui_, !at_motor)->setVisible(false);
    if (diagram)
        show_fixed_screen(at_motor);
    else
        fixed_label(*ui_, at_motor)->setVisible(false);

    if (const int colour = engineering::bepaal_velmoform_kleur(module, 5); colour != 999)
        for (QWidget *panel : std::initializer_list<QWidget *>{ui_->P_vsd, ui_->P_default})
            platform::set_colour(panel, colour);
    if (const int colour = engineering::bepaal_velmoform_kleur(module, 21); colour != 999)
        for (QWidget *panel : std::initializer_list<QWidget *>{ui_->P_voedingsvelmo, ui_->P_motorvelmo})
            platform::set_colour(panel, colour);

    // The diagram: where the converter stands, the supply voltage (over a step-up transformer
    // when there is one) and the motor with its power.
    const int picture = diagram ? converter_picture(vsd_copies.device) : 0;
    const bool stepup = diagram && engineering::er_is_een_stepup(vsd_copies.device);
    const QString volt = QStringLiteral(" V");
    ui_->P_diagram->setVisible(diagram);
    ui_->P_voedingsvelmo->setVisible(diagram && at_motor);
    ui_->L_lijn_vsd3->setVisible(diagram && at_motor);
    ui_->P_motorvelmo->setVisible(diagram && !at_motor);
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->IMG_stepup, ui_->L_U_prim, ui_->L_U_sec, ui_->L_stepup})
        control->setVisible(stepup);
    ui_->L_U->setVisible(diagram && !stepup);
    ui_->L_U->setText(QString::number(vsd_copies.base.Unet) + volt);
    ui_->L_U_prim->setText(QString::number(std::lround(vsd_copies.base.Unet * vsd_copies.device.stepup.overzet)) + volt);
    ui_->L_U_sec->setText(QString::number(vsd_copies.base.Unet) + volt);
    ui_->IMG_vsd1->setVisible(picture == 1);
    ui_->IMG_vsd2->setVisible(picture == 2);
    ui_->L_lijn_vsd1->setVisible(picture == 1 || picture == 2);
    ui_->L_lijn_vsd2->setVisible(picture == 1 || picture == 2);
    ui_->IMG_vsd3->setVisible(picture == 3);
    ui_->L_kW->setText(real_text(vsd_copies.base.kW) + QStringLiteral(" kW"));

    auto *limit = ui_->E_fo_kortsl_begrenzing;
    if (limit->isEnabled())
        limit->setFocus();
    else
        ui_->B_close->setFocus();
}

void TEdit_vsd_al_form::lees_terug() { apply_converter_to_circuit(vsd_copies.device, vsd_copies.base, vsd_copies.zuded); }

void TEdit_vsd_al_form::default_pressed()
{
    melden_overnemen_standaard_vsd();
    model::lijst516 &fo = vsd_copies.device.freqomv;
    const model::lijst516 d = converter_defaults(fo);
    fo.fo_kortsl_begrenzing = d.fo_kortsl_begrenzing;
    fo.fo_ingangsharmonischen = d.fo_ingangsharmonischen;
    fo.fo_uitgangsharmonischen = d.fo_uitgangsharmonischen;
    fo.fo_arbeidsfactor = d.fo_arbeidsfactor;
    fo.fo_aanloopstroom = d.fo_aanloopstroom;
    for (QWidget *control : std::initializer_list<QWidget *>{ui_->E_fo_kortsl_begrenzing, ui_->CbB_harmonische_prim,
                                                             ui_->CbB_harmonische_sec, ui_->E_cosinus, ui_->E_aanloopstroom})
        binder_->fill(control);
    // The zuded a converter feeds is normally screened; the zuded feeding one has an earth.
    const bool at_motor = converter_place(vsd_copies.device) == ConverterPlace::at_motor;
    if (at_motor)
        model::maak_velmo_metaarde_ipv_afgeschermd(vsd_copies.zuded);
    else
        model::maak_velmo_afgeschermd_ipv_aarde(vsd_copies.zuded);
    screen_list(*ui_, at_motor)->setCurrentIndex(engineering::omzetten_afgeschermd_naar_CbB_afscherming(vsd_copies.zuded.afgeschermd));
}

void TEdit_vsd_al_form::screen_chosen(bool supply_side)
{
    const int index = screen_list(*ui_, supply_side)->currentIndex();
    if (!sizing::doe_verwerken_CbB_afscherming(index, vsd_copies.zuded))
        return;
    if (engineering::is_afgeschermd(vsd_copies.zuded))
        vsd_copies.zuded.aarde = 0;
    show_fixed_screen(supply_side);
}

void TEdit_vsd_al_form::show_fixed_screen(bool supply_side)
{
    QLabel *label = fixed_label(*ui_, supply_side);
    const int nr = vsd_copies.zuded.afgeschermdvastedoorsnedenr;
    const bool fixed = vsd_copies.zuded.afgeschermd == 40 && nr >= 1 && nr <= 31;
    label->setVisible(fixed);
    if (fixed) {
        const model::SizeSystems &sizes = model::conductor_tables().sizes;
        label->setText(sizes.mm2AWG_s[nr] + QLatin1Char(' ') + sizes.mm2AWG_caption);
    }
}

TEdit_vsd_al_form &Edit_vsd_al_form()
{
    QPointer<TEdit_vsd_al_form> &form = vsd_form_pointer();
    if (!form) {
        form = new TEdit_vsd_al_form;
        texts::zet_teksten_van_venster(form->objectName());
    }
    return *form;
}

void release_Edit_vsd_al_form() { delete vsd_form_pointer().data(); }

bool do_settings_vsd(int module, model::lijst1 &base, model::lijst2 &zuded, model::lijst5 &device, bool diagram)
{
    vsd_copies = {base, zuded, device, module, diagram};
    TEdit_vsd_al_form &form = Edit_vsd_al_form();
    form.vul(module, diagram);
    if (form.show_modal() != platform::modal_ok)
        return false;
    form.lees_terug();
    base = vsd_copies.base;
    zuded = vsd_copies.zuded;
    device = vsd_copies.device;
    return true;
}

void melden_overnemen_standaard_vsd()
{
    model::toon_melding(model::NoticeFlag::getoond_melden_bedoeling_harmonische_overnemen, default_button_notice());
}

} // namespace velmo::dialogs
