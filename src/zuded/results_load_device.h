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
// The criterion's text and bar as the zuded's record holds its criterion (the group's first lines).
void toon_kriterium(AfgaandDisplay &display);
void toon_mechanica_groep(AfgaandRun &run, AfgaandDisplay &display);
void toon_voorbev_groep(const AfgaandRun &run, AfgaandDisplay &display);

// The cross-section text as `E_doorsnede` shows it: one blank in front, one more below 6
// characters and one more below 9.
QString doorsnede_veldtekst(const QString &tekst);

// The design width of the criterion bar's background on the zuded window, and the width of
// the bar for a criterion level in per cent (design pixels).
inline constexpr int bargraaf_achtergrond_breedte = 120;
int bargraaf_breedte(int niveau);

} // namespace velmo::zuded
