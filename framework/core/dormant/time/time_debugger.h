// TimeDebugger: a nested stopwatch. Begin opens a measurement, End closes the innermost open one,
// and Dump writes the closed ones longer than a bound to the log as one warning. Main thread only.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velorn {

class TimeDebugger {
  public:
    struct TimeItem {
        std::string name;
        // Local-time ticks of 100 ns.
        int64_t beginTime = 0;
        int64_t endTime = 0;
        // Whole milliseconds.
        int64_t passTime() const { return (endTime - beginTime) / 10000; }
        int64_t passTicks() const { return endTime - beginTime; }
    };

    static inline bool SHOW_LOG = true;

    explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}
    // The shared stopwatch "Total".
    static TimeDebugger* S();

    std::shared_ptr<TimeItem> Begin(const std::string& name);
    void End();
    void Reset();
    void Dump(int min) const;

  private:
    std::string m_Name;
    std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists;
    std::vector<std::shared_ptr<TimeItem>> m_EndTimeLists;
};

}  // namespace Velorn
