#pragma once
// Whether a file read earlier may have changed since, without a question to the file system:
// the system's change notices (inotify) for the file and for each folder on its path are read
// at the question, in one non-blocking call, so a change finished before it is always seen.
// Where the notices cannot be trusted (a network share or FUSE, where another machine's
// change is not told; a symbolic link or a relative path on the way; no watch to be had) there
// is no watch, and the caller looks at the file itself each time.
#include <QString>

#include <memory>

namespace velmo::platform {

class FileWatch;

enum class FileChange {
    none,        // nothing happened to the file or its path
    attributes,  // its times or rights were set: compare its stamp to tell
    changed,     // written, truncated, removed, renamed, or its path now leads elsewhere
};

// Starts watching the regular file at `path` (call it before reading the file, so a change
// made while it is read is seen). Null when it cannot be watched as above.
std::shared_ptr<FileWatch> watch_file(const QString &path);

// What happened to the watched file since watch_file, or since `attributes` was last told.
// Thread-safe.
FileChange file_change(FileWatch &watch);

}  // namespace velmo::platform
