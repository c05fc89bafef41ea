// DataAnalysisMgr: the analytics hub, a component singleton on "[SDK]/DataAnalysisMgr" for the whole
// process. Every event goes at once to the registered back ends in registration order (the
// attribution back end, platform "appsflyer", only on the paths that name it); before any back end
// is registered an event reaches nobody and is not kept. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/sdk/i_data_analysis_adapter.h"

namespace Velorn {

class DataAnalysisMgr : public TMonoSingleton<DataAnalysisMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/DataAnalysisMgr";
    static constexpr const char* kAttributionPlatform = "appsflyer";

    void Init();
    // Appends a back end (the registration pass of the SDK start-up).
    void AddAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter);

    // Every back end except the attribution one.
    static void CustomEvent(const std::string& eventID, const std::any& label);
    // Every back end.
    static void CustomEventWithAppsflyer(const std::string& eventID, const std::any& label);
    static void CustomEventDic(const std::string& eventID, const EventParams& dic);
    static void CustomEventDic(const std::string& eventID, const EventObjectParams& dic);
    static void LevelFailed(const std::string& levelID, const std::string& reason);
    // Once per install: nothing when the id is empty or its preference flag is above 0; otherwise
    // the flag becomes 1 and the event is sent.
    void CustomEventDicLifeCircleSingle(const std::string& eventID, const EventParams& dic);
    void CustomEventDurationStart(const std::string& eventID);
    void CustomEventDuration(const std::string& eventID, int64_t duration);

  private:
    template <class F>
    static void ForEach(bool withAttribution, F&& call);
    std::vector<std::shared_ptr<IDataAnalysisAdapter>> m_Adapters;
};

}  // namespace Velorn
