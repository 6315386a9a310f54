// The stand of the run that a parallel walk puts back when its rows must be walked again.
#include "list/run/list_zuded_run.h"

#include <algorithm>

namespace velmo::list {

namespace {

// The run copied without its export rows and result text, which are moved aside meanwhile.
ListZudedRun zonder_uitvoer(ListZudedRun &run)
{
    std::vector<ExportRij> rijen = std::move(run.lijst_velmo_export.rijen);
    QStringList resultaat = std::move(run.resultaat);
    ListZudedRun kopie = run;
    run.lijst_velmo_export.rijen = std::move(rijen);
    run.resultaat = std::move(resultaat);
    return kopie;
}

}  // namespace

bool voorlopige_walk(const ListWalk &walk) { return list_zuded_run().netwerk_loopt && walk.uitvoer_vervalt; }

ZudedRunStand::ZudedRunStand()
    : zonder_uitvoer_(zonder_uitvoer(list_zuded_run())), export_rijen_(list_zuded_run().lijst_velmo_export.rijen.size()),
      resultaatregels_(list_zuded_run().resultaat.size())
{
}

void ZudedRunStand::voor_regel()
{
    const ListExportTable &tabel = list_zuded_run().lijst_velmo_export;
    const std::size_t volgende = std::size_t(std::max(tabel.lijst_velmo_export_rij + 1, 0));
    if (volgende < std::min(export_rijen_, tabel.rijen.size()))
        overschreven_.emplace_back(volgende, tabel.rijen[volgende]);
}

void ZudedRunStand::terugzetten() const
{
    ListZudedRun &run = list_zuded_run();
    std::vector<ExportRij> rijen = std::move(run.lijst_velmo_export.rijen);
    QStringList resultaat = std::move(run.resultaat);
    run = zonder_uitvoer_;
    rijen.resize(export_rijen_);
    // Newest first: a row kept twice gets its oldest text.
    for (auto it = overschreven_.rbegin(); it != overschreven_.rend(); ++it)
        rijen[it->first] = it->second;
    if (resultaat.size() > resultaatregels_)
        resultaat.resize(resultaatregels_);
    run.lijst_velmo_export.rijen = std::move(rijen);
    run.resultaat = std::move(resultaat);
}

}  // namespace velmo::list
