/*
 * Lets a back end start when its key is not empty; nothing else about the key is tested, so a
 * wrong but filled one passes here.
 */
#include "framework/sdk/sdk_key_check.h"

#include "framework/resources/config/deploy_settings.h"
#include "framework/core/log/log.h"

namespace Velorn {

bool CheckSdkKey(std::string_view adapterClassName, const std::string& key, const std::string& settingName) {
    if (!key.empty()) return true;
    Log::e("{0}: the key is empty (deployment setting {1}, environment {2}); the back end is not started",
           adapterClassName, settingName, DeploySettings::EnvironmentName(settingName));
    return false;
}

}  // namespace Velorn
