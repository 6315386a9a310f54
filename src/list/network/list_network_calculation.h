#pragma once
// Network mode of the list calculation: the boards walked level by level (one, two or three
// levels), the supply zuded of every sub-distributor and the main supply zuded sized, and the
// short-circuit currents found at each board handed to the rows below it, in a fixed number of
// passes. With the steps of a run's start and end that only network mode takes.
#include "list/run/list_calculation_state.h"
#include "list/cells/list_cells.h"

#include <QStringList>

#include <functional>

namespace velmo::list {

// The tips a network run shows before it starts (thicker supply zuded, full selectivity of the
// main supply, two outgoing fields per distributor), each while its flag allows it.
void netwerk_tips(const ListCells &cells);

// With the transformer module coupled: the station calculated for the list (false when that
// failed: the run stops) and the supply's short-circuit choice put on the transformer.
bool netwerk_trafo_voorbereiden();

// For tests, on the calling thread for the life of the object: `haak` is called there as a
// network run fed by the station is about to calculate the station for itself.
class StationHaakOpDezeDraad {
public:
    explicit StationHaakOpDezeDraad(std::function<void()> haak);
    ~StationHaakOpDezeDraad();
    StationHaakOpDezeDraad(const StationHaakOpDezeDraad &) = delete;
    StationHaakOpDezeDraad &operator=(const StationHaakOpDezeDraad &) = delete;

private:
    std::function<void()> haak_;
    const std::function<void()> *vorige_;
};

// The coupled station calculated again between the walks of a network run, as it stands then:
// false when that failed (the run stops). `lijstvoeding_gedimensioneerd`: the run has sized the
// list's supply zuded already.
bool station_tussen_de_walks(bool lijstvoeding_gedimensioneerd);

// The passes over the boards after the rows were prepared; false when the run ended before
// its completion (stopped, failed or cancelled by the user). `resultaat_gereed` makes the result
// window ready for a network run before the output pass.
bool netwerkmodus(Rekenstand &run, ListCells &cells, const std::function<void(int)> &resultaat_gereed);

// The harmonics block of a completed network run's result text.
void harmonischen_printen(QStringList &regels);

}  // namespace velmo::list
