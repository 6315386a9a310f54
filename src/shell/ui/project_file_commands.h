#pragma once
// The project-file commands of the main window: Open, Save, Save as, opening a recent file,
// the question whether to save a project that was never saved, and the closing question.
#include <QString>

namespace velmo::shell {

// Asks for a project file and opens it in place of the current project: a ".zlk", or the
// ".bak" Save keeps of one (opened as the project it holds); any other name is refused.
bool open_project_command();
// Saves under the project's own name; an unnamed project, or one opened from its ".bak",
// goes through save_as.
bool save_project_command();
// Asks for a file name and saves the project under it. The project's folder, name, the window
// titles, its description and the recent-files list change only when the file was written.
bool save_as();
// Offers to save a project that has never been saved (at most three times a run).
void doe_check_naargebruiker_filenognietopgeslagen();
// Opens the recent file whose folder, name and extension are kept under the three setting
// names; with `ask_before_replacing` the user confirms first.
void do_open_last_menu_file(const QString &folder_value, const QString &name_value, const QString &extension_value,
                            bool ask_before_replacing);
// Asks whether to end the program or save first; true when the program may end.
bool do_close_procedure();
// Opens `path`/`name`.zlk in place of the current project without asking (the project named
// on the command line at start-up); a file that cannot be read has been reported. True when
// it was opened.
bool do_open(const QString &path, const QString &name);

} // namespace velmo::shell
