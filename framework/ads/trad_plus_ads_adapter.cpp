/*
 * Connects placement keys to mediation client B. InitWithConfig starts the client, its finish
 * notice is moved to the main thread, and OnInitFinish then fills the placement map and creates
 * the handlers. Show and readiness calls translate the key into a unit id and go to the client's
 * static functions, while the callbacks of full-screen shows are left with the placement's
 * handler. The static parsers at the end turn notice texts into records.
 */
#include "framework/ads/trad_plus_ads_adapter.h"

#include "engine/core/main_thread_queue.h"
#include "framework/ads/ad_type.h"
#include "framework/ads/trad_plus_interstitial_ads_handler.h"
#include "framework/ads/trad_plus_rewarded_ads_handler.h"
#include "framework/ads/trad_plus_view_ads_handler.h"
#include "framework/core/log/log.h"
#include "framework/tables/sdk_config.h"
#include "framework/ui/float_message.h"
#include "platform/ads/mediation_client_b.h"

namespace Velorn {

using platform::MediationClientB;

namespace {

// An unparsable text reads as no object at all.
nlohmann::json ParseObject(const std::string& json) {
    // The false argument turns parse exceptions off, so malformed text gives a discarded value.
    // That value fails the object test just as an array such as [1,2] does, and both come back as
    // JSON null.
    nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
    return parsed.is_object() ? parsed : nlohmann::json();
}

// Where a scene id is asked for with a show, none is given.
constexpr const char* kNoScene = "";

}  // namespace

bool TradPlusAdsAdapter::InitWithConfig(SDKConfig* config, SDKAdapterConfig* adapterConfig) {
    // Set before anything can read the table, because InitConfDic keeps only rows of this platform
    // type.
    m_PlatformType = AdPlatformType::Tradplus;
    auto* block = dynamic_cast<TradPlusConfig*>(adapterConfig);
    // The cast gives null for a null pointer or another adapter's configuration, so those cases
    // end here too, before the client is started.
    if (!block || !block->isEnable || block->sdk_key.empty()) return false;
    // Needs the adapter to be owned by a shared_ptr already; otherwise this reference is empty and
    // the finish notice would be dropped. Being weak, it does not keep the adapter alive through
    // the client's callback.
    std::weak_ptr<TradPlusAdsAdapter> self = weak_from_this();
    // The start-finished notice comes from the client's thread; what it fills is read on the main one.
    MediationClientB::Init(block->sdk_key, [self](bool success) {
        engine::MainThreadQueue::Post([self, success] {
            if (auto adapter = self.lock()) adapter->OnInitFinish(success);
        });
    });
    // True means only that the start was requested; isInitSuccess() turns true later, in
    // OnInitFinish.
    return true;
}

void TradPlusAdsAdapter::OnInitFinish(bool) {
    Log::i("[tamrel]:Tradplus : init finish .");
    // Must precede InitializeAds, which returns at once while the flag is false.
    m_IsInitSuccess = true;
    // Refills the map even if an earlier unit id lookup has filled it, so the handlers are made
    // from the current table rows.
    InitConfDic();
    InitializeAds();
}

// May be called again: CreateHandlers skips placements whose handler already has the row's unit
// id.
void TradPlusAdsAdapter::InitializeAds() {
    if (!m_IsInitSuccess) return;
    CreateHandlers([](const TDAdConfig& row) -> std::shared_ptr<PlatformAdsHandler> {
        switch (row.adType()) {
            case AdType::Banner: {
                // Created as a shared object before it is initialized, because
                // TradPlusAdsHandler::Subscribe takes a weak reference to its own object, and that
                // needs an existing shared owner.
                auto h = std::make_shared<TradPlusBannerAdsHandler>();
                h->InitializeBannerAds(row);
                return h;
            }
            case AdType::Interstitial: {
                auto h = std::make_shared<TradPlusInterstitialAdsHandler>();
                h->InitializeInterstitialAds(row);
                return h;
            }
            case AdType::RewardedVideo: {
                auto h = std::make_shared<TradPlusRewardedAdsHandler>();
                h->InitializeRewardedAds(row);
                return h;
            }
            case AdType::MRec: {
                auto h = std::make_shared<TradPlusNativeAdsHandler>();
                h->InitializeNativeAds(row);
                return h;
            }
            default:
                return nullptr;
        }
    });
}

bool TradPlusAdsAdapter::IsRewardedAdReady(const std::string& _AdInterface) {
    // An unknown key still reaches the client, as a unit id such as "key:null".
    return MediationClientB::RewardVideoReady(GetAdUnitId(_AdInterface));
}

bool TradPlusAdsAdapter::IsInterstitialReady(const std::string& _AdInterface) {
    return MediationClientB::InterstitialReady(GetAdUnitId(_AdInterface));
}

void TradPlusAdsAdapter::PlayAd(const std::string& tag, const Run<bool>& rewardedCallBack,
                                const Run<>& failedCallBack, const std::string& _AdInterface) {
    // Null both when the placement has no handler and when its handler serves another format;
    // either way the request takes the failure path below.
    auto* handler = dynamic_cast<TradPlusRewardedAdsHandler*>(Handler(_AdInterface));
    if (IsRewardedAdReady(_AdInterface) && handler) {
        // The callbacks are stored before the show is requested, so they are in place for whatever
        // notice the show brings.
        handler->SetCb(tag, rewardedCallBack, failedCallBack);
        MediationClientB::ShowRewardVideo(GetAdUnitId(_AdInterface), kNoScene);
        return;
    }
    // Runs synchronously, before PlayAd returns, so a caller must be ready for the failure inside
    // its own call.
    if (failedCallBack) failedCallBack();
    FloatMessage::S()->ShowMsg("Sorry, the video is not ready yet. Please try again later.");
}

void TradPlusAdsAdapter::PlayInterAd(const std::string& tag, const Run<bool>& successCallBack,
                                     const Run<>& failedCallBack, const std::string& _AdInterface) {
    auto* handler = dynamic_cast<TradPlusInterstitialAdsHandler*>(Handler(_AdInterface));
    if (IsInterstitialReady(_AdInterface) && handler) {
        handler->SetCb(tag, successCallBack, failedCallBack);
        MediationClientB::ShowInterstitial(GetAdUnitId(_AdInterface), kNoScene);
        Log::i("[tamrel]:Tradplus : show inter ad .");
        return;
    }
    // Same failure path as PlayAd, but the player sees no message, only the log records it.
    if (failedCallBack) failedCallBack();
    Log::i("[tamrel]:Tradplus : inter ad not ready.");
}

void TradPlusAdsAdapter::ShowBanner(const std::string& _AdInterface) {
    MediationClientB::ShowBanner(GetAdUnitId(_AdInterface), kNoScene);
}

void TradPlusAdsAdapter::HideBanner(const std::string& _AdInterface) {
    // Hiding destroys the banner in the client rather than just covering it.
    MediationClientB::DestroyBanner(GetAdUnitId(_AdInterface));
}

void TradPlusAdsAdapter::ShowMRec(const std::string& _AdInterface, int) {
    // The native ad stays where its load placed it, whatever position is asked for.
    MediationClientB::ShowNative(GetAdUnitId(_AdInterface), kNoScene, "");
}

void TradPlusAdsAdapter::HideMRec(const std::string& _AdInterface) {
    // Looked up once so that the hide and the destroy below act on the same unit.
    std::string unitId = GetAdUnitId(_AdInterface);
    MediationClientB::HideNative(unitId);
    MediationClientB::DestroyNative(unitId);
}

bool TradPlusAdsAdapter::IsMRECReady(const std::string& _AdInterface) {
    // Without a handler the client is not asked at all, even if the unit has an ad.
    if (!Handler(_AdInterface)) return false;
    return MediationClientB::NativeReady(GetAdUnitId(_AdInterface));
}

TradPlusAdInfo TradPlusAdsAdapter::GetTradPlusAdInfo(const nlohmann::json* info) {
    return TradPlusAdInfo(info);
}

std::optional<TradPlusAdInfo> TradPlusAdsAdapter::GetTradPlusAdInfo(const std::string& json) {
    if (json.empty()) return std::nullopt;
    nlohmann::json object = ParseObject(json);
    // The pointer is never null here, but text that was no object left a JSON null behind it,
    // which the record's readers treat like a missing dictionary.
    return TradPlusAdInfo(&object);
}

std::optional<ConfigBean> TradPlusAdsAdapter::GetConfigBean(const std::string& json) {
    if (json.empty()) return std::nullopt;
    nlohmann::json object = ParseObject(json);
    return ConfigBean(&object);
}

}  // namespace Velorn
