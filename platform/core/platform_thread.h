// PlatformThread: the one thread of a platform service on which it delivers its callbacks, in the
// order they were posted, as the service's own threads do on a device. Receivers hand what they
// hear to the main-thread queue. The thread starts with the first post and ends with Stop (or the
// owner's destruction) after the callbacks already posted have run. The services keep theirs for
// the process, so the program's end stops them all (StopAll) before what they post into goes.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

class PlatformThread {
  public:
    PlatformThread();
    PlatformThread(const PlatformThread&) = delete;
    PlatformThread& operator=(const PlatformThread&) = delete;
    ~PlatformThread();

    // Any thread: runs `callback` on this thread after everything posted before it.
    void Post(std::function<void()> callback);
    // Returns once every callback posted so far has run.
    void WaitIdle();
    // Runs what is posted, then ends the thread; a later Post starts it again.
    void Stop();
    // True on this service's thread.
    bool IsCurrent() const;
    // Stops every platform thread there is, until none runs (a callback may post to another
    // service). Main thread; no callback may make or destroy a PlatformThread meanwhile.
    static void StopAll();

  private:
    void Loop();
    bool running() const;

    mutable std::mutex m_Lock;
    std::condition_variable m_Changed;
    std::deque<std::function<void()>> m_Queue;
    bool m_Running = false;
    bool m_Stopping = false;
    int m_Busy = 0;
    std::thread m_Thread;
    std::thread::id m_ThreadId;
};

}  // namespace platform
