/*
 * Runs a task loop on its own thread: a post queues the item first and then sets the event, so the
 * woken thread finds it, and the running flag decides both whether posts are accepted and when the
 * loop ends.
 */
#include "framework/core/threads/thread_handler.h"

#include <exception>

#include "framework/core/log/log.h"

namespace Velorn {

ThreadHandler::ThreadHandler(std::string threadName) {
    m_IsRunning.store(true, std::memory_order_release);
    if (!m_Thread.joinable()) {
        m_ThreadName = std::move(threadName);
        // Started in the body, after every member is constructed and the flag is true; with the
        // flag still false LoopFunc would end at once.
        m_Thread = std::thread([this] { LoopFunc(); });
    }
}

ThreadHandler::~ThreadHandler() {
    isRunning(false);
    if (m_Thread.joinable()) m_Thread.join();
}

void ThreadHandler::Post(const std::function<void()>& post) {
    if (!isRunning()) {
        Log::w("Work Thread Not Start.");
        return;
    }
    post();
    m_ResetEvent.Set();
}

void ThreadHandler::PostTask(std::shared_ptr<IThreadTask> task) {
    Post([&] { m_TaskLoop.PostTask(std::move(task)); });
}

void ThreadHandler::PostAction(std::function<void()> action) {
    Post([&] { m_TaskLoop.PostAction(std::move(action)); });
}

void ThreadHandler::isRunning(bool value) {
    {
        std::lock_guard guard(m_StateLock);
        if (value && m_Ended) return;
        if (m_IsRunning.load(std::memory_order_relaxed) == value) return;
        m_IsRunning.store(value, std::memory_order_release);
    }
    // Wakes a sleeping thread so that it sees the flag; without this the destructor's join could
    // wait for ever.
    m_ResetEvent.Set();
}

void ThreadHandler::LoopFunc() {
    while (isRunning()) {
        bool worked = true;
        try {
            worked = m_TaskLoop.OnceLoop();
        } catch (const std::exception& e) {
            Log::e("{0}: a pass failed: {1}", m_ThreadName, e.what());
        } catch (...) {
            Log::e("{0}: a pass failed", m_ThreadName);
        }
        // An unfinished task counts as work, so the thread does not sleep while one remains. A
        // post between the pass and this wait leaves its signal set, and WaitOne returns at once.
        if (!worked) m_ResetEvent.WaitOne();
    }
    std::lock_guard guard(m_StateLock);
    m_Ended = true;
    m_IsRunning.store(false, std::memory_order_release);
}

}  // namespace Velorn
