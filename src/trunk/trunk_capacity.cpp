#include "trunk/trunk_capacity.h"

#include "model/lijst2.h"
#include "sizing/capacity.h"
#include "sizing/laying_factors.h"
#include "sizing/table_current.h"

#include <QString>

namespace velmo::trunk {

namespace {

// The neighbouring cables the capacity step counts with the zuded's parallel cables among them,
// where the zuded asks for that; 0 where it counts its own grouping alone.
int naast_elkaar_met_parallel(const model::lijst2 &zuded)
{
    if (zuded.naast_elkaar_ivmparallmeetellen < 1 || zuded.parallel < 2 || zuded.naast_elkaar >= 19 ||
        zuded.naast_elkaar + zuded.parallel - 1 >= 23)
        return 0;
    return zuded.naast_elkaar + zuded.parallel;
}

} // namespace

void capaciteit_met_parallel_naast_elkaar(int context, double stroom, model::lijst2 &zuded, const model::lijst1 &basis,
                                          const model::lijst5 &beveiliging, bool &fout)
{
    sizing::tabel_52(4, context, QString(), stroom, zuded, basis, beveiliging, 0.0, fout);
    if (fout)
        return;
    const int met_parallel = naast_elkaar_met_parallel(zuded);
    if (met_parallel < 1)
        return;
    const int naast = zuded.naast_elkaar;
    zuded.naast_elkaar = met_parallel;
    zuded.naast_elkaar_ivmparallberekend = met_parallel;
    sizing::tabel_52(4, context, QString(), stroom, zuded, basis, beveiliging, 0.0, fout);
    zuded.naast_elkaar = naast;
}

double capaciteit_per_velmo(int context, int size, int parallel, model::lijst2 &zuded, const model::lijst1 &basis,
                            const model::lijst5 &beveiliging, bool &fout)
{
    const int size_was = zuded.doorsnedenr, parallel_was = zuded.parallel, naast_was = zuded.naast_elkaar;
    zuded.doorsnedenr = size;
    zuded.parallel = parallel;
    if (const int met_parallel = naast_elkaar_met_parallel(zuded); met_parallel >= 1)
        zuded.naast_elkaar = met_parallel;
    double leg_faktor = 0;
    const double tabel = sizing::zoek_stroom_in_tabel_52_op(4, context, QString(), size, basis, zuded, beveiliging, 63119);
    const double capaciteit =
        tabel * sizing::bepaal_configuratie_factor(4, context, QString(), size, leg_faktor, basis, zuded, fout);
    zuded.doorsnedenr = size_was;
    zuded.parallel = parallel_was;
    zuded.naast_elkaar = naast_was;
    return capaciteit;
}

} // namespace velmo::trunk
