#pragma once
// The pass that inspects and repairs a circuit's input records before its zuded is sized.
#include "engineering/message_origin.h"
#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}

namespace velmo::sizing {

// True when the calculation may go on. `first_flag` serves the voltage comparison of the
// caller; `second_flag` enables the range checks that correct power and design current.
bool do_checks_prior_to_calculate_zuded(const engineering::Origin &origin, model::lijst1 &B,
                                        model::lijst2 &K, model::lijst2 &K2, model::lijst5 &S, model::lijst5 &S2,
                                        bool first_flag, bool second_flag);

} // namespace velmo::sizing
