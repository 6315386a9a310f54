#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_kw(Tvelmou1_form &, bool) {}
void zet_E_nom_stroom(Tvelmou1_form &, bool) {}
void zet_asymmetrie_hint(Tvelmou1_form &, bool) {}
void zet_harmonischen_hint(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
