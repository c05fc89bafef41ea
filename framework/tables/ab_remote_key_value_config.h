// The A/B configuration: test keys with their default values and variants, a built-in JSON asset
// ("Resources/ABRemoteConfig") read on first use of S(). Nothing fetches other values: the defaults
// are the values. Main thread only.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/asset.h"

namespace Velorn {

enum class RemoteConfigKey : int { special_event = 20 };
std::string_view EnumName(RemoteConfigKey key);

struct RemotePair {
    RemoteConfigKey key = RemoteConfigKey::special_event;
    std::string defaultValue;
    std::vector<std::string> values;
};

// A test that chooses between table files of a game table class (named without namespace).
struct TableRemotePair {
    RemoteConfigKey key = RemoteConfigKey::special_event;
    std::string tableClassName;
    std::string defaultValue;
    std::vector<std::string> values;
};

class ABRemoteKeyValueConfig : public engine::Asset {
  public:
    static constexpr const char* AssetPath = "Resources/ABRemoteConfig";

    std::vector<RemotePair> keyValuePair;
    std::vector<TableRemotePair> tableRemotePair;
    // Built by InitSDKConfig, keyed by the key's name, in list order.
    std::vector<std::pair<std::string, RemotePair>> keyValuesMap;
    std::vector<std::pair<std::string, TableRemotePair>> tableValuesMap;

    static ABRemoteKeyValueConfig* S();
    static void Reset();
    // Keys are written by name ("special_event") or by value (20).
    static std::shared_ptr<ABRemoteKeyValueConfig> FromJson(const std::string& text);

    // Builds the two maps; a key listed twice keeps its first pair (with an error line).
    void InitSDKConfig();
};

}  // namespace Velorn
