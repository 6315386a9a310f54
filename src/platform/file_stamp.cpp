#include "platform/file_stamp.h"

#include <QFile>

#include <sys/stat.h>

namespace velmo::platform {

std::optional<FileStamp> file_stamp(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return FileStamp{std::int64_t(info.st_size), std::int64_t(info.st_mtim.tv_sec), std::int64_t(info.st_mtim.tv_nsec)};
}

}  // namespace velmo::platform
