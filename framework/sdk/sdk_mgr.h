// SDKMgr: the entry of the SDK services, a component singleton on "[SDK]/SDKMgr" for the whole
// process. It starts the services in a fixed order: those that need the network at once (or when
// the network comes), then, on the answer to the runtime-permission request, the account manager,
// the analytics back ends, the social and the ad manager, and announces the first answer with
// OnPemissionCallBack. Answers and other SDK notices may come from a platform thread; they reach
// listeners only through the main-thread queue, early in a later frame.
#pragma once
#include <vector>

#include "engine/core/connection.h"
#include "engine/core/object_array.h"
#include "framework/core/events/run.h"
#include "framework/core/events/sdk_event_id.h"
#include "framework/core/singletons/singleton.h"

namespace Velorn {

class SDKMgr : public TMonoSingleton<SDKMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/SDKMgr";
    static constexpr float kNetworkWaitSeconds = 10.0f;

    void Init();
    // The one permission request; returns at once.
    void CheckPermission();
    // Runs once per answer, on the main thread; the first one sends OnPemissionCallBack.
    void InitSDKAfterRequestPermission();
    void RegisterFilebaseDepInitCB(const Run<>& callback);
    void OnApplicationFocus(bool focusStatus) override;

    // Any thread: sends the SDK event on the global event system from the main thread.
    static void SendOnMainThread(SDKEventID key, engine::ObjectArray param = {});

  private:
    void OnNetworkWaitTick(int count);
    void OnNetworkResumeTick(int count);

    bool m_NetEnvirMgrsInited = false;
    bool m_PermissionChecked = false;
    std::vector<Run<>> m_FirebaseDepFuncs;
    engine::Connection m_Timer;
    // The services that need the network were asked to start (the online path of Init ran).
    bool m_OnlineStarted = false;
    // Waits for the network when it dropped between the online start and the permission answer.
    engine::Connection m_ResumeTimer;
};

}  // namespace Velorn
