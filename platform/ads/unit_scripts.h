// UnitScripts: what a stand-in mediation client's script says per ad unit: the answers to its loads,
// used in order with the last one repeating, and what happens when its ad is shown. A unit without a
// script gets the default answer and show. Any thread.
#pragma once
#include <deque>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

template <class LoadAnswer, class ShowScript>
class UnitScripts {
  public:
    void ScriptLoads(const std::string& unitId, std::vector<LoadAnswer> answers) {
        std::lock_guard lock(m_Lock);
        m_Units[unitId].loads.assign(std::make_move_iterator(answers.begin()),
                                     std::make_move_iterator(answers.end()));
    }
    void ScriptShow(const std::string& unitId, ShowScript script) {
        std::lock_guard lock(m_Lock);
        m_Units[unitId].show = std::move(script);
    }
    // The answer to the unit's next load.
    LoadAnswer NextLoad(const std::string& unitId) {
        std::lock_guard lock(m_Lock);
        auto it = m_Units.find(unitId);
        if (it == m_Units.end() || it->second.loads.empty()) return {};
        LoadAnswer answer = it->second.loads.front();
        if (it->second.loads.size() > 1) it->second.loads.pop_front();
        return answer;
    }
    ShowScript ShowOf(const std::string& unitId) {
        std::lock_guard lock(m_Lock);
        auto it = m_Units.find(unitId);
        return it == m_Units.end() ? ShowScript{} : it->second.show;
    }
    void Clear() {
        std::lock_guard lock(m_Lock);
        m_Units.clear();
    }

  private:
    struct Unit {
        std::deque<LoadAnswer> loads;
        ShowScript show;
    };
    std::mutex m_Lock;
    std::map<std::string, Unit> m_Units;
};

}  // namespace platform
