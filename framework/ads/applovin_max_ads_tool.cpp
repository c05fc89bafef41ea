/*
 * Asks the application's Android activity class once whether the adapter's logs are wanted, and
 * drops info, warning and error lines alike while the answer is no.
 */
#include "framework/ads/applovin_max_ads_tool.h"

#include "engine/io/application.h"
#include "framework/core/log/log.h"
#include "platform/android/java_bridge.h"

namespace Velorn {

using platform::JavaBridge;

void ApplovinMaxAdsTool::Init() {
    try {
        platform::JavaObject activity = JavaBridge::CurrentActivity();
        std::string activityClass = engine::Application::identifier() + PlayerActivitySuffix;
        platform::JavaValue answer = JavaBridge::CallStatic(activityClass, "ApplovinMaxAdsLog", {activity});
        // An empty answer leaves m_ShowLog as it was.
        if (!std::holds_alternative<std::monostate>(answer)) m_ShowLog = JavaBridge::AsBool(answer);
    } catch (const std::exception& e) {
        // Written straight to Log, so the switch cannot silence it; the exception ends here and
        // the adapter's start goes on.
        Log::w(std::string("[kx]:AppLovin log switch unavailable: ") + e.what());
    }
}

void ApplovinMaxAdsTool::LogInfo(const std::string& text) const {
    if (m_ShowLog) Log::i(text);
}

void ApplovinMaxAdsTool::LogWarning(const std::string& text) const {
    if (m_ShowLog) Log::w(text);
}

void ApplovinMaxAdsTool::LogError(const std::string& text) const {
    if (m_ShowLog) Log::e(text);
}

}  // namespace Velorn
