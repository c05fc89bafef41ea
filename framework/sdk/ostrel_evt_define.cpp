/*
 * Keeps two maps keyed by action type, one with the interval and one with the running count, and
 * turns enumeration values into their names. SetPlayerActionInterval has to register a type before
 * AddPlayerActionCount can count it; until then counting logs an error and changes nothing.
 */
#include "framework/sdk/ostrel_evt_define.h"

#include "engine/core/resettable.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

// Both maps have the same type, so the distinct tags are what give each its own Resettable
// instance; with one shared tag, intervals and counts would be the same map.
struct IntervalsTag {};
struct CountsTag {};

void LogUnknownType(const std::string& type) {
    Log::e("call OstrelEvt_SetPlayerAction() to set interval first! error type: {0}", type);
}

}  // namespace

std::map<std::string, int>& OstrelEvtDefine::m_PlayerActionEvtIntervals() {
    return engine::Resettable<IntervalsTag, std::map<std::string, int>>();
}

std::map<std::string, int>& OstrelEvtDefine::m_PlayerActionCounts() {
    return engine::Resettable<CountsTag, std::map<std::string, int>>();
}

void OstrelEvtDefine::SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
    auto& intervals = m_PlayerActionEvtIntervals();
    if (!intervals.contains(type)) {
        intervals[type] = interval;
        m_PlayerActionCounts()[type] = 0;
        return;
    }
    Log::w("same type has been set already, will update the interval: {0}", type);
    intervals[type] = interval;
    // Without cleanCount the old count meets the new interval: at count 5, lowering the interval
    // from 10 to 3 makes the next single action report.
    if (cleanCount) m_PlayerActionCounts()[type] = 0;
}

bool OstrelEvtDefine::AddPlayerActionCount(const std::string& type, int count) {
    auto interval = m_PlayerActionEvtIntervals().find(type);
    if (interval == m_PlayerActionEvtIntervals().end()) {
        LogUnknownType(type);
        return false;
    }
    int& actions = m_PlayerActionCounts()[type];
    actions += count;
    // With interval 3, adding 2 gives false; adding 2 more makes 4, which returns true and
    // restarts at 0, not 1. One large count also reports just once, and an interval of 0 reports
    // on every call with a count of 0 or more.
    if (actions < interval->second) return false;
    actions = 0;
    return true;
}

int OstrelEvtDefine::GetActionIntervalFromType(const std::string& type) {
    auto interval = m_PlayerActionEvtIntervals().find(type);
    if (interval == m_PlayerActionEvtIntervals().end()) {
        LogUnknownType(type);
        // A type registered with interval 0 gives the same result, so only the log tells the two
        // apart.
        return 0;
    }
    return interval->second;
}

// The switch has no default, which lets the compiler warn when a new enumerator lacks a name; a
// number cast to the enum falls through to the empty view.
std::string_view EnumName(OstrelEvtDefine::StageUnlockType value) {
    switch (value) {
        case OstrelEvtDefine::StageUnlockType::Coins:
            return "Coins";
        case OstrelEvtDefine::StageUnlockType::Gem:
            return "Gem";
        case OstrelEvtDefine::StageUnlockType::AD:
            return "AD";
    }
    return {};
}

std::string_view EnumName(OstrelEvtDefine::CommonResultType value) {
    switch (value) {
        case OstrelEvtDefine::CommonResultType::Fail:
            return "Fail";
        case OstrelEvtDefine::CommonResultType::Success:
            return "Success";
    }
    return {};
}

std::string_view EnumName(OstrelEvtDefine::GameResultType value) {
    switch (value) {
        case OstrelEvtDefine::GameResultType::uncompleted:
            return "uncompleted";
        case OstrelEvtDefine::GameResultType::fail:
            return "fail";
        case OstrelEvtDefine::GameResultType::success:
            return "success";
    }
    return {};
}

std::string_view EnumName(OstrelEvtDefine::PageClickType value) {
    switch (value) {
        case OstrelEvtDefine::PageClickType::to_func:
            return "to_func";
        case OstrelEvtDefine::PageClickType::to_page:
            return "to_page";
    }
    return {};
}

}  // namespace Velorn
