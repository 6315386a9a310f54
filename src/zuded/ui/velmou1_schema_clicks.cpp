// The single-line schema of the zuded window as a set of shortcuts: each picture or value label
// opens the dialog, list or menu of what it shows. Where a click acts the hand cursor shows;
// for the upstream device and the load that depends on the circuit, so it is set on entering.
#include "zuded/ui/velmou1_tools.h"

#include "dialogs/ui/Edit_DCvoeding_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ups_choice.h"
#include "model/circuit_codes.h"
#include "model/data_model.h"
#include "model/prior_choice.h"
#include "model/definition_globals.h"
#include "model/notice_flags.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "sizing/questions_general.h"
#include "zuded/velmou1_state.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include <functional>

namespace velmo::zuded {

namespace {

// After a schema dialog: the panels it may have changed, stale results and an undo step.
void refresh(Tvelmou1_form &form, int context, bool laying = false)
{
    form.zet_basis_geg_controls_u1();
    if (laying)
        form.zet_velmo_ligging_controls_u1();
    else
        form.zet_veiligheid_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, context);
    onthoud_parameters_u1(form);
}

// The click of a button of the window, with the focus on it as the user's click would give.
void press(QAbstractButton *button)
{
    button->setFocus();
    button->click();
}

bool transformer_link_acts()
{
    return model::program_state().trafomodule_verbonden_afgaand && model::definition_globals().afgaande_voorbev_is_trafo_beveiliging;
}

bool upstream_click_acts() { return transformer_link_acts() || model::data_model().schakeling_voorbev.selektiviteit > 0; }

void upstream_protection(Tvelmou1_form &form)
{
    if (transformer_link_acts()) {
        press(form.ui().B_totrafo);
        refresh(form, 127);
        return;
    }
    model::DataModel &m = model::data_model();
    if (m.schakeling_voorbev.selektiviteit <= 0)
        return;
    const model::VorigeSchakelingKeuze kept(m, model::PriorDevice::voorbev);
    const int row = m.schakeling_voorbev.veiligheidtype_volgnr;
    if (dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, row, row, {m.basis_geg_afgaand, m.zlk_afgaand, m.schakeling_voorbev}, false,
                                                true, false, true))
        refresh(form, 128);
    else
        kept.herstel();
}

void supply_strength_label(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    if (model::fed_by_dc_unit(m.basis_geg_afgaand))
        dialogs::doe_Edit_DCvoeding_al(1, m.basis_geg_afgaand, m.schakeling_afgaand, u1_is_berekend);
    else
        form.ui().B_instellen_voedingskracht->click();
    zet_L_instellen_voedingskracht(form);
}

void supply_busbar(Tvelmou1_form &form)
{
    if (form.ui().P_voeding->isHidden())
        return;
    switch (model::supply_kind(model::data_model().basis_geg_afgaand)) {
    case model::SupplyKind::voltage_dip: {
        // The busbar asks for the estimate on purpose: its introduction shows, whatever the
        // user chose before, and that choice stays as it was.
        const auto flag = model::NoticeFlag::getoond_wizard_kortsluitvermogen_voeding;
        const int before = model::getoond(flag);
        model::zet_getoond(flag, 0);
        press(form.ui().B_keuze_kortsluitvermogen_voeding_wizard);
        model::zet_getoond(flag, before);
        break;
    }
    // The supply's currents, a list row's its board's: the supply dialog shows them.
    case model::SupplyKind::currents_in_kA:
    case model::SupplyKind::list_board:
        form.ui().B_instellen_voedingskracht->click();
        break;
    case model::SupplyKind::dc_unit:
        supply_strength_label(form);
        break;
    // The other kinds open nothing from the busbar.
    case model::SupplyKind::station:
    case model::SupplyKind::list_supply:
    case model::SupplyKind::within_station:
        break;
    }
}

void ups_below(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    if (!dialogs::kiezen_UPS(1, m.basis_geg_afgaand, m.schakeling_afgaand, false))
        return;
    form.zet_basis_geg_controls_u1();
    toon_stepup_ups_vlamboog_levensduur(form);
    onthoud_parameters_u1(form);
}

void power_field(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    if (ui.E_nom_stroom->isReadOnly())
        ui.CbB_kw->setFocus();
    else
        ui.E_nom_stroom->setFocus();
}

// A double click on a starting-method picture opens the settings of the method in use.
void starting_settings(Tvelmou1_form &form)
{
    const int method = form.ui().CbB_wijze_van_aanlopen->currentIndex();
    const char *item = method == 2                  ? "PMNU_CbB_wijze_van_aanlopen_ss"
                       : method == 3 || method == 4 ? "PMNU_CbB_wijze_van_aanlopen_foprim"
                       : method == 5                ? "PMNU_CbB_wijze_van_aanlopen_foprimsec"
                                                    : nullptr;
    if (!item)
        return;
    instellen_Img_wijze_van_aanloop(form, 0); // the menu, without showing it
    if (auto *action = form.findChild<QAction *>(QString::fromLatin1(item)))
        action->trigger();
}

