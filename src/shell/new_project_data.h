#pragma once
// The data side of a New project: the data folders below the program folder and the data
// model built afresh from the definition file.
#include <QString>

namespace velmo::shell {

// The general data folder (type lists, definition file, tables), the protection device
// characteristics and the drawing frames, each below `program_folder`.
void set_data_folders(const QString &program_folder);

// The data model of a new project from "velmo.def" in the general data folder, the progress
// counting from `fraction`. False after the reader's message when a data file is missing or
// damaged; the previous project is then untouched and nothing has ended the program.
bool initialize_new_project_data(double fraction);
// How long the loading splash stays after a New (500 ms; the start's options set it).
void set_new_project_pause(int milliseconds);

} // namespace velmo::shell
