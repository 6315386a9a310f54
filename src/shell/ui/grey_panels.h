#pragma once
// The grey panels of the View menu: the calculation windows' panels without their colours.

namespace velmo::shell {

// Turns the grey panels on or off and keeps the choice in the settings. Switching them on
// tells, until the user asks not to see it again, what greying hides, with the colour
// conventions at hand; the open zuded window takes the new colours at once.
void zet_panelen_tochgrijs();

} // namespace velmo::shell