// The hand cursor on entering, only while `acts` says a click does something.
class HandWhen final : public QObject {
public:
    HandWhen(QWidget *control, std::function<bool()> acts) : QObject(control), control_(control), acts_(std::move(acts)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == control_ && event->type() == QEvent::Enter) {
            if (acts_())
                control_->setCursor(Qt::PointingHandCursor);
            else
                control_->unsetCursor();
        }
        return false;
    }

private:
    QWidget *control_;
    std::function<bool()> acts_;
};

void hand_when(QWidget *control, std::function<bool()> acts) { control->installEventFilter(new HandWhen(control, std::move(acts))); }

} // namespace

void install_velmou1_schema_clicks(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    const auto click = [&form](QWidget *control, std::function<void()> action) {
        control->setCursor(Qt::PointingHandCursor);
        form.on_click(control, std::move(action));
    };

    click(ui.IMG_trafo, [f] {
        press(f->ui().B_totrafo);
        refresh(*f, 134);
    });
    form.on_click(ui.IMG_veiligheid_trafo, [f] { upstream_protection(*f); });
    hand_when(ui.IMG_veiligheid_trafo, upstream_click_acts);
    click(ui.P_rail_in_MCC, [f] { supply_busbar(*f); });
    click(ui.L_velmomodule_LS_busbar_Ik, [f] { supply_busbar(*f); });
    for (QWidget *label : {ui.L_instellen_voedingskracht1, ui.L_instellen_voedingskracht2, ui.L_instellen_voedingskracht3})
        click(label, [f] { supply_strength_label(*f); });
    click(ui.P_rail_extravelmo, [f] { f->doe_B_extravelmo_u1(0); });
    click(ui.IMG_velmo_extravelmo1, [f] {
        if (!f->ui().B_extravelmo->isHidden())
            press(f->ui().B_extravelmo);
    });
    click(ui.IMG_velmo_extravelmo2, [f] { f->doe_B_extravelmo_u1(0); });
    QWidget *const primary[] = {ui.L_extravelmo_voltagedrop_prim1, ui.L_extravelmo_voltagedrop_prim2, ui.L_extravelmo_voltagedrop_prim3};
    QWidget *const secondary[] = {ui.L_extravelmo_voltagedrop_sec1, ui.L_extravelmo_voltagedrop_sec2, ui.L_extravelmo_voltagedrop_sec3};
    // The labels on the secondary side of a step-up transformer show the same cables as their
    // primary twins and open the same cable.
    for (int cable = 1; cable <= 3; ++cable) {
        click(primary[cable - 1], [f, cable] { f->doe_B_extravelmo_u1(cable); });
        click(secondary[cable - 1], [f, cable] { f->doe_B_extravelmo_u1(cable); });
    }
    click(ui.IMG_UPS_sec, [f] { f->ui().B_UPS->click(); });
    click(ui.IMG_UPS_prim, [f] { ups_below(*f); });
    // The step-up pictures and labels are wired with the step-up button.
    for (QWidget *control : {ui.IMG_stepup_prim, ui.IMG_stepup_sec})
        control->setCursor(Qt::PointingHandCursor);
    click(ui.IMG_veiligheid, [f] { press(f->ui().B_type_veiligheid); });
    click(ui.L_veiligheid_inschema, [f] { press(f->ui().B_type_veiligheid); });
    // The second route's value label opens the second route's device, as its picture does.
    click(ui.IMG_veiligheid_r2, [f] { press(f->ui().B_type_veiligheid_r2); });
    click(ui.L_veiligheid_inschema_r2, [f] { press(f->ui().B_type_veiligheid_r2); });
    for (int picture = 1; picture <= 3; ++picture) {
        QWidget *image = form.require<QWidget>(QStringLiteral("Img_wijze_van_aanloop%1").arg(picture));
        image->setCursor(Qt::PointingHandCursor);
        form.on_double_click(image, [f] { starting_settings(*f); });
    }
    click(ui.IMG_onderstevelmo, [f] { f->ui().B_type_velmo->click(); });
    click(ui.L_doorsnede, [f] { f->ui().B_type_velmo->click(); });
    click(ui.IMG_afgaandevelmo_achtergrond, [f] { f->ui().B_type_velmo->click(); });
    click(ui.IMG_bovenstevelmo, [f] { f->ui().B_type_velmo->click(); });
    click(ui.L_pijlnaarvelmo, [f] { f->ui().B_type_velmo->click(); });
    // The flat formation's picture is a click of its box (the laying panel's).
    ui.IMG_platvlakgelegd->setCursor(Qt::PointingHandCursor);
    hand_when(ui.IMG_verbruiker, [] {
        const model::lijst5 &s = model::data_model().schakeling_afgaand;
        return model::is_motor(s) || model::is_generator_kw(s);
    });
    form.on_click(ui.L_vermogenInSchema, [f] { power_field(*f); });
    form.on_click(ui.L_overdimensionsering, [f] { power_field(*f); });
    form.on_click(ui.L_U_HVK, [f] { f->ui().CbB_secundaire_trafo_spanning->setFocus(); });
    for (QWidget *control : {ui.IMG_een_aderig, ui.IMG_eenaderig_bundelsopafstand, ui.L_aanrakingsveilig_tijd})
        control->setCursor(Qt::PointingHandCursor);
}

} // namespace velmo::zuded
