#include "zuded/bereken_velmou1.h"

#include "engineering/design_load.h"
#include "model/data_model.h"
#include "model/program_state.h"
#include "sizing/overload_rule.h"
#include "sizing/rating_choice.h"
#include "sizing/sizing_loop.h"

#include <QString>

namespace velmo::zuded {

namespace {
constexpr int module_zuded = 1;
} // namespace

bool bereken_velmou1()
{
    model::DataModel &m = model::data_model();
    const QString text = QStringLiteral("velmou1");
    bool stop = false;
    u1_is_berekend = false;
    double kw = 0;
    double elektrisch_kw = 0;
    engineering::kies_belasting(module_zuded, 0, text, kw, elektrisch_kw, m.basis_geg_afgaand, m.zlk_afgaand,
                                m.schakeling_afgaand, stop);
    if (stop)
        return false;
    sizing::bepaal_zekering(module_zuded, 0, text, true, m.basis_geg_afgaand.nom_stroom, m.schakeling_afgaand,
                            m.basis_geg_afgaand, m.zlk_afgaand, 1, false, stop);
    if (stop)
        return false;
    m.schakeling_afgaand.I2_div_145 = sizing::bepaal_I2_div_145(module_zuded, 0, text, m.zlk_afgaand, m.schakeling_afgaand,
                                                                m.basis_geg_afgaand, 1, stop);
    if (stop)
        return false;
    // The zuded sized end to end; the fault currents of each candidate size come from the
    // supply path, so no extra impedance lies outside the records of a circuit that is not
    // split by a frequency converter.
    sizing::bepaal_52_53_du(module_zuded, 0, text, 0, 0, 0, 0, m.basis_geg_afgaand, m.zlk_afgaand, m.zlk_afgaand_r2,
                            m.schakeling_afgaand, m.schakeling_afgaand_r2,
                            model::program_state().trafomodule_verbonden_afgaand, true, stop);
    u1_is_berekend = !stop;
    return !stop;
}

} // namespace velmo::zuded
