/*
 * Runs one ad prompt's cool-down as a clock observer, then reports the end through a callback;
 * showing the prompt is a separate step, done by sending an event.
 */
#include "game/shell/ads/pop_ad_item_base.h"

#include "engine/core/time.h"
#include "framework/core/events/event_system.h"
#include "framework/core/log/log.h"
#include "game/shell/ids/event_id.h"
#include "game/shell/time/time_update_mgr.h"

namespace Halvane::Game {

void PopAdItemBase::StartCDTimeCounter(int start) {
    Velorn::Log::i("Pop ad start counter: {0} Time:{1}", m_AdType, engine::Time::time());
    m_TickCount = start;
    AddToTimeObservers();
}

void PopAdItemBase::AddToTimeObservers() {
    // shared_from_this throws unless a shared_ptr already owns the item, so this can't run from
    // the constructor.
    TimeUpdateMgr::S()->AddObserver(shared_from_this());
}

void PopAdItemBase::OnFinished() {
    m_TickCount = 0;
    OnCDTimeOver();
}

void PopAdItemBase::OnCDTimeOver() {
    // The callback must leave the item alive, as the log line below still reads m_AdType.
    if (m_OnCDTimeOverCallback) m_OnCDTimeOverCallback(this);
    Velorn::Log::i("Pop ad cd time over: {0} Time: {1}", m_AdType, engine::Time::time());
}

void PopAdItemBase::ShowADUI() {
    Velorn::EventSystem::S()->Send(EventID::OnShowPopAdUI, {m_AdType});
    Velorn::Log::i("Pop ad show ad ui: {0} Time: {1}", m_AdType, engine::Time::time());
}

}  // namespace Halvane::Game
