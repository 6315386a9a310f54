#include "engineering/charging_current.h"

#include "model/lijst1.h"
#include "model/lijst2.h"

#include <cmath>

namespace velmo::engineering {

double capacitieve_lekstroom(const model::lijst1 &base, const model::lijst2 &zuded)
{
    if (!base.acdc_is_ac || zuded.zlk_XC <= 1e-30)
        return 0;
    // The charging current of each phase wire is driven by the phase voltage: the line voltage
    // over √3 in a three-phase circuit, the circuit voltage itself in a single-phase one.
    const double u0 = base.fasen_is_3 ? base.Unet / std::sqrt(3.0) : double(base.Unet);
    const double xc = zuded.harmonischen > 0 ? zuded.zlk_XC * (1 + 3.0 * zuded.harmonischen / 100) : zuded.zlk_XC;
    return u0 / xc;
}

} // namespace velmo::engineering
