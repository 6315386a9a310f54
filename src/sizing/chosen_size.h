#pragma once
// A size and parallel count already chosen for a zuded (a list row's, as the list sized it).

namespace velmo::sizing {

// The search starts from it, so only a check that fails there raises it; 0 for either: none
// chosen, the search starts from the smallest.
struct GekozenMaat {
    int doorsnedenr = 0;
    int parallel = 0;

    bool gekozen() const { return doorsnedenr >= 1 && parallel >= 1; }
};

} // namespace velmo::sizing
