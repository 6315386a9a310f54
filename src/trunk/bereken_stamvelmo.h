#pragma once
// The calculation of one trunk zuded (the trunk `stamvelmo_volgnr`) with all its segments and
// branches, from its records and without a window: the checks and corrections, the phase
// balance, for a trunk fed by the transformer module the station before and after a first
// sizing, the sizing run and the results (stamvelmo_resultaat()).
#include <QString>

namespace velmo::trunk {

// `pass`: "1/3", "1/2" … (not used by the calculation); `vanuit_venster`, `titel`,
// `kort_rapport`: for the printed report; `vanuit_trunk_venster`: not used by the
// calculation; `vanuit_lijst`: the zuded list calls, the branches keep the list's device.
// `stop` is set when the calculation was refused or stopped: whichever path ran it (a trunk
// window, its print, the station, the zuded list, a sub-trunk's coupling), the trunk then keeps
// none of its results, neither a run before's nor its own incomplete ones, which a window, a
// print or the station would show as this run's (`stamvelmo_zonder_resultaten`). One trunk run at
// a time: a run asked for while one is under way is refused with `stop` set, and touches nothing.
void bereken_stamvelmo(const QString &pass, bool vanuit_venster, const QString &titel, bool kort_rapport,
                       bool vanuit_trunk_venster, bool vanuit_lijst, bool &stop);

// Trunk `v` refused or stopped: its records' results and the run's values go, as before any run
// (the one rule of a trunk run that did not end).
void stamvelmo_zonder_resultaten(int v);

// Trunk `v` without the results of its last calculation, as before its first: currents, drops,
// segment powers, device ratings, criteria and short-circuit currents. Its inputs are kept, and
// its sizes, which the window and the print show only after a calculation.
void wis_stamvelmo_resultaten(int v);

} // namespace velmo::trunk
