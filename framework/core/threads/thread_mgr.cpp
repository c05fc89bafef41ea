/*
 * Fetches the main-thread component first, then starts the work thread.
 */
#include "framework/core/threads/thread_mgr.h"

namespace Velorn {

void ThreadMgr::OnSingletonInit() {
    m_MainThread = MainThreadHandler::S();
    m_WorkThread = std::make_unique<ThreadHandler>("WorkThread");
}

}  // namespace Velorn
