#pragma once
// Whether a file is still being written: its writer holds it with an advisory lock for as long
// as it has it open, and the system lets go of that lock when the writer closes it or ends,
// however it ends. A temporary file a killed Save left beside a project is so held by no one.
#include <QString>

class QFileDevice;

namespace velmo::platform {

// Holds `file` (open for writing) as being written until it is closed. Where the file system
// keeps no locks, nothing.
void hold_while_writing(QFileDevice &file);

enum class WriteHold {
    Held,     // a writer has it open
    Free,     // no writer has it
    Unknown,  // the file system keeps no locks, or the file cannot be opened
};
WriteHold write_hold(const QString &path);

} // namespace velmo::platform
