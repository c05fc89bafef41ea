/*
 * Plays an ad network in memory: a load takes the unit's next scripted answer, waits out its
 * delay, stores the fill and posts a notice, and a show then spends or displays what was stored.
 * One process-wide State holds it all; its lock guards the key, the loaded ads and the views, and
 * is released before notices are posted or a screen or strip is touched. The load, show, hide and
 * destroy calls log first through Record, then hand over to a helper the formats share. Results
 * travel through Tell and Post to the client's thread, so subscribers hear them there and not
 * inside the call.
 */
#include "platform/ads/mediation_client_b.h"

#include <map>
#include <mutex>
#include <optional>

#include "engine/core/reset_hooks.h"
#include "platform/ads/ad_screen.h"
#include "platform/ads/format_subscribers.h"
#include "platform/ads/unit_scripts.h"
#include "platform/ads/virtual_delays.h"
#include "platform/analytics/sdk_call_log.h"
#include "platform/core/platform_thread.h"

namespace platform {
namespace {

// A banner or native view, from its first load until it is destroyed. `shown` and `fill` are
// independent: a view can be shown before an ad arrives, and hiding it keeps the fill for the next
// show.
struct View {
    MediationBFormat format = MediationBFormat::Banner;
    MediationBViewExtras extras;
    bool shown = false;
    std::optional<MediationBInfo> fill;
};

struct State {
    // Not recursive: code that holds it must not call IsLoaded or another helper that takes it.
    // The scripts have a lock of their own, and the delays belong to the main thread.
    std::mutex lock;
    std::string key;
    FormatSubscribers<MediationBFormat, const MediationBNotices> subscribers;
    UnitScripts<MediationClientB::LoadAnswer, MediationClientB::ShowScript> scripts;
    // Units with an ad loaded and not shown yet (full-screen), or loaded for their view (native).
    std::map<std::string, MediationBInfo> loaded;
    std::map<std::string, View> views;
    VirtualDelays delays;
    PlatformThread thread;
};

// Created on first use and never deleted, so the pointer held by the reset hook stays valid. A
// reset empties this object in place instead of replacing it.
State& S() {
    static State* state = [] {
        auto* s = new State();
        engine::ResetHooks::AddPersistent([s] {
            // Stopped before the lock is taken, since a notice running on this thread may itself
            // call a readiness query that needs the lock.
            s->thread.Stop();
            s->subscribers.Clear();
            s->scripts.Clear();
            std::lock_guard lock(s->lock);
            s->key.clear();
            s->loaded.clear();
            s->views.clear();
            // Drops answers still waiting for their delay, so a load from before the reset cannot
            // fill the emptied maps.
            s->delays.Clear();
        });
        return s;
    }();
    return *state;
}

void Record(const char* call, const std::string& unitId, SdkParams extra = SdkParams::object()) {
    // The extras are copied in after the unit id, so an extra with the key "unitId" would replace
    // it.
    SdkParams params{{"unitId", unitId}};
    for (auto& [k, v] : extra.items())
        params[k] = v;
    SdkCallLog::Add(MediationClientB::BackEnd, call, "", std::move(params));
}

// Runs the notice on the client's thread for every live subscriber of the format.
void Post(MediationBFormat format, std::function<void(const MediationBNotices&)> notice) {
    S().subscribers.Post(S().thread, format, std::move(notice));
}

// One call of a notice member, skipped when the subscriber left it empty.
template <class... A>
void Tell(MediationBFormat format, std::function<void(A...)> MediationBNotices::*member,
          std::decay_t<A>... args) {
    // The arguments are captured by value because the closure runs later on another thread, when
    // the caller's references may be gone. The decayed parameter types also leave A to be deduced
    // from the member alone.
    Post(format, [member, args...](const MediationBNotices& n) {
        if (n.*member) (n.*member)(args...);
    });
}

void Load(MediationBFormat format, const std::string& unitId) {
    // Taken at the call, not when the delay ends, so overlapping loads get their answers in call
    // order. With NoFill and Fill scripted, the first load fails and the second and later ones
    // fill.
    MediationClientB::LoadAnswer answer = S().scripts.NextLoad(unitId);
    // With a delay of 0 or less this runs before After returns, so a readiness query right after
    // the load already sees the fill, even if the notice has not been heard yet.
    S().delays.After(answer.delay, [format, unitId, answer] {
        if (answer.kind != MediationClientB::LoadAnswer::Kind::Fill) {
            MediationBInfo error = answer.error;
            // A code given by the script wins; the answer's kind supplies one only when it is
            // absent. A failed load leaves an earlier fill of the unit in place.
            if (!error.contains("code"))
                error["code"] =
                    answer.kind == MediationClientB::LoadAnswer::Kind::NoFill ? "NoFill" : "Error";
            Tell(format, &MediationBNotices::loadFailed, unitId, error);
            return;
        }
        MediationBInfo info = answer.info;
        info["tpAdUnitId"] = unitId;
        {
            std::lock_guard lock(S().lock);
            // A second fill replaces an unspent one: two loads in a row leave one ad, not two.
            S().loaded[unitId] = info;
            // Looked up at answer time, since the view may have been destroyed during the delay.
            auto view = S().views.find(unitId);
            if (view != S().views.end()) view->second.fill = info;
        }
        Tell(format, &MediationBNotices::loaded, unitId, info);
    });
}

// Keyed by unit id alone, without regard to format. For a full-screen ad it turns false as soon as
// a show begins; for a view it stays true until the destroy.
bool IsLoaded(const std::string& unitId) {
    std::lock_guard lock(S().lock);
    return S().loaded.count(unitId) != 0;
}

void ShowFullScreen(MediationBFormat format, const std::string& unitId) {
    std::optional<MediationBInfo> ad;
    {
        // Finding and erasing under one lock lets each ad be shown once. This comes before the
        // script is consulted, so a scripted failure spends the ad too: the first show reports
        // ShowFailed, the next NotReady until another load fills.
        std::lock_guard lock(S().lock);
        auto it = S().loaded.find(unitId);
        if (it != S().loaded.end()) {
            ad = it->second;
            S().loaded.erase(it);
        }
    }
    MediationClientB::ShowScript script = S().scripts.ShowOf(unitId);
    if (!ad || script.showFails) {
        // With no ad at hand the info holds just the unit id; a scripted failure carries the whole
        // ad info.
        MediationBInfo info = ad.value_or(MediationBInfo{{"tpAdUnitId", unitId}});
        MediationBInfo error{{"code", ad ? "ShowFailed" : "NotReady"}};
        Tell(format, &MediationBNotices::showFailed, unitId, info, error);
        return;
    }
    MediationBInfo info = *ad;
    Tell(format, &MediationBNotices::impression, unitId, info);
    if (script.click) Tell(format, &MediationBNotices::clicked, unitId, info);
    bool rewarded = format == MediationBFormat::Rewarded;
    // Impression and click are posted before the screen opens, the rest when it ends. A rewarded
    // video watched to the end posts reward, then closed; one closed early posts closed alone.
    AdScreen::Open(rewarded ? "rewarded video: wait or close" : "interstitial", script.duration,
                   [format, unitId, info, rewarded, reward = script.reward](bool watchedToEnd) {
                       if (rewarded && watchedToEnd && reward)
                           Tell(format, &MediationBNotices::reward, unitId, info);
                       Tell(format, &MediationBNotices::closed, unitId, info);
                   });
}

void LoadView(MediationBFormat format, const std::string& unitId, const MediationBViewExtras& extras) {
    {
        std::lock_guard lock(S().lock);
        // The view must exist before Load, because an answer without delay arrives inside that
        // call and is stored only in a view it finds. On a reload the shown flag and the old fill
        // stay until a new fill comes.
        View& v = S().views[unitId];
        v.format = format;
        v.extras = extras;
    }
    Load(format, unitId);
}

AdStrip::Place PlaceOf(const std::string& position) {
    // Searching backwards from position 0 is a prefix test: "top_left" gives Top, while
    // "bottom_center" or an unknown word falls through to Bottom.
    if (position.rfind("top", 0) == 0) return AdStrip::Place::Top;
    if (position.rfind("center", 0) == 0) return AdStrip::Place::Middle;
    return AdStrip::Place::Bottom;
}

// Shows the view's strip; a view with a loaded ad pays for the impression.
void ShowView(const std::string& unitId) {
    View view;
    {
        std::lock_guard lock(S().lock);
        auto it = S().views.find(unitId);
        if (it == S().views.end()) return;
        it->second.shown = true;
        // Copied so that the strip and the notice can work after the lock is released.
        view = it->second;
    }
    AdStrip::Show(unitId, view.format == MediationBFormat::Banner ? "banner" : "mrec",
                  PlaceOf(view.extras.position));
    // Each show of a filled view posts an impression, so hiding and showing again posts a second
    // one. A view shown before its fill posts none here.
    if (view.fill) Tell(view.format, &MediationBNotices::impression, unitId, *view.fill);
}

// Hiding keeps the view and its ad, so it can be shown again without a load. Destroying also drops
// the loaded entry, which turns the readiness query false.
void HideView(const std::string& unitId, bool destroy) {
    {
        std::lock_guard lock(S().lock);
        auto it = S().views.find(unitId);
        if (it != S().views.end()) {
            it->second.shown = false;
            if (destroy) S().views.erase(it);
        }
        if (destroy) S().loaded.erase(unitId);
    }
    AdStrip::Hide(unitId);
}

SdkParams ExtrasParams(const MediationBViewExtras& e) {
    return {{"autoShowAfterClose", e.autoShowAfterClose},
            {"position", e.position},
            {"x", e.x},
            {"y", e.y},
            {"width", e.width},
            {"height", e.height},
            {"layoutName", e.layoutName}};
}

}  // namespace

MediationBInfo MediationClientB::LoadAnswer::DefaultInfo() {
    return {{"adSourceName", "Meta"},   {"adNetworkId", "8"},
            {"adSourceId", "src-1"},    {"ecpm", 2.0},
            {"ecpmPrecision", "exact"}, {"ecpmExact", 2.5},
            {"isoCode", "US"},          {"networkType", "rewarded"}};
}

void MediationClientB::Init(const std::string& appKey, std::function<void(bool)> onFinished) {
    {
        std::lock_guard lock(S().lock);
        S().key = appKey;
    }
    SdkCallLog::Add(BackEnd, "Init", "", SdkParams::object());
    // Reports success in every case. The key is merely stored: loads and shows do not check that
    // Init ran.
    S().thread.Post([onFinished = std::move(onFinished)] {
        if (onFinished) onFinished(true);
    });
}

void MediationClientB::Subscribe(MediationBFormat format, const std::shared_ptr<MediationBNotices>& notices) {
    S().subscribers.Subscribe(format, notices);
}

void MediationClientB::LoadRewardVideo(const std::string& unitId) {
    Record("LoadRewardVideo", unitId);
    Load(MediationBFormat::Rewarded, unitId);
}

void MediationClientB::LoadInterstitial(const std::string& unitId) {
    Record("LoadInterstitial", unitId);
    Load(MediationBFormat::Interstitial, unitId);
}

bool MediationClientB::RewardVideoReady(const std::string& unitId) {
    return IsLoaded(unitId);
}

bool MediationClientB::InterstitialReady(const std::string& unitId) {
    return IsLoaded(unitId);
}

void MediationClientB::ShowRewardVideo(const std::string& unitId, const std::string& sceneId) {
    Record("ShowRewardVideo", unitId, {{"sceneId", sceneId}});
    ShowFullScreen(MediationBFormat::Rewarded, unitId);
}

void MediationClientB::ShowInterstitial(const std::string& unitId, const std::string& sceneId) {
    Record("ShowInterstitial", unitId, {{"sceneId", sceneId}});
    ShowFullScreen(MediationBFormat::Interstitial, unitId);
}

void MediationClientB::LoadBanner(const std::string& unitId, const std::string& sceneId,
                                  const MediationBViewExtras& extras) {
    SdkParams params = ExtrasParams(extras);
    params["sceneId"] = sceneId;
    Record("LoadBanner", unitId, std::move(params));
    LoadView(MediationBFormat::Banner, unitId, extras);
}

// The scene id goes to the log only; the strip's place comes from the extras of the latest
// LoadBanner.
void MediationClientB::ShowBanner(const std::string& unitId, const std::string& sceneId) {
    Record("ShowBanner", unitId, {{"sceneId", sceneId}});
    ShowView(unitId);
}

void MediationClientB::DestroyBanner(const std::string& unitId) {
    Record("DestroyBanner", unitId);
    HideView(unitId, true);
}

void MediationClientB::LoadNative(const std::string& unitId, const MediationBViewExtras& extras) {
    Record("LoadNative", unitId, ExtrasParams(extras));
    LoadView(MediationBFormat::Native, unitId, extras);
}

bool MediationClientB::NativeReady(const std::string& unitId) {
    return IsLoaded(unitId);
}

// Scene and layout name are logged only and do not change the stored extras.
void MediationClientB::ShowNative(const std::string& unitId, const std::string& sceneId,
                                  const std::string& layoutName) {
    Record("ShowNative", unitId, {{"sceneId", sceneId}, {"layoutName", layoutName}});
    ShowView(unitId);
}

void MediationClientB::HideNative(const std::string& unitId) {
    Record("HideNative", unitId);
    HideView(unitId, false);
}

void MediationClientB::DestroyNative(const std::string& unitId) {
    Record("DestroyNative", unitId);
    HideView(unitId, true);
}

// Replaces whatever answers the unit had left; an empty list brings back the default fill.
void MediationClientB::ScriptLoads(const std::string& unitId, std::vector<LoadAnswer> answers) {
    S().scripts.ScriptLoads(unitId, std::move(answers));
}

// Holds for every later show of the unit until replaced, since a show does not use it up.
void MediationClientB::ScriptShow(const std::string& unitId, ShowScript script) {
    S().scripts.ScriptShow(unitId, script);
}

// Changes no stored state: a `loaded` notice sent this way does not make the unit ready.
void MediationClientB::Notify(MediationBFormat format, std::function<void(const MediationBNotices&)> notice) {
    Post(format, std::move(notice));
}

// Covers posted notices only. A load still waiting for its delay has posted nothing yet, so its
// tick must run first.
void MediationClientB::WaitForDeliveries() {
    S().thread.WaitIdle();
}

std::string MediationClientB::appKey() {
    std::lock_guard lock(S().lock);
    return S().key;
}

bool MediationClientB::isViewShown(const std::string& unitId) {
    std::lock_guard lock(S().lock);
    auto it = S().views.find(unitId);
    return it != S().views.end() && it->second.shown;
}

}  // namespace platform
