// ApplovinMaxAdsTool: the log switch of mediation adapter A, asked once of the Android side; while
// it is off the adapter's and its handlers' logs are silent. A plain singleton. Main thread only.
#pragma once
#include <string>

#include "framework/core/singletons/singleton.h"
#include "platform/android/app_java_classes.h"

namespace Velorn {

class ApplovinMaxAdsTool : public TSingleton<ApplovinMaxAdsTool> {
  public:
    // The application's activity class is its identifier followed by this.
    static constexpr const char* PlayerActivitySuffix = platform::AppJavaClasses::PlayerActivitySuffix;

    bool m_ShowLog = true;

    // Asks "ApplovinMaxAdsLog" of the application's activity class; without an answer the logs stay on.
    void Init();
    void LogInfo(const std::string& text) const;
    void LogWarning(const std::string& text) const;
    void LogError(const std::string& text) const;
};

}  // namespace Velorn
