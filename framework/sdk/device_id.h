// DeviceID, DeviceInfo, AndroidDeviceID: the device ids the game reports, read through the Java
// side on each call. Stateless.
#pragma once
#include <string>

namespace Velorn {

class DeviceID {
  public:
    // The Android secure id (or "android" when it cannot be read or is empty), "_", and the
    // installation's unique identifier.
    static std::string Get();
    static std::string GetAndroidID();
};

class DeviceInfo {
  public:
    static std::string GetDeviceID() { return DeviceID::Get(); }
    // The OpenGL ES version the device reports, in lower-case hexadecimal; "0" when unreadable.
    static std::string GetOpenGL();
};

class AndroidDeviceID {
  public:
    // The publisher SDK's open UDID; "" when it cannot be read.
    static std::string GetOpenUdid();
};

}  // namespace Velorn
