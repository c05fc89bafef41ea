#include "platform/firebase/remote_config.h"

#include <charconv>
#include <map>

#include "engine/core/resettable.h"

namespace platform {
namespace {

struct State {
    std::map<std::string, std::string> values;
};
struct Tag {};

State& S() {
    return engine::Resettable<Tag, State>();
}

}  // namespace

std::optional<std::string> RemoteConfig::GetString(const std::string& key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}

std::optional<long long> RemoteConfig::GetLong(const std::string& key) {
    std::optional<std::string> text = GetString(key);
    if (!text) return std::nullopt;
    long long value = 0;
    const char* end = text->data() + text->size();
    auto [at, error] = std::from_chars(text->data(), end, value);
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void RemoteConfig::SetValue(const std::string& key, const std::string& value) {
    S().values[key] = value;
}

}  // namespace platform
