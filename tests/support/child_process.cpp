#include "support/child_process.h"

#include <QDeadlineTimer>

#include <csignal>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmo::test {

namespace {

void close_fd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

ChildProcess::~ChildProcess()
{
    close_input();
    if (running())
        kill();
    close_fd(out_);
    close_fd(errfd_);
}

bool ChildProcess::start(const QString &program, const QStringList &arguments)
{
    // Everything the child needs is made before the fork: after it only async-signal-safe calls.
    std::vector<std::string> words{program.toStdString()};
    for (const QString &a : arguments)
        words.push_back(a.toStdString());
    std::vector<char *> argv;
    for (std::string &w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]);
        return false;
    }
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
        return false;
    }
    std::signal(SIGPIPE, SIG_IGN);   // a child that ended makes write() fail, not the test end
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]), ::close(out[1]), ::close(err[1]);
    if (pid < 0) {
        ::close(in[1]), ::close(out[0]), ::close(err[0]);
        return false;
    }
    pid_ = pid;
    in_ = in[1];
    out_ = out[0];
    errfd_ = err[0];
    return true;
}

bool ChildProcess::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    while (in_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(in_, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0)
            return false;
        done += n;
    }
    return done == bytes.size();
}

void ChildProcess::close_input() { close_fd(in_); }

bool ChildProcess::read_some(int timeout_ms)
{
    pollfd fds[2];
    int count = 0;
    for (const int fd : {out_, errfd_})
        if (fd >= 0)
            fds[count++] = pollfd{fd, POLLIN, 0};
    if (count == 0 || ::poll(fds, nfds_t(count), timeout_ms) <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        if (fds[i].revents == 0)
            continue;
        char chunk[65536];
        const ssize_t n = ::read(fds[i].fd, chunk, sizeof chunk);
        const bool is_out = fds[i].fd == out_;
        if (n > 0)
            (is_out ? out_buffer_ : err_).append(chunk, n);
        else
            close_fd(is_out ? out_ : errfd_);
    }
    return true;
}

std::optional<QByteArray> ChildProcess::read_line(int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    for (;;) {
        const qsizetype end = out_buffer_.indexOf('\n');
        if (end >= 0) {
            QByteArray line = out_buffer_.left(end);
            out_buffer_.remove(0, end + 1);
            return line;
        }
        if (out_ < 0 || deadline.hasExpired())
            return std::nullopt;
        read_some(int(deadline.remainingTime()));
    }
}

bool ChildProcess::wait(int timeout_ms)
{
    const QDeadlineTimer deadline(timeout_ms);
    while ((out_ >= 0 || errfd_ >= 0) && !deadline.hasExpired())
        read_some(int(deadline.remainingTime()));
    if (out_ >= 0 || errfd_ >= 0) {
        kill();
        return false;
    }
    reap(true);
    return true;
}

void ChildProcess::kill()
{
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
    reap(true);
}

void ChildProcess::reap(bool block)
{
    if (pid_ <= 0)
        return;
    int status = 0;
    if (::waitpid(pid_, &status, block ? 0 : WNOHANG) == pid_) {
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        pid_ = -1;
    }
}

QByteArray ChildProcess::take_output()
{
    QByteArray all;
    all.swap(out_buffer_);
    return all;
}

ChildOutput run_child(const QString &program, const QStringList &arguments, int timeout_ms)
{
    ChildOutput result;
    ChildProcess child;
    if (!child.start(program, arguments))
        return result;
    child.close_input();
    result.finished = child.wait(timeout_ms);
    result.exit_code = child.exit_code();
    result.out = child.take_output();
    result.err = child.error_output();
    return result;
}

} // namespace velmo::test
