/*
 * Imitates an ad network inside the process. A load takes the unit's next scripted answer, waits
 * out its delay, stores a fill in State and then posts the notice to the client's thread. Showing
 * a full-screen ad takes that fill out again and opens an AdScreen, whose end posts the reward and
 * hidden notices; a banner or MRec keeps its fill and draws an AdStrip. Every method works on the
 * one State behind S(), and its lock is released before a notice is posted or anything is drawn.
 */
#include "platform/ads/mediation_client_a.h"

#include <map>
#include <mutex>

#include "engine/core/main_thread_queue.h"
#include "engine/core/reset_hooks.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/format_subscribers.h"
#include "platform/ads/unit_scripts.h"
#include "platform/ads/virtual_delays.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

// What is remembered of a banner or MRec between calls. Hiding only clears `shown`; position and
// fill stay for the next show.
struct View {
    MediationAFormat format = MediationAFormat::Banner;
    MediationAPosition position = MediationAPosition::BottomCenter;
    bool shown = false;
    std::optional<MediationAAdInfo> fill;
};

// `lock` guards the key, the started flag, the country code, `loaded` and `views`; `listeners` has
// a lock of its own. The mutex is not recursive, so code holding it must not call a helper that
// takes it, such as IsLoaded.
struct State {
    std::mutex lock;
    std::string key;
    bool started = false;
    std::string countryCode = "US";
    FormatSubscribers<MediationAFormat, IMediationAListener> listeners;
    UnitScripts<MediationClientA::LoadAnswer, MediationClientA::ShowScript> scripts;
    // Full-screen units with an ad loaded and not shown yet.
    std::map<std::string, MediationAAdInfo> loaded;
    // By unit id, banners and MRecs together.
    std::map<std::string, View> views;
    VirtualDelays delays;
    PlatformThread thread;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // The thread is stopped before the lock is taken: a job on it, such as the started notice,
        // takes the same lock, and the two could end up waiting for each other.
        engine::ResetHooks::AddPersistent([s] {
            s->thread.Stop();
            s->listeners.Clear();
            s->scripts.Clear();
            std::lock_guard lock(s->lock);
            s->key.clear();
            s->started = false;
            s->countryCode = "US";
            s->loaded.clear();
            s->views.clear();
            s->delays.Clear();
        });
        return s;
    }();
    return *state;
}

void Record(const char* call, const std::string& unitId = "") {
    SdkCallLog::Add(MediationClientA::BackEnd, call, "",
                    unitId.empty() ? SdkParams::object() : SdkParams{{"adUnitId", unitId}});
}

// The text put into an ad's adFormat. The switch has no default, so a compiler that checks enum
// switches can point out a format added later.
const char* FormatName(MediationAFormat format) {
    switch (format) {
        case MediationAFormat::Banner:
            return "BANNER";
        case MediationAFormat::Interstitial:
            return "INTER";
        case MediationAFormat::Rewarded:
            return "REWARDED";
        case MediationAFormat::MRec:
            return "MREC";
    }
    return "";
}

// Runs the notice on the client's thread for every live listener of the format.
void Post(MediationAFormat format, std::function<void(IMediationAListener&)> notice) {
    S().listeners.Post(S().thread, format, std::move(notice));
}

// One load of the unit; `onFill` runs on the main thread before the loaded notice is posted.
void Load(MediationAFormat format, const std::string& unitId,
          std::function<void(const MediationAAdInfo&)> onFill) {
    // The answer is drawn at the call, not when the delay ends, so overlapping loads of a unit use
    // up its answers in call order, whichever finishes first.
    MediationClientA::LoadAnswer answer = S().scripts.NextLoad(unitId);
    S().delays.After(answer.delay, [format, unitId, answer, onFill] {
        if (answer.kind == MediationClientA::LoadAnswer::Kind::Fill) {
            // Unit id and format are overwritten here, so a script need not set them.
            MediationAAdInfo info = answer.info;
            info.adUnitIdentifier = unitId;
            info.adFormat = FormatName(format);
            // Stored before the notice goes out: a listener that answers OnAdLoaded by asking for
            // readiness or showing the ad must find it there.
            onFill(info);
            Post(format, [unitId, info](IMediationAListener& l) { l.OnAdLoaded(unitId, info); });
            return;
        }
        MediationAErrorInfo error = answer.error;
        // A no-fill without a code becomes "NoFill" with the message "No Fill"; one with its own
        // code keeps both code and message. An Error answer without a code becomes "UNSPECIFIED"
        // below.
        if (answer.kind == MediationClientA::LoadAnswer::Kind::NoFill && error.code.empty()) {
            error.code = "NoFill";
            error.message = "No Fill";
        }
        if (error.code.empty()) error.code = "UNSPECIFIED";
        Post(format, [unitId, error](IMediationAListener& l) { l.OnAdLoadFailed(unitId, error); });
    });
}

