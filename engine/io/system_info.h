// Facts about the device: its model and a stable identifier of this installation (made once and
// kept in the persistent data folder). Tests may set either.
#pragma once
#include <string>

namespace engine {

class SystemInfo {
  public:
    static std::string deviceModel();
    static void deviceModel(const std::string& model);
    static std::string deviceUniqueIdentifier();
    static void deviceUniqueIdentifier(const std::string& id);
};

}  // namespace engine
