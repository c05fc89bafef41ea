// OstrelEvtDefine: the publisher event taxonomy's enumerations, and a per-type counter of player
// actions that reports every interval-th action. The counters live for the process. Main thread.
#pragma once
#include <map>
#include <string>
#include <string_view>

namespace Velorn {

class OstrelEvtDefine {
  public:
    enum class StageUnlockType : int { Coins = 0, Gem = 1, AD = 2 };
    enum class CommonResultType : int { Fail = 0, Success = 1 };
    enum class GameResultType : int { uncompleted = 0, fail = 1, success = 2 };
    enum class PageClickType : int { to_func = 0, to_page = 1 };

    // A new type starts counting from 0; a known one is warned about and takes the new interval,
    // its count reset only when cleanCount.
    static void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);
    // True when the count reached the interval, which starts the count again at 0 (the excess is
    // not kept); an unknown type is an error and false.
    static bool AddPlayerActionCount(const std::string& type, int count);
    // The interval; an unknown type is an error and 0.
    static int GetActionIntervalFromType(const std::string& type);

    static std::map<std::string, int>& m_PlayerActionEvtIntervals();
    static std::map<std::string, int>& m_PlayerActionCounts();
};

// Member names; empty for a value that names no member.
std::string_view EnumName(OstrelEvtDefine::StageUnlockType value);
std::string_view EnumName(OstrelEvtDefine::CommonResultType value);
std::string_view EnumName(OstrelEvtDefine::GameResultType value);
std::string_view EnumName(OstrelEvtDefine::PageClickType value);

}  // namespace Velorn
