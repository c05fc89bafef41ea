// DeviceInfoHelper: the device model and identifiers; this platform has no advertising identifier.
#pragma once
#include <string>

namespace Velorn {

class DeviceInfoHelper {
  public:
    static std::string GetIDFA() { return ""; }
    static bool HasIDFA() { return false; }
    static std::string GetDeviceModel();
    static std::string GetUUID();
};

}  // namespace Velorn
