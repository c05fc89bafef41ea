// IDataAnalysisAdapter: one analytics back end as the hub fans events out to it, operation by
// operation in the contract's order. An operation a back end does not act on does nothing in it
// (the defaults here); only its platform name must be given. Parameter maps keep the order in which
// their entries were added. Main thread.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Velorn {

class AdRevenueData;

using EventParams = std::vector<std::pair<std::string, std::string>>;
using EventObjectParams = std::vector<std::pair<std::string, std::any>>;

class IDataAnalysisAdapter {
  public:
    virtual ~IDataAnalysisAdapter() = default;
    virtual std::string Platform() const = 0;
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus() {}
    virtual void SetUserData(const EventObjectParams& dic) {}
    virtual void LevelBegin(const std::string& levelID) {}
    virtual void LevelComplate(const std::string& levelID) {}
    virtual void LevelFailed(const std::string& levelID, const std::string& reason) {}
    // A label without a value means none.
    virtual void CustomEvent(const std::string& eventID, const std::any& label) {}
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                  const EventParams& dic) {}
    virtual void CustomValueEvent(const std::string& eventID, float value, const std::string& label,
                                  const EventObjectParams& dic) {}
    virtual void CustomEventDurationStart(const std::string& eventID) {}
    virtual void CustomEventDuration(const std::string& eventID, int64_t duration) {}
    virtual void CustomEventMapValue(const std::string& key, const std::string& value) {}
    virtual void CustomEventMapSend(const std::string& eventID) {}
    virtual void Pay(double cash, double coin) {}
    // The hub's one record, which a back end may change for those after it; never null from the hub.
    virtual void AdRevenue(AdRevenueData* data) {}
    virtual void SetUserLevel(int level) {}
    virtual void CustomEventDic(const std::string& eventID, const EventParams& dic) {}
    virtual void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {}
    virtual void CheckRemoteConfig() {}
    virtual void AddIgnoreEvent(const std::string& adapterClassName,
                                const std::vector<std::string>& eventIDs) {}
    virtual void AddWhiteListEvent(const std::string& adapterClassName,
                                   const std::vector<std::string>& eventIDs) {}
};

}  // namespace Velorn
