#include "zuded/results_energy.h"

namespace velmo::zuded {

void toon_voeding_energie_groep(AfgaandRun &, AfgaandDisplay &) {}
void toon_aanloopdip_groep(AfgaandRun &, AfgaandDisplay &) {}
void toon_kortsluitvastheid_groep(AfgaandRun &, AfgaandDisplay &) {}
void toon_hoogspanning_groep(AfgaandRun &, AfgaandDisplay &, bool) {}

} // namespace velmo::zuded
