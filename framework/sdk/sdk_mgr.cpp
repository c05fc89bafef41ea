/*
 * Runs the SDK start-up as a chain that can be entered again. Init starts the network services or
 * waits for the network, then asks for permissions; each answer leads to
 * InitSDKAfterRequestPermission, where flags decide what is still to do. Started offline, the
 * first answer brings up the account manager and sends the event; when a tick finds the network,
 * Init runs again, and an answer to its new request starts the social and ad managers.
 */
#include "framework/sdk/sdk_mgr.h"

#include "engine/core/main_thread_queue.h"
#include "framework/ads/ads_mgr.h"
#include "framework/core/events/event_system.h"
#include "framework/core/extensions/custom_extensions.h"
#include "framework/core/log/log.h"
#include "framework/core/time/timer.h"
#include "framework/core/time/timer_connection.h"
#include "framework/sdk/account_mgr.h"
#include "framework/sdk/android_permission_define.h"
#include "framework/sdk/data_analysis_mgr.h"
#include "framework/sdk/firebase_mgr.h"
#include "framework/sdk/install_referrer_mgr.h"
#include "framework/sdk/social_mgr.h"

namespace Velorn {

void SDKMgr::Init() {
    Log::i("Init[SDKMgr]");
    // OnNetworkWaitTick calls Init again once online, so the wait that led here is dropped first.
    m_Timer.Reset();
    if (CustomExtensions::GetInternetState()) {
        m_OnlineStarted = true;
        InstallReferrerMgr::S()->GetInstallReferer();
        FirebaseMgr::S()->Init();
        DataAnalysisMgr::S()->Init();
    } else {
        m_Timer = TimerConnection(
            Timer::S()->Post2Really(Run<int>(this, &SDKMgr::OnNetworkWaitTick), kNetworkWaitSeconds, -1));
    }
    // Asked offline too, so the account manager and the permission event do not have to wait for
    // the network.
    CheckPermission();
}

void SDKMgr::OnNetworkWaitTick(int) {
    if (CustomExtensions::GetInternetState()) Init();
}

void SDKMgr::CheckPermission() {
    // The answer itself does not matter: start-up goes on whatever the user chose. The answers come
    // back on the main thread.
    Run<std::string> onAnswer = [](const std::string&) {
        // Existing does not make a manager just to take an answer; with none there the answer is
        // dropped.
        if (SDKMgr* mgr = SDKMgr::Existing()) mgr->InitSDKAfterRequestPermission();
    };
    CustomExtensions::RequestPermissions(
        {AndroidPermissionDefine::READ_PHONE_STATE, AndroidPermissionDefine::WRITE_EXTERNAL_STORAGE,
         AndroidPermissionDefine::ACCESS_COARSE_LOCATION},
        onAnswer, onAnswer, onAnswer);
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    if (m_NetEnvirMgrsInited) return;
    // Several answers can arrive, and this part belongs to the first one alone.
    if (!m_PermissionChecked) {
        AccountMgr::S()->Init();
        // The id is read when the source is called, not now; the source has to be in place before
        // InitSupplement below.
        DataAnalysisMgr::SetOpenUdidSource([] { return AccountMgr::S()->GetOpenUdid(); });
    }
    if (CustomExtensions::GetInternetState()) {
        m_ResumeTimer.Reset();
        DataAnalysisMgr::S()->InitSupplement();
        SocialMgr::S()->Init();
        AdsMgr::S()->Init();
        m_NetEnvirMgrsInited = true;
        Log::i("Init[SDKMgr] After Permission : NetEnvirMgrsInited");
    } else if (m_OnlineStarted && !m_ResumeTimer) {
        // The network went between the online start and this answer; no further request would
        // come to finish the start, so it resumes when the network is back.
        m_ResumeTimer = TimerConnection(
            Timer::S()->Post2Really(Run<int>(this, &SDKMgr::OnNetworkResumeTick), kNetworkWaitSeconds, -1));
    }
    if (m_PermissionChecked) return;
    // Set before the event goes out, so a listener that leads back here cannot cause a second one.
    m_PermissionChecked = true;
    EventSystem::S()->Send(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission : PermissionChecked");
}

void SDKMgr::OnNetworkResumeTick(int) {
    // The first answer has been handled by now, so this call does just the network part.
    if (CustomExtensions::GetInternetState()) InitSDKAfterRequestPermission();
}

void SDKMgr::RegisterFilebaseDepInitCB(const Run<>& callback) {
    m_FirebaseDepFuncs.push_back(callback);
}

void SDKMgr::OnApplicationFocus(bool focusStatus) {
    if (!focusStatus) return;
    // Focus can come before the analytics manager exists, and this must not create it.
    DataAnalysisMgr* hub = DataAnalysisMgr::Existing();
    if (hub && hub->isAdapterInited()) hub->CheckRetention(true);
}

void SDKMgr::SendOnMainThread(SDKEventID key, engine::ObjectArray param) {
    // The key and the arguments are held by the closure, because it runs after this call has
    // returned.
    engine::MainThreadQueue::Post([key, param = std::move(param)] { EventSystem::S()->Send(key, param); });
}

}  // namespace Velorn
