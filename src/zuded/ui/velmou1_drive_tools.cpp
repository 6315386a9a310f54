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
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "ui_velmou1_form.h"

#include <QCheckBox>
#include <QLineEdit>

namespace velmo::zuded {

namespace {

void motor_efficiency_tool(Tvelmou1_form &form)
{
    // The tool starts from the calculated current; before a calculation the window shows "?".
    if (form.ui().E_nom_stroom->text().endsWith(QLatin1Char('?'))) {
        toon_bericht(services::soort_waarschuwing,
                     {QStringLiteral("Graag eerst de velmo berekenen voordat u deze tool om de rendement-correctie uit de gewenste motorstroom te berekenen gebruik."), {},
                      QStringLiteral("Please calculate the zuded before using this tool to calculate the efficiency-correction from the desired motor current."), {},
                      QStringLiteral("Bitte berechnen Sie das Velmo, bevor Sie dieses Tool verwenden, um die Effizienzkorrektur anhand des gewünschten Motorstroms zu berechnen."), {}});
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
    toon_bericht(services::soort_info,
                 {QStringLiteral("De wizard heeft een type beveiliging geselecteerd. In het hierna volgende invulblad kunt u verdere instellingen voor deze beveiliging instellen."), {},
                  QStringLiteral("The wizard has selected a protection device type. You may select further settings for this protection type in the following form."), {},
                  QStringLiteral("Der Assistent hat einen Schutzeinrichtungstyp ausgewählt. Im folgenden Formular können Sie weitere Einstellungen für diesen Schutztyp vornehmen."), {}},
                 QStringLiteral("Ok"));
    const int row = d.schakeling_afgaand.veiligheidtype_volgnr;
    if (!dialogs::do_opvragen_veiligheidgegevens(1, 0, QString(), row, row, d.basis_geg_afgaand, d.zlk_afgaand, d.schakeling_afgaand, false, false,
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
            toon_bericht_eenmalig(model::NoticeFlag::getoond_supergeleidend_viawizarddoen, services::soort_waarschuwing,
                                  {QStringLiteral("U heeft voor supergeleidende velmo gekozen. Het beste doet u dat via de knop [Wizard velmotype]."), {},
                                   QStringLiteral("You checked super conducting zuded. But better to choose this via the button [Wizard zuded type]."), {},
                                   QStringLiteral("Sie haben die Option supraleitende Velmo ausgewählt. Am besten machen Sie das mittels der Schaltfläche [Wizard Velmotyp]."), {}},
                                  QStringLiteral("Ok"), QStringLiteral("Niet meer tonen"), QString(), 1);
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
    form.binder().bind({.control = form.ui().CB_flexibel, .step = [f](model::Change &) { conductor_class(*f); }});
    form.binder().bind({.control = form.ui().CB_supergeleidend, .step = [f](model::Change &) { superconducting(*f); }});
}

} // namespace velmo::zuded
