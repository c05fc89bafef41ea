#include "framework/core/dormant/time/time_debugger.h"

#include "engine/core/date_time.h"
#include "engine/core/reset_hooks.h"
#include "framework/core/log/log.h"

namespace Velorn {
namespace {

int64_t LocalTicks() {
    return engine::WallClock::Now().Ticks();
}

}  // namespace

TimeDebugger* TimeDebugger::S() {
    static TimeDebugger* total = [] {
        auto* made = new TimeDebugger("Total");
        engine::ResetHooks::AddPersistent([made] { made->Reset(); });
        return made;
    }();
    return total;
}

std::shared_ptr<TimeDebugger::TimeItem> TimeDebugger::Begin(const std::string& name) {
    auto item = std::make_shared<TimeItem>();
    item->name = name;
    item->beginTime = LocalTicks();
    m_BeginTimeLists.push_back(item);
    return item;
}

void TimeDebugger::End() {
    if (m_BeginTimeLists.empty()) return;
    std::shared_ptr<TimeItem> item = std::move(m_BeginTimeLists.back());
    m_BeginTimeLists.pop_back();
    item->endTime = LocalTicks();
    m_EndTimeLists.push_back(std::move(item));
}

void TimeDebugger::Reset() {
    m_BeginTimeLists.clear();
    m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int min) const {
    if (!SHOW_LOG) return;
    std::string text = "Begin Dump Time Debugger :" + m_Name + "\n\n";
    for (const std::shared_ptr<TimeItem>& item : m_EndTimeLists) {
        if (item->passTime() > min)
            text += Format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item->passTime(), item->passTicks(),
                           item->name);
    }
    text += "\nEnd Dump Time Debugger :" + m_Name;
    Log::w("{0}", text);
}

}  // namespace Velorn
