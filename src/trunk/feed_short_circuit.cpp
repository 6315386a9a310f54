#include "trunk/feed_short_circuit.h"

#include "engineering/coupling_state.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "model/supply_choice.h"
#include "sizing/short_circuit_context.h"
#include "sizing/short_circuit_currents.h"

namespace velmo::trunk {

std::optional<double> ik_begin_hoofdstamvelmo()
{
    const model::DataModel &m = model::data_model();
    // Copies: the engine writes its partial currents into the records it is given, and the
    // screen's refresh changes nothing.
    model::lijst1 basis = m.basis_geg_trunk[0];
    model::lijst5 schakeling = m.schakeling_trunk[0];
    // A supply strength of 0 stops the impedance with a notice; the screen's refresh runs on every
    // activation and leaves that notice to Calculate.
    if (model::given_in_kA(basis) && !engineering::trafomodule_is_verbonden(4)
        && (basis.kortsluitvermogen_voeding_max_onbegrensd < 0.001 || basis.kortsluitvermogen_voeding_min_onbegrensd < 0.001))
        return std::nullopt;
    // The trunk's smallest current where its first segment starts, as the run takes it there.
    sizing::KortsluitContext c{4, 41, QString(), basis, m.zlk_trunk[0], m.zlk_trunk[0], schakeling};
    c.gekoppeld = model::program_state().trafomodule_verbonden_stamvelmo[0];
    const double ik = sizing::kortsluitstroom_aan_begin(c, false, schakeling.tijd_magn_vanaf);
    if (c.stop || ik <= 0)
        return std::nullopt;
    return ik;
}

} // namespace velmo::trunk
