#pragma once
// The branch count of a trunk while the user types into its rows: an entry in row N means the
// trunk has at least N branches. The recount from the powers (bepaal_variabele_aantal_aftakkingen)
// later brings it back to the last row with power.
namespace velmo::model {
struct lijst21;
struct lijst41;
}

namespace velmo::trunk {

// The count after the user's own edit of row `rij` (a branch 1..55, or a segment 1..56): raised
// to the row, never lowered. Segment 56 closes a ring and is no branch, so it raises nothing;
// the result always lies within 1..55.
int aantal_aftakkingen_na_invoer(int aantal, int rij);

// The same on the trunk record.
void check_aantal_aftakkingen_tijdens_invoeren(model::lijst41 &trunk, int rij);
void check_aantal_aftakkingen_tijdens_invoeren(model::lijst21 &trunk, int rij);

} // namespace velmo::trunk
