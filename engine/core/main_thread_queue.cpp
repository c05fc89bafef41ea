/*
 * Collects actions from any thread behind one mutex and runs them in batches on the thread that
 * calls Drain.
 */
#include "engine/core/main_thread_queue.h"

#include <mutex>
#include <vector>

#include "engine/core/debug_log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Queue& TheQueue() {
    static Queue q;
    return q;
}

}  // namespace

void MainThreadQueue::Post(std::function<void()> action) {
    if (!action) return;
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.push_back(std::move(action));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        Queue& q = TheQueue();
        std::lock_guard lock(q.mutex);
        // The swap empties the queue under the lock and the actions run after its release;
        // otherwise an action calling Post would lock the same mutex twice.
        batch.swap(q.actions);
    }
    for (auto& action : batch) {
        // Caught one by one, so a throwing action does not stop those after it.
        try {
            action();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
}

size_t MainThreadQueue::pending() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    return q.actions.size();
}

void MainThreadQueue::Clear() {
    Queue& q = TheQueue();
    std::lock_guard lock(q.mutex);
    q.actions.clear();
}

}  // namespace engine
