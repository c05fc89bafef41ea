// AutoResetEvent: wakes one waiting thread. A signal is remembered until a wait takes it, so a
// signal given just before the wait is not lost; several signals before a wait leave one.
#pragma once
#include <condition_variable>
#include <mutex>

namespace Velorn {

class AutoResetEvent {
  public:
    explicit AutoResetEvent(bool signalled = false) : m_Signalled(signalled) {}
    void Set() {
        {
            std::lock_guard guard(m_Lock);
            m_Signalled = true;
        }
        m_Changed.notify_one();
    }
    // Blocks until signalled, then takes the signal.
    void WaitOne() {
        std::unique_lock guard(m_Lock);
        m_Changed.wait(guard, [this] { return m_Signalled; });
        m_Signalled = false;
    }

  private:
    std::mutex m_Lock;
    std::condition_variable m_Changed;
    bool m_Signalled;
};

}  // namespace Velorn