// A unit holds one ad: a second fill before the show replaces the first.
void LoadFullScreen(MediationAFormat format, const std::string& unitId) {
    Load(format, unitId, [unitId](const MediationAAdInfo& info) {
        std::lock_guard lock(S().lock);
        S().loaded[unitId] = info;
    });
}

bool IsLoaded(const std::string& unitId) {
    std::lock_guard lock(S().lock);
    return S().loaded.count(unitId) != 0;
}

void ShowFullScreen(MediationAFormat format, const std::string& unitId) {
    // The ad is taken out of `loaded` under the lock, so one fill serves one show. It is used up
    // even when the script makes the display fail, and the unit is not ready again until another
    // load fills.
    std::optional<MediationAAdInfo> ad;
    {
        std::lock_guard lock(S().lock);
        auto it = S().loaded.find(unitId);
        if (it != S().loaded.end()) {
            ad = it->second;
            S().loaded.erase(it);
        }
    }
    MediationClientA::ShowScript script = S().scripts.ShowOf(unitId);
    if (!ad || script.displayFails) {
        MediationAErrorInfo error = script.displayError;
        // A scripted code wins in both cases. Without one, a missing ad gives "AdNotReady" and a
        // scripted failure of a loaded ad gives "UNSPECIFIED".
        if (error.code.empty()) error.code = ad ? "UNSPECIFIED" : "AdNotReady";
        // With no ad loaded, the listener gets an info that carries only the unit id.
        MediationAAdInfo info = ad.value_or(MediationAAdInfo{});
        info.adUnitIdentifier = unitId;
        Post(format,
             [unitId, error, info](IMediationAListener& l) { l.OnAdDisplayFailed(unitId, error, info); });
        return;
    }
    MediationAAdInfo info = *ad;
    // Both calls are in one notice, so each listener hears displayed and then revenue before the
    // next listener hears either.
    Post(format, [unitId, info](IMediationAListener& l) {
        l.OnAdDisplayed(unitId, info);
        l.OnAdRevenuePaid(unitId, info);
    });
    // A scripted click follows the display at once; it does not depend on a touch on the screen.
    if (script.click) Post(format, [unitId, info](IMediationAListener& l) { l.OnAdClicked(unitId, info); });
    bool rewarded = format == MediationAFormat::Rewarded;
    AdScreen::Open(rewarded ? "rewarded video: wait or close" : "interstitial", script.duration,
                   [format, unitId, info, rewarded, reward = script.reward](bool watchedToEnd) {
                       // The reward is posted before the hidden notice, so a listener can settle
                       // it by the time the ad is gone. With the default script, a rewarded ad
                       // left to run its 5 seconds gives reward, then hidden; closed after 3
                       // seconds it gives hidden alone, as an interstitial does either way.
                       if (rewarded && watchedToEnd && reward)
                           Post(format, [unitId, info](IMediationAListener& l) {
                               l.OnAdReceivedReward(unitId, "reward", 1, info);
                           });
                       Post(format, [unitId, info](IMediationAListener& l) { l.OnAdHidden(unitId, info); });
                   });
}

void CreateView(MediationAFormat format, const std::string& unitId, MediationAPosition position) {
    std::lock_guard lock(S().lock);
    // Creating a unit's view again changes its format and position but keeps its shown flag and
    // fill.
    View& v = S().views[unitId];
    v.format = format;
    v.position = position;
}

// A view's load: the fill is kept for its impressions.
void LoadView(MediationAFormat format, const std::string& unitId) {
    Load(format, unitId, [unitId](const MediationAAdInfo& info) {
        std::lock_guard lock(S().lock);
        S().views[unitId].fill = info;
    });
}

// A position outside the enum falls back to the bottom.
AdStrip::Place PlaceOf(MediationAPosition position) {
    switch (position) {
        case MediationAPosition::TopCenter:
            return AdStrip::Place::Top;
        case MediationAPosition::Centered:
            return AdStrip::Place::Middle;
        case MediationAPosition::BottomCenter:
            return AdStrip::Place::Bottom;
    }
    return AdStrip::Place::Bottom;
}

