#include "dialogs/load_cycle_profiles.h"

#include "services/data_table.h"

// Outside any namespace, as the resource initialiser requires.
static void init_load_cycle_profiles() { Q_INIT_RESOURCE(load_cycle_profiles); }

namespace velmo::dialogs {

std::optional<DagProfiel> dagprofiel(const QString &name)
{
    init_load_cycle_profiles();
    for (const QStringList &row : services::resource_table(QStringLiteral(":/dialogs_data/load_cycle_profiles.tsv"), 25)) {
        if (row[0] != name)
            continue;
        DagProfiel hours{};
        for (int hour = 0; hour < 24; ++hour)
            hours[hour] = row[hour + 1].trimmed().toInt();
        return hours;
    }
    return std::nullopt;
}

void schuif_uren_omlaag(DagProfiel &hours, int from)
{
    if (from < 1 || from > 23)
        return;
    for (int hour = 24; hour > from; --hour)
        hours[hour - 1] = hours[hour - 2];
}

} // namespace velmo::dialogs
