// The rows of a walk sized in groups on the pool with the zuded evaluator of the run, each row
// taken over as the evaluator leaves it (see list/walk/list_parallel_walk.h for the walk's side).
#pragma once

#include <functional>

namespace velmo::list {

// Installs the groups for the walks of `evaluate_script_velmo`.
void installeer_parallelle_rijen();

// For the tests: `haak` is called with the row's number on the thread that sizes a row of a
// group, before it sizes it, so that a test can hold one row's sizing until another thread has
// taken a later row; an empty one removes it. Set between runs.
void zet_pool_maat_haak(std::function<void(int)> haak);

}  // namespace velmo::list
