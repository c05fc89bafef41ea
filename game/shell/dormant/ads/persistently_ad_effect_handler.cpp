/*
 * Runs a timed ad effect and mirrors it in preferences so that it can be picked up again. Init has
 * to run first, because it builds the keys and then restores a saved effect. Handle and the
 * restore both set the counters and then call the virtual StartAdEffect, which puts the handler on
 * the clock. Each tick moves m_CurTickCount on and derives the time left from it, and the clock's
 * OnFinished leads to EndAdEffect, which undoes the registration and the saved pair.
 */
#include "game/shell/dormant/ads/persistently_ad_effect_handler.h"

#include <algorithm>

#include "engine/io/player_prefs.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "framework/resources/saves/data_class_handler.h"
#include "game/shell/dormant/ads/ad_effect_params.h"
#include "game/shell/ids/define.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/dormant/time/stored_date.h"
#include "game/shell/time/time_update_mgr.h"

namespace Halvane::Game {

using engine::PlayerPrefs;

void PersistentlyAdEffectHandler::Init() {
    ResetKey();
    StartAdEffectBySavedData();
}

void PersistentlyAdEffectHandler::ResetKey() {
    // typeid on the object yields the most derived class, so each subclass saves under its own
    // keys. A base class constructor could not do this, as the derived type is not in place yet.
    std::string name = Velorn::DataClassFiles::DottedClassName(typeid(*this));
    m_AdEffectStartTimeKey = name + "StartTimeKey";
    m_AdEffectTotalTimeKey = name + "TotalTimeKey";
}

void PersistentlyAdEffectHandler::ClearSavedEffect() {
    PlayerPrefs::SetString(m_AdEffectStartTimeKey, "");
    PlayerPrefs::SetInt(m_AdEffectTotalTimeKey, 0);
}

void PersistentlyAdEffectHandler::StartAdEffectBySavedData() {
    std::string saved = PlayerPrefs::GetString(m_AdEffectStartTimeKey, "");
    if (saved.empty()) return;
    try {
        m_AdEffectStartTime = ParseStoredDate(saved);
    } catch (const engine::FormatException&) {
        // A start that cannot be read any more counts as run out.
        ClearSavedEffect();
        return;
    }
    m_AdEffectTime = PlayerPrefs::GetInt(m_AdEffectTotalTimeKey, 0);
    Velorn::Log::i("init left time is: {0}", m_AdEffectLeftTime);
    auto elapsed = static_cast<int>((engine::WallClock::Now() - m_AdEffectStartTime).TotalSeconds());
    // With a total of 1800 and 600 seconds elapsed, 1200 are left and ticking resumes at 600. An
    // elapsed time below 1, as after the device clock was set back, is cleared just like one that
    // has reached the total.
    if (elapsed >= 1 && elapsed < m_AdEffectTime) {
        m_AdEffectLeftTime = m_AdEffectTime - elapsed;
        m_CurTickCount = elapsed;
        StartAdEffect();
    } else {
        ClearSavedEffect();
    }
}

void PersistentlyAdEffectHandler::Handle(const engine::ObjectArray& args) {
    if (m_IsInAdEffect) {
        // The total is capped, not what is left; one ad longer than the cap keeps its own length,
        // and an ad never shortens an effect that already runs.
        int cap = std::max(Define::AD_MAX_TIME, m_PerAddTime);
        // If AD_MAX_TIME were 3600, an ad of 1800 would raise a total of 1800 to 3600, and the
        // next ad would leave it there. The saved start stays as it is, so the total counts from
        // the first ad.
        m_AdEffectTime = std::max(m_AdEffectTime, std::min(m_AdEffectTime + m_PerAddTime, cap));
        PlayerPrefs::SetInt(m_AdEffectTotalTimeKey, m_AdEffectTime);
        SetLeftTime();
        return;
    }
    // The counters are set before StartAdEffect, because the observer getters answer from them
    // once the handler is on the clock.
    m_CurTickCount = 0;
    m_AdEffectTime = m_PerAddTime;
    PlayerPrefs::SetInt(m_AdEffectTotalTimeKey, m_AdEffectTime);
    m_AdEffectLeftTime = m_AdEffectTime;
    ResetKey();
    PlayerPrefs::SetString(m_AdEffectStartTimeKey, StoredDateText(engine::WallClock::Now()));
    StartAdEffect();
}

void PersistentlyAdEffectHandler::StartAdEffect() {
    // shared_from_this needs a shared_ptr that already owns the handler; without one it throws.
    TimeUpdateMgr::S()->AddObserver(shared_from_this());
    m_IsInAdEffect = true;
    Velorn::EventSystem::S()->Send(EventID::OnStartAdEffect, {m_AdType});
}

void PersistentlyAdEffectHandler::EndAdEffect() {
    TimeUpdateMgr::S()->RemoveObserver(this);
    m_IsInAdEffect = false;
    m_CurTickCount = 0;
    // Clearing comes before the event, so code run by that Send finds no saved effect left.
    ClearSavedEffect();
    Velorn::EventSystem::S()->Send(EventID::OnEndAdEffect, {m_AdType});
}

void PersistentlyAdEffectHandler::SetLeftTime() {
    m_AdEffectLeftTime = std::max(m_AdEffectTime - m_CurTickCount, 0);
}

void PersistentlyAdEffectHandler::OnTick(int count) {
    // The handler counts for itself and ignores `count`, so a restored effect goes on from its
    // elapsed seconds: 600 becomes 601.
    m_CurTickCount += 1;
    SetLeftTime();
}

// Both the restore and Handle reach this override. The flag changes after the base has sent its
// event, so code run within that Send still sees the old value.
void DoubleIncomeAdHandler::StartAdEffect() {
    PersistentlyAdEffectHandler::StartAdEffect();
    AdEffectParams::isInDoubleIncomeAdEnhance = true;
}

void DoubleIncomeAdHandler::EndAdEffect() {
    PersistentlyAdEffectHandler::EndAdEffect();
    AdEffectParams::isInDoubleIncomeAdEnhance = false;
}

}  // namespace Halvane::Game
