// AdEffectHandleMgr: the registry of ad-effect handlers by ad type, a plain singleton. The first
// handler of a type answers for it.
#pragma once
#include <memory>
#include <vector>

#include "framework/core/singletons/singleton.h"
#include "game/shell/ads/i_ad_effect_handler.h"

namespace Halvane::Game {

class AdEffectHandleMgr : public Velorn::TSingleton<AdEffectHandleMgr> {
  public:
    void Init() {}
    void InitAllAdHander() {}
    void Update() {}
    void AddAdHandler(std::shared_ptr<IAdEffectHandler> handler);
    IAdEffectHandler* GetAdHandler(AdType t) const;
    // Without a handler: the error "Ad handler can't be found: " and the type's name.
    void Handle(AdType t, const engine::ObjectArray& args);
    // -1 (with the same error) without a handler.
    float GetLeftTime(AdType t);

  private:
    std::vector<std::shared_ptr<IAdEffectHandler>> m_AdHandlerList;
};

}  // namespace Halvane::Game
