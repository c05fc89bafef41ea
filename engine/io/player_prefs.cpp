#include "engine/io/player_prefs.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/debug_log.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    std::recursive_mutex mutex;
    bool loaded = false;
    std::string path;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

void LoadIfNeeded(Store& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    s.path = PlayerPrefs::FilePath();
    auto text = FileIo::ReadAll(s.path);
    if (!text) return;
    try {
        nlohmann::json doc = nlohmann::json::parse(*text);
        for (auto& [key, entry] : doc.at("ints").items())
            s.values[key] = entry.get<int>();
        for (auto& [key, entry] : doc.at("floats").items())
            s.values[key] = entry.get<float>();
        for (auto& [key, entry] : doc.at("strings").items())
            s.values[key] = entry.get<std::string>();
    } catch (const std::exception& e) {
        s.values.clear();
        std::string aside = FileIo::MoveAside(s.path);
        Debug::LogError("The preferences file " + s.path + " is damaged (" + e.what() + "); " +
                        (aside.empty() ? "it could not be moved aside" : "moved it to " + aside) +
                        " and starting with empty preferences");
    }
}

template <class T>
T Get(const std::string& key, T fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Set(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    s.values[key] = std::move(value);
}

}  // namespace

std::string PlayerPrefs::FilePath() {
    return Application::persistentDataPath() + "/prefs.json";
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get<std::string>(key, defaultValue);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    return s.values.count(key) > 0;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    s.values.erase(key);
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    s.values.clear();
}

bool PlayerPrefs::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    nlohmann::json doc = {{"ints", nlohmann::json::object()},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    for (auto& [key, value] : s.values) {
        if (auto* i = std::get_if<int>(&value))
            doc["ints"][key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc["floats"][key] = *f;
        else
            doc["strings"][key] = std::get<std::string>(value);
    }
    std::string error;
    // Invalid UTF-8 in a value must not lose the whole file: such bytes are replaced.
    std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    if (!FileIo::WriteAtomic(s.path, text, &error)) {
        Debug::LogError("Saving the preferences failed: " + error);
        return false;
    }
    return true;
}

void PlayerPrefs::Unload() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
}

}  // namespace engine
