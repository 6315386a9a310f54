#include "zuded/results_load_device.h"

namespace velmo::zuded {

void toon_reset_groep(AfgaandDisplay &) {}
void toon_belasting_groep(const AfgaandRun &, AfgaandDisplay &) {}
void toon_beveiliging_groep(const AfgaandRun &, AfgaandDisplay &, bool) {}
void toon_velmo_groep(AfgaandRun &, AfgaandDisplay &) {}
void toon_kriterium_groep(const AfgaandRun &, AfgaandDisplay &) {}
void toon_mechanica_groep(AfgaandRun &, AfgaandDisplay &) {}
void toon_voorbev_groep(const AfgaandRun &, AfgaandDisplay &) {}

} // namespace velmo::zuded
