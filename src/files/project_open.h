// Opening a project file: its version line chooses the reader; the file is read into a new
// project built beside the one in use, which is replaced only when the whole file was read and
// checked. Afterwards country, language, recent files and derived data follow the file.
#pragma once

#include <QString>

namespace velmo::files {

// Opens `folder` + name + `extension`. True when the file was read and made the current
// project; false (after the message) when it cannot be opened, is of a version this program
// cannot read, or is damaged or cut short: the open project is then untouched. `splash_start`
// is the part of the progress already done. A ".bak" (the copy Save keeps of the file it
// replaces) opens as the project it holds, marked as read from its backup
// (`services::project_from_backup`), and stays off the recent files.
bool do_load(const QString& folder, const QString& name, double splash_start,
             const QString& extension = QStringLiteral(".zlk"));

}  // namespace velmo::files
