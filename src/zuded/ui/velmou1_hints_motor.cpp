#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbBs_motor_hint(Tvelmou1_form &, bool) {}
void zet_CbB_wijze_van_aanlopen_hint(Tvelmou1_form &, bool) {}
void zet_Img_wijze_van_aanloop123(Tvelmou1_form &) {}

} // namespace velmo::zuded
