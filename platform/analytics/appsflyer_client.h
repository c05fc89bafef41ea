// AppsFlyerClient: the stand-in of the attribution package: settings, start with the developer key
// and a receiver of its callbacks, events with text values, additional data and the customer user
// id. The package's answers (conversion data, attribution, store links) come from the package's own
// thread, as on a device; a test or the front end says what they are. Every call goes to the shared
// SDK call log under the back end "appsflyer"; the developer key is kept for tests and never logged.
#pragma once
#include <memory>
#include <string>

#include "platform/analytics/sdk_call_log.h"

namespace platform {

// What the package calls back, from its own thread.
class IAppsFlyerReceiver {
  public:
    virtual ~IAppsFlyerReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void onOpenStoreLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGenerated(const std::string& link) = 0;
    virtual void onInviteLinkGeneratedFailure(const std::string& error) = 0;
};

class AppsFlyerClient {
  public:
    static constexpr const char* BackEnd = "appsflyer";

    static void setIsDebug(bool isDebug);
    static void setCollectIMEI(bool collect);
    static void setCollectOaid(bool collect);
    static void setCollectAndroidID(bool collect);
    static void setMinTimeBetweenSessions(int seconds);
    // The receiver is held weakly: one that is gone hears nothing.
    static void initSDK(const std::string& devKey, const std::string& appId,
                        const std::shared_ptr<IAppsFlyerReceiver>& receiver);
    static void getConversionData(const std::string& objectName);
    static void startSDK();
    static void sendEvent(const std::string& eventName, const SdkParams& eventValues);
    static void setAdditionalData(const SdkParams& customData);
    static void setCustomerUserId(const std::string& id);
    // The package's log helper.
    static void AFLog(const std::string& methodName, const std::string& str);

    // What the package answers, delivered on its own thread to the receiver of initSDK.
    static void DeliverConversionData(const std::string& conversionData);
    static void DeliverConversionFailure(const std::string& error);
    static void DeliverAppOpenAttribution(const std::string& attributionData);
    static void DeliverOpenStoreLink(const std::string& link);
    // Returns once every answer delivered so far has reached the receiver.
    static void WaitForDeliveries();

    static bool isStarted();
    static std::string startedDevKey();
};

}  // namespace platform
