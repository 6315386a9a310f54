#include "platform/write_hold.h"

#include <QFile>
#include <QFileDevice>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velmo::platform {

void hold_while_writing(QFileDevice &file)
{
    // The writer's own lock, which no reader's shared one can join.
    if (const int fd = file.handle(); fd >= 0)
        ::flock(fd, LOCK_EX | LOCK_NB);
}

WriteHold write_hold(const QString &path)
{
    // Never through a link, and never waiting on a file that is none (a pipe).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return WriteHold::Unknown;
    WriteHold hold = WriteHold::Free;
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        hold = errno == EWOULDBLOCK ? WriteHold::Held : WriteHold::Unknown;
    ::close(fd);  // lets go of the lock taken
    return hold;
}

} // namespace velmo::platform
