#include "transformer/trafo_zuded_texts.h"

#include "engineering/supply_topology.h"
#include "model/conductor_tables.h"
#include "transformer/station_zuded_results.h"

#include <cmath>

namespace velmo::transformer {

QString trafo_zuded_lengte_tekst(const model::DataModel &m)
{
    return QString::number(std::lround(m.zlk_trafo.lengte)) + QStringLiteral(" m");
}

QString trafo_zuded_doorsnede_tekst()
{
    const std::optional<QString> &doorsnede = station_zuded_resultaat().trafo.doorsnede;
    if (!doorsnede || !engineering::er_is_een_trafo_u3())
        return {};
    return doorsnede->trimmed().replace(QLatin1Char('+'), QStringLiteral("+\u200B")) + QLatin1Char(' ') +
           model::conductor_tables().sizes.mm2AWG_caption;
}

} // namespace velmo::transformer
