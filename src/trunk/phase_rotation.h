#pragma once
// The rotation of single- and two-phase branches over L1, L2 and L3: which phase each branch of a
// trunk is connected to. The division of the trunk's power over the phases and the branch rows'
// phase hints both read it here, so the rows name the phase the calculation loads. A sub-trunk
// row takes no phase of its own (its trunk has its own rotation) and the next branch goes on
// where the previous one left off; a branch flagged to restart goes back to L1, unless every
// branch is connected on all three phases.
#include <QString>

#include <array>

namespace velmo::model {
struct lijst1;
struct lijst41;
}

namespace velmo::trunk {

// Per branch 1..55 the phase 1..3 the rotation gives it ([0] unused); 0 for a sub-trunk row.
// `wijze` is the base data holding the trunk's connection way.
std::array<int, 56> fasen_van_aftakkingen(const model::lijst41 &trunk, const model::lijst1 &wijze);

// The hint of a branch row's restart box: the phase it is connected on and how to restart the
// rotation there, in the interface language; empty for a row without a phase.
QString fase_hint(int fase);

} // namespace velmo::trunk
