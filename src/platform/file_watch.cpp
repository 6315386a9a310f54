#include "platform/file_watch.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace velmo::platform {

class FileWatch {
public:
    ~FileWatch();
    std::vector<std::pair<int, QByteArray>> folders;  // each folder's watch and the name in it the path takes
    int file = -1;
    FileChange change = FileChange::none;
};

namespace {

// A folder tells what comes, goes or is renamed in it, and when it goes itself; its rights set
// may bar the way to the file (told as attributes, for the stamp to decide).
constexpr std::uint32_t folder_notices = IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF
                                         | IN_MOVE_SELF | IN_ATTRIB | IN_ONLYDIR | IN_DONT_FOLLOW;
// A file tells a write or truncation, and its times or rights set (IN_CLOSE_WRITE adds nothing
// to IN_MODIFY: a file opened for writing and closed unwritten is as it was).
constexpr std::uint32_t file_notices = IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_DONT_FOLLOW;
// Gone, moved or unmounted: what the path leads to is no longer what was read.
constexpr std::uint32_t gone = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT;

// File systems on this machine's own disks and memory, where every change passes through this
// kernel and so is told. Anything else (NFS, SMB, FUSE, cluster and overlay file systems, or
// one not known here) is looked at each time.
bool changes_all_told(const QByteArray &path)
{
    struct statfs info {};
    if (::statfs(path.constData(), &info) != 0)
        return false;
    switch (static_cast<unsigned long>(info.f_type)) {
    case 0xEF53UL:      // ext2, ext3, ext4
    case 0x58465342UL:  // XFS
    case 0x9123683EUL:  // Btrfs
    case 0xF2F52010UL:  // F2FS
    case 0x2FC12FC1UL:  // ZFS
    case 0x01021994UL:  // tmpfs
    case 0x858458F6UL:  // ramfs
    case 0x4D44UL:      // FAT
    case 0x2011BAB0UL:  // exFAT
        return true;
    default:
        return false;
    }
}

class Watcher {
public:
    std::mutex lock;

    // Opens the notice channel at first use; false when the system gives none.
    bool start()
    {
        if (ready_ >= 0)
            return true;
        const int notices = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // A mount over a folder on the path is told by no inotify notice, only by the mount table.
        const int mounts = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        const int ready = ::epoll_create1(EPOLL_CLOEXEC);
        epoll_event on_notice{EPOLLIN, {}};
        on_notice.data.fd = notices;
        epoll_event on_mount{EPOLLPRI, {}};
        on_mount.data.fd = mounts;
        if (notices < 0 || mounts < 0 || ready < 0 || ::epoll_ctl(ready, EPOLL_CTL_ADD, notices, &on_notice) != 0
            || ::epoll_ctl(ready, EPOLL_CTL_ADD, mounts, &on_mount) != 0) {
            for (const int fd : {notices, mounts, ready})
                if (fd >= 0)
                    ::close(fd);
            return false;
        }
        notices_ = notices;
        mounts_ = mounts;
        ready_ = ready;
        return true;
    }

    // Takes in every notice given so far: the one system call a question costs when none came.
    void take_notices()
    {
        epoll_event events[2];
        int count;
        do
            count = ::epoll_wait(ready_, events, 2, 0);
        while (count < 0 && errno == EINTR);
        if (count < 0) {
            all_changed();
            return;
        }
        for (int i = 0; i < count; ++i) {
            if (events[i].data.fd == mounts_)
                all_changed();
            else
                read_notices();
        }
    }

    // Adds a watch on `path`; its number, or -1.
    int add(const QByteArray &path, std::uint32_t mask)
    {
        const int wd = ::inotify_add_watch(notices_, path.constData(), mask);
        if (wd >= 0)
            ++uses_[wd];
        return wd;
    }

    void release(int wd)
    {
        const auto found = uses_.find(wd);
        if (found == uses_.end() || --found->second > 0)
            return;
        uses_.erase(found);
        ::inotify_rm_watch(notices_, wd);
    }

    void release(const FileWatch &watch)
    {
        for (const auto &[wd, name] : watch.folders)
            release(wd);
        release(watch.file);
    }

    std::vector<FileWatch *> watches;

private:
    void all_changed()
    {
        for (FileWatch *watch : watches)
            watch->change = FileChange::changed;
    }

