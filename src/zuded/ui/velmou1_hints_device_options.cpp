#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_aanraakveilig(Tvelmou1_form &, bool) {}
void zet_CbB_is_eindgroep(Tvelmou1_form &) {}
void zet_CB_DC_hint(Tvelmou1_form &, bool) {}
void zet_CB_n50Hz_hint(Tvelmou1_form &, bool) {}
void zet_CbB_limiterend(Tvelmou1_form &) {}

} // namespace velmo::zuded
