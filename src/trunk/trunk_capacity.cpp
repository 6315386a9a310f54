#include "trunk/trunk_capacity.h"

#include "model/lijst2.h"
#include "sizing/capacity.h"

#include <QString>

namespace velmo::trunk {

void capaciteit_met_parallel_naast_elkaar(int context, double stroom, model::lijst2 &zuded, const model::lijst1 &basis,
                                          const model::lijst5 &beveiliging, bool &fout)
{
    sizing::tabel_52(4, context, QString(), stroom, zuded, basis, beveiliging, 0.0, fout);
    if (fout || zuded.naast_elkaar_ivmparallmeetellen < 1 || zuded.parallel < 2 || zuded.naast_elkaar >= 19)
        return;
    const int naast = zuded.naast_elkaar;
    if (naast + zuded.parallel - 1 < 23) {
        zuded.naast_elkaar = naast + zuded.parallel;
        zuded.naast_elkaar_ivmparallberekend = zuded.naast_elkaar;
        sizing::tabel_52(4, context, QString(), stroom, zuded, basis, beveiliging, 0.0, fout);
        zuded.naast_elkaar = naast;
    }
}

} // namespace velmo::trunk
