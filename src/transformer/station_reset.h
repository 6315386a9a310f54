#pragma once
// Clearing the results a station run shows, before the run and when a part of it stops, so that
// nothing of an earlier run stays visible.
namespace velmo::transformer {

class StationDisplay;

void reset_ms_resultaat(StationDisplay &display);
void reset_trafo_resultaat(StationDisplay &display);

} // namespace velmo::transformer
