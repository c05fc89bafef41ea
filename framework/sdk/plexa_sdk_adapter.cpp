/*
 * Hands the adapter's configuration section to the event SDK manager and keeps a short list of
 * event names to ignore.
 */
#include "framework/sdk/plexa_sdk_adapter.h"

#include <algorithm>

#include "framework/sdk/data_analysis_define.h"
#include "framework/sdk/plexa_sdk_mgr.h"
#include "framework/tables/sdk_config.h"

namespace Velorn {

bool PlexaSDKAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig* adapterConfig) {
    m_LstPlexaIgnore = {DataAnalysisDefine::W_AD_IMP};
    // The cast gives null when there is no section or it is of another type.
    PlexaSDKMgr::S()->Init(dynamic_cast<PlexaSDKConfig*>(adapterConfig));
    return true;
}

bool PlexaSDKAdapter::IsIgnoreEvt(const std::string& eventID) const {
    return std::find(m_LstPlexaIgnore.begin(), m_LstPlexaIgnore.end(), eventID) != m_LstPlexaIgnore.end();
}

}  // namespace Velorn
