#include "platform/core/platform_thread.h"

#include "engine/core/debug_log.h"

namespace platform {

PlatformThread::~PlatformThread() {
    Stop();
}

void PlatformThread::Post(std::function<void()> callback) {
    std::lock_guard lock(m_Lock);
    m_Queue.push_back(std::move(callback));
    if (!m_Running) {
        m_Running = true;
        m_Stopping = false;
        m_Thread = std::thread([this] { Loop(); });
    }
    m_Changed.notify_all();
}

void PlatformThread::WaitIdle() {
    std::unique_lock lock(m_Lock);
    m_Changed.wait(lock, [this] { return m_Queue.empty() && m_Busy == 0; });
}

void PlatformThread::Stop() {
    std::thread ending;
    {
        std::lock_guard lock(m_Lock);
        if (!m_Running) return;
        m_Stopping = true;
        m_Changed.notify_all();
        ending = std::move(m_Thread);
    }
    ending.join();
    std::lock_guard lock(m_Lock);
    m_Running = false;
}

bool PlatformThread::IsCurrent() const {
    std::lock_guard lock(m_Lock);
    return m_Running && m_Thread.get_id() == std::this_thread::get_id();
}

void PlatformThread::Loop() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_Stopping; });
        if (m_Queue.empty()) return;
        std::function<void()> next = std::move(m_Queue.front());
        m_Queue.pop_front();
        ++m_Busy;
        lock.unlock();
        // No exception crosses to another thread: a callback's failure is logged here.
        try {
            next();
        } catch (...) {
            engine::Debug::LogException(std::current_exception());
        }
        lock.lock();
        --m_Busy;
        m_Changed.notify_all();
    }
}

}  // namespace platform
