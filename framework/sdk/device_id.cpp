#include "framework/sdk/device_id.h"

#include "engine/io/system_info.h"

namespace Velorn {

std::string DeviceID::Get() {
    // No Android secure id is readable here, which counts as an empty one.
    return "android_" + engine::SystemInfo::deviceUniqueIdentifier();
}

}  // namespace Velorn
