#pragma once
// Waiting while the window stays alive, and the flag that keeps two project saves or loads
// from overlapping during such a wait.
namespace velmo::services {

// True while a project save or load runs.
extern bool file_opslaan_inladen_is_actief;

// The number of 10 ms slices Delay waits: milliseconds / 10, halves to the even neighbour.
int delay_slices(int milliseconds);
// Waits in 10 ms slices, letting the user interface handle its events after each; the user's
// clicks and keys during the wait are dropped (the windows keep painting).
void Delay(int milliseconds);
// A Delay that is there only for the user to see something (platform/shown_pauses.h): left out
// when the run shows no pauses.
void pause_to_show(int milliseconds);
// True while a Delay runs (a command started from its events runs inside another's wait).
bool wacht_loopt();

// Waits (with the busy cursor) until no save or load runs, then marks one as running. The
// caller resets the cursor and calls einde_file_opslaan_inladen_is_actief when done.
void wacht_op_file_opslaan_inladen_is_actief();
void einde_file_opslaan_inladen_is_actief();

// Has no effect; kept for the places that call it.
void beep();

} // namespace velmo::services
