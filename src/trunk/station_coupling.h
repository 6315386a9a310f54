#pragma once
// The trunk as a calculation the transformer station feeds: the station's run re-calculates the
// coupled trunk 0, and the transformer window's diagram shows the trunk device's rating.
// Installed once at program start.
namespace velmo::trunk {

void installeer_stamvelmo_bij_station();

} // namespace velmo::trunk
