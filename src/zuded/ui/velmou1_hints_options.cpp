#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_isboegschroef_hint(Tvelmou1_form &, bool) {}
void zet_schip_intermittend_hint(Tvelmou1_form &, bool) {}
void zet_korterelevensduur_hint(Tvelmou1_form &) {}
void zet_montageuren_hint(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
