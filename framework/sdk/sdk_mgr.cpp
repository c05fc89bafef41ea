#include "framework/sdk/sdk_mgr.h"

#include "engine/core/main_thread_queue.h"
#include "framework/core/custom_extensions.h"
#include "framework/core/event_system.h"
#include "framework/core/log.h"

namespace Velorn {

void SDKMgr::Init() {
    Log::i("Init[SDKMgr]");
    CheckPermission();
}

void SDKMgr::CheckPermission() {
    // The answer itself does not matter: start-up goes on whatever the user chose.
    Run<std::string> onAnswer = [](const std::string&) {
        if (SDKMgr* mgr = SDKMgr::Existing()) mgr->InitSDKAfterRequestPermission();
    };
    CustomExtensions::RequestPermissions(
        {"android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
         "android.permission.ACCESS_COARSE_LOCATION"},
        onAnswer, onAnswer, onAnswer);
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    if (m_PermissionChecked) return;
    m_PermissionChecked = true;
    SendOnMainThread(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission : PermissionChecked");
}

void SDKMgr::SendOnMainThread(SDKEventID key, engine::ObjectArray param) {
    engine::MainThreadQueue::Post([key, param = std::move(param)] { EventSystem::S()->Send(key, param); });
}

}  // namespace Velorn
