// MainThreadHandler: the main thread's queue of work, a component singleton on the application's
// loop object that runs one pass of the queue each frame, so that what a worker hands back runs on
// the main thread in the next frame at the latest. The queue itself, and the handler workers post
// to (Queue()), live for the whole process: a worker may still post after the component is gone,
// and the items then wait for the next component. A test reset empties it.
#pragma once
#include <functional>
#include <memory>

#include "framework/core/threads/i_thread_handler.h"
#include "framework/core/singletons/singleton.h"
#include "framework/core/threads/task_loop.h"

namespace Velorn {

class MainThreadHandler : public TMonoSingleton<MainThreadHandler>, public IThreadHandler {
  public:
    static constexpr const char* MonoSingletonPath = "[App]/AppLoopMgr";

    // Safe from any thread.
    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(std::function<void()> action) override;
    void Dump() {}

    // The main-thread queue as a handler that stays valid from any thread for the whole process.
    static IThreadHandler* Queue();

  protected:
    void Update() override;

  private:
    static TaskLoop& SharedLoop();
    TaskLoop& m_TaskLoop = SharedLoop();
};

}  // namespace Velorn
