#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_velmo_naast_elkaar(Tvelmou1_form &, bool) {}
void zet_CB_aantalbanen_ernaastonder_hint(Tvelmou1_form &) {}
void zet_CB_vertikaalgelegd_hint(Tvelmou1_form &) {}
void zet_CB_eris_windzonstof_hint(Tvelmou1_form &) {}
void zet_naast_elkaar_hint(Tvelmou1_form &, bool) {}
void zet_CB_naast_elkaar_ivmparallmeetellen(Tvelmou1_form &) {}

} // namespace velmo::zuded
