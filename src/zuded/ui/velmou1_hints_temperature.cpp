#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_velmo_lengte(Tvelmou1_form &, bool) {}
void zet_P_bargraaf(Tvelmou1_form &, bool) {}
void zet_CbB_max_core_temp(Tvelmou1_form &, bool) {}
void zet_CbB_omg_temp(Tvelmou1_form &) {}
void zet_CbB_maxspanningsverlies(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
