#pragma once
// The two zuded calculations of the station run: the zuded from the transformers to the main
// board and the medium-voltage zuded that feeds the transformers. Both size their zuded and its
// protection through the sizing engine and leave its impedance in the run's working values.
#include "transformer/station_working_values.h"

namespace velmo::transformer {

// Transformer zuded: chooses the transformer's low-voltage device, sizes the zuded against the
// source upstream of it and writes `r_trafoverbinding` / `x_trafoverbinding`. True when done or
// when there is no transformer; false sets the stop flag.
bool trafo_velmo_berekening(StationWorkingValues &w);

// Medium-voltage zuded: sizes it against the network and writes `r_msverbinding(_ls)` /
// `x_msverbinding(_ls)`. A failure sets `w.stop`.
void MS_velmo_Berekening(StationWorkingValues &w);

} // namespace velmo::transformer
