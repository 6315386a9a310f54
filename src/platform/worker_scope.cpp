#include "platform/worker_scope.h"

#include <atomic>

namespace velmo::platform {

namespace {
thread_local WorkerScope *current = nullptr;
std::atomic<std::uint64_t> batch{0};
}

WorkerScope::WorkerScope(Kind kind) : kind_(kind), outer_(current) { current = this; }

WorkerScope::~WorkerScope() { current = outer_; }

WorkerScope *worker_scope() { return current; }

bool in_pool_worker() { return current != nullptr && current->kind() == WorkerScope::Kind::pool; }

bool refuse_on_worker()
{
    if (current == nullptr)
        return false;
    current->refuse();
    return true;
}

std::uint64_t pool_batch() { return batch.load(std::memory_order_acquire); }

void begin_pool_batch() { batch.fetch_add(1, std::memory_order_acq_rel); }

} // namespace velmo::platform
