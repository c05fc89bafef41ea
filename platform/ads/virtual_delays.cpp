/*
 * Holds callbacks until their time on the engine clock, using a main-thread tick that posts itself
 * again while any remain.
 */
#include "platform/ads/virtual_delays.h"

#include "engine/core/main_thread_queue.h"
#include "engine/core/time.h"

namespace platform {

void VirtualDelays::After(float delay, std::function<void()> deliver) {
    if (delay <= 0) {
        deliver();
        return;
    }
    m_Delayed.push_back({engine::Time::realtimeSinceStartupAsDouble() + delay, std::move(deliver)});
    PostTick();
}

void VirtualDelays::Clear() {
    // Pending callbacks are dropped without being run.
    m_Delayed.clear();
    m_TickPosted = false;
}

void VirtualDelays::PostTick() {
    if (m_TickPosted) return;
    m_TickPosted = true;
    engine::MainThreadQueue::Post([this] { Tick(); });
}

void VirtualDelays::Tick() {
    // Reset before delivery, so a callback that calls After can post the next tick itself.
    m_TickPosted = false;
    double now = engine::Time::realtimeSinceStartupAsDouble();
    // Due entries are moved out first: a callback may append to m_Delayed, which would invalidate
    // the loop's iterators.
    std::vector<Delayed> due;
    for (auto it = m_Delayed.begin(); it != m_Delayed.end();) {
        if (it->due <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = m_Delayed.erase(it);
        } else {
            ++it;
        }
    }
    // An answer may wait again (a reload after a delay): it joins the list anew.
    for (Delayed& d : due)
        d.deliver();
    if (!m_Delayed.empty()) PostTick();
}

}  // namespace platform
