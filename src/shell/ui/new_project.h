#pragma once
// Starting a new project: every record, setting and window back to the state of a new
// project, and closing the module windows.
#include <QList>
#include <QPointer>

namespace velmo::platform {
class Form;
}

namespace velmo::shell {

enum class NewResult {
    Made,        // the new project is set up
    Cancelled,   // the user kept the current project
    DataFailed,  // a data file could not be read (reported); the previous project is untouched
};

// `ask`: ask before overwriting when a calculation type has been worked on in this run (and
// count the progress from 0.5); `close_windows`: close the module windows first; `fraction`:
// where the progress of the data model starts (negative: no progress shown).
NewResult do_new(bool ask, bool close_windows, double fraction);

// Closes (hides) the module windows and the tool windows while no project save or load runs;
// the file commands stay off for the caller to enable again. The result is the windows that
// were shown, for a caller that has to bring them back (an Open that failed).
QList<QPointer<platform::Form>> close_berekening_windows();

// What the station, trunk, PV and list calculations left of the project a New or an Open
// replaces: their results, and the list window's calculated state.
void vergeet_module_resultaten();

} // namespace velmo::shell
