#pragma once
// The transformer station as the supply of the single zuded: the zuded's calculation runs the
// station's when it is coupled to it, and the station re-runs the zuded it feeds. Installed once
// at program start.
namespace velmo::zuded {

void installeer_station_als_voeding();

} // namespace velmo::zuded
