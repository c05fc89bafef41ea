// TaskLoop: a two-stage queue of work that any thread posts into and one thread, its owner, drains
// in passes. Actions run once; tasks are executed pass after pass until they answer done. Within
// a pass items run from the newest to the oldest; what is posted during a pass waits for the next.
// An item that throws (or a missing one) is dropped with an error line instead of being retried
// for ever, and nothing it throws leaves the pass.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/core/threads/thread_task.h"

namespace Velorn {

class TaskLoop {
  public:
    void PostTask(std::shared_ptr<IThreadTask> task);
    void PostAction(std::function<void()> action);
    // One pass, on the owner's thread: the actions, then the tasks; true when either found work.
    bool OnceLoop();
    // Drops everything pending and active (test resets; the owner's thread or no thread running).
    void Clear();

  private:
    bool ActionPass();
    bool TaskPass();

    std::mutex m_Lock;
    // Guarded by m_Lock; the counts let a pass skip the lock when nothing is pending.
    std::vector<std::shared_ptr<IThreadTask>> m_AddTaskList;
    std::vector<std::function<void()>> m_AddActionList;
    std::atomic<size_t> m_PendingTasks{0};
    std::atomic<size_t> m_PendingActions{0};
    // The owner thread's own.
    std::vector<std::shared_ptr<IThreadTask>> m_TaskList;
    std::vector<std::function<void()>> m_ActionList;
};

}  // namespace Velorn
