#pragma once
// The size and modification time of a file in one question to the system: what is kept from a
// file is compared with it before each use, so the question is asked often.
#include <QString>

#include <cstdint>
#include <optional>

namespace velmo::platform {

struct FileStamp {
    std::int64_t size = 0;
    std::int64_t seconds = 0;  // modification time
    std::int64_t nanoseconds = 0;
    bool operator==(const FileStamp &) const = default;
};

// Nothing for a missing file, a folder or anything else that is no regular file.
std::optional<FileStamp> file_stamp(const QString &path);

}  // namespace velmo::platform
