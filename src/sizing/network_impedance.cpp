#include "sizing/network_impedance.h"

#include "model/data_model.h"
#include "sizing/short_circuit_extremes.h"

namespace velmo::sizing {

double bereken_z_uit_MVA(int &mva) { return bereken_z_uit_MVA(mva, true); }

double bereken_z_uit_MVA(int &mva, bool grootste)
{
    const model::DataModel &m = model::data_model();
    if (mva < 1)
        mva = m.rail.netvermogen_mva_max;
    if (mva < 1)
        mva = 250;
    // IEC 60909-0 (1): Z_Q = c·U²/S''kQ, whatever the supply choice of the medium-voltage record.
    const double u = m.basis_geg_MS.Unet;
    return spanningsfactor(grootste, m.basis_geg_MS) * u * u / (double(mva) * 1e6);
}

} // namespace velmo::sizing
