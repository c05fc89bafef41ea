/*
 * Forwards posts into one process-wide task loop and drains it from the component's Update; the
 * component and the handler from Queue() both refer to that same loop, so work posted through
 * either one meets in the same lists.
 */
#include "framework/core/threads/main_thread_handler.h"

#include "engine/core/reset_hooks.h"

namespace Velorn {
namespace {

class MainThreadQueueHandler : public IThreadHandler {
  public:
    explicit MainThreadQueueHandler(TaskLoop& loop) : m_Loop(loop) {}
    void PostTask(std::shared_ptr<IThreadTask> task) override { m_Loop.PostTask(std::move(task)); }
    void PostAction(std::function<void()> action) override { m_Loop.PostAction(std::move(action)); }

  private:
    TaskLoop& m_Loop;
};

}  // namespace

TaskLoop& MainThreadHandler::SharedLoop() {
    // Never freed: workers may post into it until the process ends.
    static TaskLoop* loop = [] {
        auto* made = new TaskLoop();
        // Empties the loop but keeps the object, because the component and the queue handler hold
        // references to it.
        engine::ResetHooks::AddPersistent([made] { made->Clear(); });
        return made;
    }();
    return *loop;
}

IThreadHandler* MainThreadHandler::Queue() {
    static MainThreadQueueHandler* handler = new MainThreadQueueHandler(SharedLoop());
    return handler;
}

void MainThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    m_TaskLoop.PostTask(std::move(task));
}

void MainThreadHandler::PostAction(std::function<void()> action) {
    m_TaskLoop.PostAction(std::move(action));
}

void MainThreadHandler::Update() {
    m_TaskLoop.OnceLoop();
}

}  // namespace Velorn
