#pragma once
// The daily load profiles a buried zuded can be given with one click (solar panels, charging
// posts, drinking water, lighting, a holiday home, wind turbines), and the shift of a profile
// by one hour. The profiles are data (load_cycle_profiles.tsv); this only reads and moves them.
#include <QString>

#include <array>
#include <optional>

namespace velmo::dialogs {

using DagProfiel = std::array<int, 24>;  // hour 1 (0 to 1 o'clock) to hour 24, % of full load

// The profile of that name ("pv", "laadpaal", "drinkwater", "ov", "vakantiehuis_zonder_airco",
// "vakantiehuis_met_airco", "landwind", "zeewind"); none for an unknown name.
std::optional<DagProfiel> dagprofiel(const QString &name);

// Moves hours `from` to 23 one place down (hour 24 takes hour 23, ..., hour from + 1 takes
// hour from); hour `from` keeps its value and the old hour 24 is dropped. `from` counts from 1;
// outside 1 to 23 nothing moves.
void schuif_uren_omlaag(DagProfiel &hours, int from);

} // namespace velmo::dialogs
