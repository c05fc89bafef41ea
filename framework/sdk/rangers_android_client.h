// RangersAndroidClient: the event SDK on the Java side ("com.bytedance.applog.AppLog" and its
// configuration). Until InitConf has started it every call is dropped and the A/B reads answer
// their defaults without touching the Java side; failures the Java side raises reach the caller.
#pragma once
#include "framework/sdk/i_rangers_client.h"
#include "platform/android/java_bridge.h"

namespace Velorn {

class RangersAndroidClient : public IRangersClient {
  public:
    static constexpr const char* AppLogClass = "com.bytedance.applog.AppLog";

    RangersAndroidClient();
    void InitConf(const std::string& appId, const std::string& channel) override;
    void SetUserId(const std::string& uuid) override;
    // Ints go as ints, floats as doubles, anything else as its text.
    void SendEvent(const std::string& label, const EventObjectParams* dictParams) override;
    int GetABIntValue(const std::string& key, int defaultVal) override;
    std::string GetABStringValue(const std::string& key, const std::string& defaultVal) override;
    bool GetABBoolValue(const std::string& key, bool defaultVal) override;
    std::optional<std::string> GetABVersion() override;

  private:
    platform::JavaObject mRangersLogClass;
    platform::JavaObject mRangersInitConf;
    platform::JavaObject mContext;
    platform::JavaObject mApplication;
    bool mInited = false;
};

}  // namespace Velorn
