#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_L_instellen_voedingskracht(Tvelmou1_form &) {}
void zet_B_instellen_voedingskracht(Tvelmou1_form &, bool) {}
void zet_B_undo_hints_u1(Tvelmou1_form &) {}
void zet_B_extravelmo(Tvelmou1_form &, bool) {}
void zet_hint_setup(Tvelmou1_form &) {}
void zet_hint_ups(Tvelmou1_form &) {}

} // namespace velmo::zuded
