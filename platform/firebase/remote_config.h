// The remote-configuration service stand-in: values by key as the service would answer them once a
// fetch has completed (set here by whatever plays the service: a test, or the fetch). A key without
// a value answers nothing. Main thread only.
#pragma once
#include <optional>
#include <string>

namespace platform {

class RemoteConfig {
  public:
    static std::optional<std::string> GetString(const std::string& key);
    // The value read as a 64-bit integer; nothing when there is none or it is not an integer.
    static std::optional<long long> GetLong(const std::string& key);
    static void SetValue(const std::string& key, const std::string& value);
};

}  // namespace platform
