#include "model/smallest_section.h"

#include "model/conductor_tables.h"
#include "model/lijst2.h"

namespace velmo::model {

void instellen_doorsnedemin_gekozen(double mm2, lijst2 &zuded)
{
    const SizeSeries *series = conductor_tables().sizes.series(zuded.is_awg);
    if (!series || series->count < 1)
        return;
    for (int nr = 1; nr <= series->count; ++nr) {
        if (series->value[nr] >= mm2 - 0.001) {
            zuded.doorsnedemin_gekozen = nr;
            return;
        }
    }
    zuded.doorsnedemin_gekozen = series->count;
}

} // namespace velmo::model
