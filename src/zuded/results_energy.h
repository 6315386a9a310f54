#pragma once
// The later result groups of the single-zuded calculation, run after the zuded is sized and
// the design current restored: supply and energy, starting dip, short-circuit strength and
// high voltage.
#include "zuded/afgaand_display.h"
#include "zuded/afgaand_run.h"

namespace velmo::zuded {

void toon_voeding_energie_groep(AfgaandRun &run, AfgaandDisplay &display);
void toon_aanloopdip_groep(AfgaandRun &run, AfgaandDisplay &display);
void toon_kortsluitvastheid_groep(AfgaandRun &run, AfgaandDisplay &display);
// `leeg`: the circuit is not AC three-phase or the run stopped: the group's controls are blanked.
void toon_hoogspanning_groep(AfgaandRun &run, AfgaandDisplay &display, bool leeg);

} // namespace velmo::zuded
