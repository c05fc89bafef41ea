// MediationClientA: the stand-in of ad-mediation client A as the program calls it: start with the
// application's key, per-unit load / readiness / show of rewarded ads and interstitials, banner and
// MRec views, the user id, and the notices each format's subscribers hear. Every notice comes from
// the client's own thread, as on a device; the receiver hands it to the main thread. What the
// network answers is scripted per unit (fill, no fill, load error, show failure, reward or none,
// click, revenue, delays on the virtual clock); a unit without a script fills at once. A shown
// full-screen ad is a screen of its own (AdScreen) that a person closes with its button or waits
// out; a shown banner is a strip. Every call goes to the shared SDK call log under the back end
// "mediation_a"; the key is kept for tests and never logged. Main thread for the calls; any thread
// for the scripting.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class MediationAFormat { Banner, Interstitial, Rewarded, MRec };
enum class MediationAPosition { TopCenter, Centered, BottomCenter };

struct MediationAAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    // USD for this impression; -1 when the client does not know it.
    double revenue = 0;
    std::string revenuePrecision;
};

struct MediationAErrorInfo {
    // The name of the client's error code ("NoFill", "NetworkError", "AdLoadFailed", ...).
    std::string code;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    std::string adLoadFailureInfo;
};

struct MediationASdkConfiguration {
    std::string countryCode;
};

// What a subscriber of one format hears, from the client's thread, for every unit of that format.
class IMediationAListener {
  public:
    virtual ~IMediationAListener() = default;
    virtual void OnAdLoaded(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdLoadFailed(const std::string& unitId, const MediationAErrorInfo& error) {}
    virtual void OnAdDisplayed(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdClicked(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdHidden(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdDisplayFailed(const std::string& unitId, const MediationAErrorInfo& error,
                                   const MediationAAdInfo& info) {}
    virtual void OnAdRevenuePaid(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdReceivedReward(const std::string& unitId, const std::string& label, int amount,
                                    const MediationAAdInfo& info) {}
    virtual void OnAdExpanded(const std::string& unitId, const MediationAAdInfo& info) {}
    virtual void OnAdCollapsed(const std::string& unitId, const MediationAAdInfo& info) {}
};

class MediationClientA {
  public:
    static constexpr const char* BackEnd = "mediation_a";

    // What the network answers to one load of a unit.
    struct LoadAnswer {
        enum class Kind { Fill, NoFill, Error } kind = Kind::Fill;
        // The fill's ad (its unit id and format are the client's own).
        MediationAAdInfo info = DefaultInfo();
        // A load error's record (a no-fill uses code "NoFill").
        MediationAErrorInfo error;
        // Seconds of the virtual clock before the answer.
        float delay = 0;
        static MediationAAdInfo DefaultInfo();
    };
    // What happens when a loaded full-screen ad of the unit is shown.
    struct ShowScript {
        bool displayFails = false;
        MediationAErrorInfo displayError;
        bool click = false;
        // Rewarded: whether watching to the end earns the reward.
        bool reward = true;
        // Seconds the ad runs before it ends by itself; a person may close it earlier.
        float duration = 5;
    };

    // Start-up.
    static void SetSdkKey(const std::string& key);
    // Starts the client; `onStarted` hears the started notice once, from the client's thread.
    static void InitializeSdk(std::function<void(const MediationASdkConfiguration&)> onStarted);
    static MediationASdkConfiguration GetSdkConfiguration();
    static void SetUserId(const std::string& userId);
    // The listener is held weakly: one that is gone hears nothing.
    static void Subscribe(MediationAFormat format, const std::shared_ptr<IMediationAListener>& listener);

    // Full-screen ads.
    static void LoadRewardedAd(const std::string& unitId);
    static void LoadInterstitial(const std::string& unitId);
    static bool IsRewardedAdReady(const std::string& unitId);
    static bool IsInterstitialReady(const std::string& unitId);
    static void ShowRewardedAd(const std::string& unitId);
    static void ShowInterstitial(const std::string& unitId);

    // Views: the client loads and refreshes them itself once created.
    static void CreateBanner(const std::string& unitId, MediationAPosition position);
    static void SetBannerBackgroundColor(const std::string& unitId, float r, float g, float b, float a);
    static void ShowBanner(const std::string& unitId);
    static void HideBanner(const std::string& unitId);
    static void CreateMRec(const std::string& unitId, MediationAPosition position);
    static void UpdateMRecPosition(const std::string& unitId, MediationAPosition position);
    static void ShowMRec(const std::string& unitId);
    static void HideMRec(const std::string& unitId);
    static void StartMRecAutoRefresh(const std::string& unitId);

    // Scripting (tests, the front end). Answers are used in order; the last one repeats.
    static void ScriptLoads(const std::string& unitId, std::vector<LoadAnswer> answers);
    static void ScriptShow(const std::string& unitId, ShowScript script);
    static void SetCountryCode(const std::string& countryCode);
    // Sends a notice as the client would, on its thread (for notices no call causes).
    static void Notify(MediationAFormat format, std::function<void(IMediationAListener&)> notice);
    // Returns once every notice posted so far has reached its listeners.
    static void WaitForDeliveries();

    // The person's side of a shown full-screen ad: whether one is on screen, and its close button.
    static bool IsShowing();
    static void CloseShownAd();
    // Test support: the key the client was given, and whether it was started.
    static std::string sdkKey();
    static bool isStarted();
    static std::optional<MediationAPosition> mrecPosition(const std::string& unitId);
    static bool isViewShown(const std::string& unitId);
};

}  // namespace platform
