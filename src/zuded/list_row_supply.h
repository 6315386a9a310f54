#pragma once
// A row of the zuded list handed to the single zuded as the list sized it
// (`model::SupplyKind::list_board`): it is fed from its board by the path in front as the list took
// it, kept with the single zuded (`model::DataModel::afgaand_lijstbron`), and its Calculate checks
// the list's size and device while its records are the row's unchanged.
#include "sizing/extra_impedances.h"

namespace velmo::zuded {

// The single zuded holds a list row fed from its board.
bool afgaand_is_lijstregel();

// A list row's path as the list took it (none for any other zuded).
sizing::ExtraImpedances afgaand_lijstpad();

// The path in front of the single zuded that its own supply steps do not give: the supply-side
// zuded of a circuit split at its converter, or a list row's path as the list took it.
sizing::ExtraImpedances afgaand_pad_ervoor();

// The single zuded is a circuit the station feeds: coupled to it, or a list row of a network the
// station fed.
bool afgaand_door_station_gevoed();

} // namespace velmo::zuded
