#include "platform/worker_scope.h"

namespace velmo::platform {

namespace {
thread_local WorkerScope *current = nullptr;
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

} // namespace velmo::platform
