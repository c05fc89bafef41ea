/*
 * Counts whole days by date difference, then adds the minutes of the current day.
 */
#include "game/shell/dormant/time/timer_mgr.h"

#include "engine/core/date_time.h"

namespace Halvane::Game {

int TimerMgr::GetMinutesOfTheYear() {
    engine::DateTime now = engine::WallClock::Now();
    static const engine::DateTime start(2020, 1, 1);
    int64_t days = (now.Date() - start).Ticks() / engine::TimeSpan::TicksPerDay;
    // 2020-01-02 01:30 gives (1 + 1) * 1440 + 60 + 30 = 2970.
    return static_cast<int>((days + 1) * 1440 + now.Hour() * 60 + now.Minute());
}

}  // namespace Halvane::Game
