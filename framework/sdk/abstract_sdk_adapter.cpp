/*
 * Stores the section before calling the overridable DoAdapterInit, so a subclass can already rely
 * on m_AdapterConfig and the priority score there.
 */
#include "framework/sdk/abstract_sdk_adapter.h"

#include "framework/tables/sdk_config.h"

namespace Velorn {

int AbstractSDKAdapter::GetPriorityScore() {
    return m_AdapterConfig ? m_AdapterConfig->priority : 0;
}

bool AbstractSDKAdapter::InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    m_AdapterConfig = adapterConfig;
    return DoAdapterInit(config, adapterConfig);
}

bool AbstractSDKAdapter::DoAdapterInit(SDKConfig*, SDKAdapterConfig*) {
    return true;
}

}  // namespace Velorn
