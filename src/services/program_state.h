#pragma once
// The folders and the project location that start-up sets and every module reads.
#include <QString>

namespace velmo::services {

// The program's own folder and the user's documents folder, without trailing separator.
extern QString dir_program;
extern QString dir_mijndocs;

// The current project: its folder (no trailing separator) and its name without extension.
extern QString projekt_filepath;
extern QString projekt_filenaam;
// The current project was opened from the ".bak" copy of its file: Save asks for a file name
// (Save as), so that neither the backup nor the project file is written over unasked.
extern bool project_from_backup;
// The current project was read from a file of an older version (the trunk window takes the
// older trunk state into account).
extern bool OudereVersie_ingeladen_ivm_u4;

// The project's name as the window titles show it: read from its backup, with ".bak".
QString project_title_name();

} // namespace velmo::services
