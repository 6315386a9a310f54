// What lies between the supply and the single zuded, drawn in the window's diagram: the step-up
// transformer, the UPS and the extra supply cables to a sub-distributor. Below the detailed
// display level none of them is offered: they leave the records with the other hidden inputs.
#include "zuded/ui/velmou1_state_ui.h"

#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "platform/ui/busy_cursor.h"
#include "platform/ui/controls.h"
#include "services/language.h"
#include "services/number_text.h"
#include "zuded/hidden_inputs.h"
#include "zuded/ui/Velmou12_form.h"
#include "zuded/ui/supply_diagram.h"
#include "zuded/ui/velmou1_controls.h"
#include "ui_Velmou12_form.h"
#include "zuded/ui/velmou1_form.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace velmo::zuded {

namespace {

QString voltage_text(const model::lijst1 &base)
{
    return (base.fasen_is_3 ? QStringLiteral("3x") : QStringLiteral("1x")) + services::double_to_label(base.Unet, false, true, 0, 0)
           + QStringLiteral(" V");
}

void redraw_diagram(Tvelmou1_form &form) { plaats_supply_diagram(*form.ui().P_inschema); }

} // namespace

void toon_stepup_ups_vlamboog_levensduur(Tvelmou1_form &form)
{
    if (form.corrigeert_records())
        pas_verborgen_invoer_toe(Paneel::voeding);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::voeding);
    const model::DataModel &m = model::data_model();
    const model::lijst5 &s = invoer.schakeling;
    const bool m2 = model::program_state().advanced_version_advancedmode >= 2;
    Velmou1Controls &ui = form.ui();
    QWidget *const stepup_labels[] = {ui.L_stepup_prim_V, ui.L_stepup_kva, ui.L_stepup_sec_v};
    ui.IMG_stepup_prim->setVisible(false);
    ui.IMG_stepup_sec->setVisible(false);
    for (QWidget *label : stepup_labels)
        label->setVisible(false);
    if (engineering::er_is_een_stepup(s)) {
        // The picture on the side of the protection device; the pictures explain themselves with
        // the hint of the button that edits what they show.
        QWidget *picture = s.stepup.bevlgng_is_prim_op_stepup ? ui.IMG_stepup_prim : ui.IMG_stepup_sec;
        picture->setVisible(true);
        const QString hint = platform::hint(ui.B_stepup);
        platform::set_hint(picture, hint);
        for (QWidget *label : stepup_labels)
            platform::set_hint(label, hint);
        form.set_text(ui.L_stepup_prim_V, voltage_text(m.basis_geg_trafo));
        form.set_text(ui.L_stepup_kva, services::double_to_label(s.stepup.kVA, false, true, 0, 0) + QStringLiteral(" kVA"));
        form.set_text(ui.L_stepup_sec_v, voltage_text(invoer.basis));
        for (QWidget *label : stepup_labels)
            label->setVisible(true);
    }
    form.ui().IMG_UPS_prim->setVisible(false);
    form.ui().IMG_UPS_sec->setVisible(false);
    if (engineering::er_is_een_ups(s)) {
        QWidget *picture = engineering::er_is_een_stepup(s) && !s.stepup.UPS_is_prim_op_stepup ? ui.IMG_UPS_prim : ui.IMG_UPS_sec;
        picture->setVisible(true);
        platform::set_hint(picture, platform::hint(ui.B_UPS));
    }
    form.ui().B_aanvraagformulier->setVisible(m2);
    // The diagram places the labels beside the shown picture.
    redraw_diagram(form);
}

void toon_extravelmo_in_velmou1(Tvelmou1_form &form)
{
    const platform::BusyCursor busy;
    if (form.corrigeert_records())
        pas_verborgen_invoer_toe(Paneel::voeding);
    const AfgaandInvoerKopie invoer = getoonde_invoer(Paneel::voeding);
    const model::lijst5 &s = invoer.schakeling;
    const int level = model::program_state().advanced_version_advancedmode;
    const int used = engineering::er_is_een_extra_velmo(s);
    const bool stepup = engineering::er_is_een_stepup(s);
    const bool rail = used >= 1 && level >= 1 && (!stepup || s.stepup.voedingsvelmo_is_prim_op_stepup);
    const bool secondary = used >= 1 && level >= 1 && stepup && !s.stepup.voedingsvelmo_is_prim_op_stepup;

    form.ui().P_rail_extravelmo->setVisible(rail);
    // The result detail window lists the extra cables' results while they feed the busbar.
    if (TVelmou12_form *details = Velmou12_form_if_made())
        details->ui().P_extravelmo->setVisible(rail);
    form.ui().IMG_velmo_extravelmo1->setVisible(!rail && level >= 1);
    form.ui().IMG_velmo_extravelmo2->setVisible(rail);
    Velmou1Controls &ui = form.ui();
    QLabel *const prim[] = {ui.L_extravelmo_voltagedrop_prim1, ui.L_extravelmo_voltagedrop_prim2, ui.L_extravelmo_voltagedrop_prim3};
    QLabel *const sec[] = {ui.L_extravelmo_voltagedrop_sec1, ui.L_extravelmo_voltagedrop_sec2, ui.L_extravelmo_voltagedrop_sec3};
    for (int i = 1; i <= 3; ++i) {
        const bool in_use = s.extravelmo[i].lengte > 0;
        prim[i - 1]->setVisible(rail && in_use);
        sec[i - 1]->setVisible(secondary && in_use);
        const QString text = engineering::maak_string_van_doorsnede_extravelmo(s, i);
        form.set_text(prim[i - 1], text);
        form.set_text(sec[i - 1], text);
    }
    form.ui().L_extravelmo_Icu->setVisible(rail && !model::given_as_voltage_dip(invoer.basis));
    form.set_text(form.ui().L_extravelmo_Icu, form.ui().E_veiligheid_Icu->text() + QStringLiteral(" kA"));
    form.ui().P_extra1->setVisible(secondary && s.extravelmo[1].lengte > 0);
    form.ui().P_extra2->setVisible(false);
    form.ui().P_extra3->setVisible(false);
    redraw_diagram(form);
}

} // namespace velmo::zuded
