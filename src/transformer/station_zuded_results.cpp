#include "transformer/station_zuded_results.h"

#include "platform/state_reset.h"

namespace velmo::transformer {

namespace {
const platform::StateReset zuded_results_reset{[] { station_zuded_resultaat() = {}; }};
}

StationZudedResultaten &station_zuded_resultaat()
{
    static StationZudedResultaten results;
    return results;
}

void reset_ms_zuded_resultaat()
{
    MsZudedResultaat &ms = station_zuded_resultaat().ms;
    ms = {};
    ms.fusekriterium = QStringLiteral(" ");
}

void reset_trafo_zuded_resultaat()
{
    TrafoZudedResultaat &t = station_zuded_resultaat().trafo;
    const QString kriterium = t.fusekriterium;
    t = {};
    t.fusekriterium = kriterium;
    // The medium-voltage device's rating is shown beside the transformer's.
    station_zuded_resultaat().ms.zekering.reset();
}

} // namespace velmo::transformer
