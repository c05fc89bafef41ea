// ThreadMgr: owner of the framework's work thread and of the main-thread queue, both made when the
// manager is first used, which must be on the main thread. The work thread runs until the manager
// goes (a test reset), which stops and joins it.
#pragma once
#include <memory>

#include "engine/core/object.h"
#include "framework/core/threads/i_thread_handler.h"
#include "framework/core/threads/main_thread_handler.h"
#include "framework/core/singletons/singleton.h"
#include "framework/core/threads/thread_handler.h"

namespace Velorn {

class ThreadMgr : public TSingleton<ThreadMgr> {
  public:
    // Nothing of its own: calling it makes the manager, and so the work thread, exist.
    void Init() {}
    IThreadHandler* workThread() const { return m_WorkThread.get(); }
    // The main-thread queue, as a handler that any thread may hold and post to.
    IThreadHandler* mainThread() const { return MainThreadHandler::Queue(); }

    void OnSingletonInit() override;

  private:
    std::unique_ptr<ThreadHandler> m_WorkThread;
    engine::Ref<MainThreadHandler> m_MainThread;
};

}  // namespace Velorn
