// A row's sizing kept from one walk and handed to a later walk of the same row whose input is the
// same (a network run's output walks take the sizing of the short-circuit pass before). The
// network run installs a memory for its run; the evaluator and the pool ask it at each sizing.
#pragma once

#include <functional>

namespace velmo::list {

struct RowEvaluation;
struct GrootsteVanRegel;

class MaatGeheugen {
public:
    virtual ~MaatGeheugen() = default;
    // The row's sizing as `bepaal_velmodoorsnede(e, motor_kw, &w)` makes it, taken over or made
    // (and kept) here, with the search word it names: false leaves the sizing to the caller.
    // `stil` tells, after a sizing made here, that it showed and stopped nothing and gave a size.
    virtual bool bepalen(RowEvaluation &e, double &motor_kw, GrootsteVanRegel &w, const std::function<bool()> &stil) = 0;
};

// For the run now on; nullptr removes it. Asked from the pool's threads too: set between walks.
void zet_maat_geheugen(MaatGeheugen *geheugen);
MaatGeheugen *maat_geheugen();

}  // namespace velmo::list
