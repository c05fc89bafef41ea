// IDataAnalysisAdapter: one analytics back end as the hub fans events out to it. Parameter maps
// keep the order in which their entries were added.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Velorn {

using EventParams = std::vector<std::pair<std::string, std::string>>;
using EventObjectParams = std::vector<std::pair<std::string, std::any>>;

class IDataAnalysisAdapter {
  public:
    virtual ~IDataAnalysisAdapter() = default;
    virtual std::string Platform() const = 0;
    virtual void LevelFailed(const std::string& levelID, const std::string& reason) = 0;
    // An empty label means none.
    virtual void CustomEvent(const std::string& eventID, const std::any& label) = 0;
    virtual void CustomEventDurationStart(const std::string& eventID) = 0;
    virtual void CustomEventDuration(const std::string& eventID, int64_t duration) = 0;
    virtual void CustomEventDic(const std::string& eventID, const EventParams& dic) = 0;
    virtual void CustomEventDic(const std::string& eventID, const EventObjectParams& dic) = 0;
};

}  // namespace Velorn
