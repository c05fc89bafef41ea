// DayCheckHelper: whether today is a new calendar day since the last check, the last day being kept
// under "lastPlayDay" as a whole date in one form whatever the device's region.
#pragma once
#include <string>

namespace Halvane::Game {

class DayCheckHelper {
  public:
    // newDay: nothing readable is stored, or today is at least one whole day after the stored date.
    void Load();
    void Save();
    void Check() {
        Load();
        Save();
    }

    bool newDay = false;

  private:
    std::string m_LastSignDayKey = "lastPlayDay";
};

}  // namespace Halvane::Game
