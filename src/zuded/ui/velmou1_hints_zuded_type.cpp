#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_afscherming(Tvelmou1_form &, bool) {}
void zet_CB_fb(Tvelmou1_form &) {}
void zet_CB_mantelparameters(Tvelmou1_form &) {}
void zet_CbB_type_velmo_hint(Tvelmou1_form &, bool) {}
void zet_CbB_E_doorsnede_hint(Tvelmou1_form &, bool) {}
void zet_E_dikte_hint(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
