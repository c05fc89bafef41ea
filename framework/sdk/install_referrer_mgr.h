// InstallReferrerMgr: whether the install was brought by a campaign (non-organic), a plain
// singleton. It asks the makers' install-referrer helper once; the first answer (handed from the
// Java thread to the main thread) or the remote override sets the verdict for the process and the
// stored attribution text "AppsFlyerAttr". Organic until a verdict arrives. Main thread only.
#pragma once
#include <memory>

#include "engine/core/delegate.h"
#include "framework/core/singletons/singleton.h"
#include "platform/android/java_bridge.h"

namespace Velorn {

// The Java callback object handed to the helper.
class InstallResultAndroidProxy : public std::enable_shared_from_this<InstallResultAndroidProxy> {
  public:
    static constexpr const char* result_Interface_Name =
        "com.quenbyutils.installreferer.IInstallRefererResult";
    using Handler = engine::Delegate<void(const void* sender, bool isOrganic)>;

    Handler OnReceiveRefererResult;
    // Called by the Java side on its thread: raises the event on the main thread.
    void onReceiveRefererResult(bool isOrganic);
    // The Java object the helper calls back.
    platform::JavaObject javaObject();

  private:
    platform::JavaObject m_JavaObject;
};

class InstallReferrerMgr : public TSingleton<InstallReferrerMgr> {
  public:
    void GetInstallReferer();
    void OnReceiveRefererResult(const void* sender, bool e);
    // The remote configuration's override of the verdict.
    void SetOrganic(bool e);
    bool isNonOrganicUser() const { return !m_UserStatus; }
    bool isInit() const { return m_Init; }

  private:
    platform::JavaObject m_ActivityObject;
    platform::JavaObject m_HelperClass;
    std::shared_ptr<InstallResultAndroidProxy> m_Proxy;
    // True: organic.
    bool m_UserStatus = true;
    bool m_Init = false;
};

}  // namespace Velorn
