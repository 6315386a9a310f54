// The step-up transformer of the single zuded: its button asks whether there is one and opens
// its dialog; the transformer's pictures in the supply schema open the dialog straight away.
#include "zuded/ui/velmou1_bindings.h"

#include "dialogs/ui/Edit_stepuptrafo_al_form.h"
#include "engineering/supply_topology.h"
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/notice_flags.h"
#include "platform/user_interaction.h"
#include "services/boodschap.h"
#include "services/catalogue.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"
#include "zuded/velmou1_state.h"

#include "zuded/ui/velmou1_controls.h"

#include <tuple>

namespace velmo::zuded {

namespace {

// False when the choice was refused (a list run on its worker owns the station's primary side):
// nothing changed.
bool kiezen_stepup_u1(Tvelmou1_form &form, bool ask)
{
    if (files::project_wacht_op_berekening())
        return false;
    model::DataModel &m = model::data_model();
    model::lijst1 &b = m.basis_geg_afgaand;
    // A first size for a new transformer: one and a half times the load's apparent power.
    if (b.kVA < 0.0001 && b.cosphi > 0)
        b.kVA = b.kW * 1.5 / b.cosphi;
    dialogs::kiezen_stepup(1, 0, QString(), b, m.zlk_afgaand, m.schakeling_afgaand, ask, false, b.kVA);
    form.zet_basis_geg_controls_u1();
    toon_extravelmo_in_velmou1(form);
    toon_stepup_ups_vlamboog_levensduur(form);
    return true;
}

// The transformer and the circuit voltage as far as the calculation's drop over it depends on them.
auto stepup_as_calculated(const model::DataModel &m)
{
    const model::lijst510 &t = m.schakeling_afgaand.stepup;
    return std::tuple(t.kVA, t.overzet, t.R_stepup, t.X_stepup, t.uk, t.kortsluitverlies, t.bevlgng_is_prim_op_stepup,
                      t.voedingsvelmo_is_prim_op_stepup, t.UPS_is_prim_op_stepup, m.basis_geg_afgaand.Unet,
                      m.basis_geg_afgaand.fasen_is_3);
}

void B_stepupClick(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    const bool had_one = engineering::er_is_een_stepup(m.schakeling_afgaand);
    const auto before = stepup_as_calculated(m);
    if (!kiezen_stepup_u1(form, true))
        return;
    // Without its transformer the circuit is back on the supply's voltage.
    if (had_one && !engineering::er_is_een_stepup(m.schakeling_afgaand)
        && m.basis_geg_afgaand.Unet != m.basis_geg_trafo.Unet) {
        m.basis_geg_afgaand.Unet = m.basis_geg_trafo.Unet;
        form.zet_basis_geg_controls_u1();
    }
    onthoud_parameters_u1(form);
    // A changed transformer's drop is the next calculation's.
    zet_hint_setup(form, u1_is_berekend && stepup_as_calculated(m) == before);
}

} // namespace

void na_extravelmo_stepup_aanpassen(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    if (engineering::er_is_een_extra_velmo(m.schakeling_afgaand) <= 0 || !engineering::er_is_een_stepup(m.schakeling_afgaand))
        return;
    // The transformer is refused while a list run on its worker goes on: not offered then.
    if (files::project_wacht_op_berekening())
        return;
    services::Boodschap question;
    question.kind = services::soort_vraag;
    question.set_texts(QStringLiteral("zuded.stepup.adjust_primary_or_secondary"));
    question.focus = 1;
    const int pressed = model::toon_melding(model::NoticeFlag::getoond_als_extravelmo_en_stepup_danwellichtaanpassen, question);
    if (pressed != platform::ResultFirst)
        return;
    model::lijst1 &b = m.basis_geg_afgaand;
    dialogs::kiezen_stepup(1, 0, QString(), b, m.zlk_afgaand, m.schakeling_afgaand, false, false, b.kVA);
    form.set_text(form.ui().E_veiligheid_Icu, QString());
}

void install_velmou1_stepup_button(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_stepup, [f] { B_stepupClick(*f); });
    form.on_click(ui.IMG_stepup_prim, [f] { kiezen_stepup_u1(*f, false); });
    form.on_click(ui.IMG_stepup_sec, [f] { kiezen_stepup_u1(*f, false); });
    for (QWidget *label : {ui.L_stepup_prim_V, ui.L_stepup_kva, ui.L_stepup_sec_v})
        form.on_click(label, [f] { kiezen_stepup_u1(*f, false); });
}

} // namespace velmo::zuded