// Shows the view's strip; a view with a fill pays for the impression.
void ShowView(const std::string& unitId) {
    // Copied under the lock so that the strip and the notice can be handled after it is released.
    View view;
    {
        std::lock_guard lock(S().lock);
        auto it = S().views.find(unitId);
        // A unit that was never created shows nothing.
        if (it == S().views.end()) return;
        it->second.shown = true;
        view = it->second;
    }
    AdStrip::Show(unitId, view.format == MediationAFormat::Banner ? "banner" : "mrec",
                  PlaceOf(view.position));
    // Each show pays with the same stored fill: two shows of a 0.002 fill post two notices of
    // 0.002. Before the first fill the strip appears without a revenue notice.
    if (view.fill) {
        MediationAAdInfo info = *view.fill;
        Post(view.format, [unitId, info](IMediationAListener& l) { l.OnAdRevenuePaid(unitId, info); });
    }
}

void HideView(const std::string& unitId) {
    {
        std::lock_guard lock(S().lock);
        auto it = S().views.find(unitId);
        if (it != S().views.end()) it->second.shown = false;
    }
    AdStrip::Hide(unitId);
}

}  // namespace

// The ad of a fill whose script gives no info of its own. Unit id and format stay empty here
// because Load sets them.
MediationAAdInfo MediationClientA::LoadAnswer::DefaultInfo() {
    MediationAAdInfo info;
    info.networkName = "AppLovin";
    info.networkPlacement = "inhouse";
    info.placement = "";
    info.creativeIdentifier = "creative-1";
    info.revenue = 0.002;
    info.revenuePrecision = "exact";
    return info;
}

void MediationClientA::SetSdkKey(const std::string& key) {
    {
        std::lock_guard lock(S().lock);
        S().key = key;
    }
    Record("SetSdkKey");
}

void MediationClientA::InitializeSdk(std::function<void(const MediationASdkConfiguration&)> onStarted) {
    {
        std::lock_guard lock(S().lock);
        S().started = true;
    }
    Record("InitializeSdk");
    // The configuration is read when the job runs, so a country code set after this call but
    // before the job is still seen. An empty callback is allowed.
    S().thread.Post([onStarted = std::move(onStarted)] {
        if (onStarted) onStarted(GetSdkConfiguration());
    });
}

MediationASdkConfiguration MediationClientA::GetSdkConfiguration() {
    std::lock_guard lock(S().lock);
    return {S().countryCode};
}

void MediationClientA::SetUserId(const std::string& userId) {
    SdkCallLog::Add(BackEnd, "SetUserId", "", {{"userId", userId}});
}

void MediationClientA::Subscribe(MediationAFormat format,
                                 const std::shared_ptr<IMediationAListener>& listener) {
    S().listeners.Subscribe(format, listener);
}

void MediationClientA::LoadRewardedAd(const std::string& unitId) {
    Record("LoadRewardedAd", unitId);
    LoadFullScreen(MediationAFormat::Rewarded, unitId);
}

void MediationClientA::LoadInterstitial(const std::string& unitId) {
    Record("LoadInterstitial", unitId);
    LoadFullScreen(MediationAFormat::Interstitial, unitId);
}

bool MediationClientA::IsRewardedAdReady(const std::string& unitId) {
    return IsLoaded(unitId);
}

bool MediationClientA::IsInterstitialReady(const std::string& unitId) {
    return IsLoaded(unitId);
}

void MediationClientA::ShowRewardedAd(const std::string& unitId) {
    Record("ShowRewardedAd", unitId);
    ShowFullScreen(MediationAFormat::Rewarded, unitId);
}

void MediationClientA::ShowInterstitial(const std::string& unitId) {
    Record("ShowInterstitial", unitId);
    ShowFullScreen(MediationAFormat::Interstitial, unitId);
}

void MediationClientA::CreateBanner(const std::string& unitId, MediationAPosition position) {
    Record("CreateBanner", unitId);
    CreateView(MediationAFormat::Banner, unitId, position);
    // A new banner loads on its own a moment later, as on a device: never before its creator has
    // subscribed to its notices, which would make whether its fill is heard a race.
    engine::MainThreadQueue::Post([unitId] { LoadView(MediationAFormat::Banner, unitId); });
}

