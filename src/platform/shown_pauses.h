#pragma once
// Whether the program waits the pauses that are there only for the user to see something: a
// calculation's first progress step before it holds the window, the station's progress steps,
// the busy cursor a moment after a file choice. The program waits them; a run with nobody at
// the screen (the tests) leaves them out. Chosen for the whole run by the start options; a reset
// of the run's state does not change it.
namespace velmo::platform {

bool pauses_shown();
void set_pauses_shown(bool shown);

} // namespace velmo::platform
