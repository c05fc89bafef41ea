// DeviceID: the device id the game reports, the Android secure id joined to the installation's
// unique identifier. Stateless.
#pragma once
#include <string>

namespace Velorn {

class DeviceID {
  public:
    static std::string Get();
};

}  // namespace Velorn
