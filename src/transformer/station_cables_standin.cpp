// Until the station's zuded are sized, the transformer zuded and the medium-voltage zuded add no
// impedance: the busbar sees the network, the medium-voltage side and the transformers only.
#include "transformer/station_cables.h"

namespace velmo::transformer {

bool trafo_velmo_berekening(StationWorkingValues &w)
{
    w.r_trafoverbinding = 0;
    w.x_trafoverbinding = 0;
    return true;
}

void MS_velmo_Berekening(StationWorkingValues &w)
{
    w.r_msverbinding = w.x_msverbinding = 0;
    w.r_msverbinding_ls = w.x_msverbinding_ls = 0;
}

} // namespace velmo::transformer
