// The remote-configuration service stand-in: a dependency check answered as a future, registered
// defaults, a fetch from the "server" into the fetched values, an activation that makes them the
// active ones, and reads of the active value (or the default) as text, bool or 64-bit integer. It
// also takes the service's analytics (events and user properties, into the shared SDK call log,
// back end "firebase"). Answers and fetch completions come on the service's own thread. What the
// server holds, the dependency status and each fetch's outcome are scripted by a test or the front
// end (available, fetch succeeds, nothing on the server, by default). Any thread.
#pragma once
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/sdk_call_log.h"

namespace platform {

class RemoteConfig {
  public:
    static constexpr const char* BackEnd = "firebase";
    enum class DependencyStatus {
        Available,
        UnavailableDisabled,
        UnavailableInvalid,
        UnavailableMissing,
        UnavailablePermission,
        UnavailableUpdaterequired,
        UnavailableUpdating,
        UnavailableOther
    };
    enum class LastFetchStatus { Success, Failure, Pending };
    using Default = std::variant<bool, long long, std::string>;

    // The status arrives on the service's thread.
    static std::future<DependencyStatus> CheckAndFixDependenciesAsync();
    static void SetDefaultsAsync(const std::vector<std::pair<std::string, Default>>& defaults);
    // Copies the server's values into the fetched ones (when the fetch succeeds), then calls `done`
    // on the service's thread. A cache lifetime of zero always asks the server.
    static void FetchAsync(double cacheSeconds, std::function<void()> done);
    // A fetch, then the fetched values become the active ones; `done` (may be empty) after both.
    static void FetchAndActivateAsync(std::function<void()> done = {});
    static LastFetchStatus lastFetchStatus();
    static std::string lastFetchFailureReason();

    // The active value, else the default; nothing when neither exists.
    static std::optional<std::string> GetString(const std::string& key);
    // "true"/"1" and "false"/"0" in any letter case; nothing for any other text.
    static std::optional<bool> GetBool(const std::string& key);
    // The value read as a 64-bit integer; nothing when there is none or it is not an integer.
    static std::optional<long long> GetLong(const std::string& key);

    // The service's analytics.
    static void LogEvent(const std::string& name, SdkParams params = SdkParams::object());
    static void SetUserProperty(const std::string& name, const std::string& value);

    // Scripting. An active value as an earlier run's activation left it.
    static void SetValue(const std::string& key, const std::string& value);
    static void SetServerValue(const std::string& key, const std::string& value);
    static void ScriptDependencies(DependencyStatus status);
    static void ScriptFetch(LastFetchStatus status, std::string failureReason = "");
    // Returns once every answer posted so far has been delivered.
    static void WaitIdle();
};

std::string_view EnumName(RemoteConfig::DependencyStatus status);
std::string_view EnumName(RemoteConfig::LastFetchStatus status);

}  // namespace platform
