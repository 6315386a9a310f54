#pragma once
// How the single-core cables of a circuit lie: six arrangements (trefoil or flat, touching or
// spaced, a flat formation lying or standing) and the hint on the current table that applies.
#include <QString>

namespace velmo::model {
struct lijst2;
}

namespace velmo::dialogs {

constexpr int enkeladerig_arrangementen = 6;

// The arrangement the record describes: 0 trefoil touching, 1 trefoil spaced, 2 flat horizontal
// touching, 3 flat horizontal spaced, 4 flat vertical touching, 5 flat vertical spaced. A
// spacing code other than 0 or 1 describes none of them and gives `previous`.
int enkeladerig_arrangement(const model::lijst2 &zuded, int previous);

// Writes arrangement `entry` into the record; a trefoil keeps the stored vertical flag (it
// means nothing there) and an entry outside 0..5 changes nothing.
void zet_enkeladerig_arrangement(model::lijst2 &zuded, int entry);

// The table the current capacity comes from, for the hint under the laying method: empty in
// the ground (method 6), "52.B.12" for single-core cables in free air (method 7), else "52.B.20".
QString enkeladerig_tabel(const model::lijst2 &zuded);

// The medium-voltage cross-bonding choice matters only for a screened zuded from 3 kV up.
bool toon_MS_nietcrossbonding(const model::lijst2 &zuded, int unet);

// The single-core choice contradicts the zuded type (property 1 single-core only, 0 multi-core
// only, any other value both).
bool enkeladerig_tegen_type(bool single_core, int type_property);

} // namespace velmo::dialogs
