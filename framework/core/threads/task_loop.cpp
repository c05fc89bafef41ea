/*
 * Moves work in two stages: a post appends to a pending list under the lock, and a pass moves
 * those items to the owner thread's list. No lock is held while an item runs, so an item may post
 * again without blocking itself. Each pass swaps its list into a local batch and walks it
 * backwards, and the task pass puts unfinished tasks back for the next one.
 */
#include "framework/core/threads/task_loop.h"

#include <exception>

#include "framework/core/log/log.h"

namespace Velorn {
namespace {

// Runs one item; false (with an error line naming the kind of item) when it threw.
template <class F>
bool RunGuarded(const char* kind, const F& run) {
    try {
        run();
        return true;
    } catch (const std::exception& e) {
        Log::e("TaskLoop: {0} failed and was dropped: {1}", kind, e.what());
    } catch (...) {
        Log::e("TaskLoop: {0} failed and was dropped", kind);
    }
    return false;
}

template <class T>
void AddPending(std::mutex& lock, std::vector<T>& pending, std::atomic<size_t>& count, T item, const char* kind) {
    if (!item) {
        Log::e("TaskLoop: a missing {0} was not posted", kind);
        return;
    }
    std::lock_guard guard(lock);
    pending.push_back(std::move(item));
    count.store(pending.size(), std::memory_order_release);
}

template <class T>
void TakePending(std::mutex& lock, std::vector<T>& pending, std::atomic<size_t>& count,
                 std::vector<T>& active) {
    // The count is read without the lock; a post that is just missed stays pending for the next
    // pass.
    if (count.load(std::memory_order_acquire) == 0) return;
    std::lock_guard guard(lock);
    active.insert(active.end(), std::make_move_iterator(pending.begin()),
                  std::make_move_iterator(pending.end()));
    pending.clear();
    count.store(0, std::memory_order_relaxed);
}

}  // namespace

void TaskLoop::PostTask(std::shared_ptr<IThreadTask> task) {
    AddPending(m_Lock, m_AddTaskList, m_PendingTasks, std::move(task), "task");
}

void TaskLoop::PostAction(std::function<void()> action) {
    AddPending(m_Lock, m_AddActionList, m_PendingActions, std::move(action), "action");
}

bool TaskLoop::OnceLoop() {
    // Both passes run before their answers are joined: ActionPass() || TaskPass() would skip the
    // tasks whenever an action ran. A task posted by an action is picked up by the TaskPass that
    // follows.
    bool actions = ActionPass();
    bool tasks = TaskPass();
    return actions || tasks;
}

bool TaskLoop::ActionPass() {
    TakePending(m_Lock, m_AddActionList, m_PendingActions, m_ActionList);
    if (m_ActionList.empty()) return false;
    // Taken out first: an action may run a pass of its own loop.
    std::vector<std::function<void()>> batch;
    batch.swap(m_ActionList);
    for (size_t i = batch.size(); i-- > 0;)
        RunGuarded("an action", batch[i]);
    return true;
}

bool TaskLoop::TaskPass() {
    TakePending(m_Lock, m_AddTaskList, m_PendingTasks, m_TaskList);
    if (m_TaskList.empty()) return false;
    std::vector<std::shared_ptr<IThreadTask>> batch;
    batch.swap(m_TaskList);
    std::vector<char> keep(batch.size(), 0);
    for (size_t i = batch.size(); i-- > 0;) {
        // Starts as true so that a task that throws before answering counts as done and is
        // dropped.
        bool done = true;
        IThreadTask& task = *batch[i];
        RunGuarded("a task", [&] { done = task.Execute(); });
        keep[i] = done ? 0 : 1;
    }
    // Unfinished tasks stay in their order, ahead of any left there by a nested pass.
    std::vector<std::shared_ptr<IThreadTask>> unfinished;
    for (size_t i = 0; i < batch.size(); ++i) {
        if (keep[i]) unfinished.push_back(std::move(batch[i]));
    }
    // With A, B, C in the batch, C runs first; if only B is done, the list becomes A, C, and a
    // task D left by a nested pass goes last.
    unfinished.insert(unfinished.end(), std::make_move_iterator(m_TaskList.begin()),
                      std::make_move_iterator(m_TaskList.end()));
    m_TaskList.swap(unfinished);
    return true;
}

void TaskLoop::Clear() {
    {
        std::lock_guard guard(m_Lock);
        m_AddTaskList.clear();
        m_AddActionList.clear();
        m_PendingTasks.store(0, std::memory_order_relaxed);
        m_PendingActions.store(0, std::memory_order_relaxed);
    }
    m_TaskList.clear();
    m_ActionList.clear();
}

}  // namespace Velorn
