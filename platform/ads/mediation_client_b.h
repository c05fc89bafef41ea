// MediationClientB: the stand-in of ad-mediation client B as the program calls it: start with the
// application key, per-format load / readiness / show of rewarded videos, interstitials, banners and
// native ads (hide and destroy for the views), and the notices each format's subscribers hear. A
// notice carries the unit id and an ad-info dictionary (a JSON object: string keys to null, flags,
// numbers, texts or nested dictionaries) with the keys "tpAdUnitId", "adSourceName", "adNetworkId",
// "adSourceId", "ecpm", "ecpmPrecision", "ecpmExact", "isoCode", "networkType" and "configBean";
// failure notices add an error dictionary. Every notice is delivered to every subscriber of its
// format, from the client's own thread. What the network answers is scripted per unit (fill, no fill,
// load error, show failure, reward or none, click, the ad-info values, delays on the virtual clock); a
// unit without a script fills at once. A shown full-screen ad is an AdScreen that a person closes or
// waits out; a shown view is a strip. Every call goes to the shared SDK call log under the back end
// "mediation_b"; the key is never logged. Main thread for the calls; any thread for the scripting.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace platform {

enum class MediationBFormat { Banner, Interstitial, Rewarded, Native };

// One notice's ad information or error record.
using MediationBInfo = nlohmann::json;

// What a subscriber of one format hears; an empty function is not told.
struct MediationBNotices {
    using Info = std::function<void(const std::string& unitId, const MediationBInfo& info)>;
    using Failure = std::function<void(const std::string& unitId, const MediationBInfo& info,
                                       const MediationBInfo& error)>;
    Info loaded;
    // The unit id and the error record; no ad info.
    std::function<void(const std::string& unitId, const MediationBInfo& error)> loadFailed;
    Info impression;
    Info clicked;
    Info closed;
    // Rewarded videos only.
    Info reward;
    Failure showFailed;
    Failure oneLayerLoadFailed;
};

// Where a view sits and how big it is when it is loaded.
struct MediationBViewExtras {
    bool autoShowAfterClose = false;
    std::string position = "bottom_center";
    int x = 0;
    int y = 0;
    int width = 320;
    int height = 50;
    std::string layoutName;
};

class MediationClientB {
  public:
    static constexpr const char* BackEnd = "mediation_b";

    struct LoadAnswer {
        enum class Kind { Fill, NoFill, Error } kind = Kind::Fill;
        // The fill's ad info; "tpAdUnitId" is set by the client to the loaded unit.
        MediationBInfo info = DefaultInfo();
        MediationBInfo error = MediationBInfo::object();
        // Seconds of the virtual clock before the answer.
        float delay = 0;
        static MediationBInfo DefaultInfo();
    };
    struct ShowScript {
        bool showFails = false;
        bool click = false;
        // Rewarded: whether watching to the end earns the reward.
        bool reward = true;
        // Seconds the ad runs before it ends by itself; a person may close it earlier.
        float duration = 5;
    };

    // `onFinished(success)` hears the start-finished notice once, from the client's thread.
    static void Init(const std::string& appKey, std::function<void(bool success)> onFinished);
    // The notices are held weakly: a subscriber that is gone hears nothing.
    static void Subscribe(MediationBFormat format, const std::shared_ptr<MediationBNotices>& notices);

    // Full-screen ads: one loaded ad per unit, gone once shown; no reload by the client.
    static void LoadRewardVideo(const std::string& unitId);
    static void LoadInterstitial(const std::string& unitId);
    static bool RewardVideoReady(const std::string& unitId);
    static bool InterstitialReady(const std::string& unitId);
    static void ShowRewardVideo(const std::string& unitId, const std::string& sceneId);
    static void ShowInterstitial(const std::string& unitId, const std::string& sceneId);

    // Views: the loaded ad stays for every show until the view is destroyed.
    static void LoadBanner(const std::string& unitId, const std::string& sceneId,
                           const MediationBViewExtras& extras);
    static void ShowBanner(const std::string& unitId, const std::string& sceneId);
    static void DestroyBanner(const std::string& unitId);
    static void LoadNative(const std::string& unitId, const MediationBViewExtras& extras);
    static bool NativeReady(const std::string& unitId);
    static void ShowNative(const std::string& unitId, const std::string& sceneId,
                           const std::string& layoutName);
    static void HideNative(const std::string& unitId);
    static void DestroyNative(const std::string& unitId);

    // Scripting (tests, the front end). Answers are used in order; the last one repeats.
    static void ScriptLoads(const std::string& unitId, std::vector<LoadAnswer> answers);
    static void ScriptShow(const std::string& unitId, ShowScript script);
    // Sends a notice as the client would, on its thread (for notices no call causes).
    static void Notify(MediationBFormat format, std::function<void(const MediationBNotices&)> notice);
    // Returns once every notice posted so far has reached its subscribers.
    static void WaitForDeliveries();

    // Test support.
    static std::string appKey();
    static bool isViewShown(const std::string& unitId);
};

}  // namespace platform
