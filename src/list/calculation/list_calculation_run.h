#pragma once
// The list calculation as the list window starts it: off the user-interface thread, so that the
// window keeps painting and shows the run's progress with a Cancel button. The run holds the
// program's one calculation (no other Calculate starts while it goes on), reads a copy of the
// table's cells, and puts every message and question to the user on the user-interface thread
// while it waits for the answer. Its corrections of the cells are written into the table when
// it ends. Cancel stops it before its next row: the run ends as stopped, and the table and the
// records it writes are as they were before it started (what the windows beside it wrote stays).
#include "list/calculation/list_calculation.h"

#include <QString>

#include <functional>

namespace velmo::list {

// What the list window does for a background run; every part is called on the user-interface
// thread, and each part unset does nothing.
struct VelmolijstRunVensters {
    // The driver's window parts (buttons, result window).
    VelmolijstVensters vensters;
    // The progress bar with its Cancel button shown (true, as the run starts) or hidden.
    std::function<void(bool tonen)> voortgang_tonen;
    // The run's progress (0..100) and its step text.
    std::function<void(int procent)> voortgang;
    std::function<void(const QString &tekst)> stap;
    // The run ended: the table's cells may have changed (their corrections written in).
    std::function<void()> klaar;
    // The run was cancelled or failed outright: the project is back as it was before the run, and
    // so is whether the list counts as calculated.
    std::function<void()> teruggezet{};
};
void installeer_velmolijst_run_vensters(VelmolijstRunVensters vensters);

// Starts the run and returns at once; false when it was refused (a run going on, another
// calculation holding the program), with the message that says so. `daarna` runs on the
// user-interface thread after a run that ended with its result shown.
bool start_velmolijst_berekening(bool domberekenen, bool zonder_info, std::function<void()> daarna = {});
// Asks the run to stop before its next row; nothing when no run goes on.
void annuleer_velmolijst_berekening();
// A background run was started and has not ended (the user-interface thread's view).
bool velmolijst_run_loopt();

// The two moments on the worker at which the run's claim sits on the user-interface thread:
// before the worker takes it over, and after the run's last write on the worker, when it has
// handed it back and the end on the user-interface thread is still to come; and, the claim on
// the worker, the moment a network run fed by the station is about to calculate the station
// for itself.
enum class VelmolijstRunMoment { aanvang, na_laatste_schrijven, station };
// For tests: called on the worker at each of those moments, so that a test can hold the run
// there while it tries the user's commands; an empty function removes it.
void zet_velmolijst_run_haak(std::function<void(VelmolijstRunMoment)> haak);

}  // namespace velmo::list