// Only logged; the strip keeps its fixed colour.
void MediationClientA::SetBannerBackgroundColor(const std::string& unitId, float r, float g, float b,
                                                float a) {
    SdkCallLog::Add(BackEnd, "SetBannerBackgroundColor", "",
                    {{"adUnitId", unitId}, {"r", r}, {"g", g}, {"b", b}, {"a", a}});
}

void MediationClientA::ShowBanner(const std::string& unitId) {
    Record("ShowBanner", unitId);
    ShowView(unitId);
}

void MediationClientA::HideBanner(const std::string& unitId) {
    Record("HideBanner", unitId);
    HideView(unitId);
}

// Unlike CreateBanner, this queues no load; StartMRecAutoRefresh does that.
void MediationClientA::CreateMRec(const std::string& unitId, MediationAPosition position) {
    Record("CreateMRec", unitId);
    CreateView(MediationAFormat::MRec, unitId, position);
}

void MediationClientA::UpdateMRecPosition(const std::string& unitId, MediationAPosition position) {
    // The position is logged as its enum number: TopCenter 0, Centered 1, BottomCenter 2. The call
    // is logged even when the unit has no view.
    SdkCallLog::Add(BackEnd, "UpdateMRecPosition", "",
                    {{"adUnitId", unitId}, {"position", static_cast<int>(position)}});
    bool shown = false;
    {
        std::lock_guard lock(S().lock);
        auto it = S().views.find(unitId);
        if (it == S().views.end()) return;
        it->second.position = position;
        shown = it->second.shown;
    }
    // Showing the strip again moves it, since AdStrip::Show replaces the old one. This goes past
    // ShowView, so a move posts no revenue. A hidden view just keeps the position for its next
    // show.
    if (shown) AdStrip::Show(unitId, "mrec", PlaceOf(position));
}

void MediationClientA::ShowMRec(const std::string& unitId) {
    Record("ShowMRec", unitId);
    ShowView(unitId);
}

void MediationClientA::HideMRec(const std::string& unitId) {
    Record("HideMRec", unitId);
    HideView(unitId);
}

// Each call makes one load, whose fill later ShowMRec calls pay with.
void MediationClientA::StartMRecAutoRefresh(const std::string& unitId) {
    Record("StartMRecAutoRefresh", unitId);
    LoadView(MediationAFormat::MRec, unitId);
}

// A load already waiting out its delay keeps the answer it drew.
void MediationClientA::ScriptLoads(const std::string& unitId, std::vector<LoadAnswer> answers) {
    S().scripts.ScriptLoads(unitId, std::move(answers));
}

// The script is read when the ad is shown, so it may still be set after the load.
void MediationClientA::ScriptShow(const std::string& unitId, ShowScript script) {
    S().scripts.ScriptShow(unitId, std::move(script));
}

void MediationClientA::SetCountryCode(const std::string& countryCode) {
    std::lock_guard lock(S().lock);
    S().countryCode = countryCode;
}

// Goes through the same queue as the client's own notices but changes no state: an OnAdLoaded sent
// this way does not make the unit ready.
void MediationClientA::Notify(MediationAFormat format, std::function<void(IMediationAListener&)> notice) {
    Post(format, std::move(notice));
}

// Waits for the thread's queue only. A load still in its virtual delay has posted nothing yet, so
// the clock must be moved on first.
void MediationClientA::WaitForDeliveries() {
    S().thread.WaitIdle();
}

bool MediationClientA::IsShowing() {
    return AdScreen::IsOpen();
}

// Counts as closed early, so a rewarded ad ended here posts hidden without a reward.
void MediationClientA::CloseShownAd() {
    AdScreen::Close();
}

std::string MediationClientA::sdkKey() {
    std::lock_guard lock(S().lock);
    return S().key;
}

bool MediationClientA::isStarted() {
    std::lock_guard lock(S().lock);
    return S().started;
}

// Empty when the unit has no view. The lookup does not create one, as indexing the map would.
std::optional<MediationAPosition> MediationClientA::mrecPosition(const std::string& unitId) {
    std::lock_guard lock(S().lock);
    auto it = S().views.find(unitId);
    if (it == S().views.end()) return std::nullopt;
    return it->second.position;
}

// Reads the client's own flag, not whether AdStrip has a strip on screen.
bool MediationClientA::isViewShown(const std::string& unitId) {
    std::lock_guard lock(S().lock);
    auto it = S().views.find(unitId);
    return it != S().views.end() && it->second.shown;
}

}  // namespace platform
