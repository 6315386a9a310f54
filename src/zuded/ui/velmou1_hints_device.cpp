#include "zuded/ui/velmou1_hints.h"

#include "zuded/ui/velmou1_form.h"

namespace velmo::zuded {

void zet_CbB_type_veiligheid_hint(Tvelmou1_form &, bool) {}
void zet_E_veiligheid_Icu(Tvelmou1_form &, bool) {}

} // namespace velmo::zuded
