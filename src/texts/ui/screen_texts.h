#pragma once
// Applies the screen texts of a language to the program's windows: the run table's blocks in
// order, each block's rows through the generic control property setter. Windows are made at
// start and live for the run; a block whose window is not made (not built yet) is skipped and
// listed, as is a row whose control the window lacks. Nothing here shows a message.
#include "texts/screen_text_table.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace velmo::texts {

struct ScreenTextReport {
    QStringList skipped_windows;   // blocks whose window does not exist
    QStringList problems;          // "form.control.Property: why" for rows not applied
    int rows_applied = 0;
};

// What a run uses of the shell and the help system, installed at start. Unset parts do nothing.
struct ScreenTextHooks {
    std::function<void(const QString &nl, const QString &en, const QString &de, int steps, double fraction)> open_splash;
    std::function<void()> splash_step;
    std::function<void()> close_splash;
    std::function<void()> prepare_help_viewer;   // the help viewer's font list in the new language
    // After the last block: windows whose own code writes texts into their controls (a unit
    // caption, a check mark before a button's caption) write them again over the run's rows.
    std::function<void()> after_run;
};
void set_screen_text_hooks(ScreenTextHooks hooks);

// The texts of the current interface language (services::taal); a language without screen
// texts (3 to 5, or anything else) changes no window. Called at start, on New, after a project
// with another language was loaded and after the language was changed.
ScreenTextReport teksten_per_taal_inladen(double start_fraction);

// The texts of `language` (0 Dutch, 1 English, 2 German) with the loading splash; other
// languages do nothing. Does not change services::taal.
ScreenTextReport Zet_taal(int language, double start_fraction);

// The rows of one table on the window of that name, in order; rows that cannot be set are
// listed in the report, a picture file that is not there is left out without a word.
// `folder` (the language's tables) lets a copy from a window not made yet read that window's rows.
void apply_screen_text_table(const QString &window, const ScreenTextTable &table, ScreenTextReport &report,
                             const QString &folder = QString());

} // namespace velmo::texts
