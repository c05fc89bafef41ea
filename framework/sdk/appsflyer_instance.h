// AppsFlyerInstance: the receiver of the attribution package's callbacks, a component singleton on
// "Singleton of AppsFlyerInstance" kept for the process. It stores the install's first attribution
// status under "AppsFlyerAttr", announces it (OnSDKConfSuccFetched, OnSDKConfFetched), reports it,
// and measures once how long the first answer took. The package calls from its own thread; its
// calls reach this component only through the main-thread queue. Main thread.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/singletons/singleton.h"
#include "platform/analytics/appsflyer_client.h"

namespace Velorn {

class AppsFlyerInstance : public TMonoSingleton<AppsFlyerInstance> {
  public:
    static constexpr const char* AttributionKey = "AppsFlyerAttr";

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);
    // Opened only when it is an https address of an app store.
    void onOpenStoreLinkGenerated(const std::string& link);
    void onInviteLinkGenerated(const std::string& link) {}
    void onInviteLinkGeneratedFailure(const std::string& error) {}
    bool IsNonOrganicUser() const;

    // What the package is given as its receiver: any thread, handing every callback to this
    // component on the main thread (a callback that finds no component is dropped).
    std::shared_ptr<platform::IAppsFlyerReceiver> receiver();
    static bool IsStoreLink(std::string_view url);

    const std::string& afAwakeTimeString() const { return m_AfAwakeTimeString; }

  protected:
    void Awake() override;

  private:
    class MainThreadReceiver;
    void SetAfAwakeTime();
    void CheckAfCallbackTime();

    std::string m_AfAwakeTimeString = "0";
    bool m_CheckedAfCallbackTime = false;
    std::shared_ptr<platform::IAppsFlyerReceiver> m_Receiver;
};

}  // namespace Velorn
