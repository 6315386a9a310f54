#pragma once
// The station's generator slots 1..6 as the transformer window and the station calculation
// keep them: no gaps between present generators, a step-up transformer at least as large as
// its generator, the generators' voltage following the busbar they feed.

namespace velmo::transformer {

// With the generator part on: a generator below an empty slot moves up one slot with its zuded,
// device and choices (one pass; 0, 0, 400 becomes 0, 400, 0).
void schuiven_generatoren();

// The checks before a station run: the gaps closed, then every present generator's step-up
// transformer raised to the generator's size when smaller.
void check_values_u3();

// Generators that do not feed the medium-voltage busbar, and the sub-distribution, take the
// transformer's secondary voltage.
void zet_generatorspanning_gelijkaan_trafospanning();

// False, after an error message, when the sub-distribution is on and every present generator
// is an emergency set: the board would have no supply to calculate.
bool check_allegeneratoren_op_nood();

} // namespace velmo::transformer
