/*
 * Keeps ad-effect handlers in a list and forwards each request to the one whose type matches,
 * searching in the order they were added.
 */
#include "game/shell/ads/ad_effect_handle_mgr.h"

#include "framework/core/log/log.h"

namespace Halvane::Game {

void AdEffectHandleMgr::AddAdHandler(std::shared_ptr<IAdEffectHandler> handler) {
    // A null handler is dropped here because the lookup dereferences every entry unchecked.
    if (handler) m_AdHandlerList.push_back(std::move(handler));
}

IAdEffectHandler* AdEffectHandleMgr::GetAdHandler(AdType t) const {
    for (const auto& handler : m_AdHandlerList) {
        if (handler->GetAdType() == t) return handler.get();
    }
    return nullptr;
}

void AdEffectHandleMgr::Handle(AdType t, const engine::ObjectArray& args) {
    if (IAdEffectHandler* handler = GetAdHandler(t)) {
        // The arguments pass through untouched; reading them is up to the handler.
        handler->Handle(args);
        return;
    }
    Velorn::Log::e("Ad handler can't be found: {0}", t);
}

float AdEffectHandleMgr::GetLeftTime(AdType t) {
    if (IAdEffectHandler* handler = GetAdHandler(t)) return handler->GetLeftTime();
    Velorn::Log::e("Ad handler can't be found: {0}", t);
    return -1;
}

}  // namespace Halvane::Game
