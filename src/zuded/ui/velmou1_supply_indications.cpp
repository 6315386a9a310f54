// What lies between the supply and the single zuded, drawn in the window's diagram: the step-up
// transformer, the UPS and the extra supply cables to a sub-distributor. Below the detailed
// display level none of them is offered: they leave the records with the other hidden inputs.
#include "zuded/ui/velmou1_state_ui.h"

#include "engineering/section_texts.h"
#include "engineering/supply_topology.h"
#include "model/data_model.h"
#include "model/program_state.h"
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
#include <QLineEdit>

namespace velmo::zuded {

namespace {

QString voltage_text(const model::lijst1 &base)
{
    return (base.fasen_is_3 ? QStringLiteral("3x") : QStringLiteral("1x")) + services::double_to_label(base.Unet, false, true, 0, 0)
           + QStringLiteral(" V");
}

// The pictures explain themselves with the hint of the button that edits what they show.
QString button_hint(Tvelmou1_form &form, const char *button)
{
    const QWidget *control = form.findChild<QWidget *>(QString::fromLatin1(button));
    return control ? platform::hint(control) : QString();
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
    for (const char *name : {"IMG_stepup_prim", "IMG_stepup_sec", "L_stepup_prim_V", "L_stepup_kva", "L_stepup_sec_v"})
        form.vis(name, false);
    if (engineering::er_is_een_stepup(s)) {
        // The picture on the side of the protection device.
        const char *picture = s.stepup.bevlgng_is_prim_op_stepup ? "IMG_stepup_prim" : "IMG_stepup_sec";
        form.vis(picture, true);
        const QString hint = button_hint(form, "B_stepup");
        for (const char *name : {picture, "L_stepup_prim_V", "L_stepup_kva", "L_stepup_sec_v"})
            platform::set_hint(form.require<QWidget>(QString::fromLatin1(name)), hint);
        form.set_text("L_stepup_prim_V", voltage_text(m.basis_geg_trafo));
        form.set_text("L_stepup_kva", services::double_to_label(s.stepup.kVA, false, true, 0, 0) + QStringLiteral(" kVA"));
        form.set_text("L_stepup_sec_v", voltage_text(invoer.basis));
        for (const char *name : {"L_stepup_prim_V", "L_stepup_kva", "L_stepup_sec_v"})
            form.vis(name, true);
    }
    form.vis("IMG_UPS_prim", false);
    form.vis("IMG_UPS_sec", false);
    if (engineering::er_is_een_ups(s)) {
        const char *picture = engineering::er_is_een_stepup(s) && !s.stepup.UPS_is_prim_op_stepup ? "IMG_UPS_prim" : "IMG_UPS_sec";
        form.vis(picture, true);
        platform::set_hint(form.require<QWidget>(QString::fromLatin1(picture)), button_hint(form, "B_UPS"));
    }
    form.vis("B_aanvraagformulier", m2);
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

    form.vis("P_rail_extravelmo", rail);
    // The result detail window lists the extra cables' results while they feed the busbar.
    if (TVelmou12_form *details = Velmou12_form_if_made())
        details->ui().P_extravelmo->setVisible(rail);
    form.vis("IMG_velmo_extravelmo1", !rail && level >= 1);
    form.vis("IMG_velmo_extravelmo2", rail);
    const char *const prim[] = {"L_extravelmo_voltagedrop_prim1", "L_extravelmo_voltagedrop_prim2", "L_extravelmo_voltagedrop_prim3"};
    const char *const sec[] = {"L_extravelmo_voltagedrop_sec1", "L_extravelmo_voltagedrop_sec2", "L_extravelmo_voltagedrop_sec3"};
    for (int i = 1; i <= 3; ++i) {
        const bool in_use = s.extravelmo[i].lengte > 0;
        form.vis(prim[i - 1], rail && in_use);
        form.vis(sec[i - 1], secondary && in_use);
        const QString text = engineering::maak_string_van_doorsnede_extravelmo(s, i);
        form.set_text(prim[i - 1], text);
        form.set_text(sec[i - 1], text);
    }
    form.vis("L_extravelmo_Icu", rail && invoer.basis.keuze_kortsluitvermogen_voeding != 0);
    form.set_text("L_extravelmo_Icu", form.ui().E_veiligheid_Icu->text() + QStringLiteral(" kA"));
    form.vis("P_extra1", secondary && s.extravelmo[1].lengte > 0);
    form.vis("P_extra2", false);
    form.vis("P_extra3", false);
    redraw_diagram(form);
}

} // namespace velmo::zuded
