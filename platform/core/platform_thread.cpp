/*
 * Runs posted callbacks one at a time on a thread that starts on demand. Post queues and wakes
 * Loop, which takes callbacks out under m_Lock but runs them without it, so a callback may post
 * again. WaitIdle and Stop wait for that work, so neither may be called from the thread itself. A
 * registry of the live objects lets StopAll reach them.
 */
#include "platform/core/platform_thread.h"

#include <vector>

#include "engine/core/debug_log.h"

namespace platform {
namespace {

struct Registry {
    std::mutex lock;
    std::vector<PlatformThread*> threads;
};

Registry& TheRegistry() {
    // Never destroyed: a service's thread may outlive every other static.
    static auto* registry = new Registry();
    return *registry;
}

}  // namespace

PlatformThread::PlatformThread() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.lock);
    r.threads.push_back(this);
}

PlatformThread::~PlatformThread() {
    Stop();
    Registry& r = TheRegistry();
    std::lock_guard lock(r.lock);
    std::erase(r.threads, this);
}

void PlatformThread::StopAll() {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.lock);
    // One round is not enough: if A is stopped first and B's last callback then posts to A, A
    // starts again and the next round stops it.
    for (bool again = true; again;) {
        again = false;
        for (PlatformThread* thread : r.threads) {
            if (!thread->running()) continue;
            thread->Stop();
            again = true;
        }
    }
}

bool PlatformThread::running() const {
    std::lock_guard lock(m_Lock);
    return m_Running;
}

void PlatformThread::Post(std::function<void()> callback) {
    std::lock_guard lock(m_Lock);
    m_Queue.push_back(std::move(callback));
    if (!m_Running) {
        m_Running = true;
        m_Stopping = false;
        // Loop cannot pass m_Lock until Post releases it, so m_ThreadId is set before the first
        // callback runs.
        m_Thread = std::thread([this] { Loop(); });
        m_ThreadId = m_Thread.get_id();
    }
    m_Changed.notify_all();
}

void PlatformThread::WaitIdle() {
    std::unique_lock lock(m_Lock);
    // An empty queue alone does not mean idle, as the last callback may have been taken out and
    // still be running.
    m_Changed.wait(lock, [this] { return m_Queue.empty() && m_Busy == 0; });
}

void PlatformThread::Stop() {
    std::thread ending;
    {
        std::lock_guard lock(m_Lock);
        if (!m_Running) return;
        m_Stopping = true;
        m_Changed.notify_all();
        // The handle is taken out so that the join can happen without m_Lock, which Loop needs to
        // finish the queue.
        ending = std::move(m_Thread);
    }
    ending.join();
    std::lock_guard lock(m_Lock);
    m_Running = false;
}

bool PlatformThread::IsCurrent() const {
    std::lock_guard lock(m_Lock);
    // The id outlives the handle, which Stop takes while the last callbacks still run.
    return m_Running && m_ThreadId == std::this_thread::get_id();
}

void PlatformThread::Loop() {
    std::unique_lock lock(m_Lock);
    for (;;) {
        m_Changed.wait(lock, [this] { return !m_Queue.empty() || m_Stopping; });
        // Reached with an empty queue only when stopping, so callbacks queued before that still
        // run.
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
