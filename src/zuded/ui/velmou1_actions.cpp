// The buttons and labels of the single-zuded window that act without editing a field: the
// thermal selectivity time and the fixed sizes of earth, screen and neutral.
#include "zuded/ui/velmou1_bindings.h"

#include "engineering/circuit_queries.h"
#include "sizing/questions_fixed_sizes.h"
#include "zuded/ui/velmou1_form.h"
#include "zuded/ui/velmou1_state_ui.h"

#include "zuded/ui/velmou1_controls.h"

namespace velmo::zuded {

void install_velmou1_actions(Tvelmou1_form &form)
{
    Velmou1Controls &ui = form.ui();
    Tvelmou1_form *f = &form;
    form.on_click(ui.B_selektiviteit_thermische_vanaftijd, [f] {
        model::DataModel &m = model::data_model();
        f->set_kleuren_vande_panelen_u1();
        engineering::opvragen_CbB_selektiviteit_thermische_vanaftijd(1, m.schakeling_voorbev);
        m.schakeling_afgaand.tijd_thermisch_vanaf = m.schakeling_voorbev.tijd_thermisch_vanaf;
        onthoud_parameters_u1(*f);
    });
    // A fixed size of a conductor is asked again from its label; the construction panel shows it.
    const auto fixed_size = [f](int context, auto ask) {
        return [f, context, ask] {
            ask(model::data_model().zlk_afgaand);
            f->zet_velmo_konstruktie_controls_u1();
            reset_hints_met_berekeningsresultaat_u1(*f, false, context);
        };
    };
    form.on_click(ui.L_aarde_vast, fixed_size(136, [](model::lijst2 &k) { sizing::melden_opvragen_aardeisvastedoorsnede(k); }));
    form.on_click(ui.L_afscherming_vast, fixed_size(137, [](model::lijst2 &k) { sizing::melden_opvragen_afgeschermdisvastedoorsnede(1, k); }));
    form.on_click(ui.L_nul_vast, fixed_size(138, [](model::lijst2 &k) { sizing::melden_opvragen_nulisvastedoorsnede(k); }));
}

} // namespace velmo::zuded
