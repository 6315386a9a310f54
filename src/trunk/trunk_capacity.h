#pragma once
// The capacity step of a trunk segment or branch zuded: the table current, and again with the
// parallel cables counted as neighbouring cables when the zuded asks for that.
#include "model/circuit_records_fwd.h"

namespace velmo::trunk {

void capaciteit_met_parallel_naast_elkaar(int context, double stroom, model::lijst2 &zuded, const model::lijst1 &basis,
                                          const model::lijst5 &beveiliging, bool &fout);

// One cable's capacity (A) of a segment or branch zuded at size number `size` in `parallel`
// cables, with the factors and grouping that capacity step takes; the zuded comes back as it was.
double capaciteit_per_velmo(int context, int size, int parallel, model::lijst2 &zuded, const model::lijst1 &basis,
                            const model::lijst5 &beveiliging, bool &fout);

} // namespace velmo::trunk
