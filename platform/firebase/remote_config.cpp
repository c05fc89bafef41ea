/*
 * Serves configuration values as text from layered maps and plays out fetches from a script.
 * Values move from server to fetched on a successful fetch and from fetched to active on
 * activation; readers look in active, then in defaults. Fetches and their callbacks run on the
 * service's thread, while setters act at once under the shared lock. Events and user properties
 * bypass this state and go to the SDK call log.
 */
#include "platform/firebase/remote_config.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <mutex>

#include "engine/core/reset_hooks.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

using Values = std::map<std::string, std::string>;

struct State {
    std::mutex lock;
    Values active, fetched, defaults, server;
    RemoteConfig::DependencyStatus dependencies = RemoteConfig::DependencyStatus::Available;
    RemoteConfig::LastFetchStatus scriptedFetch = RemoteConfig::LastFetchStatus::Success;
    std::string scriptedReason;
    RemoteConfig::LastFetchStatus lastFetch = RemoteConfig::LastFetchStatus::Pending;
    std::string lastReason;
    PlatformThread thread;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // Must come before the lock: a pending Fetch needs it, and would otherwise block the
            // join. It also keeps a late fetch from refilling the cleared maps.
            s->thread.Stop();
            std::lock_guard lock(s->lock);
            s->active.clear();
            s->fetched.clear();
            s->defaults.clear();
            s->server.clear();
            s->dependencies = RemoteConfig::DependencyStatus::Available;
            s->scriptedFetch = RemoteConfig::LastFetchStatus::Success;
            s->scriptedReason.clear();
            s->lastFetch = RemoteConfig::LastFetchStatus::Pending;
            s->lastReason.clear();
        });
        return s;
    }();
    return *state;
}

// Defaults are stored as text like the other layers, so the typed getters parse one form: true
// becomes "true" and 12 becomes "12".
std::string DefaultText(const RemoteConfig::Default& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const long long* l = std::get_if<long long>(&value)) return std::to_string(*l);
    return std::get<std::string>(value);
}

// Runs on the service's thread: the fetch's outcome as scripted, the server's values on success.
void Fetch() {
    State& s = S();
    std::lock_guard lock(s.lock);
    s.lastFetch = s.scriptedFetch;
    s.lastReason = s.scriptedFetch == RemoteConfig::LastFetchStatus::Failure ? s.scriptedReason : "";
    // A fetch that does not succeed leaves the previously fetched values in place.
    if (s.lastFetch == RemoteConfig::LastFetchStatus::Success) s.fetched = s.server;
}

}  // namespace

std::future<RemoteConfig::DependencyStatus> RemoteConfig::CheckAndFixDependenciesAsync() {
    // Shared because a std::function must be copyable and a promise is not.
    auto promise = std::make_shared<std::promise<DependencyStatus>>();
    std::future<DependencyStatus> answer = promise->get_future();
    DependencyStatus status;
    {
        std::lock_guard lock(S().lock);
        // Read at the call, so a later ScriptDependencies does not change an answer already on its
        // way.
        status = S().dependencies;
    }
    S().thread.Post([promise, status] { promise->set_value(status); });
    return answer;
}

// The defaults are in place on return. Keys not in the list keep their earlier default.
void RemoteConfig::SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults) {
    std::lock_guard lock(S().lock);
    for (const auto& [key, value] : defaults)
        S().defaults[key] = DefaultText(value);
}

// The first argument is ignored. New values stay in fetched, so GetString does not see them after
// this call alone.
void RemoteConfig::FetchAsync(double, std::function<void()> done) {
    S().thread.Post([done = std::move(done)] {
        Fetch();
        if (done) done();
    });
}

void RemoteConfig::FetchAndActivateAsync(std::function<void()> done) {
    S().thread.Post([done = std::move(done)] {
        Fetch();
        {
            std::lock_guard lock(S().lock);
            // Replaces the whole map instead of merging: a key put in by SetValue but absent from
            // the server is gone after a successful activation. On failure the active values stay.
            if (S().lastFetch == LastFetchStatus::Success) S().active = S().fetched;
        }
        // Called without the lock, so the callback can read the new values through the getters.
        if (done) done();
    });
}

RemoteConfig::LastFetchStatus RemoteConfig::lastFetchStatus() {
    std::lock_guard lock(S().lock);
    return S().lastFetch;
}

std::string RemoteConfig::lastFetchFailureReason() {
    std::lock_guard lock(S().lock);
    return S().lastReason;
}

std::optional<std::string> RemoteConfig::GetString(const std::string& key) {
    std::lock_guard lock(S().lock);
    // Active wins: with "7" active and "5" as default the answer is "7". A key that is merely
    // fetched or on the server is not found.
    for (const Values* values : {&S().active, &S().defaults}) {
        auto it = values->find(key);
        if (it != values->end()) return it->second;
    }
    return std::nullopt;
}

std::optional<bool> RemoteConfig::GetBool(const std::string& key) {
    std::optional<std::string> text = GetString(key);
    if (!text) return std::nullopt;
    std::string lower = *text;
    // The unsigned char parameter matters, because tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    // Text that is neither form gives no value: "TRUE" reads as true, but "yes" gives nullopt, and
    // the default is not tried in its place.
    return std::nullopt;
}

std::optional<long long> RemoteConfig::GetLong(const std::string& key) {
    std::optional<std::string> text = GetString(key);
    if (!text) return std::nullopt;
    long long value = 0;
    const char* end = text->data() + text->size();
    auto [at, error] = std::from_chars(text->data(), end, value);
    // The whole text must be a number in range: "42" gives 42, while "42px", "4.2", " 42" and an
    // empty text give nullopt.
    if (error != std::errc() || at != end) return std::nullopt;
    return value;
}

void RemoteConfig::LogEvent(const std::string& name, SdkParams params) {
    SdkCallLog::Add(BackEnd, "LogEvent", name, std::move(params));
}

void RemoteConfig::SetUserProperty(const std::string& name, const std::string& value) {
    SdkCallLog::Add(BackEnd, "SetUserProperty", name, SdkParams{{"value", value}});
}

void RemoteConfig::SetValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().lock);
    // Goes straight to the active layer, so it is readable at once without a fetch.
    S().active[key] = value;
}

void RemoteConfig::SetServerValue(const std::string& key, const std::string& value) {
    std::lock_guard lock(S().lock);
    // Becomes readable once FetchAndActivateAsync has run with a successful fetch.
    S().server[key] = value;
}

void RemoteConfig::ScriptDependencies(DependencyStatus status) {
    std::lock_guard lock(S().lock);
    S().dependencies = status;
}

void RemoteConfig::ScriptFetch(LastFetchStatus status, std::string failureReason) {
    std::lock_guard lock(S().lock);
    S().scriptedFetch = status;
    // The reason is kept whatever the status, but Fetch reports it just for Failure.
    S().scriptedReason = std::move(failureReason);
}

void RemoteConfig::WaitIdle() {
    S().thread.WaitIdle();
}

std::string_view EnumName(RemoteConfig::DependencyStatus status) {
    static constexpr std::string_view names[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther"};
    // The enum's number is the index, without a range check, so the table must keep the enum's
    // order and grow with it.
    return names[static_cast<int>(status)];
}

std::string_view EnumName(RemoteConfig::LastFetchStatus status) {
    static constexpr std::string_view names[] = {"Success", "Failure", "Pending"};
    // Indexed the same way, so the names must stay in the enum's order.
    return names[static_cast<int>(status)];
}

}  // namespace platform
