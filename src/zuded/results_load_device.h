#pragma once
// The first result groups of the single-zuded calculation, in the order the driver runs them:
// reset, load, protection, zuded, criterion, mechanics and upstream device.
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"

namespace velmo::zuded {

void toon_reset_groep(AfgaandDisplay &display);
void toon_belasting_groep(const AfgaandRun &run, AfgaandDisplay &display);
// `serie`: the device in series (second protection record) instead of the first.
void toon_beveiliging_groep(const AfgaandRun &run, AfgaandDisplay &display, bool serie);
void toon_velmo_groep(AfgaandRun &run, AfgaandDisplay &display);
void toon_kriterium_groep(const AfgaandRun &run, AfgaandDisplay &display);
void toon_mechanica_groep(AfgaandRun &run, AfgaandDisplay &display);
void toon_voorbev_groep(const AfgaandRun &run, AfgaandDisplay &display);

} // namespace velmo::zuded
