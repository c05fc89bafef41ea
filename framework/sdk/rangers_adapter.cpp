/*
 * Starts the shared event client once the app id has been checked, and brings the event forms down
 * to the one key and value list that SendEvent takes.
 */
#include "framework/sdk/rangers_adapter.h"

#include "framework/sdk/rangers_client_mgr.h"
#include "framework/sdk/sdk_key_check.h"
#include "framework/tables/sdk_config.h"

namespace Velorn {

bool RangersAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    // A missing section or one of another type casts to null and is checked as an empty id, so the
    // refusal below also keeps section from being dereferenced when null.
    auto* section = dynamic_cast<RangersConfig*>(adapterConfig);
    if (!CheckSdkKey(ClassName, section ? section->appId : std::string(), RangersConfig::AppIdSetting))
        return false;
    RangersClientMgr::S()->GetInstance()->InitConf(section->appId, section->channel);
    return true;
}

void RangersAdapter::CustomEvent(const std::string& eventID, const std::any& label) {
    EventObjectParams params;
    if (label.has_value())
        params.emplace_back("label", label);
    else
        params.emplace_back("null", std::string("null"));
    RangersClientMgr::S()->GetInstance()->SendEvent(eventID, &params);
}

void RangersAdapter::CustomEventDic(const std::string& eventID, const EventParams& dic) {
    EventObjectParams params;
    for (const auto& [key, value] : dic)
        params.emplace_back(key, value);
    RangersClientMgr::S()->GetInstance()->SendEvent(eventID, &params);
}

void RangersAdapter::CustomEventDic(const std::string& eventID, const EventObjectParams& dic) {
    // Already in the client's form, so the caller's list is lent without a copy.
    RangersClientMgr::S()->GetInstance()->SendEvent(eventID, &dic);
}

}  // namespace Velorn
