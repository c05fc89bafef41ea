/*
 * Covers the parts of CustomExtensions that need the device: vibration behind a stored setting, a
 * check of a stored attribution value, network queries and Android permission requests. Permission
 * answers pass through Forward, which moves them from the plugin's thread to the main thread
 * queue.
 */
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/core/main_thread_queue.h"
#include "engine/io/application.h"
#include "engine/io/player_prefs.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/extensions/helper.h"
#include "framework/features/custom_vibration.h"
#include "platform/android/permissions.h"

namespace Velorn {
namespace {

// The plugin answers on its own thread; the callers' code runs on the main thread.
platform::Permissions::Callback Forward(const Run<std::string>& callback) {
    // An unset callback becomes a null one, so no task that would call an empty Run is queued.
    if (!callback) return nullptr;
    return [callback](const std::string& permission) {
        // The callback and the permission name are captured by copy, because the task runs later,
        // when the plugin's string may be gone.
        engine::MainThreadQueue::Post([callback, permission] { callback(permission); });
    };
}

}  // namespace

void CustomExtensions::DoBuzz(int64_t milliseconds) {
    // The default of 1 means vibration is on until a value is stored; 0 or less turns it off.
    if (engine::PlayerPrefs::GetInt("BuzzState", 1) > 0) CustomVibration::Vibrate(milliseconds);
}

bool CustomExtensions::IsAfNonOrganic() {
    std::string trimmed = Helper::TrimWhiteSpace(engine::PlayerPrefs::GetString("AppsFlyerAttr", ""));
    // Taking unsigned char keeps std::tolower defined for bytes above 0x7F. "Non-Organic" becomes
    // "non-organic" and matches; a value never stored is empty and does not.
    std::transform(trimmed.begin(), trimmed.end(), trimmed.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return trimmed == "non-organic";
}

bool CustomExtensions::GetInternetState() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

std::string CustomExtensions::GetLocalIPv4() {
    char host[256] = {};
    // Passing one byte less than the array holds keeps the final zero, so the name is terminated
    // even when it is cut short.
    if (gethostname(host, sizeof(host) - 1) == 0) {
        addrinfo hints{};
        // Asking for AF_INET alone is what makes the cast to sockaddr_in below valid.
        hints.ai_family = AF_INET;
        addrinfo* found = nullptr;
        if (getaddrinfo(host, nullptr, &hints, &found) == 0) {
            std::string address;
            for (addrinfo* a = found; a && address.empty(); a = a->ai_next) {
                char text[INET_ADDRSTRLEN] = {};
                auto* in = reinterpret_cast<sockaddr_in*>(a->ai_addr);
                if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof(text))) address = text;
            }
            // The address is already copied into a string, so the list can be freed before either
            // way out.
            freeaddrinfo(found);
            if (!address.empty()) return address;
        }
    }
    throw engine::Exception("No network adapters with an IPv4 address in the system!");
}

bool CustomExtensions::IsPermissionGranted(const std::string& permission) {
    return platform::Permissions::IsGranted(permission);
}

void CustomExtensions::RequestPermission(const std::string& permission, const Run<std::string>& onGranted,
                                         const Run<std::string>& onDenied,
                                         const Run<std::string>& onDeniedAndDontAskAgain) {
    // A permission already held ends the call here, and none of the three callbacks runs.
    if (IsPermissionGranted(permission)) return;
    platform::Permissions::Request({permission}, Forward(onGranted), Forward(onDenied),
                                   Forward(onDeniedAndDontAskAgain));
}

void CustomExtensions::RequestPermissions(const std::vector<std::string>& permissions,
                                          const Run<std::string>& onGranted, const Run<std::string>& onDenied,
                                          const Run<std::string>& onDeniedAndDontAskAgain) {
    platform::Permissions::Request(permissions, Forward(onGranted), Forward(onDenied),
                                   Forward(onDeniedAndDontAskAgain));
}

void CustomExtensions::RequestSensitivePermissions() {
    // Going through RequestPermission one at a time leaves out the permissions already granted;
    // the answers are dropped.
    Run<std::string> ignore([](std::string) {});
    for (const char* permission :
         {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
          "android.permission.ACCESS_COARSE_LOCATION"})
        RequestPermission(permission, ignore, ignore, ignore);
}

}  // namespace Velorn