    void read_notices()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t length = ::read(notices_, buffer, sizeof buffer);
            if (length < 0 && errno == EINTR)
                continue;
            if (length < 0 && errno == EAGAIN)
                return;
            if (length <= 0) {
                all_changed();
                return;
            }
            for (ssize_t at = 0; at < length;) {
                const auto *notice = reinterpret_cast<const inotify_event *>(buffer + at);
                take(*notice);
                at += ssize_t(sizeof(inotify_event) + notice->len);
            }
        }
    }

    void take(const inotify_event &notice)
    {
        if ((notice.mask & IN_Q_OVERFLOW) != 0 || notice.wd < 0) {
            all_changed();
            return;
        }
        for (FileWatch *watch : watches) {
            if (watch->file == notice.wd) {
                if ((notice.mask & (IN_MODIFY | gone)) != 0)
                    watch->change = FileChange::changed;
                else if ((notice.mask & IN_ATTRIB) != 0 && watch->change == FileChange::none)
                    watch->change = FileChange::attributes;
            }
            for (const auto &[wd, name] : watch->folders) {
                if (wd != notice.wd)
                    continue;
                // A notice with a name is about that entry of the folder, one without about the
                // folder itself.
                const bool on_the_way = notice.len == 0 || std::strcmp(notice.name, name.constData()) == 0;
                if ((notice.mask & gone) != 0 || (on_the_way && (notice.mask & ~IN_ATTRIB & ~IN_ISDIR) != 0))
                    watch->change = FileChange::changed;
                else if (on_the_way && (notice.mask & IN_ATTRIB) != 0 && watch->change == FileChange::none)
                    watch->change = FileChange::attributes;
            }
        }
        if ((notice.mask & IN_IGNORED) != 0) {
            // The system dropped the watch: its number is no longer ours to release.
            uses_.erase(notice.wd);
            for (FileWatch *watch : watches) {
                if (watch->file == notice.wd)
                    watch->file = -1;
                for (auto &folder : watch->folders)
                    if (folder.first == notice.wd)
                        folder.first = -1;
            }
        }
    }

    int notices_ = -1;
    int mounts_ = -1;
    int ready_ = -1;
    std::unordered_map<int, int> uses_;  // how many of the watches share each inotify watch
};

// Never destroyed: kept files may outlive any order of static destruction.
Watcher &watcher()
{
    static Watcher *const the_watcher = new Watcher;
    return *the_watcher;
}

}  // namespace

FileWatch::~FileWatch()
{
    Watcher &w = watcher();
    const std::lock_guard guard(w.lock);
    std::erase(w.watches, this);
    w.release(*this);
}

std::shared_ptr<FileWatch> watch_file(const QString &path)
{
    // What the system resolves is what is watched only for a clean absolute path.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
        return nullptr;
    const QByteArray bytes = QFile::encodeName(path);
    auto watch = std::make_shared<FileWatch>();
    Watcher &w = watcher();
    {
        const std::lock_guard guard(w.lock);
        if (!w.start())
            return nullptr;
        w.take_notices();
        bool whole = true;
        // The folders first, from the root down: a change further down after its folder is
        // watched is told by that folder.
        for (qsizetype slash = 0; slash >= 0 && whole;) {
            const qsizetype next = bytes.indexOf('/', slash + 1);
            const int wd = w.add(slash == 0 ? QByteArray("/") : bytes.left(slash), folder_notices);
            whole = wd >= 0;
            if (whole)
                watch->folders.emplace_back(wd, bytes.mid(slash + 1, next < 0 ? -1 : next - slash - 1));
            slash = next;
        }
        struct stat info {};
        whole = whole && ::lstat(bytes.constData(), &info) == 0 && S_ISREG(info.st_mode) && changes_all_told(bytes);
        if (whole) {
            watch->file = w.add(bytes, file_notices);
            whole = watch->file >= 0;
        }
        if (whole) {
            w.watches.push_back(watch.get());
            return watch;
        }
        w.release(*watch);
        watch->folders.clear();
        watch->file = -1;
    }
    return nullptr;
}

FileChange file_change(FileWatch &watch)
{
    Watcher &w = watcher();
    const std::lock_guard guard(w.lock);
    w.take_notices();
    const FileChange change = watch.change;
    if (change == FileChange::attributes)
        watch.change = FileChange::none;
    return change;
}

}  // namespace velmo::platform
