#pragma once
// The transformer station as the supply of the single zuded: the zuded's calculation runs the
// station's itself when it is coupled to it; the station, below the zuded in the layers, re-runs
// the zuded it feeds through the calculation installed here once at program start.
namespace velmo::zuded {

void installeer_station_als_voeding();

} // namespace velmo::zuded
