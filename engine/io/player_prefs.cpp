/*
 * Keeps the preferences in one process-wide map from key to int, float or string, mirrored in a
 * JSON file with one section per type. The first call that needs the map loads the file; setting
 * and deleting change memory only, and nothing is stored until Save. Access to the map happens
 * under the store's mutex. After Unload the next access reads the file again, so changes not saved
 * by then are gone.
 */
#include "engine/io/player_prefs.h"

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/debug_log.h"
#include "engine/io/application.h"
#include "engine/io/file_io.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    // Recursive, so code reached from inside a locked call on the same thread may use PlayerPrefs
    // again.
    std::recursive_mutex mutex;
    bool loaded = false;
    // The file exists but could not be read: saving would replace what it holds.
    bool unreadable = false;
    // Fixed when the file is loaded and used again by Save, so a new persistent data path takes
    // effect only after Unload.
    std::string path;
    std::map<std::string, Value> values;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Floats that JSON numbers cannot hold are kept as these texts.
constexpr const char* kNaN = "NaN";
constexpr const char* kInfinity = "Infinity";
constexpr const char* kMinusInfinity = "-Infinity";

// Left as numbers, NaN and the infinities would be dumped as null, which FloatOf rejects at the
// next load. Finite values widen to double exactly, so they come back unchanged.
nlohmann::json FloatEntry(float f) {
    if (std::isnan(f)) return kNaN;
    if (std::isinf(f)) return f > 0 ? kInfinity : kMinusInfinity;
    return f;
}

// Accepts any number that is a whole int: 5 and 5.0 give 5, while 5.5 and 3000000000 give nothing.
// Unsigned is tested first because is_number_integer is true for unsigned numbers as well, and the
// largest of those would turn negative as int64_t.
std::optional<int> IntOf(const nlohmann::json& entry) {
    if (entry.is_number_unsigned()) {
        auto v = entry.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(v);
    } else if (entry.is_number_integer()) {
        auto v = entry.get<int64_t>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    } else if (entry.is_number_float()) {
        double v = entry.get<double>();
        // The range is tested before the cast, since converting a double that int cannot hold is
        // undefined.
        if (std::isfinite(v) && v == std::trunc(v) && v >= std::numeric_limits<int>::min() &&
            v <= std::numeric_limits<int>::max())
            return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<float> FloatOf(const nlohmann::json& entry) {
    if (entry.is_number()) {
        double v = entry.get<double>();
        // Whole numbers pass as well, so 3 reads as 3.0f; 1e39 lies beyond the largest float and
        // is dropped.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max())
            return static_cast<float>(v);
    } else if (entry.is_string()) {
        const auto& text = entry.get_ref<const std::string&>();
        if (text == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (text == kInfinity) return std::numeric_limits<float>::infinity();
        if (text == kMinusInfinity) return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<std::string> StringOf(const nlohmann::json& entry) {
    if (entry.is_string()) return entry.get<std::string>();
    return std::nullopt;
}

// Reads one section of the file; an entry of the wrong kind or out of range is dropped alone.
template <class Read>
void ReadSection(Store& s, const nlohmann::json& doc, const char* section, Read read) {
    auto it = doc.find(section);
    // A section that is absent is no error and simply adds nothing.
    if (it == doc.end()) return;
    if (!it->is_object()) {
        Debug::LogError(std::string("The preferences file ") + s.path + " holds no \"" + section +
                        "\" object; those preferences are dropped");
        return;
    }
    for (auto& [key, entry] : it->items()) {
        if (auto value = read(entry))
            s.values[key] = *value;
        else
            Debug::LogError("The preference \"" + key + "\" in " + s.path + " is not a valid " + section +
                            " value; it is dropped");
    }
}

void LoadIfNeeded(Store& s) {
    if (s.loaded) return;
    // Set before any reading, so each early return below leaves a loaded, empty store and a failed
    // read is not tried again until Unload. It also keeps a nested call on this thread from
    // loading a second time.
    s.loaded = true;
    s.unreadable = false;
    s.values.clear();
    s.path = PlayerPrefs::FilePath();
    FileIo::RemoveStaleTemporaries(s.path);
    FileIo::ReadFailure failure = FileIo::ReadFailure::None;
    std::string error;
    auto text = FileIo::ReadAll(s.path, FileLimits::kPreferences, &failure, &error);
    // What stands there is no preferences file of ours: it goes out of the way of the next save.
    auto keepAside = [&](const std::string& why) {
        std::string aside = FileIo::MoveAside(s.path);
        if (aside.empty()) s.unreadable = true;
        Debug::LogError("The preferences file " + s.path + " " + why + "; " +
                        (aside.empty() ? "it could not be moved aside and will not be saved over"
                                       : "moved it to " + aside) +
                        " and starting with empty preferences");
    };
    if (!text) {
        // The normal state before the first Save: nothing is logged, and saving stays allowed.
        if (failure == FileIo::ReadFailure::Missing) return;
        if (failure == FileIo::ReadFailure::Refused) {
            keepAside("is refused (" + error + ")");
            return;
        }
        // The file holds the player's preferences even if this run cannot see them.
        s.unreadable = true;
        Debug::LogError("The preferences file " + s.path + " cannot be read (" + error +
                        "); starting with empty preferences, which will not be saved over it");
        return;
    }
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(*text);
        // Thrown into the handler below, so valid JSON of another shape, such as [1, 2], is moved
        // aside like text that does not parse.
        if (!doc.is_object()) throw std::runtime_error("not a JSON object");
    } catch (const std::exception& e) {
        keepAside(std::string("is damaged (") + e.what() + ")");
        return;
    }
    // All sections fill the same map, so a key found in several keeps the value read last: one in
    // both "ints" and "strings" ends as the string.
    ReadSection(s, doc, "ints", IntOf);
    ReadSection(s, doc, "floats", FloatOf);
    ReadSection(s, doc, "strings", StringOf);
}

template <class T>
T Get(const std::string& key, T fallback) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    // Types are not converted: a key stored with SetInt and asked for with GetFloat gives the
    // fallback.
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Set(const std::string& key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    LoadIfNeeded(s);
    // Replaces the type along with the value, so after SetInt and then SetString on one key only
    // the string is left.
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

// True whatever the type, so GetInt may still answer its default for a key that exists.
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

// `unreadable` is not reset here, so after a file that could not be read Save still refuses.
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
    if (s.unreadable) {
        Debug::LogError("Saving the preferences failed: " + s.path +
                        " could not be read at start, so it is not overwritten");
        return false;
    }
    nlohmann::json doc = {{"ints", nlohmann::json::object()},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    for (auto& [key, value] : s.values) {
        // Each key holds one type and so lands in exactly one section.
        if (auto* i = std::get_if<int>(&value))
            doc["ints"][key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc["floats"][key] = FloatEntry(*f);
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

// The path and `unreadable` can stay as they are, because LoadIfNeeded sets both again before they
// are used.
void PlayerPrefs::Unload() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
}

}  // namespace engine
