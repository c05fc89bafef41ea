#include "framework/sdk/data_analysis_mgr.h"

#include "engine/io/player_prefs.h"
#include "framework/core/log.h"

namespace Velorn {

template <class F>
void DataAnalysisMgr::ForEach(bool withAttribution, F&& call) {
    DataAnalysisMgr* hub = S();
    if (!hub) return;
    // A copy: a back end may register another while it handles an event.
    std::vector<std::shared_ptr<IDataAnalysisAdapter>> adapters = hub->m_Adapters;
    for (const auto& adapter : adapters) {
        if (!withAttribution && adapter->Platform() == kAttributionPlatform) continue;
        call(*adapter);
    }
}

void DataAnalysisMgr::Init() {
    Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::AddAdapter(std::shared_ptr<IDataAnalysisAdapter> adapter) {
    if (adapter) m_Adapters.push_back(std::move(adapter));
}

void DataAnalysisMgr::CustomEvent(const std::string& eventID, const std::any& label) {
    ForEach(false, [&](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomEventWithAppsflyer(const std::string& eventID, const std::any& label) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.CustomEvent(eventID, label); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.CustomEventDic(eventID, dic); });
}

void DataAnalysisMgr::LevelFailed(const std::string& levelID, const std::string& reason) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.LevelFailed(levelID, reason); });
}

void DataAnalysisMgr::CustomEventDicLifeCircleSingle(const std::string& eventID, const EventParams& dic) {
    if (eventID.empty() || engine::PlayerPrefs::GetInt(eventID, 0) > 0) return;
    engine::PlayerPrefs::SetInt(eventID, 1);
    CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::CustomEventDurationStart(const std::string& eventID) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.CustomEventDurationStart(eventID); });
}

void DataAnalysisMgr::CustomEventDuration(const std::string& eventID, int64_t duration) {
    ForEach(true, [&](IDataAnalysisAdapter& a) { a.CustomEventDuration(eventID, duration); });
}

}  // namespace Velorn
