#pragma once
// Work that runs beside the calculation's own thread may neither talk to the user nor leave a
// mark in process-wide state, because its result may still be thrown away and the work done
// again in order. Inside a WorkerScope the thread's interaction() refuses every message,
// question, value query and file choice, and the code that would change shared state (notice
// flags, the taskbar state, a cell of a table being read) asks refuse_on_worker() and leaves it
// as it is. Either way the scope remembers that the work wanted something it may not do here.
#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace velmo::platform {

class WorkerScope {
public:
    enum class Kind {
        pool,       // a pool thread: nothing shared is written, progress and status are dropped
        read_ahead  // the calculation's own thread reading ahead: it may write its own rows
    };
    explicit WorkerScope(Kind kind);
    ~WorkerScope();
    WorkerScope(const WorkerScope &) = delete;
    WorkerScope &operator=(const WorkerScope &) = delete;

    Kind kind() const { return kind_; }
    // Something was refused since the scope began.
    bool refused() const { return refused_; }
    void refuse() { refused_ = true; }
    // The last search word the work set, kept here to be set in the calculation's order.
    std::optional<QString> search_word;
    bool search_word_counted = false;  // the word came with its count of one

private:
    Kind kind_;
    bool refused_ = false;
    WorkerScope *outer_;
};

// The calling thread's scope, or null outside one.
WorkerScope *worker_scope();
bool in_pool_worker();
// Marks the calling thread's scope as refused; true when the caller is in a scope and must not
// change the shared state it was about to change.
bool refuse_on_worker();

// The batches of work handed to pool threads, counted. A pool thread lives on from batch to
// batch; what it keeps between its rows (a series it compared with the shared one) it takes
// again when the batch has changed, as a thread started for the batch would,
// since the calculation's own thread may have changed the shared state in between.
std::uint64_t pool_batch();
// Raised by the calculation's own thread before it hands the next batch to the pool.
void begin_pool_batch();

// The name each pool thread carries (at most 15 characters, the system's limit), so that a
// debugger, top and the tests' wait at exit (these threads end only with the process) can tell
// them from the others.
inline constexpr char pool_thread_name[] = "velmo-ploeg";

// Answers that the threads of one batch share: what a pool thread checks against the shared
// state at the start of a batch (is the series in use the one this row wants?) does not change
// during the batch, since the calculation's own thread changes that state only between batches.
// The first thread that asks works the answer out; the others take it. Each thread should keep
// the answers it got for the batch as well, so that it asks here once per batch and key.
template <class Key>
class BatchAnswers {
public:
    template <class Work>
    bool answer(const Key &key, Work &&work)
    {
        const std::lock_guard lock(lock_);
        const std::uint64_t now = pool_batch();
        if (now != batch_) {
            batch_ = now;
            answers_.clear();
        }
        auto found = answers_.find(key);
        if (found == answers_.end())
            found = answers_.emplace(key, bool(work())).first;
        return found->second;
    }

private:
    std::mutex lock_;
    std::uint64_t batch_ = 0;
    std::map<Key, bool> answers_;
};

} // namespace velmo::platform
