// SDKMgr: the entry of the SDK services, a component singleton on "[SDK]/SDKMgr" for the whole
// process. Its start asks for the runtime permissions and announces the first answer with
// OnPemissionCallBack. Answers and other SDK notices may come from a platform thread; they reach
// listeners only through the main-thread queue, early in a later frame.
#pragma once
#include "engine/core/object_array.h"
#include "framework/core/sdk_event_id.h"
#include "framework/core/singleton.h"

namespace Velorn {

class SDKMgr : public TMonoSingleton<SDKMgr> {
  public:
    static constexpr const char* MonoSingletonPath = "[SDK]/SDKMgr";

    void Init();
    // The one permission request; returns at once.
    void CheckPermission();
    // Runs once per answer; the first one sends OnPemissionCallBack.
    void InitSDKAfterRequestPermission();

    // Any thread: sends the SDK event on the global event system from the main thread.
    static void SendOnMainThread(SDKEventID key, engine::ObjectArray param = {});

  private:
    bool m_PermissionChecked = false;
};

}  // namespace Velorn
