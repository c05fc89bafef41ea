// ThreadHandler: one background thread draining its own task loop, started by the constructor and
// running until isRunning is set false (or the handler is destroyed, which stops and joins it). It
// sleeps while a pass finds no work and wakes at the next post. A failure inside its loop is
// logged and the thread goes on; isRunning reads true only while the thread runs, so that posts to
// an ended thread are refused ("Work Thread Not Start.") instead of queued for nobody.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "framework/core/threads/auto_reset_event.h"
#include "framework/core/threads/i_thread_handler.h"
#include "framework/core/threads/task_loop.h"

namespace Velorn {

class ThreadHandler : public IThreadHandler {
  public:
    explicit ThreadHandler(std::string threadName);
    ~ThreadHandler() override;
    ThreadHandler(const ThreadHandler&) = delete;
    ThreadHandler& operator=(const ThreadHandler&) = delete;

    void PostTask(std::shared_ptr<IThreadTask> task) override;
    void PostAction(std::function<void()> action) override;

    bool isRunning() const { return m_IsRunning.load(std::memory_order_acquire); }
    // Setting false ends the thread after its current pass; an ended thread is not started again,
    // so setting true then changes nothing.
    void isRunning(bool value);
    const std::string& threadName() const { return m_ThreadName; }

  private:
    void LoopFunc();
    void Post(const std::function<void()>& post);

    std::thread m_Thread;
    std::string m_ThreadName;
    TaskLoop m_TaskLoop;
    std::atomic<bool> m_IsRunning{false};
    // Orders a change of the flag against the thread's end, so that a late "true" cannot stick.
    std::mutex m_StateLock;
    bool m_Ended = false;
    AutoResetEvent m_ResetEvent;
};

}  // namespace Velorn
