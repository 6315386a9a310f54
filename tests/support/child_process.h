#pragma once
// Tools the tests start (pdftotext, python3 with ezdxf), started with a plain fork and exec.
// QProcess starts its child in the parent's memory (a vfork-style clone) that ThreadSanitizer
// does not follow: the child's calls then change the checker's record of the parent's threads,
// and later lock pairs of the program are reported as races. A plain fork is followed.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <sys/types.h>

namespace velmo::test {

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;
    ~ChildProcess();

    // `program` without a slash is looked up on PATH. False when it could not be started.
    bool start(const QString &program, const QStringList &arguments);
    bool running() const { return pid_ > 0; }

    bool write(const QByteArray &bytes);
    void close_input();
    // The next line of standard output (without its line break), or nothing when the child
    // ended or `timeout_ms` passed first.
    std::optional<QByteArray> read_line(int timeout_ms);
    // Reads both outputs until the child ends; false (and the child killed) after `timeout_ms`.
    bool wait(int timeout_ms);
    void kill();

    int exit_code() const { return exit_code_; }
    QByteArray take_output();
    QByteArray error_output() const { return err_; }

private:
    bool read_some(int timeout_ms);
    void reap(bool block);

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, errfd_ = -1;
    int exit_code_ = -1;
    QByteArray out_buffer_, err_;
};

struct ChildOutput {
    bool finished = false;   // started and ended within the time
    int exit_code = -1;
    QByteArray out, err;
};

ChildOutput run_child(const QString &program, const QStringList &arguments, int timeout_ms = 30000);

} // namespace velmo::test
