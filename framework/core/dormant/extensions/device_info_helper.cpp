/*
 * Forwards both device queries straight to the engine's SystemInfo and keeps no copy of the
 * answers.
 */
#include "framework/core/dormant/extensions/device_info_helper.h"

#include "engine/io/system_info.h"

namespace Velorn {

std::string DeviceInfoHelper::GetDeviceModel() {
    return engine::SystemInfo::deviceModel();
}

std::string DeviceInfoHelper::GetUUID() {
    return engine::SystemInfo::deviceUniqueIdentifier();
}

}  // namespace Velorn
