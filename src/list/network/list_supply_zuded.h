// The supply zuded of a switchboard and of the whole list: its protection chosen for the
// board's design current and raised until it is selective towards the largest outgoing device,
// the zuded sized through the engine for it; with the steps the network calculation takes
// around each board (its totals, the reset of the supply cables, the notice of outgoing fields
// as large as the supply).
#pragma once

#include "list/walk/list_walk.h"
#include "model/places.h"
#include "sizing/chosen_size.h"
#include "sizing/extra_impedances.h"

#include <QString>

namespace velmo::model {
struct lijst1;
struct lijst2;
struct lijst5;
}  // namespace velmo::model

namespace velmo::list {

// What the sizing of one supply zuded gives besides its records.
struct SupplyResult {
    QString selectiviteit_tekst;  // the selectivity verdict of the supply device
    QString fout_tekst;           // the zuded's limiting criterion, or the error when it stopped
    // Current of the supply device (A) at its thermal start time, twice that, 200 s and the
    // overload check time.
    double voeding_ik_thermisch = 0, voeding_ik_thermisch_2x = 0, voeding_ik_200s = 0, voeding_ik_I2_tijd = 0;
};

// Sizes the supply zuded of row `regel` (0: the list's main supply, whose records are the
// supply records and whose results land in row 0 of the row arrays). `afgaand` holds the
// largest values of the board's outgoing rows (`grootste_afgaand`); `bron` the extra source
// impedances in front of the list; `records` the supply zuded's five records, none of them null.
// `stop` tells whether the run must end. Its base, route 1 and device are copied into row
// `regel` of the row arrays at the end, also after a stop. With `vanaf` the zuded's search
// starts at that size and count: the size the rows behind it were judged on, which it may only
// raise.
void bereken_velmo_main_of_supply(int regel, int plaatscode, const sizing::ExtraImpedances &bron, WalkResults afgaand,
                                  SupplyResult &uit, const model::PlaceRecords &records, const QString &kastcode,
                                  bool &stop, const sizing::GekozenMaat &vanaf = {});

// Adds the last walk's totals to the run's; false (with its message, the run stopped) when the
// run has no apparent power.
bool check_kW_PV_en_optellen_bij_supply();
// Every board's supply zuded and the main supply zuded back to no size before a sizing pass.
void reset_mains_en_supply_velmo();
// The notice that a board's outgoing devices are about as large as its supply device; "Stop"
// ends the run.
void check_verschil_in_afgaand_en_voedingvelmogrootte(int selektiviteit, double zekering_voeding,
                                                       double zekering_afgaand, const QString &kastcode);

}  // namespace velmo::list
