/*
 * Keeps timed actions in one list and runs the due ones from Step, in the order they were added.
 * Cancelling just flags an entry; Step erases the flagged ones after its loop, so a cancel from
 * inside an action does not shift the indices being walked.
 */
#include "engine/core/invoke_scheduler.h"

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/core/world.h"

namespace engine {

void InvokeScheduler::Add(const Component* owner, std::string name, std::function<void()> action, float delay,
                          float repeatRate) {
    if (!owner || !action) return;
    entries_.push_back({owner->handle(), std::move(name), std::move(action),
                        static_cast<double>(Time::time()) + (delay < 0 ? 0 : delay), repeatRate, false});
}

void InvokeScheduler::Cancel(const Component* owner, const std::string& name) {
    for (Entry& e : entries_) {
        if (e.owner.Get() == owner && (name.empty() || e.name == name)) e.cancelled = true;
    }
}

bool InvokeScheduler::IsInvoking(const Component* owner, const std::string& name) const {
    for (const Entry& e : entries_) {
        if (!e.cancelled && e.owner.Get() == owner && (name.empty() || e.name == name)) return true;
    }
    return false;
}

void InvokeScheduler::Step() {
    double now = Time::time();
    // Invocations added by an action wait for the next frame.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].cancelled || !entries_[i].owner.Alive()) {
            entries_[i].cancelled = true;
            continue;
        }
        if (entries_[i].due > now) continue;
        // A copy runs, since the action may call Add, and a growing entries_ would move the
        // function during its own call.
        std::function<void()> action = entries_[i].action;
        // Counted from now, not from the old due time: due at 1.0 and run at 1.2 with rate 0.5, it
        // is next due at 1.7.
        if (entries_[i].repeatRate > 0)
            entries_[i].due = now + entries_[i].repeatRate;
        else
            entries_[i].cancelled = true;
        World::GuardCall(action);
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled; });
}

}  // namespace engine
