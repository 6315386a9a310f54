// "To the transformer module" on the zuded window: the station's window opens over this one, and
// what its coupling changed in the supply shows here when it closes; the station's captions
// after a list run on its worker.
#include "files/calculate_run.h"
#include "model/data_model.h"
#include "model/supply_choice.h"
#include "transformer/ui/velmou3_form.h"
#include "zuded/ui/velmou1_bindings.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_hints.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded {

void toon_koppeling_u1(Tvelmou1_form &form, bool changed)
{
    form.zet_images_en_teksten_inschema_linksboven();
    form.zet_basis_geg_controls_u1();
    form.zet_voorbev_veiligheid_controls();
    if (!changed)
        return;
    // The zuded has another supply now: what it showed was calculated on the one before.
    reset_hints_met_berekeningsresultaat_u1(form, false, 79);
    onthoud_parameters_u1(form);
}

void B_totrafo2Click(Tvelmou1_form &form)
{
    model::DataModel &m = model::data_model();
    const model::SupplyKind keuze = model::supply_kind(m.basis_geg_afgaand);
    transformer::start_trafo(false, true);
    toon_koppeling_u1(form, model::supply_kind(m.basis_geg_afgaand) != keuze);
}

void install_velmou1_transformer_link(Tvelmou1_form &form)
{
    Tvelmou1_form *f = &form;
    form.on_click(form.ui().B_totrafo, [f] { B_totrafo2Click(*f); });
    // The station's captions wait while a list run on its worker goes on: drawn again, from the
    // station as the run left it, as it ends.
    files::bij_achtergrondrun(f, [f](bool loopt) {
        if (loopt)
            return;
        f->zet_images_en_teksten_inschema_linksboven();
        zet_L_instellen_voedingskracht(*f);
    });
}

} // namespace velmo::zuded
