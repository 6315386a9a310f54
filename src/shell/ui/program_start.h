#pragma once
// The program's start: the loading splash, the settings, the data folders, a new project, the
// screen check, the main window and the checks that may end the program before its event
// loop, in the order a user meets them.
#include "shell/screen_check.h"

#include <QString>
#include <optional>

namespace velmo::shell {

struct StartOptions {
    QString settings_key = QStringLiteral("Software\\Velmo");
    QString program_file;                     // empty: the running program's file
    QString instance_title = QStringLiteral("VELMO++®");   // the lock a second copy finds
    std::optional<ScreenFacts> screen;        // empty: the primary screen
    int closing_pause_ms = 500;               // the closing splash stays this long, here and after each New
    bool pauses_shown = true;                 // the pauses only for the user's eyes (platform/shown_pauses.h)
};

// How the start ended: the event loop is to run, or the program ends with `exit_code`
// (0 when the user chose to, 3 when a data file needed for a new project cannot be read).
struct StartOutcome {
    bool run_event_loop = false;
    int exit_code = 0;
    // Started without a project: the module chooser asks where to begin.
    bool show_module_chooser = false;
};

// Everything before the event loop. The main window is shown when the loop is to run.
StartOutcome start_program(const StartOptions &options);

// The whole program as main runs it: the start, the event loop, the windows released.
int run_program(const StartOptions &options);

} // namespace velmo::shell
