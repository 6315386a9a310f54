// The window's tools on the motor, the device and the zuded's conductors: the motor efficiency
// tool, the device choice wizard, the conductor class and the superconducting zuded.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_flexibel_al_form.h"
#include "dialogs/ui/Edit_motorrendement_plus_al_form.h"
#include "dialogs/ui/Edit_supergeleidend_al_form.h"
#include "dialogs/ui/Edit_veiligheidgegevens_al_form.h"
#include "dialogs/ui/Wizard_veiligheidkeuze_al_Form.h"
#include "engineering/design_load.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "model/project_globals.h"
#include "model/ui/record_binding.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velmo::zuded {

namespace {

void motor_efficiency_tool(Tvelmou1_form &form)
{
    // The tool starts from the calculated current; before a calculation the window shows "?".
    if (form.ui().E_nom_stroom->text().endsWith(QLatin1Char('?'))) {
        services::toon_bericht(QStringLiteral("zuded.efficiency_tool.calculate_first"));
        return;
    }
    model::DataModel &d = rec();
    dialogs::do_Tool_motorrendement(1, d.basis_geg_afgaand, d.schakeling_afgaand);
    form.zet_basis_geg_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 48);
    onthoud_parameters_u1(form);
}

// The wizard proposes a device type from a few answers; its data dialog follows. Cancelling
// either puts the device back as it was.
void device_wizard(Tvelmou1_form &form)
{
    model::DataModel &d = rec();
    const model::lijst5 kept = d.schakeling_afgaand;
    double kw = 0, electric_kw = 0;
    bool stop = false;
    engineering::kies_belasting(1, 0, QString(), kw, electric_kw, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, stop);
    if (stop)
        return;
    form.set_kleuren_vande_panelen_u1();
    if (!dialogs::do_Wizard_veiligheidkeuze(1, 0, QString(), d.basis_geg_afgaand, d.schakeling_afgaand, true)) {
        d.schakeling_afgaand = kept;
        return;
    }
    services::toon_bericht(QStringLiteral("zuded.wizard.device_type_selected"));
    const int row = d.schakeling_afgaand.veiligheidtype_volgnr;
    if (!dialogs::do_opvragen_veiligheidgegevens({1, 0, QString()}, row, row, {d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand}, false, false,
                                                 false, false))
        d.schakeling_afgaand = kept;
    form.zet_veiligheid_controls_u1();
    reset_hints_met_berekeningsresultaat_u1(form, false, 59);
    form.ui().CbB_type_veiligheid->setFocus();
    onthoud_parameters_u1(form);
}

// The box opens the class choice; the box itself shows the class, it stores nothing.
void conductor_class(Tvelmou1_form &form)
{
    dialogs::doe_edit_flexibel_al(1, rec().zlk_afgaand);
    form.ui().B_calculate->setFocus();
    form.zet_velmo_konstruktie_controls_u1();
}

void superconducting(Tvelmou1_form &form)
{
    model::project_globals().laatste_wizard_bedrading_gekozen = 0;
    model::lijst2 &k = rec().zlk_afgaand;
    const bool ticked = form.ui().CB_supergeleidend->isChecked();
    k.supergeleidend.is_supergeleidend = ticked;
    form.set_kleuren_vande_panelen_u1();
    if (ticked) {
        // The type wizard is the better way in; until that notice is switched off the factors wait.
        if (model::mag_tonen(model::NoticeFlag::getoond_supergeleidend_viawizarddoen))
            model::toon_melding(model::NoticeFlag::getoond_supergeleidend_viawizarddoen, services::catalogue_message(QStringLiteral("zuded.superconducting.use_wizard")));
        else
            dialogs::doe_edit_supergeleidend(k);
    }
    form.zet_velmo_konstruktie_controls_u1();
    form.zet_velmo_ligging_controls_u1();
    form.zet_velmo_params_controls_u1();
}

} // namespace

void install_velmou1_drive_tools(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_Tool_motorrendement, [f] { motor_efficiency_tool(*f); });
    form.on_click(form.ui().B_type_veiligheid_wizard, [f] { device_wizard(*f); });
    form.binder().bind({.control = form.ui().CB_supergeleidend, .step = [f](model::Change &) { superconducting(*f); }});
}

std::function<void(model::Change &)> drive_tool_step(Tvelmou1_form &form, dialogs::PanelInput input)
{
    Tvelmou1_form *f = &form;
    if (input == dialogs::PanelInput::flexible)
        return [f](model::Change &) { conductor_class(*f); };
    return {};
}

} // namespace velmo::zuded

