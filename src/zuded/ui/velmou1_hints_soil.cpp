#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_temp_panel_hint(Tvelmou1_form &, bool) {}
void zet_CB_corrigerenvoorhogebedrijfstemp_hint(Tvelmou1_form &, bool) {}
void zet_CbB_grondweerstand_hint(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
