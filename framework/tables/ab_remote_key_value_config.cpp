/*
 * Parses the A/B configuration from JSON, keeps one shared instance of it and indexes its pairs by
 * key name. S() loads that instance on first use and stores an empty one when loading yields
 * nothing, so its callers get a usable object either way. FromJson fills only the two lists; the
 * lookup maps stay empty until InitSDKConfig has run, so that call has to come before the maps are
 * read.
 */
#include "framework/tables/ab_remote_key_value_config.h"

#include <nlohmann/json.hpp>

#include "engine/core/resettable.h"
#include "framework/core/format/json_fields.h"
#include "framework/core/log/log.h"
#include "framework/tables/config_asset_loader.h"

namespace Velorn {
namespace {

using nlohmann::json;
// Serves only as a template argument, so it needs no definition.
struct InstanceTag;

// A missing or null key falls back to special_event, the same default the pair structs carry; a
// name or number that is not known throws instead.
RemoteConfigKey ReadKey(const json& pair) {
    auto it = pair.find("key");
    if (it == pair.end() || it->is_null()) return RemoteConfigKey::special_event;
    if (it->is_string()) {
        if (it->get<std::string>() == "special_event") return RemoteConfigKey::special_event;
        throw json::type_error::create(302, "unknown A/B key " + it->get<std::string>(), &*it);
    }
    // The integer test has to come first, because get<int>() would also convert a float: 20
    // passes, 20.0 is rejected.
    if (!it->is_number_integer() || it->get<int>() != static_cast<int>(RemoteConfigKey::special_event))
        throw json::type_error::create(302, "unknown A/B key " + it->dump(), &*it);
    return RemoteConfigKey::special_event;
}

template <class Pair>
std::vector<Pair> ReadPairs(const json& j, const char* listName) {
    std::vector<Pair> out;
    auto it = j.find(listName);
    // An absent or null list counts as empty, so a configuration may leave out either list; any
    // other non-array throws.
    if (it == j.end() || it->is_null()) return out;
    if (!it->is_array()) throw json::type_error::create(302, std::string(listName) + " is not a list", &*it);
    for (const json& p : *it) {
        Pair pair;
        pair.key = ReadKey(p);
        ReadField(p, "defaultValue", pair.defaultValue);
        ReadField(p, "values", pair.values);
        // Only pairs that have a tableClassName member compile this read, which lets one template
        // serve both pair types.
        if constexpr (requires { pair.tableClassName; }) ReadField(p, "tableClassName", pair.tableClassName);
        out.push_back(std::move(pair));
    }
    return out;
}

template <class Pair>
void BuildMap(const std::vector<Pair>& pairs, std::vector<std::pair<std::string, Pair>>& map,
              const std::vector<std::string>& taken) {
    for (const Pair& p : pairs) {
        std::string name(EnumName(p.key));
        bool seen = false;
        for (const auto& [k, v] : map)
            seen = seen || k == name;
        for (const std::string& k : taken)
            seen = seen || k == name;
        // The map is a vector to keep list order, so nothing but this check prevents a second
        // entry of the same name.
        if (seen) {
            Log::e("ABRemoteConfig lists the key {0} twice; the first one stays.", name);
            continue;
        }
        map.emplace_back(name, p);
    }
}

}  // namespace

std::string_view EnumName(RemoteConfigKey key) {
    return key == RemoteConfigKey::special_event ? "special_event" : "Unknown";
}

std::shared_ptr<ABRemoteKeyValueConfig> ABRemoteKeyValueConfig::FromJson(const std::string& text) {
    json j = json::parse(text);
    if (!j.is_object()) throw json::type_error::create(302, "the configuration is not an object", &j);
    auto c = std::make_shared<ABRemoteKeyValueConfig>();
    c->keyValuePair = ReadPairs<RemotePair>(j, "keyValuePair");
    c->tableRemotePair = ReadPairs<TableRemotePair>(j, "tableRemotePair");
    return c;
}

ABRemoteKeyValueConfig* ABRemoteKeyValueConfig::S() {
    auto& instance = engine::Resettable<InstanceTag, std::shared_ptr<ABRemoteKeyValueConfig>>();
    if (instance && !instance->IsDestroyed()) return instance.get();
    instance = LoadConfigAsset<ABRemoteKeyValueConfig>("ABConfigLoader", AssetPath);
    if (!instance) {
        Log::e("Not Find  ABRemoteConfig, Will Use Default Config.");
        // The empty instance is stored like a loaded one, so the load is not tried again on each
        // call, only after Reset or once the instance is destroyed.
        instance = std::make_shared<ABRemoteKeyValueConfig>();
    }
    return instance.get();
}

void ABRemoteKeyValueConfig::Reset() {
    engine::Resettable<InstanceTag, std::shared_ptr<ABRemoteKeyValueConfig>>().reset();
}

void ABRemoteKeyValueConfig::InitSDKConfig() {
    Log::i("Init[ABRemoteConfig]");
    // Without clearing, a second call would find its own earlier entries and report each key as a
    // duplicate.
    keyValuesMap.clear();
    tableValuesMap.clear();
    BuildMap(keyValuePair, keyValuesMap, {});
    std::vector<std::string> taken;
    // Names already in the first map are barred from the second, so a name is in one map at most:
    // special_event in both lists stays in keyValuesMap, and its table pair is dropped with an
    // error line.
    for (const auto& [k, v] : keyValuesMap)
        taken.push_back(k);
    BuildMap(tableRemotePair, tableValuesMap, taken);
}

}  // namespace Velorn
