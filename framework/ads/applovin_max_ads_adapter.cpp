/*
 * Starts mediation client A and turns calls that name a placement into client calls on that
 * placement's ad unit. InitWithConfig checks the configuration and requests the start; the started
 * notice is moved to the main thread, where OnSdkInitialized sets the flag and InitializeAds
 * builds one handler per supported row. Full-screen shows need both a handler, which keeps the
 * caller's callbacks, and a ready ad in the client. Banner and MRec calls go straight to the
 * client by unit id and touch no handler.
 */
#include "framework/ads/applovin_max_ads_adapter.h"

#include "engine/core/main_thread_queue.h"
#include "framework/ads/ad_type.h"
#include "framework/ads/applovin_max_ads_tool.h"
#include "framework/ads/applovin_max_interstitial_ads_handler.h"
#include "framework/ads/applovin_max_rewarded_ads_handler.h"
#include "framework/ads/applovin_max_view_ads_handler.h"
#include "framework/tables/sdk_config.h"
#include "framework/ui/float_message.h"
#include "platform/ads/mediation_client_a.h"

namespace Velorn {

using platform::MediationClientA;

// Returns false for a null block, a block of another type, a disabled one or an empty key, before
// the client is touched; m_PlatformType is already set by then. True means that the start was
// requested, not that it has finished: the handlers come later, with the started notice.
bool ApplovinMaxAdsAdapter::InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    m_PlatformType = AdPlatformType::ApplovinMax;
    auto* block = dynamic_cast<ApplovinMaxConfig*>(adapterConfig);
    if (!block || !block->isEnable || block->sdk_key.empty()) return false;
    InitConfDic();
    ApplovinMaxAdsTool::S()->Init();
    // The callback holds a weak pointer so that a late notice neither keeps the adapter alive nor
    // reaches a destroyed one. The adapter must be owned by a shared_ptr here; otherwise the
    // pointer is empty and the notice is dropped.
    std::weak_ptr<ApplovinMaxAdsAdapter> self = weak_from_this();
    MediationClientA::SetSdkKey(block->sdk_key);
    // The started notice comes from the client's thread.
    MediationClientA::InitializeSdk([self](const platform::MediationASdkConfiguration&) {
        // The weak pointer is locked inside the posted task, not on the client's thread, so the
        // adapter is used on the main thread alone.
        engine::MainThreadQueue::Post([self] {
            if (auto adapter = self.lock()) adapter->OnSdkInitialized();
        });
    });
    return true;
}

void ApplovinMaxAdsAdapter::OnSdkInitialized() {
    // The flag has to be set before InitializeAds, which returns without creating handlers while
    // it is false.
    m_IsInitSuccess = true;
    ApplovinMaxAdsTool::S()->LogInfo("[kx]:AppLovin SDK is initialized, start loading ads");
    InitializeAds();
}

void ApplovinMaxAdsAdapter::InitializeAds() {
    if (!m_IsInitSuccess) return;
    // The handlers are made with make_shared because their initialisation calls shared_from_this,
    // which throws for an object no shared_ptr owns. A row of any other type yields a null
    // handler.
    CreateHandlers([](const TDAdConfig& row) -> std::shared_ptr<PlatformAdsHandler> {
        switch (row.adType()) {
            case AdType::Banner: {
                auto h = std::make_shared<ApplovinMaxBannerAdsHandler>();
                h->InitializeBannerAds(row);
                return h;
            }
            case AdType::Interstitial: {
                auto h = std::make_shared<ApplovinMaxInterstitialAdsHandler>();
                h->InitializeInterstitialAds(row);
                return h;
            }
            case AdType::RewardedVideo: {
                auto h = std::make_shared<ApplovinMaxRewardedAdsHandler>();
                h->InitializeRewardedAds(row);
                return h;
            }
            case AdType::MRec: {
                auto h = std::make_shared<ApplovinMaxMRecAdsHandler>();
                h->InitializeMRecAds(row);
                return h;
            }
            default:
                return nullptr;
        }
    });
}

