// TimerMgr: the current local time as a count of minutes, with an adjustable offset.
#pragma once
#include "framework/core/singletons/singleton.h"

namespace Halvane::Game {

class TimerMgr : public Velorn::TSingleton<TimerMgr> {
  public:
    // Minutes since 2020-01-01 00:00 local time plus one day's 1440 (so 2020-01-01 00:00 is 1440),
    // counted on the real calendar: every minute has its own number, also across a leap day.
    int GetMinutesOfTheYear();
    int GetMinutesOfTheYearScal() { return GetMinutesOfTheYear() + m_GetMinutesOfTheYearTimeScale; }

    int GetMinutesOfTheYearTimeScale() const { return m_GetMinutesOfTheYearTimeScale; }
    void GetMinutesOfTheYearTimeScale(int value) { m_GetMinutesOfTheYearTimeScale = value; }

  private:
    int m_GetMinutesOfTheYearTimeScale = 0;
};

}  // namespace Halvane::Game
