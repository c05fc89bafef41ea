/*
 * Keeps started coroutines in a list and resumes each when its wait is over. Awaiting a wait type
 * records the condition in the coroutine's promise; Step later checks it through Ready and calls
 * Resume, which runs on to the next wait. Finish frees an ended or stopped coroutine and empties
 * its entry's root, and Compact removes such entries afterwards, so that stopping a routine does
 * not itself shift the list.
 */
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/debug_log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Kind = detail::WaitState::Kind;

void SetWait(Routine::Handle h, Kind kind, double until = 0, std::function<bool()> predicate = {}) {
    detail::WaitState& w = h.promise().wait;
    w.kind = kind;
    w.until = until;
    w.frame = Time::frameCount();
    w.predicate = std::move(predicate);
}

// While a sub-routine runs, its parents are suspended on it, so only the innermost coroutine holds
// the current wait and may be resumed.
Routine::Handle Leaf(Routine::Handle h) {
    while (h.promise().child)
        h = h.promise().child;
    return h;
}

}  // namespace

void WaitForFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, Kind::Frame);
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    // Begun at time 10 with 2 seconds, this stores 12, and the first AfterUpdate step at 12 or
    // later resumes the routine.
    SetWait(h, Kind::ScaledTime, static_cast<double>(Time::time()) + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, Kind::RealTime, Time::realtimeSinceStartupAsDouble() + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) const {
    // Takes over the heap-held predicate, which the trivially destructible awaiter cannot free
    // itself.
    std::unique_ptr<std::function<bool()>> owned(predicate_);
    SetWait(h, Kind::Until, 0, std::move(*owned));
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    SetWait(h, Kind::EndOfFrame);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine, std::string name) {
    if (!routine.valid()) return {};
    auto entry = std::make_unique<Entry>();
    entry->id = ++nextId_;
    entry->owner = WeakHandle(owner);
    entry->name = std::move(name);
    entry->root = routine.Release();
    // The entry lives on the heap, so this reference survives entries_ growing when the routine
    // starts others during its first run.
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    RoutineHandle handle{e.id};
    // Runs at once until its first wait, as a routine started from a callback does.
    size_t index = entries_.size() - 1;
    if (!Resume(e)) {
        Finish(*entries_[index]);
        // At a greater depth another routine is being resumed, perhaps by Step walking entries_ by
        // index, so removal is left for later.
        if (depth_ == 0) Compact();
    }
    return handle;
}

bool RoutineScheduler::Resume(Entry& e) {
    if (e.stopRequested || !e.root || e.root.done()) return false;
    e.running = true;
    ++depth_;
    // A sub-routine that ends hands control straight to its parent within this call, so the root
    // itself may be done on return.
    Leaf(e.root).resume();
    --depth_;
    e.running = false;
    return !e.stopRequested && !e.root.done();
}

void RoutineScheduler::Finish(Entry& e) {
    if (!e.root) return;
    // An exception in a sub-routine is rethrown in its parent, so one that nobody catches ends up
    // in the root's promise.
    if (e.root.done() && e.root.promise().error) {
        Debug::LogException(e.root.promise().error);
    }
    // Destroying the root also destroys a pending sub-routine, through the promise's destructor.
    e.root.destroy();
    e.root = {};
}

bool RoutineScheduler::Ready(const Entry& e, Phase phase) const {
    const detail::WaitState& w = Leaf(e.root).promise().wait;
    switch (w.kind) {
        case Kind::EndOfFrame:
            return phase == Phase::EndOfFrame;
        case Kind::Frame:
            // The strict comparison makes a wait begun in frame 10 last until frame 11, even if
            // this phase of frame 10 is still to come.
            return phase == Phase::AfterUpdate && Time::frameCount() > w.frame;
        case Kind::ScaledTime:
            return phase == Phase::AfterUpdate && Time::time() >= w.until;
        case Kind::RealTime:
            return phase == Phase::AfterUpdate && Time::realtimeSinceStartupAsDouble() >= w.until;
        case Kind::Until:
            // Checked first so that the predicate is not called in the frame that began the wait
            // or at the end of a frame.
            if (phase != Phase::AfterUpdate || Time::frameCount() <= w.frame) return false;
            return !w.predicate || w.predicate();
        case Kind::None:
        case Kind::Child:
            return phase == Phase::AfterUpdate;
    }
    return false;
}

void RoutineScheduler::Step(Phase phase) {
    // Routines started during this step land past n. Start has already run them to their first
    // wait, so they are not looked at until the next step.
    size_t n = entries_.size();
    for (size_t i = 0; i < n && i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (!e.root) continue;
        auto* owner = static_cast<Component*>(e.owner.GetAlive());
        // Checked before Ready, so the predicate of a destroyed owner is not called; it might use
        // that owner.
        if (e.stopRequested || !owner) {
            Finish(e);
            continue;
        }
        bool ready = false;
        // A predicate that throws ends only its own routine; the exception is logged and the step
        // goes on with the others.
        try {
            ready = Ready(e, phase);
        } catch (...) {
            Debug::LogException(std::current_exception());
            e.stopRequested = true;
        }
        if (e.stopRequested) {
            Finish(e);
            continue;
        }
        if (ready && !Resume(*entries_[i])) Finish(*entries_[i]);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return !e->root; });
}

// Entries are emptied but not erased here, so count() still includes them until a later Compact.
void RoutineScheduler::StopMatching(const std::function<bool(const Entry&)>& matches) {
    for (auto& e : entries_) {
        if (!e->root || !matches(*e)) continue;
        e->stopRequested = true;
        // A routine that is running stops when it next waits; the scheduler drops it then.
        if (!e->running) Finish(*e);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    StopMatching([&](const Entry& e) { return e.id == handle.id; });
}

void RoutineScheduler::StopByName(const Component* owner, const std::string& name) {
    // Get rather than GetAlive also matches an owner that is marked destroyed but not yet freed.
    StopMatching([&](const Entry& e) { return e.owner.Get() == owner && e.name == name; });
}

void RoutineScheduler::StopAll(const Component* owner) {
    StopMatching([&](const Entry& e) { return e.owner.Get() == owner; });
}

void RoutineScheduler::StopWhere(const std::function<bool(const Component*)>& isOwnedBy) {
    StopMatching([&](const Entry& e) {
        auto* owner = static_cast<const Component*>(e.owner.Get());
        return owner && isOwnedBy(owner);
    });
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (auto& e : entries_) {
        // A routine that was told to stop while running already counts as not running.
        if (e->id == handle.id) return e->root && !e->stopRequested;
    }
    return false;
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_) {
        // A coroutine must not be destroyed while it executes, so a running one is only flagged.
        // Its root stays set, which keeps its entry through Compact.
        if (e->root && !e->running) {
            e->root.destroy();
            e->root = {};
        } else {
            e->stopRequested = true;
        }
    }
    Compact();
}

}  // namespace engine