bool ApplovinMaxAdsAdapter::IsRewardedAdReady(const std::string& _AdInterface) {
    return MediationClientA::IsRewardedAdReady(GetAdUnitId(_AdInterface));
}

bool ApplovinMaxAdsAdapter::IsInterstitialReady(const std::string& _AdInterface) {
    return MediationClientA::IsInterstitialReady(GetAdUnitId(_AdInterface));
}

// The cast gives null both for a missing handler and for one of another format, so an interstitial
// placement passed here ends on the failure path.
void ApplovinMaxAdsAdapter::PlayAd(const std::string& tag, const Run<bool>& rewardedCallBack,
                                   const Run<>& failedCallBack, const std::string& _AdInterface) {
    auto* handler = dynamic_cast<ApplovinMaxRewardedAdsHandler*>(Handler(_AdInterface));
    if (handler && IsRewardedAdReady(_AdInterface)) {
        // The callbacks are stored before the client is asked to show, so that the notices of this
        // show find its own tag and callbacks. SetCb takes the failure callback first here, while
        // the interstitial handler takes it last.
        handler->SetCb(tag, failedCallBack, rewardedCallBack);
        MediationClientA::ShowRewardedAd(GetAdUnitId(_AdInterface));
        return;
    }
    // The failure callback runs inside this call, before PlayAd returns. The handler is left
    // untouched, so the callbacks of an earlier show stay in place.
    if (failedCallBack) failedCallBack();
    FloatMessage::S()->ShowMsg("Sorry, the video is not ready yet. Please try again later.");
}

void ApplovinMaxAdsAdapter::PlayInterAd(const std::string& tag, const Run<bool>& successCallBack,
                                        const Run<>& failedCallBack, const std::string& _AdInterface) {
    auto* handler = dynamic_cast<ApplovinMaxInterstitialAdsHandler*>(Handler(_AdInterface));
    if (handler && IsInterstitialReady(_AdInterface)) {
        handler->SetCb(tag, successCallBack, failedCallBack);
        MediationClientA::ShowInterstitial(GetAdUnitId(_AdInterface));
        return;
    }
    // Unlike PlayAd, this path shows the player no message; it leaves a log line, and that only
    // while the log switch is on.
    if (failedCallBack) failedCallBack();
    ApplovinMaxAdsTool::S()->LogInfo("[kx]:AppLovin : inter ad not ready.");
}

void ApplovinMaxAdsAdapter::ShowBanner(const std::string& _AdInterface) {
    MediationClientA::ShowBanner(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::HideBanner(const std::string& _AdInterface) {
    MediationClientA::HideBanner(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::ShowMRec(const std::string& _AdInterface, int type) {
    std::string unitId = GetAdUnitId(_AdInterface);
    // Type 0 moves the view to the top centre, 1 to the middle and 2 to the bottom centre, before
    // it is shown. Any other value, such as 5, leaves the position as it was: bottom centre from
    // creation, or the place an earlier call chose.
    switch (type) {
        case 0:
            MediationClientA::UpdateMRecPosition(unitId, platform::MediationAPosition::TopCenter);
            break;
        case 1:
            MediationClientA::UpdateMRecPosition(unitId, platform::MediationAPosition::Centered);
            break;
        case 2:
            MediationClientA::UpdateMRecPosition(unitId, platform::MediationAPosition::BottomCenter);
            break;
        default:
            break;
    }
    MediationClientA::ShowMRec(unitId);
}

void ApplovinMaxAdsAdapter::HideMRec(const std::string& _AdInterface) {
    MediationClientA::HideMRec(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::SetUserId(const std::string& _UserId) {
    // An empty id is not passed on, so this method cannot be used to clear an id set earlier.
    if (!_UserId.empty()) MediationClientA::SetUserId(_UserId);
}

}  // namespace Velorn
