/*
 * Keeps a list of observers and drives them from a repeating timer callback. Each tick has two
 * passes: the first calls due observers and collects those whose countdown has run out, the second
 * finishes and drops them. A refresh event then goes out. Every walk over the observers that calls
 * out to them runs on a copy of the list, so callbacks may add or remove observers.
 */
#include "game/shell/time/time_update_mgr.h"

#include <algorithm>

#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "game/shell/ids/event_id.h"

namespace Halvane::Game {

bool TimeUpdateMgr::Contains(const ITimeObserver* ob) const {
    return std::any_of(m_Observers.begin(), m_Observers.end(), [ob](const auto& o) { return o.get() == ob; });
}

void TimeUpdateMgr::AddObserver(const std::shared_ptr<ITimeObserver>& ob) {
    if (!ob) return;
    if (Contains(ob.get())) {
        Velorn::Log::w("This time observer has been added before");
        return;
    }
    // Added before OnStart runs, so an observer that removes itself in OnStart is found.
    m_Observers.push_back(ob);
    ob->OnStart();
}

void TimeUpdateMgr::RemoveObserver(const ITimeObserver* ob) {
    auto it =
        std::find_if(m_Observers.begin(), m_Observers.end(), [ob](const auto& o) { return o.get() == ob; });
    if (it == m_Observers.end()) {
        Velorn::Log::w("This time observer can't be found");
        return;
    }
    m_Observers.erase(it);
}

// Without a timer no clock is added and running() stays as it was.
void TimeUpdateMgr::Start() {
    if (Velorn::Timer* timer = Velorn::Timer::TryS())
        m_Clocks.Add(Velorn::TimerConnection(
            timer->Post2Really(Velorn::Run<int>(this, &TimeUpdateMgr::Tick), 1.0f, -1)));
}

void TimeUpdateMgr::Tick(int count) {
    // A snapshot and shared holds: an observer that breaks the rule and adds or removes observers
    // inside its tick cannot invalidate this walk.
    std::vector<std::shared_ptr<ITimeObserver>> observers = m_Observers;
    for (const auto& ob : observers) {
        int interval = ob->GetTickInterval();
        // With an interval of 3 the counts 3, 6 and 9 tick. The zero test must come before the
        // remainder, which would otherwise divide by zero.
        if (count > 0 && interval != 0 && count % interval == 0) ob->OnTick(count);
        // Read after OnTick, so a countdown that reaches its total in this tick also ends in it.
        int total = ob->GetTotalSeconds();
        if (total >= 0 && ob->GetTickCount() >= total &&
            std::find(m_FinishedObservers.begin(), m_FinishedObservers.end(), ob) ==
                m_FinishedObservers.end())
            m_FinishedObservers.push_back(ob);
    }
    std::vector<std::shared_ptr<ITimeObserver>> finished = std::move(m_FinishedObservers);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly for the next
    // tick.
    m_FinishedObservers.clear();
    for (const auto& ob : finished) {
        // Skips an observer that was removed during the ticks or by an earlier OnFinished.
        if (!Contains(ob.get())) continue;
        ob->OnFinished();
        // OnFinished may have removed it already.
        auto it = std::find(m_Observers.begin(), m_Observers.end(), ob);
        if (it != m_Observers.end()) m_Observers.erase(it);
    }
    // Sent last, so listeners find the ended observers already gone.
    Velorn::EventSystem::S()->Send(EventID::OnTimeRefresh);
}

void TimeUpdateMgr::Pause() {
    std::vector<std::shared_ptr<ITimeObserver>> observers = m_Observers;
    for (const auto& ob : observers)
        ob->OnPause();
}

void TimeUpdateMgr::Resume() {
    std::vector<std::shared_ptr<ITimeObserver>> observers = m_Observers;
    for (const auto& ob : observers)
        ob->OnResume();
}

void TimeUpdateMgr::End() {
    std::vector<std::shared_ptr<ITimeObserver>> observers = m_Observers;
    for (const auto& ob : observers)
        ob->OnFinished();
}

}  // namespace Halvane::Game
